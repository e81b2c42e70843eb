// The robot O_ROBOT and its flying state O_ROBOT_VUELA: holding the button on a floor turns the
// robot into the flying state, releasing it turns it back; both keep the motion they have.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr UpwardPull kUpwardPull{4.2, 90};
constexpr double kFlightSpeed = 20;

// A change of state shows the new state's look at once rather than the kind's default look,
// so the chosen skin never blinks.
void lift_off(Engine& engine, Instance& self) {
  if (!is_standing(engine, self, current_grav(engine))) return;
  engine.change_kind(self, O_ROBOT_VUELA);
  show_form_look(engine, self);
}

void come_down(Engine& engine, Instance& self) {
  engine.change_kind(self, O_ROBOT);
  show_form_look(engine, self);
}

void fly(Engine& engine, Instance& self) {
  const int grav = current_grav(engine);
  if (grav == kGravNormal) self.set_motion(90, kFlightSpeed);
  if (grav == kGravInverted) self.set_motion(270, kFlightSpeed);
}

}  // namespace

FormProfile robot_profile() {
  return {O_ROBOT, {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_AIRE_SUBE, O_PAD_AIRE_BAJA}}, {}};
}

// The flying state shakes nothing on the shake-and-flash trigger.
FormProfile robot_vuela_profile() {
  return {O_ROBOT_VUELA,
          {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_30, O_PAD_AIRE_BAJA}},
          {{{O_TEMBLOR, O_TEMBLOR}, "flash without shake", flash_without_shake}}};
}

void add_robot_behaviour(Engine&, Kind& robot) {
  robot.button_held = lift_off;
  robot.step = [](Engine& e, Instance& self) { pull_toward_floor(e, self, kUpwardPull); };
  robot.animation_end = show_form_look;
}

void add_robot_vuela_behaviour(Engine&, Kind& flying) {
  flying.button_released = come_down;
  flying.step = fly;
  flying.animation_end = show_form_look;
}

}  // namespace ritmo
