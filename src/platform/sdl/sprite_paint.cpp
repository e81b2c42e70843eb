/*
 * Turns a sprite row into pixels: paint_sprite makes a canvas of the size paint_size gives, picks
 * a painter by the recipe's shape and runs it with a Paint that bundles canvas, colours and
 * animation position. The painters describe their parts as signed distances in canvas pixels,
 * negative inside, and hand them to the canvas to fill, shade or outline. Parts are laid down back
 * to front, so the order of calls within a painter decides what covers what. No state is kept
 * between calls. distinct_frames and paint_size rest on what the painters do, so a change to a
 * painter may need a matching change there.
 */
#include "platform/sdl/sprite_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/font.h"
#include "platform/sdl/paint_canvas.h"

namespace ritmo {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
const Colour kWhite{1, 1, 1, 1};
const Colour kDanger = rgb(0xE02828);

// What every shape painter gets: the canvas, the row's colours and where in its animation the
// frame stands (phase 0 .. 1, never reaching 1, so that the last frame leads back to the first).
struct Paint {
  // The canvas is held by reference and the label by pointer, so a Paint must not outlive the
  // paint_sprite call that builds it. The fields are filled by position there; reordering them
  // means reordering that list too.
  PaintCanvas& c;
  float w, h;
  Colour fill, line;
  // The meaning depends on the shape: a look number for body_colour, the number of teeth for a
  // spike, quarter turns for an arrow. The diamond and the glow also use it to choose whether an
  // extra inner part is drawn.
  int variant;
  int frame, frames;
  // May be null or empty; fitted_label then draws nothing.
  const char* label;
  int text_pixel;

  // Four frames give 0, 0.25, 0.5 and 0.75; a single frame gives 0. The value stays below 1 as
  // long as the caller keeps frame below frames, which is not checked here.
  float phase() const { return frames > 1 ? float(frame) / frames : 0; }
  float cx() const { return w / 2; }
  float cy() const { return h / 2; }
  float radius() const { return std::min(w, h) / 2; }
  // One 22nd of the shorter side, but at least 1.5 pixels: a 44 pixel picture gets a line of 2,
  // and anything under 33 pixels gets 1.5.
  float line_width() const { return std::max(1.5f, std::min(w, h) / 22); }
};

// ---- the five looks of a form ----

// The second colour of a look's pattern: halfway to the line colour, so that light-outlined
// (inverted) forms get a light pattern and dark-outlined ones a dark pattern.
Colour pattern_colour(const Paint& p) { return mix(p.fill, p.line, 0.5f); }

// Whether the look's pattern covers the point (u, v) of the body, both in -1 .. 1.
bool look_pattern(int look, float u, float v) {
  switch (look) {
    case 2: return std::abs(v) < 0.24f;                            // a band across
    // Cells are half a unit wide, four by four over the body. At (-0.9, -0.9) both indices are 0,
    // an even sum, so the pattern covers it; at (-0.4, -0.9) the sum is 1 and the fill shows. The
    // floor comes before the int because turned points can fall below -1, where plain truncation
    // would make the cell next to the edge double width.
    case 3: return (int(std::floor((u + 1) * 2)) + int(std::floor((v + 1) * 2))) % 2 == 0;  // checks
    case 4: return u > v;                                          // two halves
    case 5: {                                                      // six wedges
      constexpr float kPi = std::numbers::pi_v<float>;
      // The angle is shifted to 0 .. one turn and cut into wedges 0 to 5, of which the even ones
      // get the pattern. An angle of exactly pi gives 6, which is even like wedge 0 beside it, so
      // no stray line shows at the seam.
      return int(std::floor((std::atan2(v, u) + kPi) / (2 * kPi) * 6)) % 2 == 0;
    }
    default: return false;                                         // look 1 (and none): plain
  }
}

// The body colour of a form at a pixel: the look's pattern over the fill, turned with the frame.
auto body_colour(const Paint& p, float half_w, float half_h, float turn = 0) {
  // The pattern colour, sine and cosine are worked out once here and copied into the returned
  // function, which runs per pixel. The Paint is captured by reference instead, so the function
  // must be used while that Paint is alive.
  const Colour second = pattern_colour(p);
  const float cs = std::cos(turn), sn = std::sin(turn);
  return [=, &p](float x, float y) {
    const float u = (x - p.cx()) / half_w, v = (y - p.cy()) / half_h;
    // It is the sample point that is turned, not the pattern. With y pointing down, a growing turn
    // therefore makes the pattern appear to rotate counterclockwise.
    const float ru = u * cs - v * sn, rv = u * sn + v * cs;
    return look_pattern(p.variant, ru, rv) ? second : p.fill;
  };
}

// A pair of eyes: white with pupils in the line colour.
void eyes(const Paint& p, float y, float spread, float size, float look_x = 0) {
  // y is a canvas position, while spread is each eye's distance from the vertical centre line. For
  // look_x within -1 .. 1 the pupil stays inside the white: it moves by at most 0.4 of the eye's
  // radius and has a radius of 0.5, reaching 0.9.
  for (float side : {-1.0f, 1.0f}) {
    const float ex = p.cx() + side * spread;
    p.c.fill([&](float x, float yy) { return sd_circle(x, yy, ex, y, size); }, kWhite);
    p.c.fill([&](float x, float yy) { return sd_circle(x, yy, ex + look_x * size * 0.4f, y, size * 0.5f); },
             p.line);
  }
}

// The low opacity lets a look's pattern show through the shine, so this has to come after the body
// is shaded.
void highlight(const Paint& p, float x, float y, float r) {
  p.c.fill([&](float px, float py) { return sd_circle(px, py, x, y, r); }, with_alpha(kWhite, 0.3f));
}

// ---- shapes ----

void paint_rect(const Paint& p) {
  p.c.fill([&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), p.w / 2, p.h / 2); }, p.fill);
}

void paint_block(const Paint& p) {
  const float lw = std::max(2.0f, std::min(p.w, p.h) / 18);
  const float hw = p.w / 2, hh = p.h / 2;
  auto box = [&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), hw, hh); };
  p.c.fill(box, p.fill);
  // Bevel: light along the top and left, shade along the bottom and right.
  const float bevel = lw * 2.5f;
  p.c.shade(box, [&](float x, float y) {
    // The distance to the nearer light edge (top or left) is compared with that to the nearer
    // shaded edge (bottom or right), which splits the two mixed corners along a diagonal. In a 36
    // x 36 block the bevel is 5 wide: at (34, 1) the distances are 1 and 2, so it is lit; at (35,
    // 2) they are 2 and 1, so it is shaded.
    const float top = std::min(y, x), bottom = std::min(p.h - y, p.w - x);
    if (top < bevel && top <= bottom) return with_alpha(kWhite, 0.35f);
    if (bottom < bevel) return with_alpha({0, 0, 0, 1}, 0.25f);
    return Colour{};
  });
  p.c.outline([&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), hw * 0.55f, hh * 0.55f); },
              lw * 0.6f, with_alpha(mix(p.fill, p.line, 0.4f), 0.8f));
  // The path is pulled in by half the line width to leave room for the stroke at the canvas edge.
  // It comes last, over the outer part of the bevel.
  p.c.outline([&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), hw - lw / 2, hh - lw / 2); },
              lw, p.line);
}

void paint_spike(const Paint& p) {
  // For spikes the variant is a count of teeth side by side, and zero or less gives one. At 96 x
  // 32 with three teeth, each is 32 wide and the line is 2, so the middle tooth runs from x = 33
  // to 63 with its tip at (48, 1).
  const int teeth = std::max(1, p.variant);
  const float tw = p.w / teeth, lw = std::max(1.5f, std::min(tw, p.h) / 16);
  for (int i = 0; i < teeth; ++i) {
    const float x0 = i * tw + lw / 2, x1 = (i + 1) * tw - lw / 2, top = lw / 2, base = p.h - lw / 2;
    const std::vector<Point> tooth{{(x0 + x1) / 2, top}, {x1, base}, {x0, base}};
    auto sdf = [&](float x, float y) { return sd_polygon(x, y, tooth); };
    p.c.fill(sdf, p.fill);
    // A danger-red core, so a spike reads as a hazard in every theme.
    const float mx = (x0 + x1) / 2, ih = (base - top) * 0.45f, iw = (x1 - x0) * 0.22f;
    const std::vector<Point> core{{mx, base - ih * 1.4f}, {mx + iw, base - lw * 1.5f}, {mx - iw, base - lw * 1.5f}};
    p.c.fill([&](float x, float y) { return sd_polygon(x, y, core); }, with_alpha(mix(p.fill, kDanger, 0.7f), 0.9f));
    p.c.outline(sdf, lw, p.line);
  }
}

// Returns 2 * points corners that alternate between the outer and inner radius, starting with an
// outer tip straight up when turn is 0 and going clockwise on screen. Turning by one full turn
// divided by points gives the same outline again, which is what lets the saw and the star loop
// after such a small rotation.
std::vector<Point> star_points(float cx, float cy, int points, float outer, float inner, float turn) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = turn + i * kTau / (points * 2) - kTau / 4;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

void paint_saw(const Paint& p) {
  constexpr int kTeeth = 10;
  const float r = p.radius() - 1, lw = p.line_width();
  // Over its frames the disc turns by one tooth, so the animation loops without a jump.
  const auto teeth = star_points(p.cx(), p.cy(), kTeeth, r - lw / 2, r * 0.78f, p.phase() * kTau / kTeeth);
  auto sdf = [&](float x, float y) { return sd_polygon(x, y, teeth); };
  p.c.fill(sdf, p.fill);
  p.c.outline([&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r * 0.55f); }, lw,
              mix(p.fill, kDanger, 0.6f));
  p.c.outline(sdf, lw, p.line);
  p.c.fill([&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r * 0.16f); }, p.line);
}

void paint_ball(const Paint& p) {
  const float lw = p.line_width(), r = p.radius() - lw / 2 - 0.5f;
  auto sdf = [&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r); };
  // The pattern makes a whole turn over the frames, since looks such as the two halves repeat only
  // after a full one. The shine and the eyes are placed without the turn, so the ball seems to
  // roll behind a steady face.
  p.c.shade(sdf, body_colour(p, r, r, p.phase() * kTau));
  highlight(p, p.cx() - r * 0.4f, p.cy() - r * 0.45f, r * 0.22f);
  p.c.outline(sdf, lw, p.line);
  eyes(p, p.cy() - r * 0.12f, r * 0.34f, r * 0.17f);
}

// Nothing here reads the phase, so the cube looks the same in all frames and distinct_frames
// counts it as one. Animating it means adding it to the list there.
void paint_cube(const Paint& p) {
  const float lw = p.line_width(), half = p.radius() - lw / 2 - 0.5f;
  auto sdf = [&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), half, half, half * 0.12f); };
  p.c.shade(sdf, body_colour(p, half, half));
  p.c.outline([&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), half * 0.62f, half * 0.62f); },
              lw * 0.5f, with_alpha(p.line, 0.35f));
  p.c.outline(sdf, lw, p.line);
  eyes(p, p.cy() - half * 0.2f, half * 0.36f, half * 0.17f);
  p.c.fill([&](float x, float y) {
    return sd_capsule(x, y, p.cx() - half * 0.3f, p.cy() + half * 0.35f, p.cx() + half * 0.3f,
                      p.cy() + half * 0.35f, lw * 0.6f);
  }, p.line);
}

void paint_robot(const Paint& p) {
  const float lw = p.line_width(), w = p.w, h = p.h;
  // Legs step in turn over the frames.
  const float step = std::sin(p.phase() * kTau) * w * 0.1f;
  const Colour leg = darker(p.fill, 0.35f);
  for (float side : {-1.0f, 1.0f}) {
    // The side factor makes the feet move in opposite directions. The sine is zero at phases 0 and
    // 0.5, so two frames would both show the legs straight; a visible step takes at least three.
    const float hip = p.cx() + side * w * 0.16f, foot = hip + side * step;
    // Each leg is drawn twice, first wider in the line colour and then narrower in the leg colour,
    // which leaves a rim as its outline. The body is painted later and covers the hips.
    p.c.fill([&](float x, float y) { return sd_capsule(x, y, hip, h * 0.6f, foot, h * 0.88f, w * 0.07f + lw / 2); }, p.line);
    p.c.fill([&](float x, float y) { return sd_capsule(x, y, hip, h * 0.6f, foot, h * 0.88f, w * 0.07f); }, leg);
  }
  p.c.fill([&](float x, float y) { return sd_capsule(x, y, p.cx(), h * 0.2f, p.cx(), h * 0.07f, lw * 0.6f); }, p.line);
  p.c.fill([&](float x, float y) { return sd_circle(x, y, p.cx(), h * 0.07f, w * 0.06f); }, lighter(p.fill, 0.5f));
  const float hw = w * 0.36f, hh = h * 0.24f, by = h * 0.42f;
  auto body = [&](float x, float y) { return sd_box(x, y, p.cx(), by, hw, hh, w * 0.06f); };
  p.c.shade(body, body_colour(p, hw, hh));
  p.c.outline(body, lw, p.line);
  // The visor, with one eye that glows.
  p.c.fill([&](float x, float y) { return sd_box(x, y, p.cx(), by - hh * 0.2f, hw * 0.7f, hh * 0.22f, 2); }, p.line);
  p.c.fill([&](float x, float y) { return sd_circle(x, y, p.cx() + hw * 0.3f, by - hh * 0.2f, hh * 0.16f); },
           lighter(p.fill, 0.7f));
}

void paint_ship(const Paint& p) {
  const float w = p.w, h = p.h, lw = p.line_width();
  // The flame at the back flickers over the frames.
  const float flame = w * (0.16f + 0.06f * std::sin(p.phase() * kTau));
  // The flame's tip lies at 0.06 of the width at rest and swings between 0.12 and 0, so at its
  // longest it just touches the left edge of the canvas. It is painted before the hull, which
  // hides the corners of its base.
  const std::vector<Point> fire{{w * 0.24f, h * 0.4f}, {w * 0.24f, h * 0.6f}, {w * 0.22f - flame, h * 0.5f}};
  p.c.fill([&](float x, float y) { return sd_polygon(x, y, fire); }, rgb(0xFF9020, 0.9f));
  const std::vector<Point> hull{{w * 0.96f, h * 0.5f}, {w * 0.28f, h * 0.16f}, {w * 0.12f, h * 0.3f},
                                {w * 0.3f, h * 0.5f},  {w * 0.12f, h * 0.7f},  {w * 0.28f, h * 0.84f}};
  auto sdf = [&](float x, float y) { return sd_polygon(x, y, hull); };
  p.c.shade(sdf, body_colour(p, w * 0.45f, h * 0.35f));
  p.c.outline(sdf, lw, p.line);
  p.c.fill([&](float x, float y) { return sd_ellipse(x, y, w * 0.56f, h * 0.44f, w * 0.12f, h * 0.08f); },
           lighter(p.fill, 0.65f));
  p.c.outline([&](float x, float y) { return sd_ellipse(x, y, w * 0.56f, h * 0.44f, w * 0.12f, h * 0.08f); },
              lw * 0.6f, p.line);
}

void paint_dart(const Paint& p) {
  const float w = p.w, h = p.h, lw = p.line_width();
  const float pulse = 1 + 0.05f * std::sin(p.phase() * kTau);
  // Only the two tail corners move with the pulse: their offset from the middle varies between
  // 0.38 and 0.42 of the height, which keeps them within the picture while the nose and the notch
  // stay still.
  const std::vector<Point> dart{{w * 0.95f, h * 0.5f}, {w * 0.08f, h * (0.5f - 0.4f * pulse)},
                                {w * 0.3f, h * 0.5f}, {w * 0.08f, h * (0.5f + 0.4f * pulse)}};
  auto sdf = [&](float x, float y) { return sd_polygon(x, y, dart); };
  p.c.shade(sdf, body_colour(p, w * 0.45f, h * 0.4f));
  p.c.outline(sdf, lw, p.line);
  p.c.fill([&](float x, float y) { return sd_circle(x, y, w * 0.58f, h * 0.5f, w * 0.08f); }, kWhite);
}

void paint_ufo(const Paint& p) {
  const float w = p.w, h = p.h, lw = p.line_width();
  auto dome = [&](float x, float y) { return sd_circle(x, y, p.cx(), h * 0.46f, w * 0.2f); };
  p.c.fill(dome, with_alpha(lighter(p.fill, 0.7f), 0.9f));
  p.c.outline(dome, lw * 0.8f, p.line);
  eyes(p, h * 0.42f, w * 0.08f, w * 0.05f);
  // The saucer follows the dome and the eyes, so that it covers the dome's lower part and the
  // pilot appears to sit inside.
  auto saucer = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), h * 0.6f, w * 0.46f, h * 0.15f); };
  p.c.shade(saucer, body_colour(p, w * 0.46f, h * 0.15f));
  p.c.outline(saucer, lw, p.line);
  // Rim lights: one of four is lit in each frame.
  const int lit = p.frames > 1 ? p.frame % 4 : -1;
  // The lit lamp follows the frame number and not the phase, so the run round the rim loops evenly
  // only when the frame count is a multiple of four. Six frames light lamps 0, 1, 2, 3, 0, 1 and
  // then start at 0 again. A still picture has lit at -1, which matches no lamp.
  for (int i = 0; i < 4; ++i) {
    const float lx = w * (0.23f + 0.18f * i);
    p.c.fill([&](float x, float y) { return sd_circle(x, y, lx, h * 0.63f, w * 0.04f); },
             i == lit ? rgb(0xFFF060) : darker(p.fill, 0.4f));
  }
}

void paint_spider(const Paint& p) {
  const float w = p.w, h = p.h, lw = p.line_width();
  const float swing = std::sin(p.phase() * kTau) * w * 0.06f;
  for (float side : {-1.0f, 1.0f})
    for (int leg = 0; leg < 2; ++leg) {
      const float knee_x = p.cx() + side * w * (0.3f + 0.1f * leg), knee_y = h * (0.3f + 0.1f * leg);
      // The upper and lower legs swing against each other, while the two legs of a pair move the
      // same way on both sides.
      const float foot_x = p.cx() + side * w * (0.36f + 0.1f * leg) + (leg ? swing : -swing);
      const float foot_y = h * 0.9f;
      auto limb = [&](float x, float y) {
        // The smaller of two distances joins the thigh and the shin into one shape, filled in a
        // single pass with no seam at the knee.
        return std::min(sd_capsule(x, y, p.cx(), h * 0.48f, knee_x, knee_y, lw),
                        sd_capsule(x, y, knee_x, knee_y, foot_x, foot_y, lw));
      };
      p.c.fill(limb, p.line);
    }
  auto body = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), h * 0.48f, w * 0.28f, h * 0.22f); };
  p.c.shade(body, body_colour(p, w * 0.28f, h * 0.22f));
  p.c.outline(body, lw, p.line);
  eyes(p, h * 0.44f, w * 0.1f, w * 0.07f);
}

void paint_star(const Paint& p) {
  const float lw = p.line_width(), r = p.radius() - lw;
  const auto pts = star_points(p.cx(), p.cy(), 5, r, r * 0.45f, p.phase() * kTau / 5);
  auto sdf = [&](float x, float y) { return sd_polygon(x, y, pts); };
  p.c.shade(sdf, body_colour(p, r, r));
  p.c.outline(sdf, lw, p.line);
}

// A gentle swell over the frames.
float pulse(const Paint& p, float amount) { return 1 + amount * std::sin(p.phase() * kTau); }

void paint_ring(const Paint& p) {
  const float r = (p.radius() - 2) * pulse(p, 0.05f), band = std::max(3.0f, r * 0.2f);
  // The distance to the band's middle circle, less half the band, is negative only within the
  // band. With r = 40 the band is 8 and its middle lies at 36: a point 34 from the centre gives 2
  // - 4 = -2 and is inside, while the centre itself gives 36 - 4 = 32 and stays empty.
  auto ring = [&](float x, float y) { return std::abs(sd_circle(x, y, p.cx(), p.cy(), r - band / 2)) - band / 2; };
  p.c.shade(ring, body_colour(p, r, r));
  p.c.outline(ring, std::max(1.0f, band * 0.2f), p.line);
}

void paint_orb(const Paint& p) {
  const float r = p.radius() - 1, s = pulse(p, 0.06f);
  p.c.shade([&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r); }, [&](float x, float y) {
    // The halo's opacity falls with the square of the remaining distance: 0.45 in the centre,
    // about 0.11 halfway out and 0 at the edge, so it fades away without a visible rim.
    const float d = length(x - p.cx(), y - p.cy()) / r;
    return with_alpha(p.fill, 0.45f * (1 - d) * (1 - d));
  });
  const float ring_r = r * 0.72f * s, band = r * 0.14f;
  p.c.outline([&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), ring_r); }, band, lighter(p.fill, 0.3f));
  p.c.outline([&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), ring_r + band / 2); }, 1.2f, p.line);
  auto core = [&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r * 0.42f * s); };
  p.c.shade(core, body_colour(p, r * 0.42f, r * 0.42f, p.phase() * kTau));
  highlight(p, p.cx() - r * 0.14f, p.cy() - r * 0.16f, r * 0.12f);
}

void paint_portal(const Paint& p) {
  const float rx = p.w / 2 - 2, ry = p.h / 2 - 2, band = std::max(3.0f, p.w * 0.16f);
  auto inside = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx, ry); };
  // Inner glow with bands that drift upward over the frames.
  p.c.shade(inside, [&](float, float y) {
    const float v = (y - p.cy()) / ry;
    // v runs from -1 to 1, which gives six bands over the height. A growing phase moves each crest
    // to a smaller y, and a whole phase shifts the pattern by exactly one band, so the last frame
    // leads into the first.
    const float wave = std::sin((v * 3 + p.phase()) * kTau);
    return with_alpha(p.fill, 0.18f + (wave > 0.6f ? 0.2f : 0));
  });
  auto rim = [&](float x, float y) { return std::abs(sd_ellipse(x, y, p.cx(), p.cy(), rx - band / 2, ry - band / 2)) - band / 2; };
  p.c.fill(rim, p.fill);
  p.c.outline([&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx - band / 2, ry - band / 2); },
              std::max(1.0f, band * 0.25f), p.line);
  p.c.outline(inside, 1.2f, darker(p.fill, 0.4f));
}

void paint_pad(const Paint& p) {
  // The ellipse is centred on the bottom edge, so just its upper half falls in the picture and
  // forms a dome. At a height of 16 it reaches from y = 16 up to y = 1.
  const float rx = p.w / 2 - 1, ry = p.h - 1;
  auto dome = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.h, rx, ry); };
  p.c.shade(dome, [&](float, float y) { return mix(lighter(p.fill, 0.4f), p.fill, y / p.h); });
  p.c.outline(dome, std::max(1.5f, p.h / 8), p.line);
}

void paint_arrow(const Paint& p) {
  const float turn = -p.variant * kTau / 4;  // variant 1 points up: a quarter turn counterclockwise
  const float cs = std::cos(turn), sn = std::sin(turn), hw = p.w / 2, hh = p.h / 2;
  const std::vector<Point> head{{0.0f, -0.75f}, {0.85f, 0}, {0.0f, 0.75f}};
  auto sdf = [&](float x, float y) {
    // Into the right-pointing arrow's frame, normalised to -1 .. 1.
    const float u = (x - p.cx()) / hw, v = (y - p.cy()) / hh;
    // The sample point is turned back by the arrow's angle, which leaves one right-pointing arrow
    // to describe. For variant 1 this gives ru = -v and rv = u, so a point near the top, v = -0.8,
    // lands at ru = 0.8 inside the head.
    const float ru = u * cs + v * sn, rv = -u * sn + v * cs;
    const float d = std::min(sd_box(ru, rv, -0.4f, 0, 0.45f, 0.25f), sd_polygon(ru, rv, head));
    // Brings the normalised distance back to pixels, so that the outline's width keeps its
    // meaning. The factor is exact for square pictures; in others the shorter side sets the scale
    // and the line varies in thickness.
    return d * std::min(hw, hh);
  };
  p.c.fill(sdf, p.fill);
  p.c.outline(sdf, p.line_width(), p.line);
}

void paint_diamond(const Paint& p) {
  const float lw = p.line_width();
  const std::vector<Point> pts{{p.cx(), lw}, {p.w - lw, p.cy()}, {p.cx(), p.h - lw}, {lw, p.cy()}};
  auto sdf = [&](float x, float y) { return sd_polygon(x, y, pts); };
  p.c.shade(sdf, body_colour(p, p.w / 2, p.h / 2, p.phase() * kTau / 4));
  // A diamond without a look gets a lighter heart; with a look, that filled patch would hide the
  // middle of the pattern.
  if (p.variant == 0) {
    const std::vector<Point> inner{{p.cx(), p.h * 0.3f}, {p.w * 0.7f, p.cy()}, {p.cx(), p.h * 0.7f}, {p.w * 0.3f, p.cy()}};
    p.c.fill([&](float x, float y) { return sd_polygon(x, y, inner); }, lighter(p.fill, 0.35f));
  }
  p.c.outline(sdf, lw, p.line);
}

void paint_heart(const Paint& p) {
  const float w = p.w, h = p.h, lw = p.line_width();
  const std::vector<Point> tip{{w * 0.08f, h * 0.42f}, {w * 0.92f, h * 0.42f}, {w * 0.5f, h * 0.92f}};
  auto sdf = [&](float x, float y) {
    // The union of two round lobes and a triangle. Where the parts overlap the smallest distance
    // stays negative, so the outline follows the outer contour and not the joins.
    return std::min({sd_circle(x, y, w * 0.3f, h * 0.36f, w * 0.23f), sd_circle(x, y, w * 0.7f, h * 0.36f, w * 0.23f),
                     sd_polygon(x, y, tip)});
  };
  p.c.fill(sdf, p.fill);
  highlight(p, w * 0.3f, h * 0.3f, w * 0.09f);
  p.c.outline(sdf, lw, p.line);
}

void paint_coin(const Paint& p) {
  // A coin spins about its upright axis over its frames.
  const float squash = p.frames > 1 ? std::max(0.12f, std::abs(std::cos(p.phase() * kTau / 2))) : 1;
  // The squash covers half a spin, after which the absolute cosine repeats: four frames give
  // widths of 1, 0.71, 0.12 and 0.71. The floor of 0.12 keeps the coin visible edge-on and rx away
  // from zero.
  const float r = p.radius() - 1, rx = r * squash, lw = p.line_width();
  auto face = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx, r); };
  p.c.fill(face, darker(p.fill, 0.25f));
  p.c.fill([&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx * 0.78f, r * 0.78f); }, p.fill);
  p.c.outline([&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx * 0.5f, r * 0.5f); }, lw * 0.8f,
              lighter(p.fill, 0.45f));
  p.c.outline(face, lw, p.line);
}

// A soft light filling the picture (round in a square one, an oval or a beam in others).
void paint_glow(const Paint& p) {
  const float k = pulse(p, 0.08f), rx = p.w / 2 * k, ry = p.h / 2 * k;
  p.c.shade([&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), rx, ry); }, [&](float x, float y) {
    const float u = (x - p.cx()) / rx, v = (y - p.cy()) / ry;
    // The limit of 1 makes the light end at the rim; beyond it the squared factor below would grow
    // again on the pixels just outside the ellipse.
    const float d = std::min(1.0f, length(u, v));
    return with_alpha(p.fill, (1 - d) * (1 - d) * (2 - d) * 0.6f);
  });
  // A form drawn as a light needs a body to be seen by: a bright core wearing its look.
  if (p.variant > 0) {
    const float r = std::min(rx, ry) * 0.42f;
    auto core = [&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r); };
    p.c.shade(core, body_colour(p, r, r, p.phase() * kTau));
    p.c.outline(core, std::max(1.0f, r * 0.15f), lighter(p.fill, 0.6f));
  }
}

void paint_gradient(const Paint& p) {
  // A constant distance of -1 counts each pixel as inside, so the whole canvas is shaded, from
  // fill at the top to line at the bottom. The colour depends on y alone, which is why paint_size
  // may narrow this shape.
  p.c.shade([](float, float) { return -1.0f; }, [&](float, float y) { return mix(p.fill, p.line, y / p.h); });
}

// Text fitted into the picture with a margin, as large as whole font pixels allow, or in the
// recipe's own font pixel, which a set of pictures shares to show one text size.
void fitted_label(const Paint& p, float margin, Colour colour) {
  if (!p.label || !*p.label) return;
  const TextSize size = measure_text(decode_utf8(p.label));
  // Sizes are in font pixels, and the scale is rounded down to stay whole. In a 120 x 40 picture
  // with a margin of 4, a text of 30 x 7 could grow by 3.73 across and 4.57 down, so it gets 3.
  // Text too large for the picture still gets 1.
  const int fitted = std::max(1, int(std::min((p.w - 2 * margin) / size.width, (p.h - 2 * margin) / size.height)));
  const int pixel = p.text_pixel > 0 ? p.text_pixel : fitted;
  // Centred with the scale really used. A text pixel from the recipe is not checked against the
  // picture, so a long text can give a negative start here and run past both sides.
  const int x = int(std::lround((p.w - size.width * pixel) / 2));
  const int y = int(std::lround((p.h - size.height * pixel) / 2));
  paint_text(p.c, p.label, x, y, pixel, colour);
}

void paint_button(const Paint& p) {
  const float lw = std::max(2.0f, std::min(p.w, p.h) / 16), corner = std::min(p.h / 3, 14.0f);
  auto sdf = [&](float x, float y) { return sd_box(x, y, p.cx(), p.cy(), p.w / 2 - lw / 2, p.h / 2 - lw / 2, corner); };
  p.c.shade(sdf, [&](float, float y) { return y < p.h / 2 ? lighter(p.fill, 0.18f) : p.fill; });
  p.c.outline(sdf, lw, p.line);
  fitted_label(p, lw + std::min(p.w, p.h) * 0.12f, p.line);
}

void paint_label(const Paint& p) { fitted_label(p, 1, p.fill); }

void paint_eye(const Paint& p) {
  const float lw = p.line_width(), r = p.radius() - lw / 2 - 0.5f;
  auto body = [&](float x, float y) { return sd_circle(x, y, p.cx(), p.cy(), r); };
  p.c.shade(body, body_colour(p, r, r));
  p.c.outline(body, lw, p.line);
  auto white = [&](float x, float y) { return sd_ellipse(x, y, p.cx(), p.cy(), r * 0.7f, r * 0.45f); };
  p.c.fill(white, kWhite);
  p.c.outline(white, lw * 0.7f, p.line);
  // The iris looks from side to side over the frames.
  const float look = std::sin(p.phase() * kTau) * r * 0.22f;
  // The iris travels 0.22 r to each side and has a radius of 0.3 r, so it reaches at most 0.52 r,
  // short of the white's half width of 0.7 r. The pupil shares the offset to stay in its middle.
  p.c.fill([&](float x, float y) { return sd_circle(x, y, p.cx() + look, p.cy(), r * 0.3f); },
           mix(p.fill, p.line, 0.3f));
  p.c.fill([&](float x, float y) { return sd_circle(x, y, p.cx() + look, p.cy(), r * 0.14f); }, p.line);
}

void paint_cross(const Paint& p) {
  // The strokes end in round caps of radius t around points m from the edges. At 100 x 100 that is
  // 10 and 18, which leaves 8 pixels for the outline.
  const float m = std::min(p.w, p.h) * 0.18f, t = std::min(p.w, p.h) * 0.1f;
  auto sdf = [&](float x, float y) {
    return std::min(sd_capsule(x, y, m, m, p.w - m, p.h - m, t), sd_capsule(x, y, p.w - m, m, m, p.h - m, t));
  };
  p.c.fill(sdf, p.fill);
  p.c.outline(sdf, p.line_width(), p.line);
}

// The frame stands behind what goes through it: only its rim is solid, and the light inside stays
// faint so that the picture in front keeps its colours; the light drifts up over the frames.
void paint_gate(const Paint& p) {
  const float lw = p.line_width(), band = std::max(4.0f, p.w * 0.12f);
  const float outer_r = p.w / 2 - lw, spring = outer_r + lw;  // the arch: a half circle on the posts
  // An arch of radius r: the half circle above the spring, straight sides below it down to the
  // sill at `bottom` (hidden in the floor where the frame stands on one).
  auto arch = [&](float x, float y, float r, float bottom) {
    // At the spring height both formulas give the same value, the horizontal distance less r, so
    // the curve meets the posts without a step. The maximum below then cuts the shape off at the
    // sill.
    const float d = y < spring ? length(x - p.cx(), y - spring) - r : std::abs(x - p.cx()) - r;
    return std::max(d, y - bottom);
  };
  const float sill = p.h - lw;
  auto outer = [&](float x, float y) { return arch(x, y, outer_r, sill); };
  auto opening = [&](float x, float y) { return arch(x, y, outer_r - band, sill - band); };
  p.c.shade(opening, [&](float, float y) {
    const float wave = std::sin((y / p.h * 2 + p.phase()) * kTau);
    return with_alpha(p.fill, 0.12f + (wave > 0.5f ? 0.1f : 0));
  });
  // The outer arch with the opening taken out: negating a distance swaps inside and outside, and
  // the maximum keeps what lies in both. The opening is shaded separately above, so its faint
  // light does not mix with the solid rim.
  auto rim = [&](float x, float y) { return std::max(outer(x, y), -opening(x, y)); };
  p.c.fill(rim, p.fill);
  // A lighter line along the rim's middle, so that it reads as a moulding and not a flat band.
  p.c.outline([&](float x, float y) { return arch(x, y, outer_r - band / 2, sill - band / 2); }, std::max(1.0f, band * 0.2f),
              lighter(p.fill, 0.6f));
  p.c.outline(outer, lw, p.line);
  p.c.outline(opening, lw * 0.7f, p.line);
}

using ShapePainter = void (*)(const Paint&);

// Null means nothing is painted, as for Blank or a value outside the enumeration. A new shape
// needs its case here, and one in distinct_frames if its painter reads the phase or the frame.
ShapePainter painter_for(Shape s) {
  switch (s) {
    case Shape::Blank: return nullptr;
    case Shape::Rect: return paint_rect;
    case Shape::Block: return paint_block;
    case Shape::Spike: return paint_spike;
    case Shape::Saw: return paint_saw;
    case Shape::Ball: return paint_ball;
    case Shape::Cube: return paint_cube;
    case Shape::Robot: return paint_robot;
    case Shape::Ship: return paint_ship;
    case Shape::Dart: return paint_dart;
    case Shape::Ufo: return paint_ufo;
    case Shape::Spider: return paint_spider;
    case Shape::Star: return paint_star;
    case Shape::Ring: return paint_ring;
    case Shape::Orb: return paint_orb;
    case Shape::Portal: return paint_portal;
    case Shape::Pad: return paint_pad;
    case Shape::Arrow: return paint_arrow;
    case Shape::Diamond: return paint_diamond;
    case Shape::Heart: return paint_heart;
    case Shape::Coin: return paint_coin;
    case Shape::Glow: return paint_glow;
    case Shape::Gradient: return paint_gradient;
    case Shape::Button: return paint_button;
    case Shape::Label: return paint_label;
    case Shape::Eye: return paint_eye;
    case Shape::Cross: return paint_cross;
    case Shape::Gate: return paint_gate;
  }
  return nullptr;
}

}  // namespace

// (x, y) is the top left corner of the first character and pixel the side of one font pixel in
// canvas pixels. Lines break just at newline characters; there is no wrapping to the canvas width.
void paint_text(PaintCanvas& canvas, const char* text, int x, int y, int pixel, Colour colour) {
  int col = 0, line = 0;
  for (char32_t ch : decode_utf8(text)) {
    if (ch == U'\n') {
      col = 0, ++line;
      continue;
    }
    const Glyph& g = glyph_at(glyph_index(ch));
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int c = 0; c < kGlyphWidth; ++c)
        if (glyph_ink(g, c, r))
          canvas.block(x + (col * kGlyphAdvance + c) * pixel, y + (line * kLineHeight + r) * pixel, pixel, colour);
    ++col;
  }
}

// Lists the shapes whose painter uses the phase or the frame number. For the others the frames
// would come out identical, so one picture serves; a shape that is animated but not listed here
// would be reported as still. The result is at least 1, even for a row with no frames.
int distinct_frames(const SpriteDef& def) {
  switch (def.recipe.shape) {
    case Shape::Saw: case Shape::Ball: case Shape::Robot: case Shape::Ship: case Shape::Dart:
    case Shape::Ufo: case Shape::Spider: case Shape::Star: case Shape::Ring: case Shape::Orb:
    case Shape::Portal: case Shape::Coin: case Shape::Glow: case Shape::Diamond: case Shape::Eye: case Shape::Gate:
      return std::max(def.frames, 1);
    default: return 1;
  }
}

// The size a picture is painted at, which may be smaller than the row's own. Whoever uses the
// pixels of paint_sprite has to take their dimensions from here. Negative sizes count as 0.
PaintSize paint_size(const SpriteDef& def) {
  const int w = std::max(def.width, 0), h = std::max(def.height, 0);
  switch (def.recipe.shape) {
    // A plain rectangle is one flat colour, so 4 x 4 pixels carry as much as the full size. A
    // gradient has equal columns and gives up its width but keeps its height.
    case Shape::Rect: return {std::min(w, 4), std::min(h, 4)};
    case Shape::Gradient: return {std::min(w, 4), h};
    case Shape::Glow: {
      constexpr int kLargest = 160;  // a glow has no detail to lose
      // One factor for both sides keeps the proportions: 320 x 80 is painted at 160 x 40, and
      // smaller glows are not enlarged. The 1 in the list prevents a division by zero for an empty
      // row.
      const double k = std::min(1.0, double(kLargest) / std::max({w, h, 1}));
      // A very thin glow would round to nothing: 1000 x 2 scales to 160 x 0.32, and the lower
      // limit makes that 160 x 1.
      return {std::max(1, int(std::lround(w * k))), std::max(1, int(std::lround(h * k)))};
    }
    default: return {w, h};
  }
}

std::vector<std::uint32_t> paint_sprite(const SpriteDef& def, int frame) {
  const PaintSize size = paint_size(def);
  PaintCanvas canvas(size.width, size.height);
  // Painters divide by the width and height, so an empty picture must not reach them. For it, and
  // for a shape without a painter, the canvas is returned as it was created.
  if (ShapePainter paint = painter_for(def.recipe.shape); paint && size.width > 0 && size.height > 0) {
    // The width and height are those of the canvas and not of the row, so line widths and margins
    // follow the reduced size where paint_size shrinks a picture. The frame is passed on
    // unchanged, while a frame count below 1 becomes 1.
    const Paint p{canvas, float(size.width), float(size.height), rgb(def.recipe.fill), rgb(def.recipe.line),
                  def.recipe.variant, frame, std::max(def.frames, 1), def.recipe.label,
                  def.recipe.text_pixel};
    paint(p);
  }
  return canvas.pixels();
}

}  // namespace ritmo
