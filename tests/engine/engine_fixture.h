#pragma once
// A bare engine with a few sprites and a call log, for the engine's own tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "platform/engine.h"

namespace ritmo::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    block = add_sprite("block", 60, 60, 0, 0, 1);              // a 60 px block, origin top-left
    centred = add_sprite("centred", 20, 20, 10, 10, 1);        // 20 px, origin in the middle
    strip = add_sprite("strip", 10, 10, 0, 0, 4);              // four images
    SpriteInfo none;
    none.name = "no_mask";
    none.width = none.height = 10;
    no_mask = engine.add_sprite(none);
  }

  SpriteId add_sprite(const std::string& name, int w, int h, int ox, int oy, int frames) {
    return engine.add_sprite(boxed_sprite(name, w, h, ox, oy, frames));
  }

  Kind& kind(int number, SpriteId sprite = kNoSprite, bool solid = false) {
    Kind& k = engine.define_kind(number, "k" + std::to_string(number));
    k.sprite = sprite;
    k.solid = solid;
    return k;
  }

  // A room of the given placements, entered at once.
  void start_room(std::vector<Placement> placements = {}, int w = 960, int h = 540) {
    RoomDef r;
    r.name = "room" + std::to_string(engine.rooms().size());
    r.width = w;
    r.height = h;
    r.instances = std::move(placements);
    engine.add_room(r);
    engine.start(static_cast<int>(engine.rooms().size()) - 1);
  }

  // A handler that records "<what> <id>" in the call log.
  Handler note(const std::string& what) {
    return [this, what](Engine&, Instance& self) { calls.push_back(what + " " + std::to_string(self.id)); };
  }

  Engine engine;
  std::vector<std::string> calls;
  SpriteId block, centred, strip, no_mask;
};

}  // namespace ritmo::test
