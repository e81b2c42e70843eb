// The view maps the 960x540 canvas onto the room, turned about its centre.
#include "engine_fixture.h"

namespace ritmo::test {
namespace {

struct ViewCase {
  const char* name;
  View view;
  double wx, wy;  // a window point
  double rx, ry;  // the room point it shows
};

class ViewMapping : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewMapping, WindowAndRoomAreInverses) {
  const ViewCase& c = GetParam();
  Engine engine;
  engine.view() = c.view;
  const Vec2 r = engine.window_to_room(c.wx, c.wy);
  EXPECT_NEAR(r.x, c.rx, 1e-9);
  EXPECT_NEAR(r.y, c.ry, 1e-9);
  const Vec2 w = engine.room_to_window(c.rx, c.ry);
  EXPECT_NEAR(w.x, c.wx, 1e-9);
  EXPECT_NEAR(w.y, c.wy, 1e-9);
}

// A positive angle turns the picture counterclockwise: at 90 degrees the room below the view's
// centre shows to the right of the window's centre.
INSTANTIATE_TEST_SUITE_P(
    Engine, ViewMapping,
    ::testing::Values(ViewCase{"plain", {0, 0, 960, 540, 0}, 10, 20, 10, 20},
                      ViewCase{"moved", {100.5, -50, 960, 540, 0}, 0, 0, 100.5, -50},
                      ViewCase{"turned_90", {100, 50, 960, 540, 90}, 580, 270, 580, 420},
                      ViewCase{"turned_180", {0, 0, 960, 540, 180}, 0, 0, 960, 540},
                      ViewCase{"turned_30", {0, 0, 960, 540, 30}, 480 + 86.60254037844386, 270 - 50, 580, 270},
                      ViewCase{"half_size", {0, 0, 480, 270, 0}, 960, 540, 480, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewPointer, WindowPositionFollowsTheViewEachFrame) {
  Engine engine;
  Kind& k = engine.define_kind(1, "watcher");
  double seen_x = 0;
  k.step = [&](Engine& e, Instance&) { seen_x = e.pointer_x(); };
  RoomDef r;
  r.name = "r";
  r.instances = {{1, 0, 0}};
  engine.add_room(r);
  engine.start(0);
  engine.input_move_window(100, 100);
  engine.view().x = 40;  // a shake moves the view under a still pointer
  engine.step_frame();
  EXPECT_EQ(seen_x, 140);
}

}  // namespace
}  // namespace ritmo::test
