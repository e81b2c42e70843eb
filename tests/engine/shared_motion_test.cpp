// Level elements that only take on a shared motion in the step phase are left to take it on in the
// motion phase, each the answer of its own turn. Nothing may tell: a room where they also have a
// step handler (so that each takes the motion on at its turn) must end the same, whatever a
// handler among them does in the step phase.
#include <functional>
#include <memory>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

constexpr int kElement = 1, kOtherElement = 2, kController = 3;
constexpr int kElementsBefore = 5, kElementsAfter = 5;  // around the controller, in creation order
constexpr int kActsAt = 2;                          // the frame in which the controller acts

struct SharedMotionCase {
  const char* name;
  std::function<void(Engine&, Instance& controller, double& speed)> act;
  // Done by the controller in the frame after, when given.
  std::function<void(Engine&, Instance& controller, double& speed)> then = {};
};

double sum_of_hspeeds(Engine& e) {
  double sum = 0;
  for (Instance* p : e.instances(kElement)) sum += p->hspeed * static_cast<double>(p->id);
  return sum;
}

const SharedMotionCase kCases[] = {
    {"speed_changed_by_a_handler", [](Engine&, Instance&, double& speed) { speed = 9; }},
    {"motion_read_through_the_engine",
     [](Engine& e, Instance& self, double& speed) {
       speed = 7;
       self.var[0] = sum_of_hspeeds(e);
     }},
    {"kind_edited_by_a_handler",
     [](Engine& e, Instance&, double& speed) {
       speed = 11;
       e.kind(kElement).step = [](Engine&, Instance& p) { p.var[1] += p.hspeed; };
     }},
    {"snapshot_in_a_handler",
     [](Engine& e, Instance& self, double& speed) {
       speed = 4;
       self.var[2] = e.snapshot()["instances"][1]["hspeed"].get<double>();
     }},
    {"element_made_by_a_handler",
     [](Engine& e, Instance&, double& speed) {
       speed = 6;
       e.create(kElement, 500, 100, 2, 90);  // has no turn in this step phase
     }},
    // The elements before the controller have last frame's motion when their turn passes: the
    // read must give them this frame's.
    {"motion_read_the_frame_after_a_change",
     [](Engine&, Instance&, double& speed) { speed = 9; },
     [](Engine& e, Instance& self, double&) { self.var[0] = sum_of_hspeeds(e); }},
    {"element_changed_before_its_turn",
     [](Engine& e, Instance&, double& speed) {
       speed = 8;
       e.change_kind(*e.find(kElementsBefore + 3), kOtherElement);  // one of those after the controller
     }},
};

// The room's state after a few frames; `each_its_own_turn`: the elements have a step handler too.
nlohmann::json play(const SharedMotionCase& c, bool each_its_own_turn) {
  Engine e;
  const SpriteId block = e.add_sprite(boxed_sprite("block", 60, 60, 0, 0, 1));
  auto speed = std::make_shared<double>(5);
  auto world = std::make_shared<const MotionSource>([speed](Engine&, double& d, double& s) {
    d = 180;
    s = *speed;
    return true;
  });
  for (int n : {kElement, kOtherElement}) {
    Kind& element = e.define_kind(n, "element" + std::to_string(n));
    element.sprite = block;
    element.step_motion = world;
    if (each_its_own_turn) element.step = [](Engine&, Instance&) {};
  }
  Kind& controller = e.define_kind(kController, "controller");
  controller.step = [&c, speed](Engine& en, Instance& self) {
    if (en.frame() == kActsAt) c.act(en, self, *speed);
    if (en.frame() == kActsAt + 1 && c.then) c.then(en, self, *speed);
  };
  RoomDef room;
  room.name = "room";
  for (int i = 0; i < kElementsBefore; ++i) room.instances.push_back({kElement, 100.0 * i, 0});
  room.instances.push_back({kController, 0, 300});
  for (int i = 0; i < kElementsAfter; ++i) room.instances.push_back({kElement, 100.0 * i, 200});
  e.add_room(room);
  e.start(0);
  for (int f = 0; f < 4; ++f) e.step_frame();
  return e.snapshot();
}

class SharedMotion : public ::testing::TestWithParam<SharedMotionCase> {};

TEST_P(SharedMotion, ElementsEndAsWhenEachTakesItsMotionOnAtItsTurn) {
  EXPECT_EQ(play(GetParam(), false), play(GetParam(), true));
}

INSTANTIATE_TEST_SUITE_P(Engine, SharedMotion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ritmo::test
