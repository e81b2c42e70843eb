// The hearts: seven light up as progress grows; clicked in order from the first to the seventh
// they light the red one, which opens the final level. The sequence is `final[1]` (0..6) and
// then the flag `logro[8]`.
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "frontend/unlock_look.h"
#include "platform/engine.h"
#include "state/game_state.h"

namespace ritmo {

namespace {

constexpr int kSolvedFlag = 8;  // `logro` slot of the solved sequence

enum class HeartClick {
  Sequence,    // final[1] := step when it stands at step - 1; heart 1 restarts it at any time
  Solve,       // logro[8] := 1 when final[1] stands at 6
  FinalLevel,  // to the final level
};

struct Heart {
  const char* name;
  const char* sprite;
  Unlock lit;  // lit while it holds, and clicks count only then
  int colour;
  HeartClick click;
  int step;
};

// O_CORA_n is number kHeartFirst + n. Hearts 4 to 6 take the colours of shop items 1 to 3.
constexpr Heart kHearts[] = {
    {"O_CORA_0", "S_CORA_0", {Unlock::Logro, kSolvedFlag}, 255, HeartClick::FinalLevel, 0},      // red
    {"O_CORA_1", "S_CORA", {Unlock::Amor, 1, 10}, 16776960, HeartClick::Sequence, 1},          // cyan
    {"O_CORA_2", "S_CORA", {Unlock::Amor, 2, 10}, 33023, HeartClick::Sequence, 2},             // orange
    {"O_CORA_3", "S_CORA", {Unlock::Amor, 3, 10}, 16744576, HeartClick::Sequence, 3},          // lilac
    {"O_CORA_4", "S_CORA", {Unlock::Logro, 4}, 65280, HeartClick::Sequence, 4},                // green
    {"O_CORA_5", "S_CORA", {Unlock::Logro, 5}, 65535, HeartClick::Sequence, 5},                // yellow
    {"O_CORA_6", "S_CORA", {Unlock::Logro, 6}, 10485760, HeartClick::Sequence, 6},             // dark blue
    {"O_CORA_7", "S_CORA", {Unlock::Amor, 4, 3}, 16711935, HeartClick::Solve, 7},              // magenta
};

void click(Engine& e, const Heart& heart) {
  GameState& gs = game_state(e);
  if (!unlocked(gs, heart.lit)) return;
  switch (heart.click) {
    case HeartClick::Sequence:
      if (heart.step == 1 || gs.final[1] == heart.step - 1) gs.final[1] = heart.step;
      break;
    case HeartClick::Solve:
      if (gs.final[1] == heart.step - 1) gs.logro[kSolvedFlag] = 1;
      break;
    case HeartClick::FinalLevel: e.goto_room(kFinalLevelRoom); break;
  }
}

}  // namespace

void register_hearts(Engine& engine) {
  for (int n = 0; n < static_cast<int>(std::size(kHearts)); ++n) {
    const Heart& heart = kHearts[n];
    Kind& kind = define_front_kind(engine, kHeartFirst + n, heart.name, heart.sprite);
    show_look_when_unlocked(engine, kind, heart.lit, {.colour = heart.colour});
    kind.button_released_over = [&heart](Engine& e, Instance&) { click(e, heart); };
  }
}

}  // namespace ritmo
