// The level music objects: each silences the menu music and starts its song once when its room
// starts, unless the song is already sounding.
#include "assets/sounds.h"
#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

struct LevelMusic {
  int object;
  int sound;  // stopped and tested by number
  const char* song;  // started by name
};

// The pairing is the game's: the sound numbers do not follow the objects' order.
constexpr LevelMusic kLevelMusic[] = {
    {S_01, 4, "Force"},         {S_02, 6, "You_and_I"},     {S_03, 5, "Forever"},
    {S_04, 7, "Yeah"},          {S_05, 8, "Gravity"},       {S_06, 9, "Unity"},
    {S_07, 12, "Brionac"},      {S_08, 10, "Halloween_Party"}, {S_09, 16, "Foxtrot"},
    {S_10, 13, "Crazy_Crazy"},  {S_11, 15, "Diesmil"},      {S_12, 14, "Freedom_Dive"},
    {S_13, 17, "Psychosis"},    {S_14, 11, "The_Purified"}, {S_15, 18, "Ultrawave"},
};

}  // namespace

void register_level_music(Engine& engine) {
  for (const LevelMusic& m : kLevelMusic) {
    Kind& k = engine.kind(m.object);
    k.create = [](Engine&, Instance& self) {
      self.x = 0;
      self.y = 0;
    };
    k.room_start = [m](Engine& e, Instance&) {
      e.sound_stop(SND_MENU);
      if (!e.sound_playing(m.sound)) e.sound_play(m.song, false);
    };
  }
}

}  // namespace ritmo
