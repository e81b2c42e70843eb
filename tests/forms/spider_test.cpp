// The spider O_SPIDER, frame by frame: the flip from a floor or a ceiling and the pull that
// carries it across, its tests of 1 and 2 pixels, its size, and the portals that turn it into
// the ball or the robot in place.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "form_world.h"
#include "forms/form_vars.h"

namespace ritmo::test {
namespace {

class Spider : public FormWorld {
 protected:
  // A spider that fell its last pixels onto a floor at 1200 and rests there, pulled down.
  Instance& landed_down() {
    Instance& spider = landed_on_floor(O_SPIDER, 1200);
    EXPECT_EQ(spider.gravity, 25);
    EXPECT_EQ(spider.gravity_direction, 270);
    return spider;
  }
  // The same against a ceiling at 400 under the floor above.
  Instance& landed_up() {
    gs().grav[0] = 1;
    Instance& spider = under_ceiling(O_SPIDER, 400, 3);
    frames(2);
    EXPECT_NEAR(top(spider), 400, 1);
    EXPECT_EQ(spider.gravity_direction, 90);
    return spider;
  }
};

struct FlipCase {
  const char* name;
  enum Start { FellOntoFloor, PlacedOnFloor, FellOntoCeiling } start;
  std::vector<double> moves;  // the vertical move of each frame from the press on
  int grav_after;
  const char* look_after;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class SpiderFlip : public Spider, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpiderFlip, ThrownAcrossAtOneHundredThenPulledOn) {
  const FlipCase& c = GetParam();
  gs().player[12] = 3;
  Instance& spider = c.start == FlipCase::FellOntoFloor   ? landed_down()
                     : c.start == FlipCase::PlacedOnFloor ? on_floor(O_SPIDER, 1200)
                                                          : landed_up();
  if (c.start == FlipCase::PlacedOnFloor) {
    EXPECT_EQ(spider.gravity, 0);
  }
  press();
  for (std::size_t f = 0; f < c.moves.size(); ++f) {
    SCOPED_TRACE(f);
    const double y = spider.y;
    frames();
    release();
    EXPECT_NEAR(spider.y - y, c.moves[f], 1e-9);
    EXPECT_EQ(gs().grav[0], c.grav_after);
    EXPECT_STREQ(sprite_name(spider), c.look_after);
    EXPECT_EQ(spider.gravity, 25);
    EXPECT_EQ(spider.gravity_direction, c.grav_after == 1 ? 90 : 270);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpiderFlip,
    ::testing::Values(
        // the old pull still acts in the frame of the press: 100 less 25
        FlipCase{"FromARestingPull", FlipCase::FellOntoFloor, {-75, -100, -125, -150}, 1,
                 "S_ANTISPIDER_3"},
        FlipCase{"FreshlyMadeWithoutAPull", FlipCase::PlacedOnFloor, {-100, -125, -150}, 1,
                 "S_ANTISPIDER_3"},
        FlipCase{"DownFromTheCeiling", FlipCase::FellOntoCeiling, {75, 100, 125}, 0,
                 "S_SPIDER_3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spider, CarriedAcrossItStopsAgainstTheOtherSideAndRestsThere) {
  Instance& spider = landed_down();
  const InstanceId spider_id = spider.id;
  ceiling_at(500, top(spider) - 140);
  press();
  frames();
  release();
  frames(6);
  EXPECT_TRUE(alive(spider_id));
  EXPECT_NEAR(top(spider), 1200 - 60 - 140, 1e-9);
  EXPECT_EQ(spider.vspeed, 0);
  const double y = spider.y;
  frames(3);
  EXPECT_EQ(spider.y, y);
}

TEST_F(Spider, APressInTheAirOrUnderHeldGravityIsIgnored) {
  Instance& falling = make(O_SPIDER, 500, 300);
  frames();
  press();
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_GT(falling.vspeed, 0);
  release();
  engine.destroy(falling);

  gs().grav[0] = 2;
  Instance& held = on_floor(O_SPIDER, 1200);
  const double y = held.y;
  const SpriteId look = held.sprite;
  tap();
  EXPECT_EQ(held.y, y);
  EXPECT_EQ(held.gravity, 0);
  EXPECT_EQ(held.sprite, look);  // the kind's own picture: no look is chosen under held gravity
  EXPECT_EQ(gs().grav[0], 2);
}

// Under the floor above the press looks 2 pixels up, while the pull treats 1 pixel as free.
TEST_F(Spider, UnderTheFloorAboveItFlipsFromOnePixelAwayButNotFromTwo) {
  for (double gap : {1.0, 2.0}) {
    SCOPED_TRACE(gap);
    gs().grav[0] = 1;
    Instance& spider = under_ceiling(O_SPIDER, 400, gap);
    spider.gravity = 0;
    press();
    frames();
    release();
    EXPECT_EQ(gs().grav[0], gap == 1 ? 0 : 1);
    engine.destroy(spider);
    frames();
  }
}

TEST_F(Spider, AGravityPortalTurnsThePullButNotTheLook) {
  gs().player[12] = 2;
  ceiling_at(500, 1000);
  Instance& spider = landed_down();
  ASSERT_STREQ(sprite_name(spider), "S_SPIDER_2");
  Instance& portal = meet(O_GRAV_ANTI, spider);
  frames();
  EXPECT_EQ(gs().grav[0], 1);
  EXPECT_EQ(portal.kind, O_PORTAL_USADO);
  EXPECT_EQ(spider.gravity_direction, 90);
  frames(8);
  EXPECT_NEAR(top(spider), 1000, 1e-9);
  EXPECT_STREQ(sprite_name(spider), "S_SPIDER_2");
  press();
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_STREQ(sprite_name(spider), "S_SPIDER_2");
  EXPECT_GT(spider.vspeed, 0);
}

TEST_F(Spider, TakesTheSizeInForceAtEveryBeginStep) {
  Instance& spider = make(O_SPIDER, 500, 300);
  for (auto [scala, scale] : {std::pair{1, 0.5}, {2, 1.5}, {7, 1.5}, {0, 1.0}}) {
    gs().scala[0] = scala;
    frames();
    EXPECT_EQ(spider.image_xscale, scale) << scala;
    EXPECT_EQ(spider.image_yscale, scale) << scala;
  }
}

// The ball and robot portals keep this very instance, its place, motion and pull.
TEST_F(Spider, TheBallAndRobotPortalsTurnItIntoThatFormInPlace) {
  for (auto [portal, form] : {std::pair{O_PLAYER_C_09, O_BALL}, {O_PLAYER_C_10, O_ROBOT}}) {
    SCOPED_TRACE(portal);
    Instance& spider = landed_down();
    const InstanceId id = spider.id;
    spider.var[kVarKey] = 1;  // as an orb reaction left it
    Instance& p = meet(portal, spider);
    const InstanceId p_id = p.id;
    const double portal_x = p.x - kScroll;
    const double y = spider.y;
    frames();
    EXPECT_FALSE(alive(p_id));
    ASSERT_TRUE(alive(id));
    EXPECT_EQ(spider.kind, form);
    EXPECT_EQ(spider.y, y);
    EXPECT_EQ(spider.gravity, 25);  // the new form's own pull comes only once it is in the air
    EXPECT_EQ(spider.var[kVarKey], 1);
    EXPECT_EQ(engine.count(O_SPIDER), 0);
    ASSERT_EQ(engine.count(O_EFECTO_PORTAL), 1);
    EXPECT_EQ(engine.first(O_EFECTO_PORTAL)->x, portal_x);
    engine.destroy(spider);
    engine.destroy(*engine.first(O_EFECTO_PORTAL));
    frames();
  }
}

}  // namespace
}  // namespace ritmo::test
