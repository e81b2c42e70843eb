// The end of the road: the final goal of the final level, which the ball form alone reaches, the
// button to the ending's room, and the final-challenge button, which waits on a flag that no
// rule of the game sets yet.
#include "assets/sounds.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "frontend/unlock_look.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr Unlock kFinalChallenge = {Unlock::Logro, 11};
constexpr int kFinalChallengeColour = 65535;  // yellow

// The final level's song is the goal's: played once, and left to run across the restarts that
// follow deaths, since nothing stops it.
void register_final_goal(Engine& engine) {
  Kind& goal = define_front_kind(engine, O_SANS, "O_SANS", "S_SANS");
  MoveWithWorld(goal);
  goal.room_start = [](Engine& e, Instance&) {
    e.sound_stop(SND_MENU);
    if (!e.sound_playing(SND_MEGALOVANIA)) play_sound(e, SND_MEGALOVANIA, false);
  };
  goal.collision[O_BALL] = [](Engine& e, Instance&, Instance&) {
    int& endings = game_state(e).gamefinal[1];
    endings = add_without_wrap(endings, 1);
    e.goto_room(kEndingRoom);
  };
}

}  // namespace

void register_final_level(Engine& engine) {
  register_final_goal(engine);
  define_room_button(engine, {O_PLAY_FINAL, "O_PLAY_FINAL", "S_PLAY_FINAL", kEndingRoom});

  Kind& challenge = define_front_kind(engine, O_FINAL_CHALLENGE, "O_FINAL_CHALLENGE", "S_FINAL_CHALLENGE");
  show_look_when_unlocked(engine, challenge, kFinalChallenge, {.colour = kFinalChallengeColour});
  challenge.button_released_over = [](Engine& e, Instance&) {
    if (unlocked(game_state(e), kFinalChallenge)) e.goto_room(kFinalLevelRoom);
  };
}

}  // namespace ritmo
