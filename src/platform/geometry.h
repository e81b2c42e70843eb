#pragma once
// Angles, exact trigonometry and oriented boxes: the collision shapes of the engine.
#include <array>

namespace ritmo {

inline constexpr double kPi = 3.14159265358979323846;

// Degrees, counterclockwise, 0 pointing right and 90 up on screen (y grows downward).
// Multiples of 90 give exact results, so axis-aligned motion never drifts.
double dcos(double degrees);
double dsin(double degrees);
// Direction from (x1, y1) to (x2, y2) in degrees in [0, 360); 0 when the points coincide.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);

struct Vec2 {
  double x = 0, y = 0;
};

// A rectangle turned about a point: the shape of an instance's sprite mask after scale and angle.
struct OrientedBox {
  std::array<Vec2, 4> corners{};  // in order around the box
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;  // axis-aligned bounds
};

// Mask rectangle [left, right) x [top, bottom) in sprite pixels, origin (ox, oy), placed at (x, y)
// with the given scale and angle (about the origin).
OrientedBox make_box(double left, double top, double right, double bottom, double ox, double oy,
                     double x, double y, double xscale, double yscale, double angle);

// Strict overlap: boxes that only touch do not overlap.
bool boxes_overlap(const OrientedBox& a, const OrientedBox& b);
bool box_contains(const OrientedBox& a, double px, double py);

}  // namespace ritmo
