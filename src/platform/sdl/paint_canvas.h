#pragma once
// A small software painter for the sprites: shapes are signed distance functions (negative
// inside, in pixels), shaded with one pixel of anti-aliasing and laid over what is there.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ritmo {

struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
};

inline Colour rgb(std::uint32_t c, float alpha = 1) {
  return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, alpha};
}
inline Colour mix(Colour x, Colour y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}
inline Colour lighter(Colour c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
inline Colour darker(Colour c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
inline Colour with_alpha(Colour c, float a) { return {c.r, c.g, c.b, a}; }
inline float luminance(Colour c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// A picture in straight (not premultiplied) alpha; pixels() gives 0xAARRGGBB words.
class PaintCanvas {
 public:
  PaintCanvas(int width, int height) : w_(width), h_(height), px_(std::size_t(width) * height) {}

  int width() const { return w_; }
  int height() const { return h_; }

  // Lays `colour(x, y)` over every pixel where `sdf(x, y)` <= 0, softened over one pixel.
  // x and y are pixel centres. Only the rectangle [x0, x1) x [y0, y1) is visited.
  template <class Sdf, class Fill>
  void shade(Sdf sdf, Fill colour, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w_), y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float cover = std::clamp(0.5f - float(sdf(px, py)), 0.0f, 1.0f);
        if (cover <= 0) continue;
        over(px_[std::size_t(y) * w_ + x], colour(px, py), cover);
      }
  }
  template <class Sdf, class Fill>
  void shade(Sdf sdf, Fill colour) {
    shade(sdf, colour, 0, 0, w_, h_);
  }
  // A solid colour in a shape.
  template <class Sdf>
  void fill(Sdf sdf, Colour c) {
    shade(sdf, [c](float, float) { return c; });
  }
  // The band of width `width` along the shape's edge, inside and out.
  template <class Sdf>
  void outline(Sdf sdf, float width, Colour c) {
    fill([&](float x, float y) { return std::abs(sdf(x, y)) - width / 2; }, c);
  }
  // One crisp square of colour (the bitmap font's pixels).
  void block(int x0, int y0, int size, Colour c);

  std::vector<std::uint32_t> pixels() const;

 private:
  static void over(Colour& dst, Colour src, float cover);

  int w_, h_;
  std::vector<Colour> px_;
};

// ---- signed distances ----
inline float length(float x, float y) { return std::sqrt(x * x + y * y); }
inline float sd_circle(float x, float y, float cx, float cy, float r) {
  return length(x - cx, y - cy) - r;
}
// A box of half-size (hw, hh) with corners rounded by `r`.
inline float sd_box(float x, float y, float cx, float cy, float hw, float hh, float r = 0) {
  const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
// An ellipse (close enough for drawing: the distance is exact on the axes).
inline float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float nx = (x - cx) / rx, ny = (y - cy) / ry;
  const float k = length(nx, ny);
  const float g = length(nx / rx, ny / ry);  // |gradient of k| times k
  return g > 0 ? (k - 1) * k / g : -std::min(rx, ry);
}
// A segment with round ends of radius r.
inline float sd_capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return length(px - dx * t, py - dy * t) - r;
}

struct Point {
  float x, y;
};
// Any simple polygon, corners in order.
float sd_polygon(float x, float y, const std::vector<Point>& pts);

}  // namespace ritmo
