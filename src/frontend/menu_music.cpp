// The menu song and the achievements button, which share its rules: the level songs, the death
// sound, the win jingle and the practice music end where the front end begins; after the first
// ending the menu plays MEGALOVANIA instead of MENU.
#include "assets/sounds.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"

namespace ritmo {

namespace {

void stop_play_sounds(Engine& e) {
  stop_level_songs(e);
  e.sound_stop(SND_DEADTH);
  e.sound_stop(SND_WINNER);
  e.sound_stop(SND_PRACTICA);
}

bool ending_reached(Engine& e) { return game_state(e).gamefinal[1] >= 1; }

// MENU gives way to MEGALOVANIA, which goes on without a restart once it plays.
void play_ending_song(Engine& e) {
  e.sound_stop(SND_MENU);
  if (!e.sound_playing(SND_MEGALOVANIA)) play_sound(e, SND_MEGALOVANIA, true);
}

void menu_music_start(Engine& e, Instance&) {
  stop_level_songs(e);
  if (ending_reached(e)) {
    play_ending_song(e);
  } else if (!e.sound_playing(SND_MENU)) {
    play_sound(e, SND_MENU, true);
  }
}

// After the ending the achievements button becomes the one that leads to the ending's room.
void achievements_step(Engine& e, Instance& self) {
  if (!ending_reached(e)) return;
  e.change_kind(self, O_LOGROS_FINALES);
  play_ending_song(e);
}

}  // namespace

void register_menu_music(Engine& engine) {
  Kind& music = define_front_kind(engine, S_MENU, "S_MENU", "");
  music.create = [](Engine& e, Instance& self) {
    self.x = 0;
    self.y = 0;
    stop_play_sounds(e);
  };
  music.room_start = menu_music_start;

  Kind& achievements = define_front_kind(engine, O_LOGROS, "O_LOGROS", "S_LOGROS");
  achievements.create = [](Engine& e, Instance&) { stop_play_sounds(e); };
  achievements.step = achievements_step;
  go_to_room_on_release(achievements, kAchievementsRoom);

  Kind& after_ending = define_front_kind(engine, O_LOGROS_FINALES, "O_LOGROS_FINALES", "S_LOGROS_FINALES");
  after_ending.step = achievements_step;
  go_to_room_on_release(after_ending, kEndingRoom);
}

}  // namespace ritmo
