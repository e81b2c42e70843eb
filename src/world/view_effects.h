#pragma once
// The effects on the whole screen: the shake of the view, the flash overlay and the rotation of the
// view. The forms' reactions to the shake, angle and rotation triggers start them through these.
#include "platform/instance.h"

namespace ritmo {

class Engine;

// Instance variables of the shake controller O_CONTROL_TEMBLOR.
inline constexpr int kVarTemblor = 0;    // 1 while the view shakes
inline constexpr int kVarPosicionX = 1;  // the view's rest position
inline constexpr int kVarPosicionY = 2;
inline constexpr int kShakeAlarm = 0;

// The shake request: every shake controller shakes the view for the frames that follow, until its
// alarm, started at `frames`, puts the view back at rest.
void scr_Temblor(Engine& engine, int frames);

// Every flash overlay O_BRILLO runs S_RESPLANDOR once from its first frame.
void start_flash(Engine& engine);

// Ends any rotation: every view rotator is destroyed.
void destroy_view_rotators(Engine& engine);

// A rotation trigger starts a rotation: every rotator is destroyed, then the trigger becomes the
// rotator of its sense (O_ROTA_CONTINUA -> O_CONTROL_01, O_ROTA_ANTICONTINUA -> O_CONTROL_02)
// without running any handler.
void start_rotation(Engine& engine, Instance& trigger);

// A fixed view angle: every rotator is destroyed, `angle` takes the value and the view follows.
void set_view_angle(Engine& engine, int degrees);

}  // namespace ritmo
