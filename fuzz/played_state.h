#pragma once
#include <string_view>

// Checks that hold for every state the engine reaches, however it got there.
namespace ritmo {
class Engine;
}

namespace ritmo::fuzz {

// Plays `frames` frames with the button pattern of `input`, then requires every number of every
// instance and of the view to be finite (a snapshot holding any other would be refused by the
// game's own next load).
void play_and_check(Engine& engine, std::string_view input, int frames);

}  // namespace ritmo::fuzz
