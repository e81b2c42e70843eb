/*
 * Turns a scaled, rotated mask rectangle into four corner points with axis-aligned bounds, then
 * answers overlap and containment questions about it. Box corners use the exact sine and cosine
 * below, so a box turned by a multiple of 90 keeps edges whose coordinates compare equal, which
 * the overlap shortcut relies on. Overlap goes from cheap to costly tests: empty boxes, bounds,
 * both boxes axis-aligned, then edge normals. No state is kept between calls.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace ritmo {

namespace {

double normalized(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // fmod keeps the sign of its argument: 450 becomes 90, but -90 stays -90 and needs the added
  // turn to reach 270.
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0;  // a tiny negative can round up to 360
  return r;
}

bool degenerate(const OrientedBox& b) { return b.max_x <= b.min_x || b.max_y <= b.min_y; }

// Interval of the box's corners projected onto an axis.
void project(const OrientedBox& b, double ax, double ay, double& lo, double& hi) {
  lo = hi = b.corners[0].x * ax + b.corners[0].y * ay;
  for (int i = 1; i < 4; ++i) {
    const double p = b.corners[i].x * ax + b.corners[i].y * ay;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

bool axis_aligned(const OrientedBox& b) {
  const auto& c = b.corners;
  return (c[0].y == c[1].y && c[1].x == c[2].x) || (c[0].x == c[1].x && c[1].y == c[2].y);
}

// True when some edge normal of `a` separates the two boxes (touching counts as separated).
bool separated_by_edges_of(const OrientedBox& a, const OrientedBox& b) {
  // Opposite sides are parallel, so two neighbouring edges give both normals. The normals keep the
  // edge's length, which stretches both intervals alike and leaves the comparison unchanged.
  for (int i = 0; i < 2; ++i) {
    const Vec2& p = a.corners[i];
    const Vec2& q = a.corners[i + 1];
    const double ax = -(q.y - p.y), ay = q.x - p.x;
    double alo, ahi, blo, bhi;
    project(a, ax, ay, alo, ahi);
    project(b, ax, ay, blo, bhi);
    // A zero-length edge gives a zero axis where both intervals are just 0, so a box flattened to
    // a slanted line also counts as separated.
    if (ahi <= blo || bhi <= alo) return true;
  }
  return false;
}

}  // namespace

double dcos(double degrees) {
  const double r = normalized(degrees);
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  return std::cos(r * kPi / 180.0);
}

double dsin(double degrees) {
  const double r = normalized(degrees);
  if (r == 0 || r == 180) return 0;
  if (r == 90) return 1;
  if (r == 270) return -1;
  return std::sin(r * kPi / 180.0);
}

double point_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  // Axis-aligned headings are exact so that straight motion never drifts.
  if (dy == 0) return dx < 0 ? 180 : 0;
  if (dx == 0) return dy < 0 ? 90 : 270;
  // dy is negated because y grows downward. atan2 gives negative angles for the lower half, so -45
  // comes back as 315.
  return normalized(std::atan2(-dy, dx) * 180.0 / kPi);
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

OrientedBox make_box(double left, double top, double right, double bottom, double ox, double oy,
                     double x, double y, double xscale, double yscale, double angle) {
  const double c = dcos(angle), s = dsin(angle);
  const double xs[4] = {left, right, right, left};
  const double ys[4] = {top, top, bottom, bottom};
  OrientedBox b;
  for (int i = 0; i < 4; ++i) {
    // The offset is scaled before it is turned, so scale acts along the sprite's own axes. At
    // angle 90 an offset of (10, 0) lands at (x, y - 10), which is up on screen.
    const double px = (xs[i] - ox) * xscale, py = (ys[i] - oy) * yscale;
    // Counterclockwise on screen, where y grows downward.
    b.corners[i] = {x + px * c + py * s, y - px * s + py * c};
  }
  b.min_x = b.max_x = b.corners[0].x;
  b.min_y = b.max_y = b.corners[0].y;
  for (const Vec2& p : b.corners) {
    b.min_x = std::min(b.min_x, p.x);
    b.max_x = std::max(b.max_x, p.x);
    b.min_y = std::min(b.min_y, p.y);
    b.max_y = std::max(b.max_y, p.y);
  }
  return b;
}

bool boxes_overlap(const OrientedBox& a, const OrientedBox& b) {
  if (degenerate(a) || degenerate(b)) return false;
  if (a.max_x <= b.min_x || b.max_x <= a.min_x || a.max_y <= b.min_y || b.max_y <= a.min_y)
    return false;
  // An axis-aligned box fills its bounds, and those were just found to overlap.
  if (axis_aligned(a) && axis_aligned(b)) return true;
  return !separated_by_edges_of(a, b) && !separated_by_edges_of(b, a);
}

bool box_contains(const OrientedBox& a, double px, double py) {
  if (degenerate(a)) return false;
  const Vec2& o = a.corners[0];
  const double ux = a.corners[1].x - o.x, uy = a.corners[1].y - o.y;
  const double vx = a.corners[3].x - o.x, vy = a.corners[3].y - o.y;
  const double uu = ux * ux + uy * uy, vv = vx * vx + vy * vy;
  if (uu == 0 || vv == 0) return false;
  // Position along each edge from corner 0, as a fraction of that edge. On an edge 10 long, offset
  // 0 is inside and offset 10 gives 1, which is outside, so boxes laid side by side don't share a
  // point. A negative scale mirrors the corners and so swaps which side is included.
  const double u = ((px - o.x) * ux + (py - o.y) * uy) / uu;
  const double v = ((px - o.x) * vx + (py - o.y) * vy) / vv;
  return u >= 0 && u < 1 && v >= 0 && v < 1;
}

}  // namespace ritmo
