#pragma once
// The characters of a level grid file: which kind each cell holds and how its picture sits in the
// cell. The header comment of every file in assets/levels/ spells this table out for the designer.
namespace ritmo {

inline constexpr char kEmptyCell = '.';

enum class Fit {
  Cell,     // scaled to fill the cell (blocks)
  Floor,    // standing on the cell's bottom, centred across it (spikes, pads)
  Ceiling,  // turned upside down, hanging from the cell's top
  Centre,   // centred in the cell (orbs, saws)
  Span,     // a vertical run of the glyph: one instance stretched over the run (portals)
};

struct Glyph {
  char c;
  const char* kind;
  Fit fit;
};

// The glyph of a character; nullptr for the empty cell and for characters that mean nothing.
const Glyph* find_glyph(char c);

}  // namespace ritmo
