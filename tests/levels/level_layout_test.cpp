// The designed layouts of the easy levels and the final level: the shipped room files hold them as
// composed, and together the levels use every element kind of the level world and the ground
// forms.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "authoring/level_layouts.h"
#include "frontend/level_table.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/room_loader.h"
#include "state/object_numbers.h"

namespace ritmo {
namespace {

struct Layouts : ::testing::Test {
  void SetUp() override { register_game(engine); }

  LevelLayout layout(const std::string& room) const {
    auto l = level_layout(engine, room);
    if (!l) throw std::runtime_error("no layout for " + room);
    return *l;
  }

  Engine engine;
};

bool same_place(const Placement& p, const PlacedObject& o, int kind) {
  auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  return p.kind == kind && near(p.x, o.x) && near(p.y, o.y) && near(p.image_xscale, o.xscale) &&
         near(p.image_yscale, o.yscale) && near(p.image_angle, o.angle);
}

// The room files that the game loads must still be what the composer makes of the level grids, in
// the composer's order (blocks floor-first, which decides which block a form meets first).
TEST_F(Layouts, RoomFilesHoldTheComposedLayouts) {
  for (const std::string& name : designed_level_rooms()) {
    SCOPED_TRACE(name);
    const LevelLayout l = layout(name);
    std::string error;
    const auto room =
        load_room_file(engine, std::filesystem::path(asset_dir()) / "rooms" / (name + ".json"), error);
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->width, l.width);
    EXPECT_EQ(room->height, l.height);

    std::set<int> element_kinds;
    for (const PlacedObject& o : l.elements) element_kinds.insert(engine.kind_number(o.kind));
    std::vector<const Placement*> elements;
    for (const Placement& p : room->instances)
      if (element_kinds.count(p.kind)) elements.push_back(&p);
    ASSERT_EQ(elements.size(), l.elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
      ASSERT_TRUE(same_place(*elements[i], l.elements[i], engine.kind_number(l.elements[i].kind)))
          << "element " << i << " (" << l.elements[i].kind << ")";

    for (const PlacedObject* o : {&l.form, &l.finish, &l.reward}) {
      if (o->kind.empty()) continue;  // the final level has no reward marker
      int found = 0;
      for (const Placement& p : room->instances) found += same_place(p, *o, engine.kind_number(o->kind));
      EXPECT_EQ(found, 1) << o->kind;
    }
  }
}

TEST_F(Layouts, TheLevelsUseEveryElementKind) {
  std::set<int> used;
  for (const std::string& name : designed_level_rooms())
    for (const PlacedObject& o : layout(name).elements) used.insert(engine.kind_number(o.kind));
  auto any_of = [&](int first, int last) {
    for (int n = first; n <= last; ++n)
      if (used.count(n)) return true;
    return false;
  };
  struct Family {
    const char* what;
    int first, last;
  };
  // A family of kinds of which one is enough, then kinds that each must stand somewhere.
  const Family families[] = {
      {"a block", O_PISO_FIRST, O_PISO_LAST},
      {"a hazard", O_ENEMIGO_FIRST, O_ENEMIGO_LAST},
      {"a theme trigger", O_TEMA_BLANCO, O_TEMA_LAST},
      {"a background trigger 0..15", O_FONDO_00, O_FONDO_15},
      {"a background trigger 16..30", O_FONDO_16, O_FONDO_30},
      {"a solid background trigger", O_FONDO_SOLIDO_00, O_FONDO_SOLIDO_15},
      {"a view-angle trigger", O_ANGULO_045, O_ANGULO_360},
      {"a speed trigger", O_VELOCIDAD_0, O_VELOCIDAD_6},
  };
  for (const Family& f : families) EXPECT_TRUE(any_of(f.first, f.last)) << f.what;
  const int each[] = {O_TEMBLOR,       O_ROTA_CONTINUA,  O_ROTA_ANTICONTINUA, ORBE_SALTO_30,
                      ORBE_SALTO_25,   ORBE_GRAVEDAD,    ORBE_GRAVEDAD_EMPUJE, ORBE_BAJADA_40,
                      ORBE_PAUSA,      O_SCALA_PEQUE,    O_SCALA_NORMAL,      O_SCALA_GRANDE,
                      O_GRAV_ANTI,     O_GRAV_NORMAL,    O_PAD_30,            O_PAD_GRAV,
                      O_PAD_50,        O_PAD_40,         O_PAD_AIRE_SUBE,     O_PAD_AIRE_BAJA,
                      O_PLAYER_C_FIRST /* to the double-jumper */,
                      O_PLAYER_C_FIRST + 8 /* to the ball */, O_PLAYER_C_FIRST + 9 /* to the robot */,
                      O_PLAYER_C_FIRST + 11 /* to the gravity ball */};
  for (int kind : each) EXPECT_TRUE(used.count(kind)) << engine.kind(kind).name;
}

// The final level, last, ends at its goal and pays nothing; every other level ends at the
// level-end marker with its reward marker behind it, and is wider than the one before it on its
// difficulty.
TEST_F(Layouts, EveryLevelStartsOnTheBallAndCoversMoreGroundThanTheOneBefore) {
  const std::vector<std::string> rooms = designed_level_rooms();
  ASSERT_FALSE(rooms.empty());
  EXPECT_EQ(rooms.back(), "R_DEAFULT");
  int previous_width = 0, previous_k = -1;
  for (const std::string& name : rooms) {
    SCOPED_TRACE(name);
    const LevelLayout l = layout(name);
    for (const LevelPair& p : level_pairs())
      if (level_room(p.n, p.k) == name && p.k != previous_k) previous_k = p.k, previous_width = 0;
    EXPECT_EQ(l.form.kind, "O_BALL");
    if (name == rooms.back()) {
      EXPECT_EQ(l.finish.kind, "O_SANS");
      EXPECT_EQ(l.reward.kind, "");
      continue;  // it stands apart from the levels' order
    }
    EXPECT_EQ(l.finish.kind, "O_FINAL_LEVEL");
    EXPECT_GT(l.reward.x, l.finish.x);
    EXPECT_GT(l.width, previous_width) << "a later level of a difficulty covers more ground";
    previous_width = l.width;
  }
}

}  // namespace
}  // namespace ritmo
