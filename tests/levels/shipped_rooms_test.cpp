// Every shipped room: each instance lies inside its room (but the practice loader), and each level room starts with its
// level controller and holds what a level needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "authoring/level_grid.h"
#include "authoring/level_layouts.h"
#include "forms/air/anti_jump.h"
#include "forms/form_table.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/room_loader.h"
#include "state/object_numbers.h"
#include "state/tables.h"

namespace ritmo {
namespace {

constexpr double kEps = 1e-6;

// What the instance collides with as it is placed: its sprite's mask, scaled and turned.
OrientedBox mask_box(Engine& engine, const Placement& p) {
  const SpriteInfo& s = engine.sprite(engine.kind(p.kind).sprite);
  return make_box(s.mask_left, s.mask_top, s.mask_right, s.mask_bottom, s.xorigin, s.yorigin, p.x, p.y,
                  p.image_xscale, p.image_yscale, p.image_angle);
}

// Overlap of the bounds, strict as the engine's: blocks are not turned.
bool overlap(const OrientedBox& a, const OrientedBox& b) {
  return a.min_x < b.max_x - kEps && b.min_x < a.max_x - kEps && a.min_y < b.max_y - kEps &&
         b.min_y < a.max_y - kEps;
}

std::string span(const OrientedBox& b) {
  std::ostringstream out;
  out << b.min_x << ".." << b.max_x << " x " << b.min_y << ".." << b.max_y;
  return out.str();
}

// The solid blocks of a room, as they stand.
struct Solids {
  Solids(Engine& engine, const RoomDef& r) {
    for (const Placement& p : r.instances)
      if (engine.kind(p.kind).solid && engine.kind(p.kind).sprite != kNoSprite) boxes.push_back(mask_box(engine, p));
  }

  // Whether a solid covers the strip just above (dir -1) or below (dir +1) the solid b.
  bool covered(const OrientedBox& b, int dir) const {
    for (const OrientedBox& o : boxes) {
      const bool touching = dir < 0 ? std::abs(o.max_y - b.min_y) < kEps : std::abs(o.min_y - b.max_y) < kEps;
      if (touching && o.min_x <= b.min_x + kEps && o.max_x >= b.max_x - kEps) return true;
    }
    return false;
  }

  std::vector<OrientedBox> boxes;
};

// The stretches of a room over which the form is the anti-jump, as the form's centre runs left to
// right: from where it meets a portal into the anti-jump (or the room's start, when the level
// starts with it) to where it meets the next portal into another form. A form `half` wide meets
// a portal where the portal's mask begins.
std::vector<std::pair<double, double>> anti_jump_stretches(Engine& engine, const RoomDef& r, double half) {
  std::vector<std::pair<double, bool>> portals;  // where each is met, whether it leads to the anti-jump
  std::optional<double> open;
  for (const Placement& p : r.instances) {
    if (p.kind == O_ANTI_JUMP) open = -std::numeric_limits<double>::infinity();
    if (const int form = portal_target(p.kind); form >= 0)
      portals.push_back({mask_box(engine, p).min_x - half, form == O_ANTI_JUMP});
  }
  std::sort(portals.begin(), portals.end());
  std::vector<std::pair<double, double>> stretches;
  for (const auto& [x, into_anti_jump] : portals) {
    if (into_anti_jump && !open) open = x;
    if (!into_anti_jump && open) stretches.push_back({*open, x}), open.reset();
  }
  if (open) stretches.push_back({*open, double(r.width)});
  return stretches;
}

// The anti-jump shrinks while the button is held, so it lands shrunk; the release grows it back
// about its centre into its floor and jumps in the same frame, which lifts it clear of that floor
// but not of a block hanging low over it: grown and lifted there it meets that block, is put back
// where it stood and is left grown inside its floor.
// Over every floor on which it can land, wherever along it and at any world speed, no block that
// hangs over the floor reaches where the release puts it. One fault a line; none when it is safe.
std::vector<std::string> anti_jump_release_faults(Engine& engine, const RoomDef& r) {
  const Kind& form = engine.kind(O_ANTI_JUMP);
  if (form.sprite == kNoSprite) return {"the anti-jump has no picture"};
  const SpriteInfo& s = engine.sprite(form.sprite);
  const auto box_at = [&](double y, double scale) {
    return make_box(s.mask_left, s.mask_top, s.mask_right, s.mask_bottom, s.xorigin, s.yorigin, 0, y, scale, scale, 0);
  };
  const OrientedBox shrunk = box_at(0, kAntiJumpShrunk), grown = box_at(0, 1);
  double fastest = 0;  // how far the blocks scroll on in the frame of the release
  for (int v = 0; WorldSpeedTable(v); ++v) fastest = std::max(fastest, *WorldSpeedTable(v));
  std::vector<std::string> faults;
  const Solids solids(engine, r);
  for (const auto& [first, last] : anti_jump_stretches(engine, r, grown.max_x)) {
    for (const OrientedBox& floor : solids.boxes) {
      // Where the form's centre stands on this floor, shrunk, while it is the anti-jump.
      const double from = std::max(first, floor.min_x - shrunk.max_x), to = std::min(last, floor.max_x - shrunk.min_x);
      if (from >= to || solids.covered(floor, -1)) continue;
      const double top = floor.min_y;
      const OrientedBox lifted = box_at(top - shrunk.max_y - kAntiJumpSpeed, 1);
      if (lifted.max_y > top + kEps) {
        faults.push_back(r.name + ": the release leaves the anti-jump in its floor " + span(floor));
        continue;
      }
      OrientedBox zone = lifted;
      zone.min_x = from + lifted.min_x;
      zone.max_x = to + lifted.max_x + fastest;
      for (const OrientedBox& over : solids.boxes) {
        // A block that rises through the floor's height is a wall, met grown or not.
        if (over.max_y > top - kEps || !overlap(over, zone)) continue;
        faults.push_back(r.name + ": over the floor " + span(floor) + " the block " + span(over) +
                         " hangs where the anti-jump's release lifts it, " + span(zone));
      }
    }
  }
  return faults;
}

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
  for (const LevelPair& pair : level_pairs()) {
    const RoomDef& r = room(level_room(pair.n, pair.k));
    const Solids solids(engine, r);
    for (std::size_t i = 0; i < r.instances.size(); ++i) {
      const Placement& p = r.instances[i];
      if (p.kind < O_SCALA_PEQUE || p.kind > O_SCALA_GRANDE) continue;
      const OrientedBox portal = mask_box(engine, p);
      for (const OrientedBox& b : solids.boxes) {
        if (b.max_x <= portal.min_x - reach || b.min_x >= portal.max_x + reach) continue;
        const bool on_floor = !solids.covered(b, -1) && portal.max_y > b.min_y - band && portal.min_y < b.min_y;
        const bool under_ceiling = !solids.covered(b, +1) && portal.min_y < b.max_y + band && portal.max_y > b.max_y;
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

// The same holds for the anti-jump's growth on a release after it lands: in every level room,
// wherever the anti-jump can land, the release lifts it clear of what hangs over it.
TEST_F(ShippedRooms, NoAntiJumpThatLandsGrowsIntoABlockOverIt) {
  std::vector<std::string> levels{kFinalLevelRoom};
  for (const LevelPair& pair : level_pairs()) levels.push_back(level_room(pair.n, pair.k));
  for (const std::string& name : levels)
    for (const std::string& fault : anti_jump_release_faults(engine, room(name))) ADD_FAILURE() << fault;
}

// The check on small made-up levels: a floor with a block hanging 60 pixels over it, which a
// shrunk anti-jump passes under but cannot grow under, and where the form meets it.
TEST(AntiJumpReleaseCheck, FindsTheBlockThatALandedAntiJumpWouldGrowInto) {
  Engine engine;
  register_game(engine);
  const std::string low = "......BBBB..........", high = "....................";
  struct Case {
    const char* what;
    const char* form;
    std::string over_floor;   // row 6
    std::string above;        // row 5
    std::string on_floor;     // row 7
    bool fault;
  } cases[] = {
      {"low block after the anti-jump portal", "O_BALL", low, high, "..K.................", true},
      {"the same block a row higher", "O_BALL", high, low, "..K.................", false},
      {"low block before the portal", "O_BALL", low, high, "............K.......", false},
      {"low block after the portal back to the ball", "O_BALL", low, high, "K....O..............", false},
      {"low block where the level starts as the anti-jump", "O_ANTI_JUMP", low, high, "....................", true},
      {"no anti-jump at all", "O_BALL", low, high, "....................", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string cells;
    for (int row = 0; row < 5; ++row) cells += std::string(20, '.') + "\n";
    cells += c.above + "\n" + c.over_floor + "\n" + c.on_floor + "\n" + std::string(20, '#') + "\n";
    const LevelLayout layout = compose_level(
        engine, parse_level_grid(std::string("form ") + c.form + "\n" + cells, "made_up.txt"), "O_FINAL_01_0");
    RoomDef r{"made_up", layout.width, layout.height, {}, {}};
    std::vector<PlacedObject> objects = layout.elements;
    objects.push_back(layout.form);
    objects.push_back(layout.finish);
    for (const PlacedObject& o : objects)
      r.instances.push_back({engine.kind_number(o.kind), o.x, o.y, o.xscale, o.yscale, o.angle});
    const auto faults = anti_jump_release_faults(engine, r);
    EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? "no fault" : faults.front());
  }
}

}  // namespace
}  // namespace ritmo
