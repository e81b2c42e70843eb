// Practice mode: the practice music, the checkpoints that write the run into the slot "check",
// the loader that turns a death into a return to the last write, and the practice end.
#include "assets/sounds.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/rewards.h"
#include "frontend/room_names.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr const char* kCheckSlot = "check";
constexpr int kBackKeys[] = {46, 27, 8};  // Delete, Escape, Backspace
constexpr int kPracticeEndCoins = 5;

// Every sound but the practice music and MEGALOVANIA.
void stop_other_music(Engine& e) {
  e.sound_stop(SND_MENU);
  e.sound_stop(SND_WINNER);
  e.sound_stop(SND_DEADTH);
  stop_level_songs(e);
}

void write_check(Engine& e) { e.save_slot(kCheckSlot); }

void register_practice_music(Engine& engine) {
  Kind& music = define_front_kind(engine, S_PRACTICAS, "S_PRACTICAS", "");
  music.create = [](Engine& e, Instance& self) {
    self.x = 0;
    self.y = 0;
    stop_other_music(e);
  };
  // Music already playing, as after a restart, goes on without a break.
  music.room_start = [](Engine& e, Instance& self) {
    self.x = 0;
    self.y = 0;
    stop_other_music(e);
    if (!e.sound_playing(SND_PRACTICA)) play_sound(e, SND_PRACTICA, true);
  };
  for (int key : kBackKeys) music.key_released[key] = [](Engine& e, Instance&) { write_check(e); };
}

void register_loader(Engine& engine) {
  // Written at the room's entry, so a death before the first checkpoint goes back to the start.
  Kind& loader = define_front_kind(engine, O_LOAD_CHECK, "O_LOAD_CHECK", "S_LOAD_CHECK");
  loader.create = [](Engine& e, Instance&) { write_check(e); };
  // The death object goes before its animation can end and restart the room.
  loader.collision[O_MUERTE] = [](Engine& e, Instance&, Instance& death) {
    e.destroy(death);
    e.load_slot(kCheckSlot);
  };
}

void register_checkpoint(Engine& engine) {
  Kind& checkpoint = define_front_kind(engine, O_CHECK_POINT, "O_CHECK_POINT", "S_CHECK_POINT");
  MoveWithWorld(checkpoint);
  // Gone before the write, so a restored run does not write at the same spot again.
  on_touch_by_form(checkpoint, [](Engine& e, Instance& self, Instance&) {
    e.destroy(self);
    write_check(e);
  });
  checkpoint.outside_room = RemoveOutsideRoom;
}

void register_practice_end(Engine& engine) {
  Kind& end = define_front_kind(engine, GG_PRACTICA, "GG_PRACTICA", "S_GG_PRACTICA");
  MoveWithWorld(end);
  // While WINNER plays a finishing run is under way, and its return to the main menu stands.
  end.outside_room = [](Engine& e, Instance&) {
    add_coins(game_state(e), kPracticeEndCoins);
    e.sound_stop(SND_PRACTICA);
    if (!e.sound_playing(SND_WINNER)) e.goto_room(kDifficultyRoom);
  };
}

}  // namespace

void register_practice(Engine& engine) {
  register_practice_music(engine);
  register_loader(engine);
  register_checkpoint(engine);
  register_practice_end(engine);
}

}  // namespace ritmo
