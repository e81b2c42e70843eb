/*
 * Builds one sprite row per level from the shared picture look, once, on the first call to
 * level_pictures, and hands out a view of the same static rows afterwards.
 */
#include "frontend/level_pictures.h"

#include <string>
#include <vector>

#include "assets/sprite_defs.h"
#include "frontend/level_table.h"

namespace ritmo {

namespace {

// The rows point into the names and labels, so the three live together.
struct LevelPictures {
  std::vector<std::string> names, labels;
  std::vector<SpriteDef> rows;

  LevelPictures() {
    names.reserve(kLevelCount);
    labels.reserve(kLevelCount);
    for (const LevelRow& level : kLevelRows) {
      names.push_back(level_picture_name(level.n));
      std::string label = level.room_word;
      for (char& c : label)
        if (c == '_') c = ' ';
      labels.push_back(label);
    }
    // The pointers are taken in a second pass, when both string vectors are full: growth after
    // that could move the strings and leave the rows dangling.
    for (std::size_t i = 0; i < names.size(); ++i) {
      SpriteDef row = level_picture_look();
      row.name = names[i].c_str();
      row.recipe.label = labels[i].c_str();
      rows.push_back(row);
    }
  }
};

}  // namespace

std::span<const SpriteDef> level_pictures() {
  static const LevelPictures pictures;
  return pictures.rows;
}

}  // namespace ritmo
