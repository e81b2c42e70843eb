// Shapes against solid instances: the free test, move to contact and stepping toward a point.
#include <string>

#include "engine_fixture.h"
#include "platform/geometry.h"

namespace ritmo::test {
namespace {

constexpr int kMover = 1, kWall = 2;

// A solid block filling x in [100, 160), y in [100, 160).
class Shapes : public EngineTest {
 protected:
  void SetUp() override {
    bar = add_sprite("bar", 40, 10, 20, 5, 1);  // 40 wide, 10 high, origin in the middle
    kind(kMover, centred);
    kind(kWall, block, true);
    start_room({{kWall, 100, 100}});
  }
  Instance& mover(double x, double y) { return engine.create(kMover, x, y); }
  SpriteId bar = kNoSprite;
};

struct FreeCase {
  const char* name;
  bool use_bar;
  double x, scale, angle;
  bool free;
};

class FreeTest : public Shapes, public ::testing::WithParamInterface<FreeCase> {};

// The centred 20 px shape at y 130, left of the block at x 100.
TEST_P(FreeTest, ScaleAndAngleShapeTheTest) {
  const FreeCase& c = GetParam();
  Instance& m = mover(0, 0);
  if (c.use_bar) m.sprite = bar;
  m.image_xscale = m.image_yscale = c.scale;
  m.image_angle = c.angle;
  EXPECT_EQ(engine.place_free(m, c.x, 130), c.free);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FreeTest,
    ::testing::Values(FreeCase{"touching_is_free", false, 90, 1, 0, true},
                      FreeCase{"one_over_is_not", false, 91, 1, 0, false},
                      FreeCase{"half_size_fits", false, 91, 0.5, 0, true},
                      FreeCase{"half_size_touching", false, 95, 0.5, 0, true},
                      FreeCase{"half_size_over", false, 95.5, 0.5, 0, false},
                      FreeCase{"big_touching", false, 85, 1.5, 0, true},
                      FreeCase{"big_over", false, 86, 1.5, 0, false},
                      FreeCase{"turned_corner_reaches", false, 86, 1, 45, false},
                      FreeCase{"turned_corner_short", false, 85.5, 1, 45, true},
                      FreeCase{"long_way_reaches", true, 85, 1, 0, false},
                      FreeCase{"turned_upright_fits", true, 85, 1, 90, true},
                      FreeCase{"scale_zero_never_collides", false, 130, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shapes, ShapelessInstancesNeverCollide) {
  Instance& m = mover(130, 130);
  m.sprite = kNoSprite;
  EXPECT_TRUE(engine.place_free(m, 130, 130));
  m.sprite = no_mask;
  EXPECT_TRUE(engine.place_free(m, 130, 130));
}

struct ContactCase {
  const char* name;
  double start_y, max;
  double end_y;
};

class MoveContact : public Shapes, public ::testing::WithParamInterface<ContactCase> {};

// Moving down from above the block: the 20 px shape touches it at y 90.
TEST_P(MoveContact, StopsJustBeforeContact) {
  const ContactCase& c = GetParam();
  Instance& m = mover(130, c.start_y);
  engine.move_contact_solid(m, 270, c.max);
  EXPECT_DOUBLE_EQ(m.y, c.end_y);
  EXPECT_EQ(m.x, 130);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, MoveContact,
    ::testing::Values(ContactCase{"to_contact", 0, 1000, 90},
                      ContactCase{"limited_by_max", 0, 50, 50},
                      ContactCase{"fractional_max", 0, 2.5, 2.5},
                      ContactCase{"zero_is_default_distance", -500, 0, 90},
                      ContactCase{"negative_is_default_distance", -500, -3, 90},
                      ContactCase{"within_a_pixel", 0.5, 1000, 89.5},
                      ContactCase{"already_overlapping_stays", 95, 1000, 95},
                      ContactCase{"already_touching_stays", 90, 1000, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shapes, MoveContactWithNothingInTheWayGoesTheDefaultDistance) {
  Instance& m = mover(400, 0);
  engine.move_contact_solid(m, 270, 0);
  EXPECT_EQ(m.y, 1000);
}

TEST_F(Shapes, StepTowardStopsWhereTheNextStepWouldTouchASolid) {
  Instance& m = mover(0, 130);
  for (int i = 0; i < 30; ++i) engine.step_toward(m, 300, 130, 7);
  // 0, 7, ..., 84; the step to 91 would overlap the block, so it stays at 84.
  EXPECT_EQ(m.x, 84);
  EXPECT_FALSE(engine.step_toward(m, 300, 130, 7));
  EXPECT_EQ(m.x, 84);
}

TEST_F(Shapes, StepTowardLandsOnAPointNearerThanTheStep) {
  Instance& m = mover(400, 400);
  EXPECT_TRUE(engine.step_toward(m, 403, 404, 10));
  EXPECT_EQ(m.x, 403);
  EXPECT_EQ(m.y, 404);
  EXPECT_TRUE(engine.step_toward(m, 433, 444, 5));  // a 3-4-5 step along the line
  EXPECT_DOUBLE_EQ(m.x, 406);
  EXPECT_DOUBLE_EQ(m.y, 408);
}

TEST_F(Shapes, PointerOverUsesTheShape) {
  Instance& m = mover(300, 300);
  m.image_xscale = 2;
  engine.input_move_room(318, 300);
  EXPECT_TRUE(engine.pointer_over(m));
  engine.input_move_room(321, 300);
  EXPECT_FALSE(engine.pointer_over(m));
}

// A turned shape whose origin stands well off its mask (100 px to the left of it), scaled
// unevenly: wherever it stands near another shape or an edge of the room, at any angle, the
// overlap and outside-room tests give what its turned box gives.
TEST_F(Shapes, TurnedShapesMeetAndLeaveTheRoomByTheirTurnedBox) {
  const SpriteId arm = add_sprite("arm", 40, 10, -100, 5, 1);
  Instance& spinner = mover(0, 0);
  spinner.sprite = arm;
  spinner.image_xscale = 2;
  spinner.image_yscale = 20;
  Instance& probe = mover(480, 270);  // the centred 20 px square, unturned
  const double w = engine.room_width(), h = engine.room_height();
  auto wholly_outside = [&](const OrientedBox& b) {
    return b.max_x <= 0 || b.min_x >= w || b.max_y <= 0 || b.min_y >= h;
  };
  int mismatches = 0, met = 0, out = 0, cases = 0;
  std::string first_mismatch;
  auto check = [&](const char* what, bool got, bool want) {
    ++cases;
    if (got == want) return;
    if (mismatches++ == 0)
      first_mismatch = std::string(what) + " at " + std::to_string(spinner.x) + ", " +
                       std::to_string(spinner.y) + " turned " + std::to_string(spinner.image_angle);
  };
  for (double angle = 0; angle < 360; angle += 15) {
    spinner.image_angle = angle;
    for (double d = 0; d <= 360; d += 4) {
      for (double dir = 0; dir < 360; dir += 45) {
        spinner.x = probe.x + d * dcos(dir);
        spinner.y = probe.y - d * dsin(dir);
        const bool want = boxes_overlap(engine.box(spinner), engine.box(probe));
        met += want;
        check("overlap", engine.overlaps(probe, spinner), want);
      }
      // Near each edge of the room, from 300 px outside it to 420 px inside.
      for (const Vec2 at : {Vec2{d * 2 - 300, h / 2}, Vec2{w + 300 - d * 2, h / 2},
                            Vec2{w / 2, d * 2 - 300}, Vec2{w / 2, h + 300 - d * 2}}) {
        spinner.x = at.x;
        spinner.y = at.y;
        const bool want = wholly_outside(engine.box(spinner));
        out += want;
        check("outside", engine.outside_room(spinner), want);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << cases << ", the first: " << first_mismatch;
  EXPECT_GT(met, 0);  // the sweep holds both answers of each test
  EXPECT_LT(met, cases);
  EXPECT_GT(out, 0);
}

}  // namespace
}  // namespace ritmo::test
