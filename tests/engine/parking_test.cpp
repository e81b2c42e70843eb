// Elements that only move with the world are left out of the frame's walks while nothing can
// tell, and are brought up to date when something reads them. Nothing may tell: a room where the
// elements also have a step handler (which keeps every one of them walked each frame) must go
// the same, frame by frame, whatever the game does to them or asks of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

constexpr int kElement = 1, kSolidElement = 2, kForm = 3, kController = 4;
constexpr int kFrames = 160;

struct World {
  double speed = 7.3;
  double direction = 180;
};

struct ParkingCase {
  const char* name;
  // Run by the controller every frame, in its end-step handler unless said otherwise: after the
  // motion phase, where the elements' motion is no longer left to come.
  std::function<void(Engine&, Instance& controller, World&)> act;
  Handler Kind::*phase = &Kind::end_step;
};

Instance& nth_element(Engine& e, std::size_t n) { return *e.instances(kElement)[n]; }

const ParkingCase kCases[] = {
    {"nothing_but_the_form", [](Engine&, Instance&, World&) {}},
    {"speed_changes",
     [](Engine& e, Instance&, World& w) {
       if (e.frame() == 40) w.speed = 11.9;
       if (e.frame() == 90) w.speed = 0;
       if (e.frame() == 100) w.speed = 4.05;
     }},
    {"world_moves_up_and_down",
     [](Engine& e, Instance&, World& w) {
       if (e.frame() == 1) w.direction = 150;  // the elements leave through the top too
       if (e.frame() == 80) w.direction = 215;  // and the bottom
     }},
    {"found_and_moved",
     [](Engine& e, Instance& self, World&) {
       if (e.frame() % 25 != 7) return;
       Instance* p = e.find(20 + e.frame() / 25);
       if (!p) return;
       self.var[0] += p->x + p->xprevious;
       p->x += 3;
     }},
    {"found_in_the_step_phase",
     [](Engine& e, Instance& self, World&) {
       if (e.frame() % 20 != 3) return;
       if (Instance* p = e.find(30 + e.frame() / 20)) self.var[0] += p->x + p->hspeed;
     },
     &Kind::step},
    {"all_of_a_kind_read",
     [](Engine& e, Instance& self, World&) {
       if (e.frame() % 30 != 11) return;
       for (Instance* p : e.instances(kSolidElement)) self.var[1] += p->x * 0.001 + p->y;
     }},
    {"first_of_a_kind_changed",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 33) e.first(kSolidElement)->image_speed = 0.25;
     }},
    {"image_and_pull_given",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 20) nth_element(e, 10).image_speed = 0.5;
       if (e.frame() == 21) nth_element(e, 12).gravity = 0.3;
       if (e.frame() == 22) nth_element(e, 14).sprite = -1;
       if (e.frame() == 23) nth_element(e, 16).sprite = e.sprite_id("strip");
     }},
    {"kind_edited",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 45)
         e.kind(kElement).end_step = [](Engine&, Instance& p) { p.y += 0.5; };
     }},
    {"kind_edited_in_the_step_phase",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 45) e.kind(kSolidElement).animation_end = [](Engine&, Instance& p) { p.x -= 1; };
     },
     &Kind::step},
    {"snapshot_taken",
     [](Engine& e, Instance& self, World&) {
       if (e.frame() == 50) self.var[2] = e.snapshot()["instances"][5]["x"].get<double>();
     }},
    {"drawn_from_midway",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 60) e.set_drawing(true);
     }},
    {"element_made_and_ended",
     [](Engine& e, Instance&, World&) {
       if (e.frame() == 30) e.create(kElement, 900, 210);
       if (e.frame() == 70) e.destroy(nth_element(e, 3));
       if (e.frame() == 75) e.change_kind(nth_element(e, 4), kSolidElement);
     }},
};

// What happened in each frame (collisions, solid tests, outside-room reports) and the final
// state; `each_walked`: the elements have a step handler that does nothing.
std::pair<std::vector<std::string>, nlohmann::json> play(const ParkingCase& c, bool each_walked) {
  Engine e;
  const SpriteId block = e.add_sprite(boxed_sprite("block", 30, 20, 0, 0, 1));
  const SpriteId dot = e.add_sprite(boxed_sprite("dot", 20, 20, 10, 10, 1));
  const SpriteId strip = e.add_sprite(boxed_sprite("strip", 10, 10, 0, 0, 4));
  auto world = std::make_shared<World>();
  auto source = std::make_shared<const MotionSource>([world](Engine&, double& d, double& s) {
    d = world->direction;
    s = world->speed;
    return true;
  });
  auto events = std::make_shared<std::vector<std::string>>();
  auto note = [events](Engine& en, const std::string& what, const Instance& i) {
    events->push_back(std::to_string(en.frame()) + " " + what + " " + std::to_string(i.id) + " " +
                      std::to_string(i.x) + " " + std::to_string(i.y) + " " +
                      std::to_string(i.image_index));
  };
  for (int n : {kElement, kSolidElement}) {
    Kind& k = e.define_kind(n, "element" + std::to_string(n));
    k.sprite = block;
    k.solid = n == kSolidElement;
    k.step_motion = source;
    k.outside_room = [note](Engine& en, Instance& self) {
      note(en, "outside", self);
      en.destroy(self);
    };
    if (each_walked) k.step = [](Engine&, Instance&) {};
  }
  Kind& form = e.define_kind(kForm, "form");
  form.sprite = dot;
  form.create = [](Engine&, Instance& self) { self.hspeed = 3; };  // code outside handlers holds none
  form.step = [note](Engine& en, Instance& self) {
    if (!en.place_free(self, self.x + 25, self.y)) note(en, "blocked ahead", self);
  };
  form.collision[kElement] = [note](Engine& en, Instance& self, Instance& other) {
    note(en, "met", other);
    self.vspeed = self.y > 300 ? -1.5 : 1.5;
    other.image_speed = 0.5;  // its image turns from now on
  };
  form.collision[kSolidElement] = [note](Engine& en, Instance& self, Instance& other) {
    note(en, "stopped by", other);
    self.y -= 22;
  };
  Kind& controller = e.define_kind(kController, "controller");
  controller.sprite = strip;  // animated, never left out
  controller.*(c.phase) = [&c, world](Engine& en, Instance& self) { c.act(en, self, *world); };
  RoomDef room;
  room.name = "room";
  room.width = 3000;
  room.height = 540;
  for (int i = 0; i < 80; ++i) room.instances.push_back({kElement, 40.0 + 35 * i, 200.0 + (i % 5) * 20});
  room.instances.push_back({kController, 10, 10});
  room.instances.push_back({kForm, 150, 230});
  for (int i = 0; i < 70; ++i)
    room.instances.push_back({kSolidElement, 61.5 + 40 * i, 320.0 + (i % 3) * 70});
  room.instances.push_back({kElement, 20, 525});  // near two edges from the start
  e.add_room(room);
  e.start(0);
  for (int f = 0; f < kFrames; ++f) e.step_frame();
  return {*events, e.snapshot()};
}

class Parking : public ::testing::TestWithParam<ParkingCase> {};

TEST_P(Parking, GoesAsWhenEveryElementIsWalkedEachFrame) {
  const auto [events, state] = play(GetParam(), false);
  const auto [expected_events, expected_state] = play(GetParam(), true);
  EXPECT_EQ(events, expected_events);
  EXPECT_EQ(state, expected_state);
  EXPECT_GT(events.size(), 20u);  // the form met elements and elements left the room
}

INSTANTIATE_TEST_SUITE_P(Engine, Parking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ritmo::test
