#pragma once
// A room as data: name, size, view settings and the instances placed in creation order.
#include <string>
#include <vector>

namespace ritmo {

struct Placement {
  int kind = -1;  // object number
  double x = 0, y = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
};

struct View {
  double x = 0, y = 0;            // top-left corner of the part of the room shown
  double width = 960, height = 540;
  double angle = 0;               // degrees, about the view's centre
};

struct RoomDef {
  std::string name;
  int width = 960, height = 540;
  View view;
  std::vector<Placement> instances;
};

}  // namespace ritmo
