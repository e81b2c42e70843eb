// The sprite pictures: every shape paints something, each form's five looks differ, labels are
// written in the bitmap font, and the whole table paints fast.
#include "platform/sdl/sprite_paint.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "assets/sprite_defs.h"
#include "frontend/level_table.h"
#include "game.h"
#include "platform/sdl/atlas.h"

namespace ritmo {
namespace {

SpriteDef row(Shape shape, int variant, const char* label = nullptr) {
  return {"test", 60, 60, 30, 30, 1, 0, 0, 0, 0, {shape, 0x3DA5FF, 0x101418, label, variant}};
}

double opaque_share(const std::vector<std::uint32_t>& px) {
  std::size_t n = 0;
  for (std::uint32_t c : px) n += (c >> 24) > 64;
  return double(n) / double(px.size());
}

double difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return double(n) / double(a.size());
}

TEST(SpritePaint, EveryShapeButBlankPaintsSomething) {
  for (int s = int(Shape::Blank); s <= int(Shape::Gate); ++s) {
    const Shape shape = Shape(s);
    const double share = opaque_share(paint_sprite(row(shape, 1, "OK"), 0));
    if (shape == Shape::Blank) {
      EXPECT_EQ(share, 0) << "shape " << s;
    } else {
      EXPECT_GT(share, 0.02) << "shape " << s << " painted (almost) nothing";
    }
  }
}

TEST(SpritePaint, AFormsFiveLooksAreEachTheirOwn) {
  for (Shape shape : {Shape::Ball, Shape::Cube, Shape::Robot, Shape::Ship, Shape::Dart, Shape::Ufo, Shape::Spider,
                      Shape::Star, Shape::Orb, Shape::Diamond, Shape::Eye, Shape::Ring, Shape::Glow}) {
    std::vector<std::vector<std::uint32_t>> looks;
    for (int look = 1; look <= 5; ++look) looks.push_back(paint_sprite(row(shape, look), 0));
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b)
        EXPECT_GT(difference(looks[a], looks[b]), 0.03) << "shape " << int(shape) << ": looks " << a + 1 << " and "
                                                         << b + 1 << " are hard to tell apart";
  }
}

TEST(SpritePaint, AnimatedShapesChangeFromFrameToFrameAndStillOnesShareOnePicture) {
  SpriteDef saw = row(Shape::Saw, 0);
  saw.frames = 4;
  EXPECT_EQ(distinct_frames(saw), 4);
  EXPECT_GT(difference(paint_sprite(saw, 0), paint_sprite(saw, 1)), 0.01);
  SpriteDef label = row(Shape::Label, 0, "RITMO");
  label.frames = 45;
  EXPECT_EQ(distinct_frames(label), 1);
}

TEST(SpritePaint, ButtonsCarryTheirLabel) {
  SpriteDef plain_row = row(Shape::Button, 0, ""), labelled_row = row(Shape::Button, 0, "¡SÍ!");
  plain_row.width = labelled_row.width = 160;
  const auto plain = paint_sprite(plain_row, 0);
  const auto labelled = paint_sprite(labelled_row, 0);
  EXPECT_GT(difference(plain, labelled), 0.02);
}

TEST(SpritePaint, ThePaintedAtlasKnowsWhichPicturesCoverAllTheyStandOn) {
  SpriteDef big = row(Shape::Rect, 0);
  big.width = 100;  // larger than the small pages below: a page of its own
  const SpriteDef rows[] = {row(Shape::Rect, 0), row(Shape::Ball, 1), row(Shape::Blank, 0), big};
  const PaintedAtlas painted = paint_atlas(rows, 64);
  ASSERT_EQ(painted.rows.size(), 4u);
  const auto picture = [&](int r) { return painted.pictures[std::size_t(painted.rows[std::size_t(r)].first)]; };
  EXPECT_TRUE(picture(0).opaque);
  EXPECT_FALSE(picture(1).opaque) << "a ball leaves its corners clear";
  EXPECT_EQ(painted.rows[2].distinct, 0) << "a blank row has no picture";
  EXPECT_TRUE(picture(3).opaque);
  for (const PaintedAtlas::Picture& p : painted.pictures) {
    ASSERT_GE(p.page, 0);
    const PaintedAtlas::Page& page = painted.pages[std::size_t(p.page)];
    EXPECT_LE(p.rect.x + p.rect.w, page.width);
    EXPECT_LE(p.rect.y + p.rect.h, page.height);
    if (p.rect.w + 2 <= 64) {
      EXPECT_LE(page.width, 64);
    }
  }
  // The rectangle's first pixel is in its page where its place says.
  const PaintedAtlas::Picture& first = picture(0);
  const PaintedAtlas::Page& page = painted.pages[std::size_t(first.page)];
  EXPECT_EQ(page.pixels[std::size_t(first.rect.y) * page.width + first.rect.x], paint_sprite(rows[0], 0)[0]);
}

const SpriteDef& table_row(const std::string& name) {
  for (const SpriteDef& d : sprite_table())
    if (name == d.name) return d;
  throw std::runtime_error("no sprite " + name);
}

std::string sprite_of(const std::string& kind) { return "S_" + kind.substr(2); }

// The rows from `top` down to `bottom` that hold a pixel of exactly `colour` (ARGB) between the
// columns `left` and `right`; {-1, -1} when none does.
std::pair<int, int> rows_of(const std::vector<std::uint32_t>& px, int width, std::uint32_t colour,
                            int left, int top, int right, int bottom) {
  std::pair<int, int> rows{-1, -1};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (px[std::size_t(y * width + x)] == colour) {
        if (rows.first < 0) rows.first = y;
        rows.second = y;
      }
  return rows;
}

TEST(SpritePaint, TheDifficultyScreensFourLabelsShareOneTextSize) {
  std::set<int> heights;
  for (int k = 0; k < kDifficultyCount; ++k) {
    const SpriteDef& d = table_row(sprite_of(difficulty_row(k).entry_button));
    SCOPED_TRACE(d.name);
    // Inside the outline only the label is drawn in the line colour.
    const int margin = d.height / 6;
    const auto rows = rows_of(paint_sprite(d, 0), d.width, 0xFF000000u | d.recipe.line, margin, margin,
                              d.width - margin, d.height - margin);
    ASSERT_GE(rows.first, 0) << "no label";
    heights.insert(rows.second - rows.first);
    // The whole label inside the outline: nothing of it at the margin's inner edge.
    const auto left = rows_of(paint_sprite(d, 0), d.width, 0xFF000000u | d.recipe.line, margin,
                              margin, margin + 1, d.height - margin);
    EXPECT_LT(left.first, 0) << "the label runs into the outline";
  }
  EXPECT_EQ(heights.size(), 1u);
}

TEST(SpritePaint, EachLevelSelectPageNamesItsDifficultyInItsColour) {
  std::set<std::vector<std::uint32_t>> pictures;
  for (int k = 0; k < kDifficultyCount; ++k) {
    const SpriteDef& entry = table_row(sprite_of(difficulty_row(k).entry_button));
    const SpriteDef& label = table_row(sprite_of(difficulty_row(k).page_label));
    SCOPED_TRACE(label.name);
    EXPECT_STREQ(label.recipe.label, entry.recipe.label) << "the name that the difficulty screen shows";
    const auto px = paint_sprite(label, 0);
    std::map<std::uint32_t, int> colours;
    for (std::uint32_t c : px)
      if ((c >> 24) == 0xFF) ++colours[c & 0xFFFFFF];
    ASSERT_FALSE(colours.empty()) << "nothing drawn";
    const auto most = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(most->first, entry.recipe.fill) << "drawn in the colour of the difficulty's button";
    pictures.insert(px);
  }
  EXPECT_EQ(pictures.size(), std::size_t(kDifficultyCount));
}

TEST(SpritePaint, TheGoalPointIsAFaintLight) {
  int brightest = 0;
  for (std::uint32_t c : paint_sprite(table_row("S_PARTICULA_01"), 0)) {
    const int alpha = int(c >> 24);
    for (int shift : {0, 8, 16}) brightest = std::max(brightest, int((c >> shift) & 0xFF) * alpha / 255);
  }
  EXPECT_GT(brightest, 0x40) << "still to be seen";
  EXPECT_LT(brightest, 0xA0) << "as bright as a star";
}

// The door frame stands behind a form portal, which shows a form's look: every form's picture
// fits in its opening, where the frame is only a faint light, so the look in front keeps its
// colours; the rim is solid on both sides of the form and over it, so the two read as a door.
TEST(SpritePaint, EveryFormStandsInThePortalFrameAsInADoor) {
  const SpriteDef& frame = table_row("S_MARCO_PORTAL");
  const auto alpha = [&](const std::vector<std::uint32_t>& px, int x, int y) {
    return int(px[std::size_t(y * frame.width + x)] >> 24);
  };
  for (int f = 0; f < frame.frames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const auto px = paint_sprite(frame, f);
    for (const SpriteDef& form : form_sprites()) {
      // The form's picture, centred on the frame's origin as the portal stands on it.
      const int left = frame.xorigin - form.xorigin, top = frame.yorigin - form.yorigin;
      const int right = left + form.width, bottom = top + form.height;
      ASSERT_GE(left, 0) << form.name << " is wider than the frame";
      ASSERT_GE(top, 0) << form.name << " is taller than the frame";
      int densest = 0;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) densest = std::max(densest, alpha(px, x, y));
      EXPECT_LT(densest, 0x60) << form.name << ": the frame covers the look in front of it";
      const int mid = (top + bottom) / 2;
      const auto solid_between = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x)
            if (alpha(px, x, y) == 0xFF) return true;
        return false;
      };
      EXPECT_TRUE(solid_between(0, left, mid, mid + 1)) << form.name << ": no post on its left";
      EXPECT_TRUE(solid_between(right, frame.width, mid, mid + 1)) << form.name << ": no post on its right";
      EXPECT_TRUE(solid_between(frame.xorigin, frame.xorigin + 1, 0, top)) << form.name << ": no arch over it";
    }
  }
}

// How long the painting takes is the desktop benchmark's to measure (tools/desktop_bench.sh):
// a clock in a test only measures how loaded the machine is.
TEST(SpritePaint, EveryDrawnSpriteOfTheTableGetsATexture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    const Atlas atlas(renderer, sprite_table());
    for (std::size_t i = 0; i < sprite_table().size(); ++i) {
      const SpriteDef& d = sprite_table()[i];
      if (d.recipe.shape == Shape::Blank || d.width <= 0) continue;
      EXPECT_NE(atlas.sprite(int(i), 0).texture, nullptr) << d.name;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace ritmo
