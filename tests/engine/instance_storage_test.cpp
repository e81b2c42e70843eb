// The engine reuses the storage of ended instances after their frame: what a new instance finds
// there, and what the ones that live on keep.
#include <map>
#include <set>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

class InstanceStorage : public EngineTest {
 protected:
  // Every instance as a save holds it, all but its id, by id.
  std::map<InstanceId, nlohmann::json> saved() {
    std::map<InstanceId, nlohmann::json> out;
    nlohmann::json snap = engine.snapshot();
    for (nlohmann::json& j : snap["instances"]) {
      const InstanceId id = j["id"];
      j.erase("id");
      out[id] = j;
    }
    return out;
  }
};

// Enough instances to fill more than one block of storage; every field away from its default.
TEST_F(InstanceStorage, NewInstancesInReusedStorageStartFromTheDefaultsAndSurvivorsKeepTheirs) {
  kind(1, strip);
  kind(2, strip);
  start_room();
  const InstanceId reference = engine.create(2, 0, 0).id;  // made before anything ended
  const nlohmann::json fresh = saved()[reference];
  std::vector<Instance*> made;
  for (int n = 0; n < 1200; ++n) {
    Instance& inst = engine.create(1, 10, 20);
    inst.var.fill(3.5);
    inst.alarm.fill(9);  // the kind has no alarm handler: never counted down
    inst.image_index = 2.5;
    inst.image_speed = 0;
    inst.image_xscale = inst.image_yscale = 2;
    inst.image_angle = 30;
    inst.image_blend = 0x123456;
    inst.image_alpha = 0.25;
    inst.depth = 7;
    inst.gravity_direction = 90;
    inst.last_direction = 45;
    inst.outside = true;
    inst.visible = false;
    made.push_back(&inst);
  }
  std::vector<Instance*> survivors;
  std::set<const Instance*> ended;
  for (std::size_t n = 0; n < made.size(); ++n) {
    if (n % 2 == 0) {
      ended.insert(made[n]);
      engine.destroy(*made[n]);
    } else {
      survivors.push_back(made[n]);
    }
  }
  const std::map<InstanceId, nlohmann::json> kept = saved();
  engine.step_frame();  // the ended ones' storage is free from here on

  std::vector<InstanceId> fresh_ids;
  int reused = 0;
  for (int n = 0; n < 700; ++n) {
    Instance& inst = engine.create(2, 0, 0);
    reused += ended.count(&inst) ? 1 : 0;
    fresh_ids.push_back(inst.id);
  }
  ASSERT_GT(reused, 0);  // else this test would show nothing about reuse
  std::map<InstanceId, nlohmann::json> now = saved();
  for (InstanceId id : fresh_ids) EXPECT_EQ(now[id], fresh) << "instance " << id;
  for (Instance* inst : survivors) {
    EXPECT_EQ(engine.find(inst->id), inst);
    EXPECT_EQ(now[inst->id], kept.at(inst->id));
  }
}

// An instance ended in this frame is still its own memory: one made after it, in the same handler,
// lies elsewhere.
TEST_F(InstanceStorage, AnInstanceMadeAfterOneEndedInTheSameFrameDoesNotShareItsStorage) {
  Kind& k = kind(1);
  k.step = [](Engine& e, Instance& self) {
    if (self.var[1] != 0) return;
    e.destroy(self);
    Instance& next = e.create(1, 0, 0);
    next.var[1] = 1;  // the new one does not do this again
    self.var[0] = 7;  // written after the creation: must not reach the new one
    self.x = 99;
  };
  start_room({{1, 5, 5}});
  const InstanceId first = engine.instances(1)[0]->id;
  engine.step_frame();
  ASSERT_EQ(engine.instance_count(), 1);
  const Instance& next = *engine.instances(1)[0];
  EXPECT_NE(next.id, first);
  EXPECT_EQ(next.var[0], 0);
  EXPECT_EQ(next.x, 0);
}

}  // namespace
}  // namespace ritmo::test
