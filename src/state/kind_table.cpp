#include "state/kind_table.h"

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// A kind whose default sprite, solidity or depth is its own; its name comes from the list of named
// kinds (state/object_numbers.h).
struct KindRow {
  int number;
  const char* sprite;  // nullptr: no default sprite here
  bool solid;
  int depth;
};

// How a run names the default sprites of its kinds.
enum class RunSprite {
  None,       // no default sprite
  Fixed,      // the run's sprite
  PerKind,    // "S_" + the kind's name without its "O_"
  Decoration  // one of S_ADORNO_0..9 by the number's last digit
};

// A run of kinds named prefix + index, index = first_index + step * (number - first), written
// with `digits` digits.
struct KindRun {
  int first, last;
  const char* prefix;
  int first_index, step, digits;
  RunSprite sprite_rule;
  const char* sprite;
  bool solid;
  int depth;
};

constexpr int E = kDepthElement;

// Named kinds with attributes of their own. A named kind without a row gets no sprite, is not
// solid and stands at the element depth: the forms and the front-end kinds; their owners set the
// rest. A row takes precedence over the run that covers its number.
constexpr KindRow kRows[] = {
    {O_Estela_Wave, "S_ESTELA", false, kDepthTrail},  // trail piece
    {O_MUERTE, "S_MUERTE", false, kDepthEffect},      // death object
    {O_BALL_P03, "S_BALL_P03", false, kDepthEffect},  // the shooter's bullet
    {MATA_BALA_P03, "S_GATILLO", false, E},           // bullet stopper: invisible in play
    {O_PLAY_P08, "S_PLAY_P08", false, E},             // note of the tap form
    {O_DEATH_P08, "S_DEATH_P08", false, E},           // the same note once live
    // triggers without a run of their own; every trigger is invisible in play
    {O_TEMA_BLANCO, "S_GATILLO", false, E},
    {O_TEMBLOR, "S_GATILLO", false, E},
    {O_ROTA_CONTINUA, "S_ROTA_CONTINUA", false, E},
    {O_ROTA_ANTICONTINUA, "S_ROTA_ANTICONTINUA", false, E},
    // named kinds of the decoration run; the door frame stands behind every form portal
    {O_MARCO_PORTAL, "S_MARCO_PORTAL", false, kDepthDecoration},
    {O_EFECTO_PORTAL, "S_EFECTO_PORTAL", false, kDepthEffect},
    {O_ADORNO_ENEMIGO, "S_ADORNO_ENEMIGO", false, kDepthDecoration},
    {O_ADORNO_MINIS, "S_ADORNO_MINIS", false, kDepthDecoration},
    {O_ADORNO_NOTA, "S_ADORNO_NOTA", false, kDepthDecoration},
    {O_ADORNO_ORBE, "S_ADORNO_ORBE", false, kDepthDecoration},
    // orbs, portals of size and gravity, pads
    {ORBE_SALTO_30, "S_ORBE_SALTO_30", false, E},
    {ORBE_SALTO_25, "S_ORBE_SALTO_25", false, E},
    {ORBE_GRAVEDAD, "S_ORBE_GRAVEDAD", false, E},
    {ORBE_GRAVEDAD_EMPUJE, "S_ORBE_GRAVEDAD_EMPUJE", false, E},
    {ORBE_BAJADA_40, "S_ORBE_BAJADA_40", false, E},
    {ORBE_PAUSA, "S_ORBE_PAUSA", false, E},
    {ORBE_NEGRO, "S_ORBE_NEGRO", false, E},  // used orb: free number 294
    {O_SCALA_PEQUE, "S_SCALA_PEQUE", false, E},
    {O_SCALA_NORMAL, "S_SCALA_NORMAL", false, E},
    {O_SCALA_GRANDE, "S_SCALA_GRANDE", false, E},
    {O_GRAV_ANTI, "S_GRAV_ANTI", false, E},
    {O_GRAV_NORMAL, "S_GRAV_NORMAL", false, E},
    {O_PORTAL_USADO, "S_PORTAL_USADO", false, E},
    {O_PAD_30, "S_PAD_30", false, E},
    {O_PAD_GRAV, "S_PAD_GRAV", false, E},
    {O_PAD_50, "S_PAD_50", false, E},
    {O_PAD_40, "S_PAD_40", false, E},
    {O_PAD_AIRE_SUBE, "S_PAD_AIRE_SUBE", false, E},
    {O_PAD_AIRE_BAJA, "S_PAD_AIRE_BAJA", false, E},
    // view rotators: no picture of their own, so a trigger turned rotator keeps its own
    {O_CONTROL_01, nullptr, false, E},
    {O_CONTROL_02, nullptr, false, E},
    {O_ZONA_SCALA, "S_ZONA_SCALA", false, E},
    {O_PARTICULA_01, "S_PARTICULA_01", false, E},
    // scenery and controllers
    {O_PARTICULA_00, "S_PARTICULA_00", false, kDepthParticles},
    {O_FONDO, "S_FONDO_CLOSE", false, kDepthPictureBackground},
    {O_FONDO_SOLIDO, "S_FONDO_S_CLOSE", false, kDepthSolidBackground},
    {O_BRILLO, "NOT_SPRITE", false, kDepthFlash},
    {O_CONTROL_DE_BOTONES, "S_CONTROL", false, E},
    {O_CONTROL_DE_VARIABLES, "S_CONTROL", false, E},
    {O_CONTROL_DE_ROTACIONES, "S_CONTROL", false, E},
    {O_PLAYER_FINAL, nullptr, false, kDepthPlayer},  // keeps the form's picture till it chooses
    {O_FINAL_LEVEL, "S_FINAL_LEVEL", false, E},
    {O_DESTRUCTOR_, "S_DESTRUCTOR", false, E},
    // world kinds without a number of their own (free numbers 700..713)
    {O_CONTROL_TEMBLOR, "S_CONTROL", false, E},  // 700 shake controller
    {O_TEMA, "S_TEMA", false, kDepthScenery},               // 701 scenery
    {O_DECO_03, "S_DECO_03", false, kDepthDecoration},   // 702
    {O_DECO_08, "S_DECO_08", false, kDepthDecoration},   // 703
    {O_DECO_11, "S_DECO_11", false, kDepthDecoration},   // 704
    {O_DECO_20, "S_DECO_20", false, kDepthDecoration},   // 705
    {O_DECO_30, "S_DECO_30", false, kDepthDecoration},   // 706
    {O_LOL_07, "S_LOL_07", false, kDepthDecoration},      // 707
    {O_LOL_08, "S_LOL_08", false, kDepthDecoration},      // 708
    {O_LOL_08_new, "S_LOL_08_new", false, kDepthDecoration},  // 709
    {O_LOL_10_new, "S_LOL_10_new", false, kDepthDecoration},  // 710
    {O_RAYO, "S_RAYO", false, kDepthEffect},                         // 711 one-shot effect
    {ORBE_AMARILLO, "S_ORBE_AMARILLO", false, E},             // 712 decorative orb
    {O_MINIS, "S_MINIS", false, E},                                 // 713 scrolling element
};

constexpr KindRun kRuns[] = {
    {22, 36, "O_PLAYER_C_", 1, 1, 2, RunSprite::PerKind, nullptr, false, E},  // form portals
    {37, 76, "O_ENEMIGO_", 1, 1, 2, RunSprite::PerKind, nullptr, false, E},   // hazards
    {77, 106, "O_PISO_", 1, 1, 2, RunSprite::PerKind, nullptr, true, E},      // blocks: solid
    {108, 122, "O_TEMA_", 1, 1, 2, RunSprite::Fixed, "S_GATILLO", false, E},  // themes 1..15
    {123, 138, "O_FONDO_", 0, 1, 2, RunSprite::Fixed, "S_GATILLO", false, E},  // backgrounds 0..15
    {139, 154, "O_FONDO_SOLIDO_", 0, 1, 2, RunSprite::Fixed, "S_GATILLO", false, E},
    {155, 169, "O_FONDO_", 16, 1, 2, RunSprite::Fixed, "S_GATILLO", false, E},  // backgrounds 16..30
    {171, 178, "O_ANGULO_", 45, 45, 3, RunSprite::Fixed, "S_GATILLO", false, E},  // view angles
    {181, 187, "O_VELOCIDAD_", 0, 1, 1, RunSprite::Fixed, "S_GATILLO", false, E},  // world speeds
    // decorations and effects to which no form reacts; unnamed ones are O_ADORNO_<number>
    {188, 287, "O_ADORNO_", 188, 1, 3, RunSprite::Decoration, nullptr, false, kDepthDecoration},
    {324, 338, "S_", 1, 1, 2, RunSprite::None, nullptr, false, E},  // music objects S_01..S_15
};

std::string run_name(const KindRun& run, int number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", run.digits, run.first_index + run.step * (number - run.first));
  return std::string(run.prefix) + buf;
}

std::string run_sprite(const KindRun& run, const std::string& name, int number) {
  switch (run.sprite_rule) {
    case RunSprite::None: return "";
    case RunSprite::Fixed: return run.sprite;
    case RunSprite::PerKind: return "S_" + name.substr(2);
    case RunSprite::Decoration: return "S_ADORNO_" + std::to_string(number % 10);
  }
  return "";
}

std::vector<KindTableEntry> build_table() {
  std::map<int, KindTableEntry> table;
  for (const KindRun& run : kRuns) {
    for (int n = run.first; n <= run.last; ++n) {
      std::string name = run_name(run, n);
      std::string sprite = run_sprite(run, name, n);
      table[n] = {n, std::move(name), std::move(sprite), run.solid, run.depth};
    }
  }
  std::set<int> rows;
  for (const KindRow& r : kRows) {
    const std::string_view name = named_kind(r.number);
    if (name.empty()) throw std::logic_error("kind table: no name for " + std::to_string(r.number));
    if (!rows.insert(r.number).second) throw std::logic_error("kind table: number twice");
    table[r.number] = {r.number, std::string(name), r.sprite ? r.sprite : "", r.solid, r.depth};
  }
  for (const KindName& k : kNamedKinds) {
    const KindTableEntry plain{k.number, std::string(k.name), "", false, E};
    auto [it, added] = table.try_emplace(k.number, plain);
    // A number that a run names otherwise would be two kinds under one number.
    if (!added && it->second.name != k.name)
      throw std::logic_error("kind table: " + std::string(k.name) + " is " + it->second.name);
  }
  std::vector<KindTableEntry> entries;
  for (auto& [n, e] : table) entries.push_back(std::move(e));
  return entries;
}

}  // namespace

const std::vector<KindTableEntry>& kind_table() {
  static const std::vector<KindTableEntry> table = build_table();
  return table;
}

void register_kind_table(Engine& engine) {
  for (const KindTableEntry& e : kind_table()) {
    Kind& k = engine.define_kind(e.number, e.name);
    if (!e.sprite.empty()) {
      k.sprite = engine.sprite_id(e.sprite);
      if (k.sprite == kNoSprite) engine.report_error("kind " + e.name + ": no sprite " + e.sprite);
    }
    k.solid = e.solid;
    k.depth = e.depth;
  }
}

}  // namespace ritmo
