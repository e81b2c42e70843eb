#pragma once
// The shooter's bullets O_BALL_P03 and the bullet stopper MATA_BALA_P03 on which they end.
namespace ritmo {

class Engine;

// Each bullet aims itself at the pointer when it is created and flies straight on at 25 pixels
// per frame until it meets O_PARTICULA_01 or a stopper, or lies wholly outside the room. The
// hazard that bullets destroy does that itself.
void add_bullet_kinds(Engine& engine);

}  // namespace ritmo
