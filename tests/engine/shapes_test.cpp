// Shapes against solid instances: the free test, move to contact and stepping toward a point.
#include "engine_fixture.h"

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

}  // namespace
}  // namespace ritmo::test
