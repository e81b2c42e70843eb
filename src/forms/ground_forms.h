#pragma once
// The ground forms: their reaction profiles and their kinds' registration.
#include "forms/form_profile.h"

namespace ritmo {

class Engine;

FormProfile ball_profile();
FormProfile ball_doble_profile();
FormProfile robot_profile();
FormProfile robot_vuela_profile();
FormProfile ball_gravity_profile();

void register_ball(Engine& engine);
void register_ball_doble(Engine& engine);
void register_robot(Engine& engine);  // both states, O_ROBOT and O_ROBOT_VUELA
void register_ball_gravity(Engine& engine);

}  // namespace ritmo
