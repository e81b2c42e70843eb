#pragma once
// The rooms that more than one part of the game enters by name.
namespace ritmo {

// The title and main menu, to which every level returns.
inline constexpr const char* kMainMenuRoom = "R_MENU_PRINCIPAL";

}  // namespace ritmo
