// Every shipped room: each instance lies inside its room (but the practice loader), and each level room starts with its
// level controller and holds what a level needs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/level_table.h"
#include "forms/form_table.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/room_loader.h"
#include "state/object_numbers.h"

namespace ritmo {
namespace {

struct ShippedRooms : ::testing::Test {
  void SetUp() override {
    register_game(engine);
    std::string error;
    auto loaded = load_rooms(engine, std::filesystem::path(asset_dir()) / "rooms", error);
    ASSERT_TRUE(loaded) << error;
    rooms = std::move(*loaded);
  }

  const RoomDef& room(const std::string& name) const {
    for (const RoomDef& r : rooms)
      if (r.name == name) return r;
    throw std::runtime_error("no room " + name);
  }

  int number(const std::string& kind) const { return engine.kind_number(kind); }

  // What the instance collides with as it is placed: its sprite's mask, scaled and turned.
  OrientedBox mask_box(const Placement& p) {
    const SpriteInfo& s = engine.sprite(engine.kind(p.kind).sprite);
    return make_box(s.mask_left, s.mask_top, s.mask_right, s.mask_bottom, s.xorigin, s.yorigin, p.x,
                    p.y, p.image_xscale, p.image_yscale, p.image_angle);
  }

  Engine engine;
  std::vector<RoomDef> rooms;
};

TEST_F(ShippedRooms, EveryInstanceLiesInsideItsRoom) {
  constexpr double kSlack = 1e-6;
  for (const RoomDef& r : rooms) {
    for (std::size_t i = 0; i < r.instances.size(); ++i) {
      const Placement& p = r.instances[i];
      const Kind& kind = engine.kind(p.kind);
      // The practice loader reaches far beyond its room on purpose, to catch a death anywhere.
      if (kind.name == "O_LOAD_CHECK") continue;
      // The picture that the instance shows when it is made, or its position when it has none.
      OrientedBox b;
      b.min_x = b.max_x = p.x;
      b.min_y = b.max_y = p.y;
      if (kind.sprite != kNoSprite) {
        const SpriteInfo& s = engine.sprite(kind.sprite);
        b = make_box(0, 0, s.width, s.height, s.xorigin, s.yorigin, p.x, p.y, p.image_xscale,
                     p.image_yscale, p.image_angle);
      }
      EXPECT_TRUE(b.min_x >= -kSlack && b.max_x <= r.width + kSlack && b.min_y >= -kSlack &&
                  b.max_y <= r.height + kSlack)
          << r.name << ": object " << i << " (" << kind.name << ") at " << p.x << ", " << p.y
          << " spans " << b.min_x << ".." << b.max_x << " x " << b.min_y << ".." << b.max_y;
    }
  }
}

TEST_F(ShippedRooms, EveryLevelRoomHasItsControllerFirstAndWhatALevelNeeds) {
  for (const LevelPair& pair : level_pairs()) {
    const RoomDef& r = room(level_room(pair.n, pair.k));
    SCOPED_TRACE(r.name);
    ASSERT_FALSE(r.instances.empty());
    EXPECT_EQ(r.instances.front().kind, O_CONTROL_DE_BOTONES);
    const int reward = kind_number(PageRole::Reward, pair.n, pair.k);
    const int required[] = {O_CONTROL_DE_BOTONES, level_row(pair.n).music_object, O_FONDO,
                            O_FONDO_SOLIDO, number("O_CONTROL_TEMBLOR"), O_BRILLO, O_ZONA_SCALA,
                            O_FINAL_LEVEL, O_PARTICULA_01, reward};
    for (int kind : required) {
      int count = 0;
      for (const Placement& p : r.instances) count += p.kind == kind;
      EXPECT_EQ(count, 1) << engine.kind(kind).name;
    }
    int forms = 0;
    const Placement* finish = nullptr;
    const Placement* marker = nullptr;
    for (const Placement& p : r.instances) {
      forms += is_form(p.kind);
      if (p.kind == O_FINAL_LEVEL) finish = &p;
      if (p.kind == reward) marker = &p;
    }
    EXPECT_EQ(forms, 1) << "one starting form";
    ASSERT_TRUE(finish && marker);
    EXPECT_GT(marker->x, finish->x) << "the reward marker stands right of the level-end marker";
  }
}

// A form portal shows the look of the form that it leads to; standing in a door frame, it reads as
// a way through instead of a second form coming at the player. Every form portal of every room
// has the frame on its own point, made just before it and drawn behind it, and no frame stands
// anywhere else.
TEST_F(ShippedRooms, EveryFormPortalStandsInADoorFrameDrawnBehindIt) {
  const Kind& frame = engine.kind(O_MARCO_PORTAL);
  EXPECT_FALSE(frame.solid);
  int portals = 0;
  for (const RoomDef& r : rooms) {
    int frames = 0, framed = 0;
    for (std::size_t i = 0; i < r.instances.size(); ++i) {
      const Placement& p = r.instances[i];
      frames += p.kind == O_MARCO_PORTAL;
      if (p.kind < O_PLAYER_C_FIRST || p.kind > O_PLAYER_C_LAST) continue;
      ++portals;
      EXPECT_GT(frame.depth, engine.kind(p.kind).depth) << engine.kind(p.kind).name << " is drawn behind its frame";
      const bool in_frame = i > 0 && r.instances[i - 1].kind == O_MARCO_PORTAL && r.instances[i - 1].x == p.x &&
                            r.instances[i - 1].y == p.y;
      framed += in_frame;
      EXPECT_TRUE(in_frame) << r.name << ": form portal " << i << " (" << engine.kind(p.kind).name << ") at "
                            << p.x << ", " << p.y << " has no frame made just before it on its point";
    }
    EXPECT_EQ(frames, framed) << r.name << ": a frame without its portal";
  }
  EXPECT_GT(portals, 0) << "the levels have form portals";
}

// A form that grows while it stands on a floor (or hangs from a ceiling) sinks into it and dies
// on the next block, so a size portal may only be met in the air: no size portal reaches the band
// of one form's height on top of a floor, or under a ceiling, that a form passing it can stand on.
// A form passing the portal spans up to one form's width on either side of it.
TEST_F(ShippedRooms, NoSizePortalReachesWhereAFormStandsOnAFloorOrHangsFromACeiling) {
  const SpriteInfo& ball = engine.sprite(engine.kind(O_BALL).sprite);
  const double reach = ball.mask_right - ball.mask_left, band = ball.mask_bottom - ball.mask_top;
  constexpr double kEps = 1e-6;
  for (const LevelPair& pair : level_pairs()) {
    const RoomDef& r = room(level_room(pair.n, pair.k));
    std::vector<OrientedBox> solids;
    for (const Placement& p : r.instances)
      if (engine.kind(p.kind).solid && engine.kind(p.kind).sprite != kNoSprite) solids.push_back(mask_box(p));
    // Whether a solid covers the strip just above (dir -1) or below (dir +1) the solid b.
    auto covered = [&](const OrientedBox& b, int dir) {
      for (const OrientedBox& o : solids) {
        const bool touching = dir < 0 ? std::abs(o.max_y - b.min_y) < kEps : std::abs(o.min_y - b.max_y) < kEps;
        if (touching && o.min_x <= b.min_x + kEps && o.max_x >= b.max_x - kEps) return true;
      }
      return false;
    };
    for (std::size_t i = 0; i < r.instances.size(); ++i) {
      const Placement& p = r.instances[i];
      if (p.kind < O_SCALA_PEQUE || p.kind > O_SCALA_GRANDE) continue;
      const OrientedBox portal = mask_box(p);
      for (const OrientedBox& b : solids) {
        if (b.max_x <= portal.min_x - reach || b.min_x >= portal.max_x + reach) continue;
        const bool on_floor = !covered(b, -1) && portal.max_y > b.min_y - band && portal.min_y < b.min_y;
        const bool under_ceiling = !covered(b, +1) && portal.min_y < b.max_y + band && portal.max_y > b.max_y;
        EXPECT_FALSE(on_floor || under_ceiling)
            << r.name << ": size portal " << i << " (" << engine.kind(p.kind).name << ") at column "
            << int(portal.min_x / 60) << ", rows " << portal.min_y << ".." << portal.max_y << " reaches "
            << (on_floor ? "the floor" : "the ceiling") << " at " << b.min_x << ".." << b.max_x << " x "
            << b.min_y << ".." << b.max_y;
        if (on_floor || under_ceiling) break;
      }
    }
  }
}

}  // namespace
}  // namespace ritmo
