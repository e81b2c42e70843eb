#pragma once
// Object numbers of the kinds the game code names. Rooms and reactions refer to kinds by number.
#include <string_view>

namespace ritmo {

// Every kind the code names, with its number, written once: the enum below and the kind table's
// names both come from this list. Kinds inside a run (portals, hazards, blocks, triggers, music)
// are listed only where the code names them; the kind table checks that each such name is the one
// its run gives.
#define RITMO_NAMED_KINDS(X)                                                                      \
  /* player forms */                                                                             \
  X(O_BALL, 0) X(O_BALL_DOBLE, 1) X(O_ANTI_JUMP, 2) X(O_JECTPACK, 3) X(O_ROBOT, 4)               \
  X(O_BALL_GRAVITY, 5) X(O_UFO, 6) X(O__BACKING_BALL, 7) X(O_WAVE, 8) X(O_NAVE, 9)                \
  X(O_ESTRELLA, 10) X(O_SPIDER, 11) X(O_PLAYER_07, 12) X(O_OJO_DEL_MILENIO, 13) X(O_CITUS, 14)    \
  X(O_ROBOT_VUELA, 21)                                                                           \
  /* what the forms leave and fire */                                                            \
  X(O_Estela_Wave, 15) X(O_BALL_P03, 16) X(MATA_BALA_P03, 17) X(O_MUERTE, 18)                     \
  X(O_PLAY_P08, 19) X(O_DEATH_P08, 20)                                                           \
  /* form portals */                                                                             \
  X(O_PLAYER_C_01, 22) X(O_PLAYER_C_02, 23) X(O_PLAYER_C_03, 24) X(O_PLAYER_C_04, 25)             \
  X(O_PLAYER_C_05, 26) X(O_PLAYER_C_06, 27) X(O_PLAYER_C_07, 28) X(O_PLAYER_C_08, 29)             \
  X(O_PLAYER_C_09, 30) X(O_PLAYER_C_10, 31) X(O_PLAYER_C_11, 32) X(O_PLAYER_C_12, 33)             \
  X(O_PLAYER_C_13, 34) X(O_PLAYER_C_14, 35) X(O_PLAYER_C_15, 36)                                 \
  /* hazards and blocks */                                                                       \
  X(O_ENEMIGO_01, 37) X(O_ENEMIGO_02, 38) X(O_ENEMIGO_04, 40) X(O_ENEMIGO_07, 43)                 \
  X(O_ENEMIGO_11, 47) X(O_ENEMIGO_12, 48) X(O_ENEMIGO_13, 49) X(O_ENEMIGO_14, 50)                \
  X(O_ENEMIGO_18, 54) X(O_ENEMIGO_22, 58) X(O_ENEMIGO_27, 63) X(O_ENEMIGO_30, 66)                \
  X(O_ENEMIGO_31, 67) X(O_ENEMIGO_38, 74) X(O_ENEMIGO_39, 75) X(O_ENEMIGO_40, 76)                \
  X(O_PISO_01, 77) X(O_PISO_16, 92) X(O_PISO_30, 106)                                            \
  /* triggers */                                                                                 \
  X(O_TEMA_BLANCO, 107) X(O_TEMA_01, 108) X(O_TEMA_15, 122)                                      \
  X(O_FONDO_00, 123) X(O_FONDO_15, 138) X(O_FONDO_SOLIDO_00, 139) X(O_FONDO_SOLIDO_15, 154)       \
  X(O_FONDO_16, 155) X(O_FONDO_30, 169) X(O_TEMBLOR, 170)                                        \
  X(O_ANGULO_045, 171) X(O_ANGULO_360, 178) X(O_ROTA_CONTINUA, 179) X(O_ROTA_ANTICONTINUA, 180)   \
  X(O_VELOCIDAD_0, 181) X(O_VELOCIDAD_6, 187)                                                    \
  /* named decorations and effects */                                                            \
  X(O_MARCO_PORTAL, 190) X(O_EFECTO_PORTAL, 198) X(O_ADORNO_ENEMIGO, 199)                        \
  X(O_ADORNO_MINIS, 219) X(O_ADORNO_NOTA, 251) X(O_ADORNO_ORBE, 257)                             \
  /* orbs, size and gravity portals, pads, view rotators */                                      \
  X(ORBE_SALTO_30, 288) X(ORBE_SALTO_25, 289) X(ORBE_GRAVEDAD, 290) X(ORBE_GRAVEDAD_EMPUJE, 291)  \
  X(ORBE_BAJADA_40, 292) X(ORBE_PAUSA, 293) X(ORBE_NEGRO, 294)                                   \
  X(O_SCALA_PEQUE, 295) X(O_SCALA_NORMAL, 296) X(O_SCALA_GRANDE, 297)                            \
  X(O_GRAV_ANTI, 298) X(O_GRAV_NORMAL, 299) X(O_PORTAL_USADO, 300)                               \
  X(O_PAD_30, 301) X(O_PAD_GRAV, 302) X(O_PAD_50, 303) X(O_PAD_40, 304)                          \
  X(O_PAD_AIRE_SUBE, 305) X(O_PAD_AIRE_BAJA, 306)                                                \
  X(O_CONTROL_01, 309) X(O_CONTROL_02, 310) X(O_ZONA_SCALA, 312) X(O_PARTICULA_01, 313)          \
  /* scenery, controllers, front end */                                                          \
  X(O_PARTICULA_00, 314) X(O_FONDO, 315) X(O_FONDO_SOLIDO, 316) X(O_BRILLO, 317)                 \
  X(O_CONTROL_DE_BOTONES, 318) X(O_CONTROL_DE_VARIABLES, 319) X(O_CONTROL_DE_ROTACIONES, 320)    \
  X(O_PLAYER_FINAL, 321) X(O_FINAL_LEVEL, 322) X(O_DESTRUCTOR_, 323)                             \
  X(S_01, 324) X(S_02, 325) X(S_03, 326) X(S_04, 327) X(S_05, 328) X(S_06, 329) X(S_07, 330)      \
  X(S_08, 331) X(S_09, 332) X(S_10, 333) X(S_11, 334) X(S_12, 335) X(S_13, 336) X(S_14, 337)     \
  X(S_15, 338) X(S_MENU, 339) X(O_LOGROS_FINALES, 347) X(O_MONEDA_DEATH, 656)                    \
  /* world kinds that the game gives no number of its own, from the free world range */          \
  X(O_CONTROL_TEMBLOR, 700) X(O_TEMA, 701)                                                       \
  X(O_DECO_03, 702) X(O_DECO_08, 703) X(O_DECO_11, 704) X(O_DECO_20, 705) X(O_DECO_30, 706)      \
  X(O_LOL_07, 707) X(O_LOL_08, 708) X(O_LOL_08_new, 709) X(O_LOL_10_new, 710)                    \
  X(O_RAYO, 711) X(ORBE_AMARILLO, 712) X(O_MINIS, 713)

enum ObjectNumber : int {
#define RITMO_KIND_NUMBER(name, number) name = number,
  RITMO_NAMED_KINDS(RITMO_KIND_NUMBER)
#undef RITMO_KIND_NUMBER

  // the bounds of the runs, for the code that walks a whole run
  O_PLAYER_C_FIRST = O_PLAYER_C_01, O_PLAYER_C_LAST = O_PLAYER_C_15,
  O_ENEMIGO_FIRST = O_ENEMIGO_01, O_ENEMIGO_LAST = O_ENEMIGO_40,
  O_PISO_FIRST = O_PISO_01, O_PISO_LAST = O_PISO_30,
  O_TEMA_LAST = O_TEMA_15,
  O_DECORATION_FIRST = 188, O_DECORATION_LAST = 287,  // kinds no form reacts to
};

struct KindName {
  int number;
  std::string_view name;
};

inline constexpr KindName kNamedKinds[] = {
#define RITMO_KIND_ROW(name, number) {number, #name},
    RITMO_NAMED_KINDS(RITMO_KIND_ROW)
#undef RITMO_KIND_ROW
};

// The name of a kind that the list above names; empty for any other number.
constexpr std::string_view named_kind(int number) {
  for (const KindName& k : kNamedKinds)
    if (k.number == number) return k.name;
  return {};
}

// Kinds the game gives no number take numbers from these free ranges, which no form's reaction
// table and no eraser list reach. The kind table records each.
inline constexpr int kFreeWorldFirst = 700;        // the level world and the forms: 700..799
inline constexpr int kFreeWorldFirstUnused = 714;  // 700..713 are the world's kinds above
inline constexpr int kFreeFrontendFirst = 800;     // the front end: 800..1999

}  // namespace ritmo
