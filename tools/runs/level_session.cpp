/*
 * Runs one headless game and judges it after each frame: step() passes the button on and advances
 * the engine, then outcome() reads the live instances to tell a win from a loss. restore() takes
 * the game back to a snapshot, and state_hash() lets a caller recognise a state it has met.
 * Recordings go both ways: read_recording() unfolds events into one entry per frame,
 * recording_text() folds such entries back into events.
 */
#include "runs/level_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "assets/room_names.h"
#include "forms/form_table.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/input_script.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace fs = std::filesystem;

namespace {

constexpr double kLostMargin = 120;  // a form this far outside the room never comes back

}  // namespace

Instance* find_form(Engine& engine) {
  for (Instance* i : engine.instances())
    if (is_form(i->kind)) return i;
  return nullptr;
}

Instance* finish_marker(Engine& engine) {
  if (Instance* marker = engine.first(O_FINAL_LEVEL)) return marker;
  return engine.first(O_SANS);
}

std::string room_after(const std::string& level) {
  return level == kFinalLevelRoom ? kEndingRoom : kMainMenuRoom;
}

TempDir::TempDir() {
  std::string templ = (fs::temp_directory_path() / "ritmo-run-XXXXXX").string();
  // mkdtemp fills in the X's inside templ itself, so templ holds the real folder name afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
  path = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal through ec instead of throwing out of the
  // destructor.
  fs::remove_all(path, ec);
}

Level::Level(const std::string& room, std::uint64_t seed, const std::string& input_file,
             const fs::path& save_dir, const std::string& room_file) {
  RunOptions run;
  run.headless = true;
  if (room_file.empty()) run.room = room;
  else run.room_file = room_file;
  run.seed = seed;
  run.input = input_file;
  run.save_dir = save_dir.string();
  if (std::string error = start_session(session_, run, whole_game()); !error.empty())
    throw std::runtime_error(error);
  // Asked of the engine rather than taken from `room`, since a room file may have been loaded;
  // outcome() reads a change from this name as a win.
  room_ = session_.engine.room_name();
  if (Instance* finish = finish_marker(session_.engine)) finish_x0_ = finish->x;
}

Outcome Level::step(bool held) {
  Engine& e = engine();
  // The engine hears only changes, so a button held for ten frames is one press. button_ must
  // therefore agree with the engine's input, which is why restore() sets both.
  if (held != button_) held ? e.input_down() : e.input_up();
  button_ = held;
  e.step_frame();
  return outcome();
}

Outcome Level::outcome() {
  Engine& e = engine();
  missed_end_.clear();
  // Tested before the form is looked for: after a room change the checks below would judge the new
  // room, and having no form counts as lost.
  if (e.count(O_PLAYER_FINAL) > 0 || e.room_name() != room_) return Outcome::Won;
  if (e.count(O_MUERTE) > 0) return Outcome::Lost;
  Instance* form = find_form(e);
  if (!form) return Outcome::Lost;
  if (form->y < -kLostMargin || form->y > e.room_height() + kLostMargin) return Outcome::Lost;
  // Sunk into a block: the reactions let it through, which no player would call a route.
  if (!e.place_free(*form, form->x, form->y)) return Outcome::Lost;
  // At the level-end marker in a form that it does not take, or past it: the level has no end
  // now, however long the form lives on.
  if (const Instance* finish = finish_marker(e)) {
    // Passed means the whole marker lies left of the form: a marker ending at x 600 is passed by a
    // form whose box begins at 601, not at 600.
    const bool passed = e.box(*finish).max_x < e.box(*form).min_x;
    // The engine's own test: the one by which the marker would take a form that it reacts to.
    const bool touching = finish->kind == O_FINAL_LEVEL && !form_row(form->kind).wins_at_marker &&
                          e.overlaps(*finish, *form);
    const std::string& name = e.kind_of(*form).name;
    if (touching) missed_end_ = "met the level-end marker as " + name + ", which it does not take";
    else if (passed) missed_end_ = "went past the level-end marker as " + name;
    if (passed || touching) return Outcome::Lost;
  }
  return Outcome::Alive;
}

void Level::point(Pointer p) { engine().input_move_room(p.x, p.y); }

void Level::restore(const nlohmann::json& snap, bool held) {
  engine().restore(snap);
  engine().input_reset(held);
  button_ = held;
}

double Level::level_column() {
  Instance* finish = finish_marker(engine());
  Instance* form = find_form(engine());
  // The distance the marker has moved left since the start counts as travel. A marker gone from
  // 6000 to 4800 with the form at 300 gives (300 + 1200) / 60 = column 25.
  const double scrolled = finish ? finish_x0_ - finish->x : 0;
  return ((form ? form->x : 0) + scrolled) / kGridColumn;
}

std::uint64_t state_hash(Engine& engine, std::int64_t frame, bool held, Pointer pointer) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](double v) {
    std::uint64_t bits;
    // Values are rounded to 1/1024, so tiny differences do not split states: 0.1 and 0.0999 both
    // become 102/1024.
    const double r = std::round(v * 1024) / 1024;
    std::memcpy(&bits, &r, sizeof bits);
    h = (h ^ bits) * 1099511628211ULL;
    // Multiplying carries changes only upward, and small whole doubles differ only in their high
    // bits; the shift brings those back down.
    h ^= h >> 29;
  };
  mix(double(frame));
  mix(held ? 1 : 0);
  mix(pointer.x), mix(pointer.y);
  static const std::unordered_set<int> kScenery = {
      O_Estela_Wave, O_EFECTO_PORTAL, O_PARTICULA_00, O_BRILLO, O_FONDO, O_FONDO_SOLIDO};
  for (Instance* i : engine.instances()) {
    if (kScenery.count(i->kind)) continue;
    mix(i->kind);
    mix(i->x), mix(i->y), mix(i->hspeed), mix(i->vspeed), mix(i->gravity), mix(i->gravity_direction);
    mix(i->image_xscale), mix(i->image_yscale);
    for (double v : i->var) mix(v);
  }
  const GameState& g = game_state(engine);
  for (int v : {g.velocidad[0], g.grav[0], g.scala[0], g.angle}) mix(v);
  return h;
}

RecordedRun read_recording(const std::string& recording_file) {
  std::string error;
  auto script = InputScript::load(recording_file, error);
  if (!script) throw std::runtime_error(recording_file + ": " + error);
  RecordedRun run;
  bool down = false, moves = false;
  Pointer at;
  for (const ScriptEvent& e : script->events()) {
    const auto frame = std::size_t(e.frame);
    if (e.type == ScriptEvent::Type::Move) {
      // Fills the frames before the event with the old place; the new one holds from the event's
      // own frame. This needs events in frame order, as a smaller frame would cut the list.
      run.pointer.resize(frame, at);
      at = {e.x, e.y};
      moves = true;
    } else if (e.type == ScriptEvent::Type::Down || e.type == ScriptEvent::Type::Up) {
      // "10 down" then "14 up" gives ten released frames, then four held ones.
      run.held.resize(frame, down);
      down = e.type == ScriptEvent::Type::Down;
    }
  }
  // A move at the last frame still holds for that frame.
  const std::size_t end = std::max(run.held.size(), run.pointer.size() + (moves ? 1 : 0));
  run.held.resize(end, down);
  if (moves) run.pointer.resize(end, at);
  return run;
}

void point_at(Level& level, const std::vector<Pointer>& pointer, std::size_t t) {
  if (!pointer.empty()) level.point(pointer[std::min(t, pointer.size() - 1)]);
}

std::string recording_text(const std::string& room, std::uint64_t seed,
                           const std::vector<char>& held, const std::vector<Pointer>& pointer) {
  std::ostringstream out;
  out << "# " << room << ": a finishing run found by find_run (seed " << seed << ")\n";
  bool down = false;
  Pointer at;
  for (std::size_t t = 0; t < held.size(); ++t) {
    if (t < pointer.size() && !(pointer[t] == at)) {
      at = pointer[t];
      out << t << " move " << at.x << " " << at.y << "\n";
    }
    if (bool(held[t]) == down) continue;
    down = held[t];
    out << t << (down ? " down\n" : " up\n");
  }
  // Closes a press that lasts to the end. {0,1,1} is written as "1 down", "3 up" and reads back as
  // the same three frames.
  if (down) out << held.size() << " up\n";
  return out.str();
}

}  // namespace ritmo
