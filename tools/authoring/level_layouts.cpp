#include "authoring/level_layouts.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "assets/sounds.h"
#include "authoring/glyphs.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "state/object_numbers.h"
#include "state/tables.h"

namespace ritmo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGridEnding = ".txt";
constexpr char kFloorCell = '#';
constexpr const char* kFinalGoal = "O_SANS";  // where the final level ends

// The form stands on the floor in the form column; the level-end marker stands kFinishLead
// columns after the grid's last column, with kRunOut columns of floor behind it.
constexpr int kFinishLead = 2;
constexpr int kRunOut = 17;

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
  if (number < 0) throw std::logic_error("level composer: unknown kind " + kind);
  const Kind* k = engine.find_kind(number);
  Picture p;
  if (k && k->sprite != kNoSprite) {
    const SpriteInfo& s = engine.sprite(k->sprite);
    if (s.width > 0 && s.height > 0) p = {double(s.width), double(s.height), s.xorigin, s.yorigin};
  }
  return p;
}

// Places `kind` so that its picture sits in `target` as `fit` says.
PlacedObject place(const Engine& engine, const std::string& kind, Fit fit, const Rect& target) {
  const Picture pic = picture_of(engine, kind);
  PlacedObject o{kind};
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
OrientedBox box_of(const Engine& engine, const PlacedObject& o) {
  const Picture pic = picture_of(engine, o.kind);
  return make_box(0, 0, pic.width, pic.height, pic.xorigin, pic.yorigin, o.x, o.y, o.xscale,
                  o.yscale, o.angle);
}

void check_kind(const Engine& engine, const LevelGrid& grid, const NamedKind& named) {
  if (engine.kind_number(named.kind) < 0)
    throw_grid_error(grid.file, named.line, "the game has no kind " + named.kind);
}

GridColumn floor_column() {
  GridColumn column;
  column.fill(kEmptyCell);
  column.back() = kFloorCell;
  return column;
}

// Blocks are made floor-first (bottom row up), so that a form standing on a block meets it before
// a block in its way: landing first, then the wall's reaction finds it at rest and kills it.
void place_cells(const Engine& engine, const std::vector<GridColumn>& columns,
                 std::vector<PlacedObject>& out) {
  const int count = int(columns.size());
  for (int r = kGridRows - 1; r >= 0; --r) {
    for (int c = 0; c < count; ++c) {
      const char ch = columns[c][r];
      if (ch == kEmptyCell) continue;
      const Glyph* g = find_glyph(ch);
      if (!g) throw std::logic_error(std::string("level composer: unknown glyph ") + ch);
      if (g->fit == Fit::Span) {
        // One instance over the whole vertical run, made at the run's lowest cell.
        if (r + 1 < kGridRows && columns[c][r + 1] == ch) continue;
        int top = r;
        while (top > 0 && columns[c][top - 1] == ch) --top;
        out.push_back(place(engine, g->kind, Fit::Span, cell_rect(c, top, r - top + 1)));
        continue;
      }
      out.push_back(place(engine, g->kind, g->fit, cell_rect(c, r)));
    }
  }
}

// `velocidad` once the form has passed every trigger.
int end_speed(const Engine& engine, const LevelGrid& grid) {
  int speed = 1;
  for (const GridTrigger& t : grid.triggers) {
    const int number = engine.kind_number(t.kind.kind);
    if (number >= O_VELOCIDAD_0 && number <= O_VELOCIDAD_6) speed = number - O_VELOCIDAD_0;
  }
  return speed;
}

double world_speed(int velocidad) { return WorldSpeedTable(velocidad).value_or(15); }

int death_frames(const Engine& engine) {
  const Kind* k = engine.find_kind(O_MUERTE);
  if (!k || k->sprite == kNoSprite) return 1;
  return engine.sprite(k->sprite).frames;
}

// The easy, normal, ... level room of that name.
std::optional<LevelPair> level_pair_of(std::string_view room) {
  for (const LevelPair& p : level_pairs())
    if (level_room(p.n, p.k) == room) return p;
  return std::nullopt;
}

fs::path grid_file(const fs::path& dir, std::string_view room) {
  return dir / (std::string(room) + kGridEnding);
}

// The form meets the marker as soon as the marker's left edge passes the form's right edge.
// From there the reward marker must leave the room while the finishing run lasts (the win
// jingle), and not while the death object's animation lasts after a death at the marker:
// it stands halfway between. The floor runs on under it.
void place_reward(const Engine& engine, const LevelGrid& grid, const std::string& reward,
                  LevelLayout& layout, std::vector<GridColumn>& columns) {
  const double v = world_speed(end_speed(engine, grid));
  const int jingle = engine.sounds().size() > SND_WINNER ? engine.sounds()[SND_WINNER].length_frames : 0;
  const double travel = v * (death_frames(engine) + jingle) / 2.0;
  const Picture reward_pic = picture_of(engine, reward);
  const double reward_left =
      box_of(engine, layout.finish).min_x + travel - box_of(engine, layout.form).max_x - reward_pic.width;
  layout.reward = place(engine, reward, Fit::Centre,
                        {reward_left, kScreenHeight / 2.0 - kGrid / 2.0,
                         reward_left + reward_pic.width, kScreenHeight / 2.0 + kGrid / 2.0});
  while ((int(columns.size()) - 1) * kGrid < box_of(engine, layout.reward).max_x)
    columns.push_back(floor_column());
}

}  // namespace

fs::path level_grid_dir() { return fs::path(asset_dir()) / "levels"; }

std::vector<std::string> designed_level_rooms(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != kGridEnding) continue;
    const std::string room = entry.path().stem().string();
    if (room != kFinalLevelRoom && !level_pair_of(room))
      throw_grid_error(entry.path().string(), 0, "is named after no level room");
  }
  if (ec) throw_grid_error(dir.string(), 0, ec.message());
  std::vector<std::string> rooms;
  for (const LevelPair& p : level_pairs())
    if (fs::exists(grid_file(dir, level_room(p.n, p.k)))) rooms.push_back(level_room(p.n, p.k));
  if (fs::exists(grid_file(dir, kFinalLevelRoom))) rooms.push_back(kFinalLevelRoom);
  return rooms;
}

std::optional<LevelLayout> level_layout(const Engine& engine, std::string_view room,
                                        const fs::path& dir) {
  const std::optional<LevelPair> pair = level_pair_of(room);
  const bool final_level = room == kFinalLevelRoom;
  const fs::path file = grid_file(dir, room);
  if ((!pair && !final_level) || !fs::exists(file)) return std::nullopt;
  LevelLayout layout =
      final_level ? compose_level(engine, read_level_grid(file), "", kFinalGoal)
                  : compose_level(engine, read_level_grid(file), kind_name(PageRole::Reward, pair->n, pair->k));
  layout.room = room;
  return layout;
}

LevelLayout compose_level(const Engine& engine, const LevelGrid& grid, const std::string& reward,
                          const std::string& finish) {
  check_kind(engine, grid, grid.form);
  for (const GridTrigger& t : grid.triggers) check_kind(engine, grid, t.kind);

  std::vector<GridColumn> columns = grid.columns;
  // The run-out: floor to the marker and a screen of floor after it.
  const int finish_column = int(columns.size()) + kFinishLead;
  columns.insert(columns.end(), kFinishLead + kRunOut, floor_column());

  LevelLayout layout;
  layout.form = place(engine, grid.form.kind, Fit::Floor,
                      {kFormColumn - kGrid / 2.0, 0, kFormColumn + kGrid / 2.0, kFloorTop});
  layout.finish = place(engine, finish, Fit::Span, cell_rect(finish_column, 0, kGridRows));
  if (!reward.empty()) place_reward(engine, grid, reward, layout, columns);

  place_cells(engine, columns, layout.elements);
  const auto is_checkpoint = [](const PlacedObject& o) { return o.kind == "O_CHECK_POINT"; };
  std::copy_if(layout.elements.begin(), layout.elements.end(), std::back_inserter(layout.checkpoints),
               is_checkpoint);
  std::erase_if(layout.elements, is_checkpoint);
  // A trigger meets the form at any height: an invisible column stands over the whole height, a
  // trigger with a picture of its own is stacked down the column, one to a cell.
  for (const GridTrigger& t : grid.triggers) {
    const std::string& kind = t.kind.kind;
    if (picture_of(engine, kind).height >= kScreenHeight) {
      layout.elements.push_back(place(engine, kind, Fit::Span, cell_rect(t.column, 0, kGridRows)));
      continue;
    }
    for (int r = 0; r < kGridRows; ++r)
      layout.elements.push_back(place(engine, kind, Fit::Cell, cell_rect(t.column, r)));
  }
  layout.width = int(columns.size()) * kGrid;
  return layout;
}

}  // namespace ritmo
