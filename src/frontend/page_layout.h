#pragma once
// Where the objects of a level-select page stand: each moves itself there when it is created,
// whatever position its room gives it, so that every page has the same layout.
#include "frontend/level_table.h"

namespace ritmo {

struct PagePoint {
  double x, y;
};

inline constexpr PagePoint page_point(PageRole role) {
  switch (role) {
    case PageRole::Play: return {440, 280};
    case PageRole::Practice: return {240, 380};
    case PageRole::Guide: return {640, 380};
    case PageRole::Badge: return {820, 60};
    case PageRole::Reward: break;  // not a page object
  }
  return {0, 0};
}

inline constexpr PagePoint kPageLabelPoint = {440, 100};  // O_T_01_1
inline constexpr PagePoint kDifficultyLabelPoint = {480, 20};  // the page's difficulty

}  // namespace ritmo
