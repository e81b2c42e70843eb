// find_run: finds an input recording that finishes a level, and writes it in the runner's input
// format (`FRAME down`, `FRAME up`).
//
//   find_run ROOM [--out FILE] [--seed N] [--min-gap N] [--budget N] [--frames N] [--horizon N]
//   find_run ROOM --check FILE      replays a recording and tells where it ends
//   find_run --room-file FILE ...   the same for a room read from a file (a test's course); the
//                                   recording goes next to it, FILE's name ending in _input.txt
//
// The search runs the headless game in-process and decides, frame by frame, whether the button is
// held: depth first, trying "released" first (the flying robot: "held" first), and backing up when
// the form dies, falls out of the room or sticks inside a block. The engine's whole-state
// snapshots are kept every few frames along the current path; going back restores the nearest one
// and replays the path up to the frame wanted. A state already met at the same frame is not
// searched again. A search that has to go back further than the horizon behind the deepest frame
// it reached gives up there: the layout has a place that cannot be passed, and the tool says which
// column of the level. Sounds are no part of a snapshot, so the run that is found is replayed from
// a fresh start, as the headless program plays it, before it is written.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "forms/form_table.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace {

using namespace ritmo;
namespace fs = std::filesystem;

constexpr const char* kMenuRoom = "R_MENU_PRINCIPAL";
constexpr int kCheckpointEvery = 30;  // frames between snapshots on the current path
constexpr double kLostMargin = 120;   // a form this far outside the room never comes back
constexpr double kGridColumn = 60;    // the levels' design grid

struct Options {
  std::string room;
  std::string room_file;  // a room read from this file instead of the game's room ROOM
  std::string out;    // default: assets/replays/ROOM.txt
  std::string check;  // replay this recording instead of searching
  std::uint64_t seed = 0;
  int min_gap = 3;    // a press or release lasts at least this many frames
  std::int64_t budget = 30'000'000;  // frames simulated before the search gives up
  std::int64_t frames = 6000;        // longest run looked for
  std::int64_t horizon = 90;         // how far behind the deepest frame the search may go back
};

const char* kUsage =
    "usage: find_run ROOM [--out FILE] [--seed N] [--min-gap N] [--budget N] [--frames N]\n"
    "                     [--horizon N]\n"
    "       find_run ROOM --check FILE\n"
    "       find_run --room-file FILE [the options above]\n";

std::optional<Options> parse_args(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v;
    try {
      if (a == "--out" && (v = value())) o.out = *v;
      else if (a == "--check" && (v = value())) o.check = *v;
      else if (a == "--room-file" && (v = value())) o.room_file = *v;
      else if (a == "--seed" && (v = value())) o.seed = std::stoull(*v);
      else if (a == "--min-gap" && (v = value())) o.min_gap = std::stoi(*v);
      else if (a == "--budget" && (v = value())) o.budget = std::stoll(*v);
      else if (a == "--frames" && (v = value())) o.frames = std::stoll(*v);
      else if (a == "--horizon" && (v = value())) o.horizon = std::stoll(*v);
      else if (!a.empty() && a[0] != '-' && o.room.empty()) o.room = a;
      else return std::nullopt;
    } catch (const std::exception&) {  // a number that does not read as one
      return std::nullopt;
    }
  }
  if (!o.room_file.empty()) {
    if (!o.room.empty()) return std::nullopt;
    o.room = fs::path(o.room_file).stem().string();  // names the room in messages only
    if (o.out.empty())
      o.out = (fs::path(o.room_file).parent_path() / (o.room + "_input.txt")).string();
  }
  if (o.room.empty() || o.min_gap < 1) return std::nullopt;
  if (o.out.empty()) o.out = (fs::path(asset_dir()) / "replays" / (o.room + ".txt")).string();
  return o;
}


// What the form meets at the level's end: the level-end marker, or the final level's goal.
Instance* finish_marker(Engine& engine) {
  if (Instance* marker = engine.first(O_FINAL_LEVEL)) return marker;
  return engine.first(O_SANS);
}

// Where a finished level leads: the final level to the ending, every other to the main menu.
std::string room_after(const std::string& level) {
  return level == kFinalLevelRoom ? kEndingRoom : kMenuRoom;
}

Instance* find_form(Engine& engine) {
  for (Instance* i : engine.instances())
    if (is_form(i->kind)) return i;
  return nullptr;
}

enum class Outcome { Alive, Won, Lost };

// One headless game in the level room, driven a frame at a time.
class Level {
 public:
  Level(const Options& o, const std::string& input_file, fs::path save_dir) {
    RunOptions run;
    run.headless = true;
    if (o.room_file.empty()) run.room = o.room;
    else run.room_file = o.room_file;
    run.seed = o.seed;
    run.input = input_file;
    run.save_dir = save_dir.string();
    if (std::string error = start_session(session_, run, whole_game()); !error.empty())
      throw std::runtime_error(error);
    room_ = session_.engine.room_name();
    if (Instance* finish = finish_marker(session_.engine)) finish_x0_ = finish->x;
  }

  Engine& engine() { return session_.engine; }
  Session& session() { return session_; }

  // Runs one frame with the button held or not, and says how the form stands after it.
  Outcome step(bool held) {
    Engine& e = engine();
    if (held != button_) held ? e.input_down() : e.input_up();
    button_ = held;
    e.step_frame();
    return outcome();
  }

  Outcome outcome() {
    Engine& e = engine();
    if (e.count(O_PLAYER_FINAL) > 0 || e.room_name() != room_) return Outcome::Won;
    if (e.count(O_MUERTE) > 0) return Outcome::Lost;
    Instance* form = find_form(e);
    if (!form) return Outcome::Lost;
    if (form->y < -kLostMargin || form->y > e.room_height() + kLostMargin) return Outcome::Lost;
    // Sunk into a block: the reactions let it through, which no player would call a route.
    if (!e.place_free(*form, form->x, form->y)) return Outcome::Lost;
    // Past the level-end marker in a form that it does not react to: the level has no end now.
    if (const Instance* finish = finish_marker(e);
        finish && e.box(*finish).max_x < e.box(*form).min_x)
      return Outcome::Lost;
    return Outcome::Alive;
  }

  void restore(const nlohmann::json& snap, bool held) {
    engine().restore(snap);
    engine().input_reset(held);
    button_ = held;
  }

  nlohmann::json snapshot() const { return session_.engine.snapshot(); }

  // Where the form column stands in the level, in grid columns from the room's left edge.
  double level_column() {
    Instance* finish = finish_marker(engine());
    Instance* form = find_form(engine());
    const double scrolled = finish ? finish_x0_ - finish->x : 0;
    return ((form ? form->x : 0) + scrolled) / kGridColumn;
  }

 private:
  Session session_;
  std::string room_;
  double finish_x0_ = 0;
  bool button_ = false;
};

// A state's fingerprint for "met before": everything that decides what can still happen.
std::uint64_t state_hash(Engine& engine, std::int64_t frame, bool held) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](double v) {
    std::uint64_t bits;
    const double r = std::round(v * 1024) / 1024;
    std::memcpy(&bits, &r, sizeof bits);
    h = (h ^ bits) * 1099511628211ULL;
    h ^= h >> 29;
  };
  mix(double(frame));
  mix(held ? 1 : 0);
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

std::string recording_text(const std::string& room, std::uint64_t seed,
                           const std::vector<char>& held) {
  std::ostringstream out;
  out << "# " << room << ": a finishing run found by find_run (seed " << seed << ")\n";
  bool down = false;
  for (std::size_t t = 0; t < held.size(); ++t) {
    if (bool(held[t]) == down) continue;
    down = held[t];
    out << t << (down ? " down\n" : " up\n");
  }
  if (down) out << held.size() << " up\n";
  return out.str();
}

struct TempDir {
  fs::path path;
  TempDir() {
    std::string templ = (fs::temp_directory_path() / "find_run-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
    path = templ;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Replays a recording from a fresh start the way the headless runner does. True when the form
// reaches the level-end marker and the game then returns to the main menu; in the final level,
// when the form reaches the goal, which leads to the ending's room.
bool replay_finishes(const Options& o, const std::string& file, std::int64_t limit,
                     std::string& what) {
  TempDir saves;
  Level level(o, file, saves.path);
  Session& s = level.session();
  const std::string after = room_after(o.room);
  bool finished = false;
  std::int64_t frame = 0;
  for (; frame < limit && !s.engine.game_ended(); ++frame) {
    if (s.script) s.script->feed(s.engine, frame);
    s.engine.step_frame();
    if (s.engine.count(O_PLAYER_FINAL) > 0 || s.engine.room_name() == after) finished = true;
    if (s.engine.room_name() == after) break;
    if (!finished && level.outcome() == Outcome::Lost) {
      what = "lost at frame " + std::to_string(frame) + ", level column " +
             std::to_string(level.level_column());
      return false;
    }
  }
  if (!finished) {
    what = "never reached the level-end marker in " + std::to_string(frame) + " frames";
    return false;
  }
  if (s.engine.room_name() != after) {
    what = "reached the marker but never went on to " + after;
    return false;
  }
  what = "finished; in " + after + " after " + std::to_string(frame + 1) + " frames";
  return true;
}

class Search {
 public:
  explicit Search(const Options& o) : o_(o), level_(o, "", saves_.path) {}

  // The held state of every frame up to the win, or nothing.
  std::optional<std::vector<char>> run() {
    auto path = search();
    if (path) centre_presses(*path);
    return path;
  }

 private:
  std::optional<std::vector<char>> search() {
    std::int64_t t = 0;
    std::vector<char> tried(1, 0);
    keep_checkpoint(0);
    std::int64_t simulated = 0, deepest = 0;
    double deepest_column = 0;
    auto last_report = std::chrono::steady_clock::now();
    while (true) {
      if (simulated > o_.budget || t >= o_.frames || t < deepest - o_.horizon) break;
      const auto choices = options_at(t);
      if (tried[t] >= int(choices.size())) {
        if (t == 0) break;
        tried[t] = 0;
        --t;
        back_to(t, simulated);
        continue;
      }
      const bool choice = choices[tried[t]++];
      if (path_.size() <= std::size_t(t)) path_.resize(t + 1);
      path_[t] = choice;
      const Outcome out = level_.step(choice);
      ++simulated;
      if (out == Outcome::Won) {
        path_.resize(t + 1);
        std::cerr << "found: marker reached at frame " << t << " after " << simulated
                  << " simulated frames\n";
        return path_;
      }
      if (out == Outcome::Alive && seen_.insert(state_hash(level_.engine(), t + 1, choice)).second) {
        ++t;
        if (t > deepest) deepest = t, deepest_column = level_.level_column();
        if (t % kCheckpointEvery == 0) keep_checkpoint(t);
        if (tried.size() <= std::size_t(t)) tried.resize(t + 1);
        tried[t] = 0;
        continue;
      }
      back_to(t, simulated);
      if (std::chrono::steady_clock::now() - last_report > std::chrono::seconds(5)) {
        last_report = std::chrono::steady_clock::now();
        std::cerr << "  searching: frame " << t << ", deepest " << deepest << " (column "
                  << int(deepest_column) << "), " << simulated << " frames simulated\n";
      }
    }
    std::cerr << "no finishing run found: deepest frame " << deepest << ", level column "
              << deepest_column << ", " << simulated << " frames simulated\n";
    return std::nullopt;
  }

  // Whether the path, from the start, brings the form to the level-end marker.
  bool finishes(const std::vector<char>& path) {
    Checkpoint& start = checkpoints_.begin()->second;
    if (!start.unpacked) start.unpacked = nlohmann::json::from_cbor(start.packed);
    level_.restore(*start.unpacked, false);
    for (std::size_t t = 0; t < path.size() + kCentreRunOut; ++t) {
      const Outcome out = level_.step(t < path.size() && path[t]);
      if (out != Outcome::Alive) return out == Outcome::Won;
    }
    return false;
  }

  // The search presses as late as it can. Each press is moved to the middle of the frames at
  // which it still finishes the level, so that no press hangs on a single frame's timing.
  void centre_presses(std::vector<char>& path) {
    checkpoints_.erase(std::next(checkpoints_.begin()), checkpoints_.end());
    int moved = 0;
    for (std::size_t start = 0; start < path.size(); ++start) {
      if (!path[start] || (start > 0 && path[start - 1])) continue;
      std::size_t end = start;
      while (end < path.size() && path[end]) ++end;
      // The release before the press keeps its minimum length.
      std::size_t free_before = 0;
      while (free_before < start && !path[start - 1 - free_before]) ++free_before;
      const std::size_t room = start == free_before ? free_before : free_before - o_.min_gap;
      auto shifted = [&](std::size_t k) {
        std::vector<char> p = path;
        for (std::size_t f = start - k; f < end - k; ++f) p[f] = 1;
        for (std::size_t f = end - k; f < end; ++f) p[f] = 0;
        return p;
      };
      std::size_t earliest = 0;
      while (earliest < std::min<std::size_t>(room, kCentreReach) && finishes(shifted(earliest + 1)))
        ++earliest;
      if (earliest / 2 > 0) {
        path = shifted(earliest / 2);
        ++moved;
      }
      start = end;
    }
    std::cerr << "centred " << moved << " presses\n";
  }

  static constexpr std::size_t kCentreReach = 8;     // frames earlier that a press is tried
  static constexpr std::size_t kCentreRunOut = 60;  // frames after the path to reach the marker

  // The choices at frame t, the preferred one first; a change waits for the minimum gap.
  std::vector<bool> options_at(std::int64_t t) {
    const bool prev = t > 0 && path_[t - 1];
    std::int64_t run = 0;  // frames since the last change
    while (run < t && bool(path_[t - 1 - run]) == prev) ++run;
    const bool may_change = t == run || run >= o_.min_gap;  // the opening wait has no minimum
    if (!may_change) return {prev};
    Instance* form = find_form(level_.engine());
    const bool prefer_held = form && form->kind == O_ROBOT_VUELA;
    return {prefer_held, !prefer_held};
  }

  // Puts the game back at the start of frame t of the current path.
  void back_to(std::int64_t t, std::int64_t& simulated) {
    checkpoints_.erase(checkpoints_.upper_bound(t), checkpoints_.end());
    auto it = std::prev(checkpoints_.upper_bound(t));
    const std::int64_t c = it->first;
    Checkpoint& cp = it->second;
    if (!cp.unpacked) cp.unpacked = nlohmann::json::from_cbor(cp.packed);
    level_.restore(*cp.unpacked, c > 0 && path_[c - 1]);
    for (std::int64_t f = c; f < t; ++f, ++simulated) level_.step(path_[f]);
  }

  // A checkpoint is kept packed; the newest few also unpacked, since most returns go to them.
  struct Checkpoint {
    std::vector<std::uint8_t> packed;
    std::optional<nlohmann::json> unpacked;
  };
  static constexpr std::size_t kUnpackedKept = 4;

  void keep_checkpoint(std::int64_t t) {
    nlohmann::json snap = level_.snapshot();
    checkpoints_[t] = {nlohmann::json::to_cbor(snap), std::move(snap)};
    std::size_t unpacked = 0;
    for (auto it = checkpoints_.rbegin(); it != checkpoints_.rend(); ++it)
      if (it->second.unpacked && ++unpacked > kUnpackedKept) it->second.unpacked.reset();
  }

  Options o_;
  TempDir saves_;
  Level level_;
  std::vector<char> path_;  // the button during each frame of the current path
  std::map<std::int64_t, Checkpoint> checkpoints_;
  std::unordered_set<std::uint64_t> seen_;
};

int check_recording(const Options& o) {
  std::string what;
  const bool ok = replay_finishes(o, o.check, o.frames, what);
  std::cout << o.room << ": " << what << "\n";
  return ok ? 0 : 1;
}

int find(const Options& o) {
  Search search(o);
  auto path = search.run();
  if (!path) return 1;
  const std::string text = recording_text(o.room, o.seed, *path);
  TempDir tmp;
  const fs::path candidate = tmp.path / "run.txt";
  std::ofstream(candidate) << text;
  std::string what;
  if (!replay_finishes(o, candidate.string(), std::int64_t(path->size()) + 1000, what)) {
    std::cerr << "the run found does not replay from a fresh start: " << what << "\n";
    return 1;
  }
  std::ofstream out(o.out, std::ios::trunc);
  out << text;
  if (!out) {
    std::cerr << "cannot write " << o.out << "\n";
    return 1;
  }
  std::cout << o.room << ": " << what << "; written to " << o.out << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto o = parse_args(argc, argv);
  if (!o) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return o->check.empty() ? find(*o) : check_recording(*o);
  } catch (const std::exception& e) {
    std::cerr << "find_run: " << e.what() << "\n";
    return 1;
  }
}
