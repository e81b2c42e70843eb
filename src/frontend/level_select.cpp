// The difficulty screen and the level-select pages: every page object comes from the level
// table, one kind per level, difficulty and role, and stands at its role's fixed point.
#include <string>

#include "assets/room_names.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/level_table.h"
#include "frontend/page_layout.h"
#include "frontend/room_names.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "world/level_songs.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

struct RoleLook {
  PageRole role;
  const char* sprite;  // empty: the level's own picture
};

constexpr RoleLook kRoleLooks[] = {
    {PageRole::Play, ""},
    {PageRole::Practice, "S_PRACTICA"},
    {PageRole::Guide, "S_GUIA"},
    {PageRole::Badge, "S_GG_NO"},
};

// Back buttons that also remove the object 379 instances they cover, on every frame of contact.
constexpr RoomButton kCoveringBackButtons[] = {
    {O_ATRAS_DIFICULTADES, "O_ATRAS_DIFICULTADES", "S_ATRAS_DIFICULTADES", kDifficultyRoom},
    {O_ATRAS_TIENDA, "O_ATRAS_TIENDA", "S_ATRAS_TIENDA", kShopRoom},
    {O_ATRAS_PROMOS_PRINCIPAL, "O_ATRAS_PROMOS_PRINCIPAL", "S_ATRAS_PROMOS_PRINCIPAL", kPromosRoom},
    {O_PROMOS_QXS, "O_PROMOS_QXS", "S_PROMOS_QXS", kPromoFamilyRoom},
};

void give_action(Kind& kind, PageRole role, int n, int k) {
  switch (role) {
    case PageRole::Play:
      // The play button of level 11 on easy stands without a level behind it.
      if (pair_exists(n, k)) go_to_room_on_release(kind, level_room(n, k));
      break;
    case PageRole::Practice: go_to_room_on_release(kind, practice_room(n, k)); break;
    case PageRole::Guide: open_link_on_release(kind, guide_link_key(n, k)); break;
    case PageRole::Badge:
      // Lit from the end of its first cycle on once the pair has been finished.
      kind.animation_end = [n, k](Engine& e, Instance& self) {
        if (completion_flag(game_state(e), n, k) >= 1) show_sprite(self, e.sprite_id("GG"));
      };
      break;
    case PageRole::Reward: break;
  }
}

void register_page_objects(Engine& engine) {
  for (const RoleLook& look : kRoleLooks) {
    for (int k = 0; k < kDifficultyCount; ++k) {
      for (int n = 1; n <= kLevelCount; ++n) {
        if (!role_exists(look.role, n, k)) continue;
        const std::string sprite = *look.sprite ? look.sprite : level_picture_name(n);
        Kind& kind = define_front_kind(engine, kind_number(look.role, n, k),
                                       kind_name(look.role, n, k), sprite);
        place_on_create(kind, page_point(look.role).x, page_point(look.role).y);
        give_action(kind, look.role, n, k);
      }
    }
  }
  place_on_create(define_front_kind(engine, O_T_01_1, "O_T_01_1", "S_T_01_1"), kPageLabelPoint.x,
                  kPageLabelPoint.y);
}

void register_difficulty_buttons(Engine& engine) {
  for (int k = 0; k < kDifficultyCount; ++k) {
    const DifficultyRow& d = difficulty_row(k);
    const std::string entry = d.entry_button;
    go_to_room_on_release(
        define_front_kind(engine, kEntryButtonFirst + k, entry, "S_" + entry.substr(2)),
        page_room(1, k));
    go_to_room_on_release(
        define_front_kind(engine, kBackToLevel10First + k, d.back_to_level_10, "S_BACK_NIVEL_10"),
        page_room(10, k));
    const std::string label = d.page_label;
    place_on_create(define_front_kind(engine, kPageLabelFirst + k, label, "S_" + label.substr(2)),
                    kDifficultyLabelPoint.x, kDifficultyLabelPoint.y);
  }
}

void register_paging_and_back_buttons(Engine& engine) {
  define_front_kind(engine, S_NEXT_0, "S_NEXT_0", "S_NEXT_0").button_released_over =
      [](Engine& e, Instance&) { e.room_next(); };
  define_front_kind(engine, O_BACK_0, "O_BACK_0", "S_BACK_0").button_released_over =
      [](Engine& e, Instance&) { e.room_previous(); };

  Kind& to_menu = define_room_button(engine, {O_ATRAS_MENU_PRINCIPAL, "O_ATRAS_MENU_PRINCIPAL",
                                              "S_ATRAS_MENU_PRINCIPAL", kMainMenuRoom});
  // Drawn in its sprite's own colours.
  to_menu.create = [](Engine&, Instance& self) {
    self.image_blend = 0xFFFFFF;
    self.image_alpha = 1;
  };

  define_front_kind(engine, O_BAJO_ATRAS, "O_BAJO_ATRAS", "S_BAJO_ATRAS");
  for (const RoomButton& b : kCoveringBackButtons) {
    define_room_button(engine, b).collision[O_BAJO_ATRAS] = [](Engine& e, Instance&, Instance& covered) {
      e.destroy(covered);
    };
  }
}

}  // namespace

void register_level_select(Engine& engine) {
  register_difficulty_buttons(engine);
  register_page_objects(engine);
  register_paging_and_back_buttons(engine);
}

}  // namespace ritmo
