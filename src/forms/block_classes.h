#pragma once
// Run R3: what a block does to a form, by the form's block class and the gravity sense. The
// classes are data: one rule per gravity sense.
namespace ritmo {

class Engine;
struct Instance;

enum class BlockClass {
  None,  // passes through blocks
  L,     // lands when it moves toward its floor, dies meeting a block any other way
  LJ,    // as L, and each contact gives both jumps back
  S30,   // stopped on every contact, moved up to 30 pixels against the block
  S30g,  // as S30, any reach under the floor above; held gravity stops it where it is
  S50g,  // as S30g with a reach of 50; held gravity lets it be
  D,     // dies on any touch
};

// What a block contact comes to.
enum class BlockOutcome {
  Nothing,
  Contact,  // move along the direction of motion until touching a solid, then vertical speed 0
  Halt,     // vertical speed 0, no move
  Die,      // KillPlayer
};

struct BlockVerdict {
  BlockOutcome outcome = BlockOutcome::Nothing;
  double max_distance = 0;  // of the move to contact; 0 or less: the platform's search distance
};

const char* block_class_name(BlockClass cls);

// The rule of the class for the gravity sense and the vertical speed at the contact.
BlockVerdict block_verdict(BlockClass cls, int grav, double vspeed);

// The class that a form carries toward block n (77..106); None for a form that passes through.
BlockClass block_class_of(int form, int block);

// The R3 reaction of a form of that class: the class's prelude, then its verdict carried out.
void react_block(BlockClass cls, Engine& engine, Instance& form, Instance& block);

}  // namespace ritmo
