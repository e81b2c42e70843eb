// The level music objects: each silences the menu music and starts its song once when its room
// starts, unless the song is already sounding.
#include <string>

#include "assets/sounds.h"
#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

struct LevelMusic {
  int object;
  const char* song;  // started by name, stopped and tested by its number in the sound table
};

// The pairing is the game's: the songs' numbers do not follow the objects' order.
constexpr LevelMusic kLevelMusic[] = {
    {S_01, "Force"},        {S_02, "You_and_I"},    {S_03, "Forever"},
    {S_04, "Yeah"},         {S_05, "Gravity"},      {S_06, "Unity"},
    {S_07, "Brionac"},      {S_08, "Halloween_Party"}, {S_09, "Foxtrot"},
    {S_10, "Crazy_Crazy"},  {S_11, "Diesmil"},      {S_12, "Freedom_Dive"},
    {S_13, "Psychosis"},    {S_14, "The_Purified"}, {S_15, "Ultrawave"},
};

}  // namespace

void register_level_music(Engine& engine) {
  for (const LevelMusic& m : kLevelMusic) {
    if (engine.sound_number(m.song) < 0) engine.report_error(std::string("no sound ") + m.song);
    Kind& k = engine.kind(m.object);
    k.create = [](Engine&, Instance& self) {
      self.x = 0;
      self.y = 0;
    };
    k.room_start = [song = m.song, number = engine.sound_number(m.song)](Engine& e, Instance&) {
      e.sound_stop(SND_MENU);
      if (!e.sound_playing(number)) e.sound_play(song, false);
    };
  }
}

}  // namespace ritmo
