#pragma once
// A level grid file of assets/levels/: a level drawn as text, read into its columns of cells and
// the triggers that stand between them. Every such file explains the format in its header.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/design_grid.h"

namespace ritmo {

// A fault of a level grid file. The message starts with "FILE:LINE: " (just "FILE: " when no
// one line is at fault).
struct LevelGridError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void throw_grid_error(const std::string& file, int line, const std::string& what);

// A kind named in the file, with its line, so that a wrong name can be pointed at.
struct NamedKind {
  std::string kind;
  int line = 0;
};

using GridColumn = std::array<char, kGridRows>;  // the top row first

struct GridTrigger {
  int column = 0;  // it stands where this column begins
  NamedKind kind;
};

struct LevelGrid {
  std::string file;
  NamedKind form;                     // the form the level starts with
  std::vector<GridColumn> columns;    // left to right
  std::vector<GridTrigger> triggers;  // in the file's order
};

// `file` names the text in messages. Characters are checked against the glyphs; kinds are
// checked only when the level is composed.
LevelGrid parse_level_grid(std::string_view text, const std::string& file);
LevelGrid read_level_grid(const std::filesystem::path& file);

}  // namespace ritmo
