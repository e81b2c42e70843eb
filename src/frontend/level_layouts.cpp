#include "frontend/level_layouts.h"

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "assets/sounds.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "state/object_numbers.h"
#include "state/tables.h"

namespace ritmo {

namespace {

// ---- the grid vocabulary ----

// How a glyph's picture sits in its cell.
enum class Fit {
  Cell,     // scaled to fill the cell (blocks)
  Floor,    // standing on the cell's bottom, centred across it (spikes, pads)
  Ceiling,  // turned upside down, hanging from the cell's top
  Centre,   // centred in the cell (orbs, saws)
  Span,     // a vertical run of the glyph: one instance stretched over the run (portals)
};

struct Glyph {
  char c;
  const char* kind;
  Fit fit;
};

// '.' is empty. One row per glyph.
constexpr Glyph kGlyphs[] = {
    {'#', "O_PISO_01", Fit::Cell},         // floor and ceiling
    {'B', "O_PISO_02", Fit::Cell},         // raised blocks, met after the floor (a higher number)
    {'^', "O_ENEMIGO_01", Fit::Floor},     // spike
    {'v', "O_ENEMIGO_01", Fit::Ceiling},   // spike under a ceiling
    {'s', "O_ENEMIGO_03", Fit::Floor},     // low spike
    {'w', "O_ENEMIGO_03", Fit::Ceiling},   // low spike under a ceiling
    {'*', "O_ENEMIGO_02", Fit::Centre},    // spinning saw
    {'o', "ORBE_SALTO_30", Fit::Centre},
    {'p', "ORBE_SALTO_25", Fit::Centre},
    {'g', "ORBE_GRAVEDAD", Fit::Centre},
    {'G', "ORBE_GRAVEDAD_EMPUJE", Fit::Centre},
    {'d', "ORBE_BAJADA_40", Fit::Centre},
    {'z', "ORBE_PAUSA", Fit::Centre},
    {'_', "O_PAD_30", Fit::Floor},
    {'-', "O_PAD_40", Fit::Floor},
    {'=', "O_PAD_50", Fit::Floor},
    {'x', "O_PAD_GRAV", Fit::Floor},
    {'X', "O_PAD_GRAV", Fit::Ceiling},     // the gravity pad under a ceiling
    {'u', "O_PAD_AIRE_SUBE", Fit::Centre},
    {'n', "O_PAD_AIRE_BAJA", Fit::Centre},
    {'A', "O_GRAV_ANTI", Fit::Span},
    {'N', "O_GRAV_NORMAL", Fit::Span},
    {'S', "O_SCALA_PEQUE", Fit::Span},
    {'M', "O_SCALA_NORMAL", Fit::Span},
    {'L', "O_SCALA_GRANDE", Fit::Span},
    // Form portals show the look of the form behind them, one cell, so they stand where the form
    // passes.
    {'D', "O_PLAYER_C_01", Fit::Centre},   // into the double-jumper
    {'R', "O_PLAYER_C_10", Fit::Centre},   // into the robot
    {'Y', "O_PLAYER_C_12", Fit::Centre},   // into the gravity ball
    {'O', "O_PLAYER_C_09", Fit::Centre},   // back into the ball
};

// A stretch of level: its bottom rows, top first, all the same length (the rows above them are
// empty, so a segment on the floor needs only its lowest rows).
struct Segment {
  const char* name;
  std::array<const char*, kLayoutRows> rows;
};

// clang-format off
const Segment kSegments[] = {
    // ---- on the floor ----
    {"floor", {
        "#"}},
    {"spike", {
        "^",
        "#"}},
    {"spike2", {
        "^^",
        "##"}},
    {"spike3", {
        "^^^",
        "###"}},
    {"low", {
        "s",
        "#"}},
    {"low2", {
        "ss",
        "##"}},
    {"pit2", {
        "^^"}},
    {"pit3", {
        "^^^"}},
    {"block", {
        "B",
        "#"}},
    {"plat3", {
        "BBB",
        "###"}},
    {"plat6", {
        "BBBBBB",
        "######"}},
    {"stairs", {
        "...BBB",
        "BBBBBB",
        "######"}},
    {"platspike", {
        "...^...",
        "BBBBBBB",
        "#######"}},
    {"steps", {
        "......BBB",
        "...BBBBBB",
        "BBBBBBBBB",
        "#########"}},
    {"stairs_w", {
        ".....BBBBB",
        "BBBBBBBBBB",
        "##########"}},
    {"steps_w", {
        "..........BBBBB",
        ".....BBBBBBBBBB",
        "BBBBBBBBBBBBBBB",
        "###############"}},
    {"platspike_w", {
        ".....^.....",
        "BBBBBBBBBBB",
        "###########"}},
    {"pad", {
        "_",
        "#"}},
    {"padspike", {
        "_.^^",
        "####"}},
    {"padwall", {
        "....BBBB",
        ".-..BBBB",
        "########"}},
    {"orbpit", {
        "...o....",
        "........",
        "#^^^^^^#"}},
    {"orbspikes", {
        "..o....",
        ".......",
        "...^^^.",
        "#######"}},
    {"pinkorb", {
        "..p...",
        "......",
        "..^^^.",
        "######"}},
    {"highpad", {
        ".....BBBBBB",
        ".....BBBBBB",
        ".....BBBBBB",
        ".=...BBBBBB",
        "###########"}},
    // ---- form portals, three cells high on the floor ----
    {"to_double", {
        "D",
        "#"}},
    {"to_robot", {
        "R",
        "#"}},
    {"to_gravity", {
        "Y",
        "#"}},
    {"to_ball", {
        "O",
        "#"}},
    // ---- the double-jumper: walls two and three high ----
    {"d_wall", {
        "..BBBB",
        "..BBBB",
        "######"}},
    {"d_tower", {
        "..BB.....",
        "..BB.....",
        "####^^^##"}},
    {"d_spikes", {
        "^^^^",
        "####"}},
    {"d_stairs", {
        "........BBB",
        "....BBBBBBB",
        "....BBBBBBB",
        "BBBBBBBBBBB",
        "###########"}},
    {"d_stairs_w", {
        "............BBBBB",
        ".......BBBBBBBBBB",
        ".......BBBBBBBBBB",
        "BBBBBBBBBBBBBBBBB",
        "#################"}},
    // ---- the gravity sense: a ceiling over the floor, the ball on either ----
    {"tunnel", {
        "#", ".", ".", ".", ".", ".", ".", ".", "#"}},
    {"t_spike", {
        "#", ".", ".", ".", ".", ".", ".", "^", "#"}},
    {"t_spike2", {
        "##", "..", "..", "..", "..", "..", "..", "^^", "##"}},
    {"t_cspike", {
        "#", "v", ".", ".", ".", ".", ".", ".", "#"}},
    {"t_cspike2", {
        "##", "vv", "..", "..", "..", "..", "..", "..", "##"}},
    {"t_cpit2", {
        "vv", "..", "..", "..", "..", "..", "..", "..", "##"}},
    {"t_pit2", {
        "##", "..", "..", "..", "..", "..", "..", "..", "^^"}},
    {"t_chang", {
        "###", "BBB", "...", "...", "...", "...", "...", "...", "###"}},
    {"t_anti", {
        "#", ".", ".", ".", ".", "A", "A", "A", "#"}},
    {"t_normal", {
        "#", "N", "N", "N", ".", ".", ".", ".", "#"}},
    {"t_gravpad", {
        "#", ".", ".", ".", ".", ".", ".", "x", "#"}},
    {"t_cgravpad", {
        "#", "X", ".", ".", ".", ".", ".", ".", "#"}},
    {"t_gorb", {
        "#", ".", ".", ".", ".", "g", ".", ".", "#"}},
    {"t_corb", {
        "#", ".", ".", "o", ".", ".", ".", ".", "#"}},
    // ---- the robot: towers from the floor, teeth from the ceiling ----
    {"r_tower", {
        "#", ".", ".", ".", ".", "^", "^", "^", "#"}},
    {"r_hang", {
        "#", "v", "v", "v", ".", ".", ".", ".", "#"}},
    {"r_gate", {
        "#", "v", "v", ".", ".", ".", "^", "^", "#"}},
    {"r_high", {
        "#", ".", ".", "^", "^", "^", "^", "^", "#"}},
    {"r_low", {
        "#", "v", "v", "v", "v", "v", ".", ".", "#"}},
    {"r_saws", {
        "#", ".", ".", "*", "*", "*", ".", ".", "#"}},
    // ---- the gravity ball: spikes on the floor, then on the ceiling ----
    {"g_floor3", {
        "###", "...", "...", "...", "...", "...", "...", "^^^", "###"}},
    {"g_ceil3", {
        "###", "vvv", "...", "...", "...", "...", "...", "...", "###"}},
    {"g_pit3", {
        "###", "...", "...", "...", "...", "...", "...", "...", "^^^"}},
    {"g_cpit3", {
        "vvv", "...", "...", "...", "...", "...", "...", "...", "###"}},
    // ---- sizes ----
    {"shrink", {
        "S",
        "S",
        "S",
        "#"}},
    {"unshrink", {
        "M",
        "M",
        "M",
        "#"}},
    {"under", {
        "BBBBB",
        "wwwww",
        "#####"}},
    {"grow", {
        "......L",
        "......L",
        "......L",
        ".......",
        ".-.....",
        "#######"}},
    {"ungrow", {
        "M",
        "M",
        "M",
        "#"}},
    // ---- orbs and pads of the air ----
    {"airpad", {
        "...u....",
        "........",
        "#^^^^^^#"}},
    {"bajada", {
        "BBBBBBBB",
        "vvvvvvvv",
        "........",
        "..d.....",
        "........",
        ".=......",
        "########"}},
    {"pause", {
        "..z..........",
        ".............",
        "#^^^^^^^^^^^#"}},
    {"dive", {
        "......BBBBBB",
        "......vvvvvv",
        "..n.........",
        "..n.........",
        "............",
        ".=..........",
        "############"}},
    {"t_corbpit", {
        "##vvvv#", ".......", "o......", ".......", ".......", ".......", ".......", ".......",
        "#######"}},
    {"gpush", {
        "###########",
        "...........",
        "...........",
        "....G......",
        "...........",
        "...........",
        "...........",
        ".-.........",
        "###########"}},
};

// clang-format on

// A plan is a list of segment names (NAME*K repeats one K times), phrases ($NAME, a plan of its
// own, shared between levels) and triggers (@KIND, a trigger over the whole height where the next
// segment begins).
struct Phrase {
  const char* name;
  const char* plan;
};

// A level: its room, starting form, reward marker and plan.
struct LevelPlan {
  const char* room;
  const char* form;
  const char* reward;
  const char* plan;
};

// Shared stretches of play. Spacing grows with the speed at which a phrase is meant to be met.
const Phrase kPhrases[] = {
    // the ball on the floor, slow (world speed 1 and 2)
    {"b_warm", "spike floor*7 spike floor*7 low floor*6 spike floor*6"},
    {"b_jumps", "spike floor*5 spike2 floor*6 spike floor*5 low2 floor*6"},
    {"b_blocks", "plat3 floor*5 block floor*5 stairs floor*6 platspike floor*6"},
    {"b_pits", "pit2 floor*6 pit3 floor*6 orbpit floor*6"},
    {"b_pads", "pad floor*5 padspike floor*6 padwall floor*6"},
    {"b_high", "highpad floor*3 @O_TEMBLOR floor*5"},
    {"b_orbs", "orbspikes floor*6 pinkorb floor*6 orbpit floor*6"},
    {"b_steps", "steps floor*6 spike floor*5 spike floor*6"},
    // the ball on the floor, fast (world speed 3 and more)
    {"f_jumps", "spike floor*7 spike3 floor*8 spike2 floor*7 low2 floor*7"},
    {"f_blocks", "stairs floor*7 platspike floor*7 steps floor*8"},
    {"f_pits", "pit3 floor*8 orbpit floor*8 airpad floor*8"},
    {"f_pads", "padspike floor*8 padwall floor*8 highpad floor*4 @O_TEMBLOR floor*7"},
    {"f_orbs", "orbspikes floor*8 pinkorb floor*8 bajada floor*8"},
    {"f_air", "dive floor*8 airpad floor*8 pause floor*8"},
    // the ball on the floor, fastest (world speed 4 and more)
    {"x_jumps", "spike floor*9 spike3 floor*9 spike2 floor*9 low2 floor*9 spike3 floor*9"},
    {"x_blocks", "stairs_w floor*9 platspike_w floor*9 steps_w floor*9"},
    {"x_pits", "pit3 floor*10 orbpit floor*10 airpad floor*10"},
    {"x_orbs", "orbspikes floor*10 pinkorb floor*10 bajada floor*10"},
    {"x_air", "dive floor*10 airpad floor*10 pause floor*10"},
    // the gravity sense, in a tunnel
    {"t_up", "tunnel*6 t_spike tunnel*6 t_anti tunnel*9"},
    {"t_ceil", "t_cspike tunnel*6 t_cspike2 tunnel*6 t_chang tunnel*6 t_cpit2 tunnel*6"},
    {"t_down", "t_normal tunnel*8"},
    {"t_pads", "t_gravpad tunnel*9 t_cspike tunnel*6 t_cgravpad tunnel*9"},
    {"t_orbs", "t_gorb tunnel*9 t_cspike2 tunnel*6 t_corbpit tunnel*7"},
    {"t_xup", "tunnel*6 t_spike tunnel*9 t_anti tunnel*12"},
    {"t_xceil", "t_cspike tunnel*9 t_cspike2 tunnel*9 t_chang tunnel*9 t_cpit2 tunnel*9"},
    {"t_xdown", "t_normal tunnel*11"},
    // the double-jumper
    {"d_in", "to_double floor*6"},
    {"d_a", "d_wall floor*6 d_spikes floor*6 d_tower floor*6 d_stairs floor*6"},
    {"d_out", "to_ball floor*6"},
    {"d_x", "d_wall floor*9 d_spikes floor*9 d_tower floor*9 d_stairs_w floor*9"},
    // the robot, in a tunnel
    {"r_in", "tunnel*6 to_robot tunnel*8"},
    {"r_a", "r_tower tunnel*6 r_hang tunnel*6 r_gate tunnel*6"},
    {"r_b", "r_low tunnel*6 r_high tunnel*6 r_saws tunnel*7"},
    {"r_out", "r_low to_ball tunnel*6"},
    {"r_xa", "r_tower tunnel*10 r_hang tunnel*10 r_gate tunnel*10"},
    {"r_xb", "r_low tunnel*12 r_high tunnel*12 r_saws tunnel*10"},
    // the gravity ball, in a tunnel
    {"g_in", "tunnel*6 to_gravity tunnel*8"},
    {"g_a", "g_floor3 tunnel*6 g_ceil3 tunnel*6 g_pit3 tunnel*6 g_cpit3 tunnel*6"},
    {"g_out", "to_ball tunnel*6"},
    {"g_x", "g_floor3 tunnel*9 g_ceil3 tunnel*9 g_pit3 tunnel*9 g_cpit3 tunnel*9"},
    // sizes
    {"s_small", "shrink floor*6 under floor*6 spike floor*6 under floor*6 unshrink floor*6"},
    {"s_big", "grow floor*8 spike floor*8 spike2 floor*8 ungrow floor*6"},
};
const LevelPlan kLevels[] = {
    // 1: the ball alone at the slowest speed; blocks, spikes, pits, pads and the jump orb
    {"R_FORCE_D", "O_BALL", "O_FINAL_01_0",
     "floor*14 $b_warm spike floor*9 @O_FONDO_06 $b_blocks floor*2 plat6 floor*6"
     " spike floor*6 low floor*5 spike floor*6 pit2 floor*7 pit2 floor*8"
     " @O_TEMA_05 @O_FONDO_14 $b_pads platspike floor*7 spike floor*5 spike floor*5 low2 floor*6"
     " @O_TEMA_09 @O_FONDO_02 $b_steps orbpit floor*7 orbspikes floor*7 pit3 floor*7"
     " @O_TEMA_BLANCO @O_FONDO_SOLIDO_06 stairs floor*6 spike floor*5 pit2 floor*6 orbpit floor*6"
     " platspike floor*6 spike2 floor*6 spike floor*5 low floor*5"
     " @O_FONDO_SOLIDO_00 @O_FONDO_12 @O_TEMA_11 steps floor*6 padspike floor*6 orbspikes floor*6"
     " spike floor*5 pit3 floor*6 spike2 floor*4"},
    // 2: the double-jumper, the high pad, the first speed-up
    {"R_FOREVER_D", "O_BALL", "O_FINAL_02_0",
     "floor*12 $b_warm $b_jumps pinkorb floor*7"
     " @O_TEMA_02 @O_FONDO_03 $b_blocks $b_high spike floor*7"
     " $d_in $d_a d_spikes floor*5 d_wall floor*5 $d_out"
     " @O_VELOCIDAD_2 @O_TEMA_07 @O_FONDO_07 $b_jumps $b_orbs $b_high"
     " @O_FONDO_SOLIDO_03 $b_pads @O_FONDO_SOLIDO_00 $d_in $d_a $d_out"
     " @O_TEMA_10 @O_FONDO_17 $b_pits padwall floor*6 spike2 floor*4"},
    // 3: the gravity portals, the gravity pad and orb, the ball on the ceiling
    {"R_YOU_AND_I_D", "O_BALL", "O_FINAL_03_0",
     "floor*12 $b_warm $b_blocks orbpit floor*6"
     " @O_TEMA_13 @O_FONDO_05 $t_up $t_ceil $t_down t_spike tunnel*6 $t_pads"
     " $t_orbs $t_down floor*6"
     " @O_VELOCIDAD_2 @O_TEMA_03 @O_FONDO_18 $b_jumps padwall floor*6 $b_pits"
     " $t_up $t_ceil $t_down $t_pads $t_orbs $t_down floor*6"
     " @O_TEMA_08 @O_FONDO_04 $b_orbs pit3 floor*6 spike2 floor*4"},
    // 4: the robot between towers and teeth; the down orb
    {"R_YEAH_D", "O_BALL", "O_FINAL_04_0",
     "floor*12 @O_VELOCIDAD_2 $b_warm bajada floor*6 orbspikes floor*7"
     " @O_TEMA_08 @O_FONDO_08 $r_in $r_a $r_b r_gate tunnel*6 $r_out floor*6"
     " $b_jumps bajada floor*6 pit3 floor*6 $b_high"
     " @O_TEMA_06 @O_FONDO_20 $r_in $r_b $r_a r_saws tunnel*6 r_tower tunnel*6 $r_out floor*6"
     " @O_TEMBLOR $b_orbs $b_blocks $b_pads $b_steps"
     " @O_TEMA_14 @O_FONDO_15 $r_in $r_a $r_b $r_a $r_out floor*6 $b_pits spike2 floor*4"},
    // 5: the gravity ball; the pushing gravity orb; the small ball; speed 3
    {"R_GRAVITY_D", "O_BALL", "O_FINAL_05_0",
     "floor*12 @O_VELOCIDAD_2 $b_warm tunnel*6 gpush tunnel*8 $t_ceil $t_down"
     " @O_TEMA_12 @O_FONDO_13 $g_in $g_a g_floor3 tunnel*5 g_ceil3 tunnel*5 $g_out floor*6"
     " $b_jumps $s_small $b_orbs"
     " @O_VELOCIDAD_3 @O_TEMA_04 @O_FONDO_22 $g_in $g_a $g_a $g_out floor*6"
     " $f_jumps tunnel*6 gpush tunnel*8 $t_ceil $t_down $f_blocks"
     " @O_TEMA_01 @O_FONDO_25 $g_in $g_a $g_out floor*6 $f_pits $f_orbs spike2 floor*4"},
    // 6: sizes and the air pads, with every ground form
    {"R_UNITY_D", "O_BALL", "O_FINAL_06_0",
     "floor*12 @O_VELOCIDAD_2 $b_warm $s_big @O_FONDO_SOLIDO_13 airpad floor*6 dive floor*6"
     " @O_FONDO_SOLIDO_00 @O_TEMA_11 @O_FONDO_11 $d_in $d_a $d_out $s_small"
     " $r_in $r_a $r_out floor*6 @O_TEMBLOR"
     " @O_VELOCIDAD_3 @O_TEMA_09 @O_FONDO_26 $f_jumps $s_big $f_air $d_in $d_a $d_out"
     " $g_in $g_a $g_out floor*6 $r_in $r_b $r_out floor*6"
     " @O_TEMA_15 @O_FONDO_09 $f_pads $f_orbs $s_small spike2 floor*4"},
    // 7: the pause orb; the view turned upside down and tilted
    {"R_HALLOWEEN_PARTY_D", "O_BALL", "O_FINAL_07_0",
     "floor*12 @O_VELOCIDAD_3 @O_TEMA_02 @O_FONDO_10 $f_jumps $f_blocks pause floor*8"
     " $r_in $r_a $r_b $r_out floor*6 @O_ANGULO_180 $f_orbs @O_ANGULO_360 $f_jumps"
     " @O_TEMA_12 @O_FONDO_07 $g_in $g_a $g_a $g_out floor*6 $f_air"
     " $d_in $d_a $d_out $t_up $t_ceil $t_down floor*6 @O_TEMBLOR"
     " @O_ANGULO_045 $f_pits $s_big @O_ANGULO_360 @O_TEMA_03 @O_FONDO_29 $f_pads $r_in $r_b $r_a $r_out"
     " floor*6 $f_jumps spike2 floor*4"},
    // 8: the turning view; speed 4
    {"R_PSYCHOSIS_D", "O_BALL", "O_FINAL_08_0",
     "floor*12 @O_VELOCIDAD_3 @O_TEMA_13 @O_FONDO_12 $f_jumps $f_orbs"
     " @O_ROTA_CONTINUA stairs floor*7 @O_ROTA_ANTICONTINUA platspike floor*7 @O_ANGULO_360 steps floor*8"
     " $f_pits"
     " $g_in $g_a $g_out floor*6 $d_in $d_a $d_out $f_air $r_in $r_a $r_b $r_out floor*6 @O_TEMBLOR"
     " @O_VELOCIDAD_4 @O_TEMA_05 @O_FONDO_30 $r_in $r_xa $r_xb $r_out floor*8 $x_jumps"
     " @O_ROTA_ANTICONTINUA orbspikes floor*10 @O_ROTA_CONTINUA pinkorb floor*10 @O_ANGULO_360"
     " bajada floor*10 $x_pits $t_xup $t_xceil $t_xdown floor*6"
     " $s_small $g_in $g_x $g_out floor*8 spike2 floor*4"},
    // 9: a slow breath in the middle, then speed 4 and 5
    {"R_PURIFIED_D", "O_BALL", "O_FINAL_09_0",
     "floor*12 @O_VELOCIDAD_3 @O_TEMA_08 @O_FONDO_01 $f_jumps $f_air $r_in $r_a $r_b $r_out floor*6"
     " @O_VELOCIDAD_0 @O_FONDO_SOLIDO_15 @O_TEMA_BLANCO $b_orbs @O_FONDO_SOLIDO_00 @O_VELOCIDAD_4"
     " @O_TEMA_06 @O_FONDO_21 $x_blocks $g_in $g_x $g_x $g_out floor*8 @O_ANGULO_315 $x_jumps"
     " @O_ANGULO_360 $d_in $d_x $d_out $t_xup $t_xceil $t_xdown floor*8 @O_TEMBLOR"
     " @O_VELOCIDAD_5 @O_TEMA_11 @O_FONDO_24 $s_big $x_orbs $r_in $r_xb $r_xa $r_out floor*8 $x_jumps"
     " $x_pits spike2 floor*4"},
    // 10: everything, at speed 4 to 6
    {"R_ULTRAWAVE_D", "O_BALL", "O_FINAL_10_0",
     "floor*12 @O_VELOCIDAD_4 @O_TEMA_05 @O_FONDO_16 $x_jumps $x_blocks $r_in $r_xa $r_xb $r_out floor*8"
     " @O_TEMBLOR $x_orbs $g_in $g_x $g_out floor*8 @O_ROTA_CONTINUA dive floor*8 @O_ROTA_ANTICONTINUA"
     " floor*2 airpad floor*10 @O_ANGULO_360 pause floor*10"
     " @O_VELOCIDAD_5 @O_TEMA_11 @O_FONDO_28 $x_pits $d_in $d_x $d_out $s_small $t_xup $t_xceil $t_xdown"
     " floor*8 @O_ANGULO_225 $x_jumps @O_ANGULO_360 $g_in $g_x $g_x $g_out floor*8 @O_TEMBLOR"
     " @O_VELOCIDAD_6 @O_TEMA_09 @O_FONDO_19 spike floor*12 spike floor*12 spike2 floor*12"
     " @O_VELOCIDAD_5 $s_big $r_in $r_xb $r_xa $r_out floor*8 $x_blocks $x_pits spike2 floor*4"},
};

// The form stands on the floor in the form column; the level-end marker stands kFinishLead
// columns after the plan's last segment, with kRunOut columns of floor behind it.
constexpr double kFormColumn = 250;
constexpr double kFloorTop = kLayoutGrid * (kLayoutRows - 1);
constexpr int kFinishLead = 2;
constexpr int kRunOut = 17;

// ---- the composer ----

struct Rect {
  double left, top, right, bottom;
};

Rect cell_rect(int column, int row, int rows = 1) {
  return {double(column * kLayoutGrid), double(row * kLayoutGrid), double((column + 1) * kLayoutGrid),
          double((row + rows) * kLayoutGrid)};
}

// The picture of a kind: its default sprite, or a grid cell when it has none.
struct Picture {
  double width = kLayoutGrid, height = kLayoutGrid, xorigin = 0, yorigin = 0;
};

Picture picture_of(const Engine& engine, const std::string& kind) {
  const int number = engine.kind_number(kind);
  if (number < 0) throw std::logic_error("level plan names an unknown kind " + kind);
  const Kind* k = engine.find_kind(number);
  Picture p;
  if (k && k->sprite != kNoSprite) {
    const SpriteInfo& s = engine.sprite(k->sprite);
    if (s.width > 0 && s.height > 0) p = {double(s.width), double(s.height), s.xorigin, s.yorigin};
  }
  return p;
}

// Places `kind` so that its picture sits in `target` as `fit` says.
LayoutObject place(const Engine& engine, const std::string& kind, Fit fit, const Rect& target) {
  const Picture pic = picture_of(engine, kind);
  LayoutObject o{kind};
  const double tw = target.right - target.left, th = target.bottom - target.top;
  switch (fit) {
    case Fit::Cell: o.xscale = tw / pic.width; o.yscale = th / pic.height; break;
    case Fit::Span: o.yscale = th / pic.height; break;
    case Fit::Ceiling: o.angle = 180; break;
    case Fit::Floor: case Fit::Centre: break;
  }
  const OrientedBox b = make_box(0, 0, pic.width, pic.height, pic.xorigin, pic.yorigin, 0, 0,
                                 o.xscale, o.yscale, o.angle);
  o.x = (target.left + target.right) / 2 - (b.min_x + b.max_x) / 2;
  switch (fit) {
    case Fit::Floor: o.y = target.bottom - b.max_y; break;
    case Fit::Ceiling: o.y = target.top - b.min_y; break;
    default: o.y = (target.top + target.bottom) / 2 - (b.min_y + b.max_y) / 2; break;
  }
  return o;
}

// The box of a placed object's picture.
OrientedBox box_of(const Engine& engine, const LayoutObject& o) {
  const Picture pic = picture_of(engine, o.kind);
  return make_box(0, 0, pic.width, pic.height, pic.xorigin, pic.yorigin, o.x, o.y, o.xscale,
                  o.yscale, o.angle);
}

const Glyph* find_glyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

const char* find_phrase(const std::string& name) {
  for (const Phrase& p : kPhrases)
    if (name == p.name) return p.plan;
  throw std::logic_error("level plan names an unknown phrase " + name);
}

const Segment& find_segment(const std::string& name) {
  for (const Segment& s : kSegments)
    if (name == s.name) return s;
  throw std::logic_error("level plan names an unknown segment " + name);
}

// The level as a grid of columns, with its triggers, before anything is placed.
struct Grid {
  std::vector<std::array<char, kLayoutRows>> columns;
  std::vector<std::pair<int, std::string>> triggers;  // column, kind
  int end_speed = 1;                                  // `velocidad` after the last trigger
};

void append_segment(Grid& grid, const Segment& seg) {
  int given = 0;
  while (given < kLayoutRows && seg.rows[given]) ++given;
  const std::size_t width = std::string_view(seg.rows[0]).size();
  for (int r = 0; r < given; ++r)
    if (std::string_view(seg.rows[r]).size() != width)
      throw std::logic_error(std::string("segment ") + seg.name + " has rows of unequal length");
  // The rows given are the bottom ones; the rows above them are empty.
  const int first = kLayoutRows - given;
  for (std::size_t c = 0; c < width; ++c) {
    std::array<char, kLayoutRows> column;
    column.fill('.');
    for (int r = 0; r < given; ++r) column[first + r] = seg.rows[r][c];
    grid.columns.push_back(column);
  }
}

void read_plan_into(Grid& grid, const char* plan, int depth) {
  if (depth > 4) throw std::logic_error("level phrases nest too deep");
  std::istringstream in(plan);
  for (std::string token; in >> token;) {
    if (token[0] == '@') {
      const std::string kind = token.substr(1);
      grid.triggers.emplace_back(int(grid.columns.size()), kind);
      if (kind.rfind("O_VELOCIDAD_", 0) == 0) grid.end_speed = kind.back() - '0';
      continue;
    }
    int times = 1;
    if (auto star = token.find('*'); star != std::string::npos) {
      times = std::stoi(token.substr(star + 1));
      token.resize(star);
    }
    for (int i = 0; i < times; ++i) {
      if (token[0] == '$')
        read_plan_into(grid, find_phrase(token.substr(1)), depth + 1);
      else
        append_segment(grid, find_segment(token));
    }
  }
}

Grid read_plan(const char* plan) {
  Grid grid;
  read_plan_into(grid, plan, 0);
  return grid;
}

// Blocks are made floor-first (bottom row up), so that a form standing on a block meets it before
// a block in its way: landing first, then the wall's reaction finds it at rest and kills it.
void place_cells(const Engine& engine, const Grid& grid, std::vector<LayoutObject>& out) {
  const int columns = int(grid.columns.size());
  for (int r = kLayoutRows - 1; r >= 0; --r) {
    for (int c = 0; c < columns; ++c) {
      const char ch = grid.columns[c][r];
      if (ch == '.') continue;
      const Glyph* g = find_glyph(ch);
      if (!g) throw std::logic_error(std::string("level plan uses an unknown glyph ") + ch);
      if (g->fit == Fit::Span) {
        // One instance over the whole vertical run, made at the run's lowest cell.
        if (r + 1 < kLayoutRows && grid.columns[c][r + 1] == ch) continue;
        int top = r;
        while (top > 0 && grid.columns[c][top - 1] == ch) --top;
        out.push_back(place(engine, g->kind, Fit::Span, cell_rect(c, top, r - top + 1)));
        continue;
      }
      out.push_back(place(engine, g->kind, g->fit, cell_rect(c, r)));
    }
  }
}

double world_speed(int velocidad) { return WorldSpeedTable(velocidad).value_or(15); }

int death_frames(const Engine& engine) {
  const Kind* k = engine.find_kind(O_MUERTE);
  if (!k || k->sprite == kNoSprite) return 1;
  return engine.sprite(k->sprite).frames;
}

}  // namespace

const std::vector<std::string>& designed_level_rooms() {
  static const std::vector<std::string> rooms = [] {
    std::vector<std::string> r;
    for (const LevelPlan& p : kLevels) r.emplace_back(p.room);
    return r;
  }();
  return rooms;
}

std::optional<LevelLayout> level_layout(const Engine& engine, std::string_view room) {
  const LevelPlan* plan = nullptr;
  for (const LevelPlan& p : kLevels)
    if (room == p.room) plan = &p;
  if (!plan) return std::nullopt;

  Grid grid = read_plan(plan->plan);
  // The run-out: floor to the marker and a screen of floor after it.
  const int finish_column = int(grid.columns.size()) + kFinishLead;
  for (int i = 0; i < kFinishLead + kRunOut; ++i) append_segment(grid, find_segment("floor"));

  LevelLayout layout;
  layout.room = plan->room;
  layout.form = place(engine, plan->form, Fit::Floor,
                      {kFormColumn - kLayoutGrid / 2.0, 0, kFormColumn + kLayoutGrid / 2.0, kFloorTop});
  layout.finish = place(engine, "O_FINAL_LEVEL", Fit::Span, cell_rect(finish_column, 0, kLayoutRows));

  // The form meets the marker as soon as the marker's left edge passes the form's right edge.
  // From there the reward marker must leave the room while the finishing run lasts (the win
  // jingle), and not while the death object's animation lasts after a death at the marker:
  // it stands halfway between.
  const double v = world_speed(grid.end_speed);
  const int jingle = engine.sounds().size() > SND_WINNER ? engine.sounds()[SND_WINNER].length_frames : 0;
  const double travel = v * (death_frames(engine) + jingle) / 2.0;
  const Picture reward_pic = picture_of(engine, plan->reward);
  const double reward_left =
      box_of(engine, layout.finish).min_x + travel - box_of(engine, layout.form).max_x - reward_pic.width;
  layout.reward = place(engine, plan->reward, Fit::Centre,
                        {reward_left, kLayoutHeight / 2.0 - kLayoutGrid / 2.0,
                         reward_left + reward_pic.width, kLayoutHeight / 2.0 + kLayoutGrid / 2.0});
  while ((int(grid.columns.size()) - 1) * kLayoutGrid < box_of(engine, layout.reward).max_x)
    append_segment(grid, find_segment("floor"));

  place_cells(engine, grid, layout.elements);
  // A trigger meets the form at any height: an invisible column stands over the whole height, a
  // trigger with a picture of its own is stacked down the column, one to a cell.
  for (const auto& [column, kind] : grid.triggers) {
    if (picture_of(engine, kind).height >= kLayoutHeight) {
      layout.elements.push_back(place(engine, kind, Fit::Span, cell_rect(column, 0, kLayoutRows)));
      continue;
    }
    for (int r = 0; r < kLayoutRows; ++r)
      layout.elements.push_back(place(engine, kind, Fit::Cell, cell_rect(column, r)));
  }
  layout.width = int(grid.columns.size()) * kLayoutGrid;
  return layout;
}

}  // namespace ritmo
