#pragma once
// The 960x540 canvas shown in a window of any size: scaled as large as fits with its aspect kept,
// centred, with bars on the spare sides. Window pointer positions map back onto the canvas.
#include "platform/geometry.h"

namespace ritmo {

inline constexpr int kCanvasWidth = 960;
inline constexpr int kCanvasHeight = 540;

struct Letterbox {
  double x = 0, y = 0;  // the canvas's top-left corner in the window
  double scale = 1;     // window pixels per canvas pixel
};

Letterbox fit_canvas(double window_width, double window_height);
// A window position on the canvas; positions on the bars are held to the canvas's edge.
Vec2 window_to_canvas(const Letterbox& box, double wx, double wy);
Vec2 canvas_to_window(const Letterbox& box, double cx, double cy);

}  // namespace ritmo
