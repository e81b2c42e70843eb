/*
 * Silences the fifteen level songs by sound number, whether or not they are playing.
 */
#include "world/level_songs.h"

#include "platform/engine.h"

namespace ritmo {

namespace {
constexpr int kLevelSongStopOrder[] = {4, 5, 6, 7, 8, 9, 12, 10, 16, 13, 14, 15, 17, 11, 18};
}

void stop_level_songs(Engine& engine) {
  for (int sound : kLevelSongStopOrder) engine.sound_stop(sound);
}

}  // namespace ritmo
