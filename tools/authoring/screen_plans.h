#pragma once
// The contents of the screens behind the main menu: the shop and its info page, the skin editor,
// the two rooms of the hearts and the promotion screens. Each object is given by the centre of
// its picture (a kind without one stands at the point), in creation order.
#include <vector>

namespace ritmo {

struct ScreenObject {
  const char* kind;
  double cx, cy;
};

struct ScreenPlan {
  const char* room;
  std::vector<ScreenObject> objects;
};

// In room order.
const std::vector<ScreenPlan>& screen_plans();

}  // namespace ritmo
