#pragma once
// Object numbers of the kinds the game code names. Rooms and reactions refer to kinds by number.
// Runs are given by their first and last numbers.

namespace ritmo {

enum ObjectNumber : int {
  // player forms
  O_BALL = 0, O_BALL_DOBLE = 1, O_ANTI_JUMP = 2, O_JECTPACK = 3, O_ROBOT = 4, O_BALL_GRAVITY = 5,
  O_UFO = 6, O__BACKING_BALL = 7, O_WAVE = 8, O_NAVE = 9, O_ESTRELLA = 10, O_SPIDER = 11,
  O_PLAYER_07 = 12, O_OJO_DEL_MILENIO = 13, O_CITUS = 14, O_ROBOT_VUELA = 21,
  O_Estela_Wave = 15, O_BALL_P03 = 16, MATA_BALA_P03 = 17, O_MUERTE = 18,
  O_PLAY_P08 = 19, O_DEATH_P08 = 20,

  // level elements
  O_PLAYER_C_FIRST = 22, O_PLAYER_C_LAST = 36,  // form portals O_PLAYER_C_01..15
  O_ENEMIGO_FIRST = 37, O_ENEMIGO_LAST = 76,    // hazards O_ENEMIGO_01..40
  O_PISO_FIRST = 77, O_PISO_LAST = 106,         // blocks O_PISO_01..30
  O_PISO_30 = 106,
  O_TEMA_BLANCO = 107, O_TEMA_LAST = 122,       // theme triggers 0..15
  O_FONDO_00 = 123, O_FONDO_15 = 138,           // background triggers 0..15
  O_FONDO_SOLIDO_00 = 139, O_FONDO_SOLIDO_15 = 154,
  O_FONDO_16 = 155, O_FONDO_30 = 169,           // background triggers 16..30
  O_TEMBLOR = 170,
  O_ANGULO_045 = 171, O_ANGULO_360 = 178,
  O_ROTA_CONTINUA = 179, O_ROTA_ANTICONTINUA = 180,
  O_VELOCIDAD_0 = 181, O_VELOCIDAD_6 = 187,
  O_DECORATION_FIRST = 188, O_DECORATION_LAST = 287,  // kinds no form reacts to
  O_EFECTO_PORTAL = 198, O_ADORNO_ENEMIGO = 199, O_ADORNO_MINIS = 219, O_ADORNO_ORBE = 257,
  ORBE_SALTO_30 = 288, ORBE_SALTO_25 = 289, ORBE_GRAVEDAD = 290, ORBE_GRAVEDAD_EMPUJE = 291,
  ORBE_BAJADA_40 = 292, ORBE_PAUSA = 293, ORBE_NEGRO = 294,
  O_SCALA_PEQUE = 295, O_SCALA_NORMAL = 296, O_SCALA_GRANDE = 297,
  O_GRAV_ANTI = 298, O_GRAV_NORMAL = 299, O_PORTAL_USADO = 300,
  O_PAD_30 = 301, O_PAD_GRAV = 302, O_PAD_50 = 303, O_PAD_40 = 304,
  O_PAD_AIRE_SUBE = 305, O_PAD_AIRE_BAJA = 306,
  O_CONTROL_01 = 309, O_CONTROL_02 = 310,
  O_ZONA_SCALA = 312, O_PARTICULA_01 = 313,

  // scenery, controllers, front end
  O_PARTICULA_00 = 314, O_FONDO = 315, O_FONDO_SOLIDO = 316, O_BRILLO = 317,
  O_CONTROL_DE_BOTONES = 318, O_CONTROL_DE_VARIABLES = 319, O_CONTROL_DE_ROTACIONES = 320,
  O_PLAYER_FINAL = 321, O_FINAL_LEVEL = 322, O_DESTRUCTOR_ = 323,
  S_01 = 324, S_15 = 338, S_MENU = 339,
  O_LOGROS_FINALES = 347,
  O_MONEDA_DEATH = 656,

  // single kinds inside the runs that the code names
  O_PLAYER_C_04 = 25, O_PLAYER_C_08 = 29, O_PLAYER_C_13 = 34,
  O_ENEMIGO_01 = 37, O_ENEMIGO_02 = 38, O_ENEMIGO_04 = 40, O_ENEMIGO_07 = 43, O_ENEMIGO_14 = 50,
  O_ENEMIGO_22 = 58, O_ENEMIGO_40 = 76,
  O_PISO_01 = 77,
  O_TEMA_01 = 108, O_TEMA_15 = 122,
  O_ADORNO_NOTA = 251,
  S_02 = 325, S_03 = 326, S_04 = 327, S_05 = 328, S_06 = 329, S_07 = 330, S_08 = 331,
  S_09 = 332, S_10 = 333, S_11 = 334, S_12 = 335, S_13 = 336, S_14 = 337,

  // world kinds without a number of their own, from the free world range (the kind table lists
  // them); none is in a form's reaction table or the eraser's list
  O_CONTROL_TEMBLOR = 700, O_TEMA = 701,
  O_DECO_03 = 702, O_DECO_08 = 703, O_DECO_11 = 704, O_DECO_20 = 705, O_DECO_30 = 706,
  O_LOL_07 = 707, O_LOL_08 = 708, O_LOL_08_new = 709, O_LOL_10_new = 710,
  O_RAYO = 711, ORBE_AMARILLO = 712, O_MINIS = 713,
};

// Kinds the specification gives no number take numbers from these free ranges, which no form's
// reaction table and no eraser list reach. The kind table records each.
inline constexpr int kFreeWorldFirst = 700;     // subsystems 1, 2 and 4: 700..799
inline constexpr int kFreeWorldFirstUnused = 714;  // 700..713 are the world's kinds above
inline constexpr int kFreeFrontendFirst = 800;  // subsystem 3: 800..1999

}  // namespace ritmo
