#pragma once
// The tap form's notes: O_PLAY_P08 scrolls in and turns live (O_DEATH_P08) when it reaches a tap
// form; a live note is tapped away by the button held over it, and one that leaves the room
// untapped kills every tap form.
namespace ritmo {

class Engine;

void add_note_kinds(Engine& engine);

}  // namespace ritmo
