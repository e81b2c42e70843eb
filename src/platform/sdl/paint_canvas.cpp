/*
 * Blends colours into the canvas, packs it into words and measures distances to polygons.
 */
#include "platform/sdl/paint_canvas.h"

namespace ritmo {

// Dividing by the resulting alpha keeps colours straight: opaque white at half cover over an empty
// pixel gives alpha 0.5 and still full white.
void PaintCanvas::over(Colour& dst, Colour src, float cover) {
  const float a = src.a * cover;
  const float out_a = a + dst.a * (1 - a);
  // Both layers are fully transparent here, and going on would divide by zero.
  if (out_a <= 0) return;
  const float keep = dst.a * (1 - a);
  dst.r = (src.r * a + dst.r * keep) / out_a;
  dst.g = (src.g * a + dst.g * keep) / out_a;
  dst.b = (src.b * a + dst.b * keep) / out_a;
  dst.a = out_a;
}

void PaintCanvas::block(int x0, int y0, int size, Colour c) {
  for (int y = std::max(y0, 0); y < std::min(y0 + size, h_); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + size, w_); ++x)
      over(px_[std::size_t(y) * w_ + x], c, 1);
}

std::vector<std::uint32_t> PaintCanvas::pixels() const {
  std::vector<std::uint32_t> out(px_.size());
  // Clamped first, so that no channel spills into the next when packed.
  auto byte = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const Colour& c = px_[i];
    out[i] = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  }
  return out;
}

// Needs at least one corner and no equal neighbours, as a zero-length edge divides by zero.
// Squared distances are compared, so one root suffices.
float sd_polygon(float x, float y, const std::vector<Point>& v) {
  float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
  float s = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = x - v[i].x, wy = y - v[i].y;
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
    // Each edge crossed by a horizontal ray from the point flips the sign; an odd count leaves it
    // negative, inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

}  // namespace ritmo
