#include "frontend/level_layouts.h"

#include <array>
#include <cmath>
#include <span>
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
    {'u', "O_PAD_AIRE_SUBE", Fit::Centre},
    {'n', "O_PAD_AIRE_BAJA", Fit::Centre},
    {'A', "O_GRAV_ANTI", Fit::Span},
    {'N', "O_GRAV_NORMAL", Fit::Span},
    {'S', "O_SCALA_PEQUE", Fit::Span},
    {'M', "O_SCALA_NORMAL", Fit::Span},
    {'L', "O_SCALA_GRANDE", Fit::Span},
    {'D', "O_PLAYER_C_01", Fit::Span},     // into the double-jumper
    {'R', "O_PLAYER_C_10", Fit::Span},     // into the robot
    {'Y', "O_PLAYER_C_12", Fit::Span},     // into the gravity ball
    {'O', "O_PLAYER_C_09", Fit::Span},     // back into the ball
};

// A stretch of level: its bottom rows, top first, all the same length (the rows above them are
// empty, so a segment on the floor needs only its lowest rows).
struct Segment {
  const char* name;
  std::array<const char*, kLevelRows> rows;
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
};
// clang-format on

// A level: its room, starting form, reward marker and plan. The plan is a list of segment names
// (NAME*K repeats one K times) and triggers (@KIND, a trigger over the whole height where the
// next segment begins).
struct LevelPlan {
  const char* room;
  const char* form;
  const char* reward;
  const char* plan;
};

const LevelPlan kLevels[] = {
    {"R_FORCE_D", "O_BALL", "O_FINAL_01_0",
     "floor*14 spike floor*8 spike floor*8 low floor*7 spike floor*6 spike floor*9"
     " @O_FONDO_06 plat3 floor*6 block floor*6 plat6 floor*6 stairs floor*7"
     " spike floor*6 low floor*5 spike floor*6 pit2 floor*7 pit2 floor*8"
     " @O_TEMA_05 @O_FONDO_14 pad floor*6 padspike floor*7 padwall floor*7 platspike floor*7"
     " spike floor*5 spike floor*5 low2 floor*6 steps floor*7"
     " @O_TEMA_09 @O_FONDO_02 orbpit floor*7 spike floor*6 orbspikes floor*7 pit3 floor*7"
     " spike2 floor*7 plat3 floor*4 spike floor*6 padwall floor*6 low floor*5 spike floor*9"
     " @O_TEMA_BLANCO @O_FONDO_SOLIDO_06 stairs floor*6 spike floor*5 pit2 floor*6 orbpit floor*6"
     " platspike floor*6 spike2 floor*6 spike floor*5 low floor*5 spike floor*8"
     " @O_FONDO_SOLIDO_00 @O_FONDO_12 @O_TEMA_11 steps floor*6 padspike floor*6 orbspikes floor*6"
     " spike floor*5 spike floor*5 spike floor*7 pit3 floor*6 plat6 floor*6 spike2 floor*4"},
};

// The form stands on the floor in the form column; the level-end marker stands kFinishLead
// columns after the plan's last segment, with kRunOut columns of floor behind it.
constexpr double kFormColumn = 250;
constexpr double kFloorTop = kGrid * (kLevelRows - 1);
constexpr int kFinishLead = 2;
constexpr int kRunOut = 17;

std::span<const Glyph> glyphs() { return kGlyphs; }
std::span<const Segment> segments() { return kSegments; }
std::span<const LevelPlan> level_plans() { return kLevels; }

// ---- the composer ----

struct Rect {
  double left, top, right, bottom;
};

Rect cell_rect(int column, int row, int rows = 1) {
  return {double(column * kGrid), double(row * kGrid), double((column + 1) * kGrid),
          double((row + rows) * kGrid)};
}

// The picture of a kind: its default sprite, or a grid cell when it has none.
struct Picture {
  double width = kGrid, height = kGrid, xorigin = 0, yorigin = 0;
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

const Glyph* find_glyph(char c) {
  for (const Glyph& g : glyphs())
    if (g.c == c) return &g;
  return nullptr;
}

const Segment& find_segment(const std::string& name) {
  for (const Segment& s : segments())
    if (name == s.name) return s;
  throw std::logic_error("level plan names an unknown segment " + name);
}

// The level as a grid of columns, with its triggers, before anything is placed.
struct Grid {
  std::vector<std::array<char, kLevelRows>> columns;
  std::vector<std::pair<int, std::string>> triggers;  // column, kind
  int end_speed = 1;                                  // `velocidad` after the last trigger
};

void append_segment(Grid& grid, const Segment& seg) {
  int given = 0;
  while (given < kLevelRows && seg.rows[given]) ++given;
  const std::size_t width = std::string_view(seg.rows[0]).size();
  for (int r = 0; r < given; ++r)
    if (std::string_view(seg.rows[r]).size() != width)
      throw std::logic_error(std::string("segment ") + seg.name + " has rows of unequal length");
  // The rows given are the bottom ones; the rows above them are empty.
  const int first = kLevelRows - given;
  for (std::size_t c = 0; c < width; ++c) {
    std::array<char, kLevelRows> column;
    column.fill('.');
    for (int r = 0; r < given; ++r) column[first + r] = seg.rows[r][c];
    grid.columns.push_back(column);
  }
}

Grid read_plan(const char* plan) {
  Grid grid;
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
    const Segment& seg = find_segment(token);
    for (int i = 0; i < times; ++i) append_segment(grid, seg);
  }
  return grid;
}

// Blocks are made floor-first (bottom row up), so that a form standing on a block meets it before
// a block in its way: landing first, then the wall's reaction finds it at rest and kills it.
void place_cells(const Engine& engine, const Grid& grid, std::vector<LayoutObject>& out) {
  const int columns = int(grid.columns.size());
  for (int r = kLevelRows - 1; r >= 0; --r) {
    for (int c = 0; c < columns; ++c) {
      const char ch = grid.columns[c][r];
      if (ch == '.') continue;
      const Glyph* g = find_glyph(ch);
      if (!g) throw std::logic_error(std::string("level plan uses an unknown glyph ") + ch);
      if (g->fit == Fit::Span) {
        // One instance over the whole vertical run, made at the run's lowest cell.
        if (r + 1 < kLevelRows && grid.columns[c][r + 1] == ch) continue;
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
    for (const LevelPlan& p : level_plans()) r.emplace_back(p.room);
    return r;
  }();
  return rooms;
}

std::optional<LevelLayout> level_layout(const Engine& engine, std::string_view room) {
  const LevelPlan* plan = nullptr;
  for (const LevelPlan& p : level_plans())
    if (room == p.room) plan = &p;
  if (!plan) return std::nullopt;

  Grid grid = read_plan(plan->plan);
  // The run-out: floor to the marker and a screen of floor after it.
  const int finish_column = int(grid.columns.size()) + kFinishLead;
  for (int i = 0; i < kFinishLead + kRunOut; ++i) append_segment(grid, find_segment("floor"));

  LevelLayout layout;
  layout.room = plan->room;
  layout.form = place(engine, plan->form, Fit::Floor,
                      {kFormColumn - kGrid / 2.0, 0, kFormColumn + kGrid / 2.0, kFloorTop});
  layout.finish = place(engine, "O_FINAL_LEVEL", Fit::Span, cell_rect(finish_column, 0, kLevelRows));

  // The reward marker leaves the room while the finishing run lasts (the win jingle), and not
  // while the death object's animation lasts after a death at the marker: halfway between.
  const double v = world_speed(grid.end_speed);
  const int jingle = engine.sounds().size() > SND_WINNER ? engine.sounds()[SND_WINNER].length_frames : 0;
  const double travel = v * (death_frames(engine) + jingle) / 2.0;
  const Picture form_pic = picture_of(engine, plan->form);
  const OrientedBox form_box = make_box(0, 0, form_pic.width, form_pic.height, form_pic.xorigin,
                                        form_pic.yorigin, layout.form.x, layout.form.y, 1, 1, 0);
  const Picture reward_pic = picture_of(engine, plan->reward);
  const double finish_left = finish_column * kGrid;  // the marker fills its column
  const double reward_left = finish_left + travel - form_box.max_x - reward_pic.width;
  layout.reward = place(engine, plan->reward, Fit::Centre,
                        {reward_left, kLevelHeight / 2.0 - kGrid / 2.0, reward_left + reward_pic.width,
                         kLevelHeight / 2.0 + kGrid / 2.0});
  while ((int(grid.columns.size()) - 1) * kGrid < reward_left + reward_pic.width)
    append_segment(grid, find_segment("floor"));

  place_cells(engine, grid, layout.elements);
  for (const auto& [column, kind] : grid.triggers)
    layout.elements.push_back(place(engine, kind, Fit::Span, cell_rect(column, 0, kLevelRows)));
  layout.width = int(grid.columns.size()) * kGrid;
  return layout;
}

}  // namespace ritmo
