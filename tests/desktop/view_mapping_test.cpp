// The pointer and the picture agree on where things are: window pixels map onto the letterboxed
// canvas and through the view (rotation included) into the room, and the renderer draws a room
// point exactly where the engine maps it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/atlas.h"
#include "platform/sdl/effects.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/renderer.h"

namespace ritmo {
namespace {

TEST(Letterbox, TheCanvasFillsTheWindowWithItsAspectKept) {
  struct Case {
    double w, h;             // window
    double x, y, scale;      // where the canvas lands
  };
  const Case cases[] = {
      {960, 540, 0, 0, 1},
      {1920, 1080, 0, 0, 2},
      {1920, 1200, 0, 60, 2},     // bars above and below
      {2000, 540, 520, 0, 1},     // bars left and right
      {480, 480, 0, 105, 0.5},
  };
  for (const Case& c : cases) {
    const Letterbox box = fit_canvas(c.w, c.h);
    EXPECT_DOUBLE_EQ(box.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(box.y, c.y) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.w << "x" << c.h;
    const Vec2 back = window_to_canvas(box, c.x + 300 * c.scale, c.y + 200 * c.scale);
    EXPECT_NEAR(back.x, 300, 1e-9);
    EXPECT_NEAR(back.y, 200, 1e-9);
  }
  // A click on a bar counts at the canvas's nearest edge.
  const Vec2 on_bar = window_to_canvas(fit_canvas(1920, 1200), 10, 5);
  EXPECT_DOUBLE_EQ(on_bar.x, 5);
  EXPECT_DOUBLE_EQ(on_bar.y, 0);
}

TEST(PointerMapping, AWindowClickReachesTheRoomThroughATurnedView) {
  struct Case {
    double angle;
    double cx, cy;  // a point on the canvas
    double rx, ry;  // the room point under it
  };
  // View at (100, 50), 960x540: its centre is the room point (580, 320). A positive angle turns
  // the picture counterclockwise, so at 90 degrees what lies right of the centre shows above it.
  const Case cases[] = {
      {0, 480, 170, 580, 220},
      {90, 480, 170, 680, 320},
      {90, 580, 270, 580, 420},
      {180, 480, 170, 580, 420},
      {-90, 480, 170, 480, 320},
  };
  for (const Case& c : cases) {
    Engine engine;
    engine.view() = View{100, 50, 960, 540, c.angle};
    // The window is 1920x1200: the canvas is doubled, with 60-pixel bars above and below.
    const Letterbox box = fit_canvas(1920, 1200);
    const Vec2 w = canvas_to_window(box, c.cx, c.cy);
    const Vec2 canvas = window_to_canvas(box, w.x, w.y);
    engine.input_move_window(canvas.x, canvas.y);
    EXPECT_NEAR(engine.pointer_x(), c.rx, 1e-9) << "angle " << c.angle;
    EXPECT_NEAR(engine.pointer_y(), c.ry, 1e-9) << "angle " << c.angle;
  }
}

// The renderer on a software surface: no window needed.
class RendererTest : public ::testing::Test {
 protected:
  static constexpr SpriteDef kRows[] = {
      {"marker", 12, 12, 6, 6, 1, 0, 0, 0, 0, {Shape::Rect, 0xFFFFFF, 0xFFFFFF}},
      {"bar", 40, 8, 0, 4, 1, 0, 0, 0, 0, {Shape::Rect, 0xFFFFFF, 0xFFFFFF}},
      {"backdrop", 960, 540, 0, 0, 1, 0, 0, 0, 0, {Shape::Rect, 0xFFFFFF, 0xFFFFFF}},
  };
  static constexpr int kMarker = 0, kBar = 1, kBackdrop = 2;

  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    atlas_ = std::make_unique<Atlas>(sdl_, kRows);
    renderer_ = std::make_unique<Renderer>(sdl_, *atlas_, kRows);
    ASSERT_TRUE(renderer_->ok());
  }
  void TearDown() override {
    renderer_.reset();
    atlas_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  static DrawItem sprite(int row, double x, double y, int blend, double angle = 0, double xscale = 1,
                         double alpha = 1) {
    DrawItem item;
    item.sprite = row;
    item.x = x;
    item.y = y;
    item.blend = blend;
    item.angle = angle;
    item.xscale = xscale;
    item.alpha = alpha;
    return item;
  }
  // What the window (the surface) shows.
  std::vector<std::uint32_t> window_pixels() {
    SDL_RenderFlush(sdl_);
    std::vector<std::uint32_t> px(std::size_t(kCanvasWidth) * kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                                y * surface_->pitch);
      std::copy(row, row + kCanvasWidth, px.begin() + std::ptrdiff_t(y) * kCanvasWidth);
    }
    return px;
  }
  std::uint32_t canvas_at(int x, int y) {
    return renderer_->read_canvas()[std::size_t(y) * kCanvasWidth + x] & 0xFFFFFF;
  }

  struct Found {
    int count = 0;
    double cx = 0, cy = 0;
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
  };
  // The pixels of the canvas that pass `pick` (red, green, blue: 0..255).
  Found find(const std::function<bool(int, int, int)>& pick) {
    const std::vector<std::uint32_t> px = renderer_->read_canvas();
    Found f;
    for (int y = 0; y < kCanvasHeight; ++y)
      for (int x = 0; x < kCanvasWidth; ++x) {
        const std::uint32_t c = px[std::size_t(y) * kCanvasWidth + x];
        if (!pick(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF))) continue;
        ++f.count;
        f.cx += x + 0.5;
        f.cy += y + 0.5;
        f.min_x = std::min(f.min_x, x), f.min_y = std::min(f.min_y, y);
        f.max_x = std::max(f.max_x, x), f.max_y = std::max(f.max_y, y);
      }
    if (f.count) f.cx /= f.count, f.cy /= f.count;
    return f;
  }
  static bool red(int r, int g, int b) { return r > 200 && g < 60 && b < 60; }
  static bool blue(int r, int g, int b) { return b > 200 && r < 60 && g < 60; }
  static bool green(int r, int g, int b) { return g > 200 && r < 60 && b < 60; }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<Renderer> renderer_;
  Effects no_effects_;
};

TEST_F(RendererTest, ARoomPointIsDrawnWhereTheEngineMapsIt) {
  for (double angle : {0.0, 90.0, 30.0, -135.0}) {
    Engine engine;
    engine.view() = View{100, 50, 960, 540, angle};
    const Vec2 p{700, 200};
    // Blend colours keep blue in the top byte: 0x0000FF is red.
    renderer_->draw_room(engine.view(), {sprite(0, p.x, p.y, 0x0000FF)}, no_effects_);
    const Found f = find(red);
    const Vec2 want = engine.room_to_window(p.x, p.y);
    ASSERT_GT(f.count, 80) << "angle " << angle;
    EXPECT_NEAR(f.cx, want.x, 1.5) << "angle " << angle;
    EXPECT_NEAR(f.cy, want.y, 1.5) << "angle " << angle;
  }
}

TEST_F(RendererTest, SpritesTurnCounterclockwiseAboutTheirOriginAndMirrorThere) {
  struct Case {
    const char* what;
    double angle, xscale;
    double cx, cy;  // where the bar's middle lands
  };
  // A 40x8 bar with its origin at the middle of its left end, placed at (300, 300).
  const Case cases[] = {
      {"unturned", 0, 1, 320, 300},
      {"a quarter turn points it up", 90, 1, 300, 280},
      {"mirrored it points left", 0, -1, 280, 300},
      {"mirrored and turned it points down", 90, -1, 300, 320},
  };
  for (const Case& c : cases) {
    renderer_->draw_room(View{}, {sprite(1, 300, 300, 0xFF0000, c.angle, c.xscale)}, no_effects_);
    const Found f = find(blue);
    ASSERT_GT(f.count, 200) << c.what;
    EXPECT_NEAR(f.cx, c.cx, 1.0) << c.what;
    EXPECT_NEAR(f.cy, c.cy, 1.0) << c.what;
  }
}

TEST_F(RendererTest, AZoomedViewScalesWhatItShows) {
  const View zoomed{200, 100, 480, 270, 0};  // half the usual size: everything twice as large
  renderer_->draw_room(zoomed, {sprite(0, 300, 200, 0x0000FF)}, no_effects_);
  const Found f = find(red);
  EXPECT_NEAR(f.cx, 200, 1.0);
  EXPECT_NEAR(f.cy, 200, 1.0);
  EXPECT_NEAR(f.max_x - f.min_x + 1, 24, 1);
}

TEST_F(RendererTest, TextStandsAtItsPositionInTheBitmapFont) {
  DrawItem text;
  text.type = DrawItem::Type::Text;
  text.text.x = 100;
  text.text.y = 100;
  text.text.text = "8";
  text.text.colour = 0x00FF00;
  renderer_->draw_room(View{}, {text}, no_effects_);
  const Found f = find(green);
  // Capitals and digits stand on the font's rows 2..8, three canvas pixels per font pixel.
  EXPECT_EQ(f.min_x, 100);
  EXPECT_EQ(f.max_x, 114);
  EXPECT_EQ(f.min_y, 106);
  EXPECT_EQ(f.max_y, 126);
}

TEST_F(RendererTest, WhatAFrameLeavesUncoveredIsBlackAndNothingOfTheFrameBeforeShows) {
  struct Case {
    const char* what;
    std::vector<DrawItem> items;
    std::uint32_t left_edge, marker_spot;  // the canvas at (5, 300) and at (100, 100), 0xRRGGBB
  };
  // Blend colours keep blue in the top byte: 0xFF0000 is blue.
  const Case cases[] = {
      {"nothing drawn", {}, 0x000000, 0x000000},
      {"an opaque backdrop over all of it", {sprite(kBackdrop, 0, 0, 0xFF0000)}, 0x0000FF, 0x0000FF},
      {"that backdrop at half its strength", {sprite(kBackdrop, 0, 0, 0xFF0000, 0, 1, 0.5)}, 0x000080, 0x000080},
      {"that backdrop short of the left edge", {sprite(kBackdrop, 10, 0, 0xFF0000)}, 0x000000, 0x0000FF},
      {"that backdrop turned", {sprite(kBackdrop, 0, 0, 0xFF0000, 5)}, 0x000000, 0x0000FF},
  };
  for (const Case& c : cases) {
    renderer_->draw_room(View{}, {sprite(kBackdrop, 0, 0, 0x00FF00), sprite(kMarker, 100, 100, 0x0000FF)}, no_effects_);
    ASSERT_GT(find(red).count, 80) << c.what;
    renderer_->draw_room(View{}, c.items, no_effects_);
    const std::pair<int, int> spots[] = {{5, 300}, {100, 100}};
    const std::uint32_t want[] = {c.left_edge, c.marker_spot};
    for (int i = 0; i < 2; ++i) {
      const std::uint32_t got = canvas_at(spots[i].first, spots[i].second);
      for (int shift : {0, 8, 16})
        EXPECT_NEAR(int(got >> shift & 0xFF), int(want[i] >> shift & 0xFF), 2)
            << c.what << " at (" << spots[i].first << ", " << spots[i].second << ")";
    }
  }
}

// The picture background that fills an unturned view fills a turned one to its corners; one that
// leaves part of the view bare is drawn as it stands.
TEST_F(RendererTest, ABackdropThatFillsTheViewFillsItTurnedToItsCorners) {
  const std::pair<int, int> corners[] = {{1, 1}, {958, 1}, {1, 538}, {958, 538}};
  for (const double angle : {30.0, 45.0, 90.0, -135.0, 315.0}) {
    // Blend colours keep blue in the top byte: 0xFF0000 is blue.
    renderer_->draw_room(View{0, 0, 960, 540, angle}, {sprite(kBackdrop, 0, 0, 0xFF0000)}, no_effects_);
    for (const auto& [x, y] : corners) EXPECT_EQ(canvas_at(x, y), 0x0000FFu) << "angle " << angle << " at " << x << ", " << y;
    EXPECT_EQ(canvas_at(480, 270), 0x0000FFu);
  }
  renderer_->draw_room(View{0, 0, 960, 540, 45}, {sprite(kBackdrop, 10, 0, 0xFF0000)}, no_effects_);
  EXPECT_EQ(canvas_at(1, 1), 0u) << "a backdrop short of the view is not stretched";
  EXPECT_EQ(canvas_at(480, 270), 0x0000FFu);
}

TEST_F(RendererTest, AFrameShownInAWindowOfTheCanvasSizeIsTheFrameOfTheCanvas) {
  const std::vector<DrawItem> items{sprite(kBackdrop, 0, 0, 0x202020), sprite(kMarker, 100, 100, 0x0000FF),
                                    sprite(kBar, 500, 300, 0xFF0000, 30)};
  for (const double angle : {0.0, 30.0}) {
    const View view{0, 0, 960, 540, angle};
    renderer_->draw_room(view, items, no_effects_);
    const std::vector<std::uint32_t> drawn = renderer_->read_canvas();
    renderer_->draw_room(View{}, {}, no_effects_);
    renderer_->show_room(view, items, no_effects_, fit_canvas(kCanvasWidth, kCanvasHeight));
    const std::vector<std::uint32_t> shown = window_pixels();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differ += (drawn[i] & 0xFFFFFF) != (shown[i] & 0xFFFFFF);
    EXPECT_EQ(differ, 0u) << "angle " << angle << ": the window differs from the canvas";
    // What asks for the last frame afterwards (a dialog, a screenshot) gets it.
    EXPECT_EQ(renderer_->read_canvas(), drawn) << "angle " << angle;
  }
}

}  // namespace
}  // namespace ritmo
