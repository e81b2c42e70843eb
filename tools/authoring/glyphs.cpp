#include "authoring/glyphs.h"

namespace ritmo {

namespace {

// One row per glyph.
constexpr Glyph kGlyphs[] = {
    {'#', "O_PISO_01", Fit::Cell},         // floor and ceiling
    {'B', "O_PISO_02", Fit::Cell},         // raised blocks, met after the floor (a higher number)
    {'H', "O_PISO_03", Fit::Span},         // a thick block: one solid over a vertical run, so a
                                           // fast flip meets it before it could pass through
    {'^', "O_ENEMIGO_01", Fit::Floor},     // spike
    {'v', "O_ENEMIGO_01", Fit::Ceiling},   // spike under a ceiling
    {'s', "O_ENEMIGO_03", Fit::Floor},     // low spike
    {'w', "O_ENEMIGO_03", Fit::Ceiling},   // low spike under a ceiling
    {'*', "O_ENEMIGO_02", Fit::Centre},    // spinning saw
    {'+', "O_ENEMIGO_40", Fit::Centre},    // the shooter's target; it kills the shooter and the
                                           // tap form it reaches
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
    {'F', "O_PLAYER_C_05", Fit::Centre},   // into the gravity-flip ball
    {'T', "O_PLAYER_C_07", Fit::Centre},   // into the two-lane form
    {'W', "O_PLAYER_C_13", Fit::Centre},   // into the wave
    {'E', "O_PLAYER_C_15", Fit::Centre},   // into the spider
    {'U', "O_PLAYER_C_11", Fit::Centre},   // into the UFO
    {'J', "O_PLAYER_C_03", Fit::Centre},   // into the jetpack
    {'K', "O_PLAYER_C_02", Fit::Centre},   // into the anti-jump form
    {'V', "O_PLAYER_C_14", Fit::Centre},   // into the ship
    {'Z', "O_PLAYER_C_06", Fit::Centre},   // into the star
    {'P', "O_PLAYER_C_04", Fit::Centre},   // into the shooter
    {'I', "O_PLAYER_C_08", Fit::Centre},   // into the tap form
    {'i', "O_PLAY_P08", Fit::Centre},      // a note of the tap form: it turns live where it meets
                                           // the tap form, so it goes in a row the form stands in
    {'$', "O_MONEDA_MAS", Fit::Centre},    // a coin, where the level's recorded run passes
    {'C', "O_CHECK_POINT", Fit::Floor},    // a checkpoint of the practice room, on safe ground
};

}  // namespace

const Glyph* find_glyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

}  // namespace ritmo
