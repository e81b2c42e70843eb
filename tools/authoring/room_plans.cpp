#include "authoring/room_plans.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assets/room_names.h"
#include "assets/sounds.h"
#include "authoring/level_layouts.h"
#include "authoring/screen_plans.h"
#include "frontend/level_table.h"
#include "frontend/page_layout.h"
#include "frontend/room_names.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "state/tables.h"
#include "world/level_songs.h"

namespace ritmo {

namespace {

constexpr double kSecondsToFinish = 3;   // the short layout: the level-end marker arrives then
constexpr int kLevelRoomWidth = 40 * kGrid;

struct Box {
  double left, top, right, bottom;
};

// Places kinds by their sprites' collision boxes, so plans need no sprite sizes of their own.
class Placer {
 public:
  explicit Placer(const Engine& engine) : engine_(engine) {}

  std::string name_of(int number) const {
    const Kind* k = engine_.find_kind(number);
    if (!k) throw std::logic_error("room plan: no kind " + std::to_string(number));
    return k->name;
  }

  PlacedObject at(const std::string& kind, double x, double y) const {
    check(kind);
    return {kind, x, y};
  }

  // The box's centre at (cx, cy).
  PlacedObject centred(const std::string& kind, double cx, double cy, double xscale = 1,
                       double yscale = 1) const {
    const SpriteInfo s = sprite_of(kind);
    return {kind, cx - ((s.mask_left + s.mask_right) / 2 - s.xorigin) * xscale,
            cy - ((s.mask_top + s.mask_bottom) / 2 - s.yorigin) * yscale, xscale, yscale};
  }

  // The box's bottom edge on `bottom`, centred on cx.
  PlacedObject standing(const std::string& kind, double cx, double bottom) const {
    const SpriteInfo s = sprite_of(kind);
    return {kind, cx - ((s.mask_left + s.mask_right) / 2 - s.xorigin), bottom - (s.mask_bottom - s.yorigin)};
  }

  // Scaled so that the box covers [left, right) x [top, bottom).
  PlacedObject covering(const std::string& kind, double left, double top, double right,
                        double bottom) const {
    const SpriteInfo s = sprite_of(kind);
    const double w = s.mask_right - s.mask_left, h = s.mask_bottom - s.mask_top;
    if (w <= 0 || h <= 0) throw std::logic_error("room plan: " + kind + " has no extent to scale");
    return centred(kind, (left + right) / 2, (top + bottom) / 2, (right - left) / w, (bottom - top) / h);
  }
  PlacedObject covering_box(const std::string& kind, const Box& b) const {
    return covering(kind, b.left, b.top, b.right, b.bottom);
  }

  // The door frame O_MARCO_PORTAL around a form portal, on the portal's own point (both pictures
  // have their origin at the centre), squeezed upright where it would stand out of the room.
  PlacedObject frame_around(const PlacedObject& portal, double room_height) const {
    const SpriteInfo s = sprite_of("O_MARCO_PORTAL");
    const double above = s.yorigin, below = s.height - s.yorigin;
    const double yscale = std::min({1.0, portal.y / above, (room_height - portal.y) / below});
    return {"O_MARCO_PORTAL", portal.x, portal.y, 1, yscale};
  }

  bool is_form_portal(const std::string& kind) const {
    const int number = check(kind);
    return number >= O_PLAYER_C_FIRST && number <= O_PLAYER_C_LAST;
  }

  // The box of a placed object that is not turned.
  Box box(const PlacedObject& o) const {
    const SpriteInfo s = sprite_of(o.kind);
    return {o.x + (s.mask_left - s.xorigin) * o.xscale, o.y + (s.mask_top - s.yorigin) * o.yscale,
            o.x + (s.mask_right - s.xorigin) * o.xscale, o.y + (s.mask_bottom - s.yorigin) * o.yscale};
  }

 private:
  int check(const std::string& kind) const {
    const int number = engine_.kind_number(kind);
    if (number < 0) throw std::logic_error("room plan: unknown kind " + kind);
    return number;
  }

  SpriteInfo sprite_of(const std::string& kind) const {
    const Kind* k = engine_.find_kind(check(kind));
    if (!k || k->sprite == kNoSprite) return {};  // a point: no extent
    return engine_.sprite(k->sprite);
  }

  const Engine& engine_;
};

double start_speed() {
  GameState defaults;
  defaults.apply_startup_defaults();
  return WorldSpeedTable(defaults.velocidad[0]).value();
}

RoomPlan screen(const std::string& name) { return {name, kScreenWidth, kScreenHeight, {}}; }

// The bottom-left back button of a screen.
void add_back_button(const Placer& p, RoomPlan& room, const std::string& kind) {
  room.objects.push_back(p.centred(kind, 90, 490));
}

// On a first run the splash's trigger, created where the splash stands, has moved one world step
// left when it is first tested for contact: the controller waits there. The menu music stands
// here too: a later start loads the saved menu without its handlers, so its song must already
// play, started at this room's start before the load.
RoomPlan first_room(const Placer& p) {
  RoomPlan room = screen(kFirstRoom);
  room.objects.push_back(p.at("S_MENU", 0, 0));
  const double x = kScreenWidth / 2.0, y = kScreenHeight / 2.0;
  room.objects.push_back(p.centred("O_CONTROL_DE_VARIABLES", x - start_speed(), y));
  room.objects.push_back(p.at("O_YT_TAVLEN", x, y));
  return room;
}

RoomPlan main_menu(const Placer& p) {
  RoomPlan room = screen(kMainMenuRoom);
  auto& o = room.objects;
  o.push_back(p.at("S_MENU", 0, 0));
  o.push_back(p.centred("O_INTER_FONDO_02", 480, 110));
  o.push_back(p.centred("O_TITULO", 480, 110));
  o.push_back(p.centred("O_EPIC", 110, 110));
  o.push_back(p.centred("O_INTER_03", 850, 110));
  o.push_back(p.centred("O_OK", 480, 500));
  o.push_back(p.centred("O_INTER_05", 480, 290));
  const char* row[] = {"O_EDIT", "O_TIENDA", "O_LOGROS", "O_PROMOS"};
  for (int i = 0; i < 4; ++i) o.push_back(p.centred(row[i], 180 + 200 * i, 410));
  const char* links[] = {"O_YOUTUBE", "O_FACEBOOK", "O_TWITTEER"};
  for (int i = 0; i < 3; ++i) o.push_back(p.centred(links[i], 85 + 140 * i, 500));
  o.push_back(p.centred("O_PANTALLA_GRANDE", 640, 500));
  o.push_back(p.centred("O_PANTALLA_PEQUE", 800, 500));
  o.push_back(p.centred("O_SALIR", 885, 40));
  o.push_back(p.at("O_CONTADOR_MONEDAS", kCounterX, kCounterY));
  return room;
}

RoomPlan difficulty_screen(const Placer& p) {
  RoomPlan room = screen(kDifficultyRoom);
  room.objects.push_back(p.at("S_MENU", 0, 0));
  for (int k = 0; k < kDifficultyCount; ++k)
    room.objects.push_back(p.centred(difficulty_row(k).entry_button, 150 + 220 * k, 270));
  add_back_button(p, room, "O_ATRAS_MENU_PRINCIPAL");
  return room;
}

// The page of level n on difficulty k. Its page objects stand where they move themselves anyway.
// Pages of levels 2..10 step back with O_BACK_0; level 1 leads back to the difficulty screen
// instead, so that paging never leaves a difficulty's pages. The normal level-10 page has no next
// button: its level-11 page is entered only through the shop's secret door.
RoomPlan page(const Placer& p, int n, int k) {
  RoomPlan room = screen(page_room(n, k));
  auto& o = room.objects;
  o.push_back(p.at("S_MENU", 0, 0));
  for (PageRole role : {PageRole::Play, PageRole::Practice, PageRole::Guide, PageRole::Badge}) {
    if (!role_exists(role, n, k)) continue;
    o.push_back(p.at(kind_name(role, n, k), page_point(role).x, page_point(role).y));
  }
  o.push_back(p.at(difficulty_row(k).page_label, kDifficultyLabelPoint.x, kDifficultyLabelPoint.y));
  if (n == kLevelCount && k == 1) o.push_back(p.at("O_T_01_1", kPageLabelPoint.x, kPageLabelPoint.y));

  if (n == kLevelCount)
    o.push_back(p.centred(difficulty_row(k).back_to_level_10, 60, 300));
  else if (n > 1)
    o.push_back(p.centred("O_BACK_0", 60, 300));
  const bool has_next = n < kLevelCount && !(n == 10 && k == 1);
  if (has_next) o.push_back(p.centred("S_NEXT_0", 900, 300));
  o.push_back(p.centred("O_BAJO_ATRAS", 90, 490));
  add_back_button(p, room, "O_ATRAS_DIFICULTADES");
  return room;
}

// The screens behind the main menu, from their plans.
RoomPlan screen_room(const Placer& p, const ScreenPlan& plan) {
  RoomPlan room = screen(plan.room);
  for (const ScreenObject& o : plan.objects) room.objects.push_back(p.centred(o.kind, o.cx, o.cy));
  return room;
}

// What every level, practice and final room holds before its layout: the per-level controller
// first (its reset comes before every other creation), then the music, the shake controller, the
// scenery and the flash, and the size applier over the form column.
void add_level_frame(const Placer& p, RoomPlan& room, const std::string& music) {
  auto& o = room.objects;
  o.push_back(p.at("O_CONTROL_DE_BOTONES", 0, 0));
  if (!music.empty()) o.push_back(p.at(music, 0, 0));
  // The shake controller before the backgrounds, so they follow a shaken view in the same frame.
  o.push_back(p.at("O_CONTROL_TEMBLOR", 0, 0));
  o.push_back(p.at("O_FONDO", 0, 0));
  o.push_back(p.at("O_FONDO_SOLIDO", 0, 0));
  o.push_back(p.at("O_BRILLO", 0, 0));
  o.push_back(p.at("O_CONTADOR_MONEDAS", kCounterX, kCounterY));
  o.push_back(p.covering("O_ZONA_SCALA", kFormColumn - kGrid / 2.0, 0, kFormColumn + kGrid / 2.0,
                         room.height));
}

// The short layout until the level's own: a floor of blocks under the ball, which rolls on to the
// level-end marker a few seconds in.
double add_short_layout(const Placer& p, RoomPlan& room) {
  auto& o = room.objects;
  for (int x = 0; x < room.width; x += kGrid)
    o.push_back(p.centred("O_PISO_01", x + kGrid / 2.0, kFloorTop + kGrid / 2.0));
  o.push_back(p.standing("O_BALL", kFormColumn, kFloorTop));
  return kFormColumn + kSecondsToFinish * kFramesPerSecond * start_speed();  // where the end stands
}

// A level's designed layout after the frame: its elements, starting form and the markers at its
// end (the final level has no reward marker).
void add_designed_layout(const LevelLayout& layout, RoomPlan& room) {
  room.width = layout.width;
  room.objects.insert(room.objects.end(), layout.elements.begin(), layout.elements.end());
  for (const PlacedObject* o : {&layout.form, &layout.finish, &layout.reward})
    if (!o->kind.empty()) room.objects.push_back(*o);
}

// A level room, and the checkpoints that its practice room adds on the way.
struct LevelPlan {
  RoomPlan room;
  std::vector<PlacedObject> checkpoints;
};

LevelPlan level_plan(const Placer& p, const Engine& engine, int n, int k,
                     const std::filesystem::path& grid_dir) {
  LevelPlan plan{{level_room(n, k), kLevelRoomWidth, kScreenHeight, {}}, {}};
  RoomPlan& room = plan.room;
  add_level_frame(p, room, p.name_of(level_row(n).music_object));
  auto& o = room.objects;
  if (const auto layout = level_layout(engine, room.name, grid_dir)) {
    add_designed_layout(*layout, room);
    plan.checkpoints = layout->checkpoints;
  } else {
    const double end = add_short_layout(p, room);
    o.push_back(p.centred("O_FINAL_LEVEL", end, kScreenHeight / 2.0));
    // A little past the level-end marker, so it pays once the finished form has gone through.
    o.push_back(p.centred(kind_name(PageRole::Reward, n, k), end + 1.5 * kGrid, kScreenHeight / 2.0));
    plan.checkpoints.push_back(p.standing("O_CHECK_POINT", (kFormColumn + end) / 2, kFloorTop));
  }
  o.push_back(p.at("O_PARTICULA_01", 900, 250));
  return plan;
}

// The loader reaches this far beyond the room on every side, so that a form that dies above,
// below or behind the room is caught too.
constexpr double kLoaderReach = 1000 * kGrid;

// A practice room is its level room, so that practice is the same level: the practice music in
// place of the level's, the practice end where the level-end marker stands, no reward marker;
// then the checkpoints and the loader.
RoomPlan practice_plan(const Placer& p, const Engine& engine, int n, int k,
                       const std::filesystem::path& grid_dir) {
  LevelPlan level = level_plan(p, engine, n, k, grid_dir);
  RoomPlan room{practice_room(n, k), level.room.width, level.room.height, {}};
  const std::string music = p.name_of(level_row(n).music_object);
  const std::string reward = kind_name(PageRole::Reward, n, k);
  for (const PlacedObject& o : level.room.objects) {
    if (o.kind == reward) continue;
    if (o.kind == music)
      room.objects.push_back(p.at("S_PRACTICAS", o.x, o.y));
    else if (o.kind == "O_FINAL_LEVEL")
      room.objects.push_back(p.covering_box("GG_PRACTICA", p.box(o)));
    else
      room.objects.push_back(o);
  }
  room.objects.insert(room.objects.end(), level.checkpoints.begin(), level.checkpoints.end());
  room.objects.push_back(p.covering("O_LOAD_CHECK", -kLoaderReach, -kLoaderReach,
                                    room.width + kLoaderReach, room.height + kLoaderReach));
  return room;
}

// The final level of the hearts: a level without a table row, whose song its goal starts.
RoomPlan final_level_plan(const Placer& p, const Engine& engine) {
  RoomPlan room{kFinalLevelRoom, kLevelRoomWidth, kScreenHeight, {}};
  add_level_frame(p, room, "");
  const auto layout = level_layout(engine, kFinalLevelRoom);
  if (!layout) throw LevelGridError(std::string(kFinalLevelRoom) + ": no grid file");
  add_designed_layout(*layout, room);
  return room;
}

// A form portal shows the look of the form that it leads to, so alone it reads as a second form
// coming at the player: each stands in a door frame, made just before it and drawn behind it.
void frame_form_portals(const Placer& p, RoomPlan& room) {
  std::vector<PlacedObject> objects;
  for (const PlacedObject& o : room.objects) {
    if (p.is_form_portal(o.kind)) objects.push_back(p.frame_around(o, room.height));
    objects.push_back(o);
  }
  room.objects = std::move(objects);
}

}  // namespace

std::vector<RoomPlan> game_room_plans(const Engine& engine) {
  // Throws for a grid file named after no level room, which would otherwise be left out unseen.
  designed_level_rooms();
  const Placer p(engine);
  std::vector<RoomPlan> rooms;
  rooms.push_back(first_room(p));
  rooms.push_back(main_menu(p));
  rooms.push_back(difficulty_screen(p));
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n <= kLevelCount; ++n)
      if (role_exists(PageRole::Play, n, k)) rooms.push_back(page(p, n, k));
  for (const ScreenPlan& s : screen_plans()) rooms.push_back(screen_room(p, s));
  rooms.push_back(final_level_plan(p, engine));
  for (const LevelPair& pair : level_pairs())
    rooms.push_back(level_plan(p, engine, pair.n, pair.k, level_grid_dir()).room);
  for (const LevelPair& pair : level_pairs())
    rooms.push_back(practice_plan(p, engine, pair.n, pair.k, level_grid_dir()));
  for (RoomPlan& room : rooms) frame_form_portals(p, room);
  return rooms;
}

RoomPlan practice_room_plan(const Engine& engine, int n, int k, const std::filesystem::path& grid_dir) {
  const Placer p(engine);
  RoomPlan room = practice_plan(p, engine, n, k, grid_dir);
  frame_form_portals(p, room);
  return room;
}

}  // namespace ritmo
