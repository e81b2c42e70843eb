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

// How a form pulls toward the floor above (grav 1); toward the floor below it is always 4.2 at 270.
struct UpwardPull {
  double amount;
  double direction;
};

// The ground forms' pull: under grav 0, if the position below is free, 4.2 toward 270; under
// grav 1, if the position above is free, `up`; under grav 2 nothing. Never cleared.
void pull_toward_floor(Engine& engine, Instance& form, UpwardPull up);

}  // namespace ritmo
