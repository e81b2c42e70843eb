/*
 * Computes the largest centred placement of the canvas in a window and converts points both ways
 * with it.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace ritmo {

Letterbox fit_canvas(double window_width, double window_height) {
  Letterbox box;
  // A window without area keeps the default scale of 1, which window_to_canvas() can divide by.
  if (window_width <= 0 || window_height <= 0) return box;
  box.scale = std::min(window_width / kCanvasWidth, window_height / kCanvasHeight);
  // A 1920x1200 window gives scale 2, x 0 and y (1200 - 1080) / 2 = 60.
  box.x = (window_width - kCanvasWidth * box.scale) / 2;
  box.y = (window_height - kCanvasHeight * box.scale) / 2;
  return box;
}

Vec2 window_to_canvas(const Letterbox& box, double wx, double wy) {
  return {std::clamp((wx - box.x) / box.scale, 0.0, double(kCanvasWidth)),
          std::clamp((wy - box.y) / box.scale, 0.0, double(kCanvasHeight))};
}

Vec2 canvas_to_window(const Letterbox& box, double cx, double cy) {
  return {box.x + cx * box.scale, box.y + cy * box.scale};
}

}  // namespace ritmo
