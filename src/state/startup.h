#pragma once
// The start-up controller O_CONTROL_DE_VARIABLES and the idle O_CONTROL_DE_ROTACIONES.

namespace ritmo {

class Engine;

inline constexpr const char* kProgressSlot = "guardar";
inline constexpr const char* kAdUnitSetting = "ad_unit_id";

void register_startup_kinds(Engine& engine);

}  // namespace ritmo
