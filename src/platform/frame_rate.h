#pragma once
// Every room runs at this many frames per second; one frame is one step of the simulation.

namespace ritmo {

inline constexpr int kFramesPerSecond = 30;

}  // namespace ritmo
