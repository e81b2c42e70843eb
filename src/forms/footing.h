#pragma once
// Where a form stands: the free-position test, standing toward the floor of a gravity sense, and
// the pull that the ground forms set toward that floor.
namespace ritmo {

class Engine;
struct Instance;

// The gravity sense, `grav` slot 0: 0 floor below, 1 floor above, 2 held.
inline constexpr int kGravNormal = 0;
inline constexpr int kGravInverted = 1;
inline constexpr int kGravHeld = 2;

int current_grav(Engine& engine);

// The form's collision shape placed at (x, y) overlaps no solid instance.
bool is_free(Engine& engine, const Instance& form, double x, double y);

// The position one pixel toward the floor is not free: below under grav 0, above under grav 1.
// Nothing stands under grav 2.
bool is_standing(Engine& engine, const Instance& form, int grav);

// A pull as the platform adds it: an amount along a direction (a negative amount pulls the other
// way).
struct Pull {
  double amount;
  double direction;
};
// How a ground form pulls toward the floor above (grav 1).
using UpwardPull = Pull;

// Under grav 0, if the position below is free, `down`; under grav 1, if the position above is
// free, `up`; under grav 2 nothing. Never cleared: a form on its floor keeps its last pull.
void pull_toward_floor(Engine& engine, Instance& form, Pull down, Pull up);
// The ground forms' pull: `pull_toward_floor` with 4.2 toward 270 below.
void pull_toward_floor(Engine& engine, Instance& form, UpwardPull up);

// Downward under every gravity sense: `amount` toward 270 while the position below is free, none
// while something solid lies there.
void pull_down_while_free(Engine& engine, Instance& form, double amount);

}  // namespace ritmo
