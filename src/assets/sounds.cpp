/*
 * Keeps one constexpr row per sound and serves it two ways: as a read-only view of the table, and
 * as registrations that give the engine each name and frame count.
 */
#include "assets/sounds.h"

#include "platform/engine.h"

namespace ritmo {

namespace {
// The cast drops any fraction of a frame, so lengths round down.
constexpr int s(double seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

// number, name, length, loops well. The songs last about as long as their levels.
constexpr SoundDef kSounds[] = {
    {0, "MENU", s(32), true},
    {1, "WINNER", s(3.5), false},
    {2, "PRACTICA", s(24), true},
    {3, "DEADTH", s(1), false},
    {4, "Force", s(56), false},
    {5, "Forever", s(58), false},
    {6, "You_and_I", s(60), false},
    {7, "Yeah", s(62), false},
    {8, "Gravity", s(64), false},
    {9, "Unity", s(66), false},
    {10, "Halloween_Party", s(68), false},
    {11, "The_Purified", s(70), false},
    {12, "Brionac", s(72), false},
    {13, "Crazy_Crazy", s(72), false},
    {14, "Freedom_Dive", s(74), false},
    {15, "Diesmil", s(75), false},
    {16, "Foxtrot", s(66), false},
    {17, "Psychosis", s(70), false},
    {18, "Ultrawave", s(74), false},
    {19, "MEGALOVANIA", s(60), true},
};
}  // namespace

std::span<const SoundDef> sound_table() { return kSounds; }

void register_sounds(Engine& engine) {
  // The row's number isn't passed on, only its place in the call order, so rows must stay sorted
  // from 0 without gaps.
  for (const SoundDef& d : kSounds) engine.add_sound({d.name, d.length_frames});
}

}  // namespace ritmo
