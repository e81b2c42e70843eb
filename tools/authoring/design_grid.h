#pragma once
// The measures that rooms are designed on.
namespace ritmo {

inline constexpr int kGrid = 60;       // the design grid; blocks are one cell
inline constexpr int kGridRows = 9;    // a level room is nine cells high
inline constexpr int kScreenWidth = 960, kScreenHeight = kGrid * kGridRows;
inline constexpr double kFormColumn = 250;                // where the forms that place themselves stand
inline constexpr double kFloorTop = kScreenHeight - kGrid;  // one row of blocks along the bottom
// The top-left corner of the coin balance, on every screen and level that shows it.
inline constexpr double kCounterX = 24, kCounterY = 16;

}  // namespace ritmo
