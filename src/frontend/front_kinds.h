#pragma once
// What the front end's kinds share: their definition with a picture, and the few things their
// buttons do. A button acts when the pointer button is released over it, wherever the press
// began; a press released elsewhere does nothing.
#include <string>

#include "platform/kind.h"

namespace ritmo {

class Engine;

// Creates (or returns) the kind with its default sprite; a missing sprite is reported.
Kind& define_front_kind(Engine& engine, int number, const std::string& name,
                        const std::string& sprite, int depth = 0);

void go_to_room_on_release(Kind& kind, const std::string& room);

// A button kind, with its picture, that goes to a room when released over it.
struct RoomButton {
  int number;
  const char* name;
  const char* sprite;
  const char* room;
};
Kind& define_room_button(Engine& engine, const RoomButton& button);
// Opens the link that the setting `key` holds.
void open_link_on_release(Kind& kind, const std::string& key);
// Moves the instance to a fixed point when it is created, whatever the room gave it.
void place_on_create(Kind& kind, double x, double y);

// Loads an interstitial, marks it requested, then shows the loaded one: in this order, without
// waiting for the request. Shaped as a handler for the kinds that do it when created or clicked.
void request_and_show_interstitial(Engine& engine, Instance&);

// The kind's one handler for touching any of the sixteen player forms.
void on_touch_by_form(Kind& kind, const CollisionHandler& handler);

// Plays a sound of the sound table by its number.
void play_sound(Engine& engine, int number, bool loop);

// The parts of the front end.
void register_menu_music(Engine& engine);   // S_MENU, O_LOGROS, O_LOGROS_FINALES
void register_main_menu(Engine& engine);    // splash, title, menu buttons and decorations
void register_level_select(Engine& engine);  // difficulty screen, pages, paging and back buttons
void register_shop(Engine& engine);         // items, signs, secret door, the bought info page
void register_skin_editor(Engine& engine);  // the fifteen icons and their decoration
void register_hearts(Engine& engine);       // O_CORA_0..7
void register_final_level(Engine& engine);  // O_SANS, O_PLAY_FINAL, O_FINAL_CHALLENGE
void register_promotions(Engine& engine);   // promotion buttons and the advertisement buttons
void register_reward_markers(Engine& engine);  // O_FINAL_01_0 .. O_FINAL_11_3
void register_coins(Engine& engine);           // O_MONEDA_MAS, O_MONEDA_DEATH, O_CONTADOR_MONEDAS
void register_practice(Engine& engine);        // S_PRACTICAS, O_LOAD_CHECK, O_CHECK_POINT, GG_PRACTICA

}  // namespace ritmo
