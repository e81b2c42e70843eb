// find_run: finds an input recording that finishes a level, and writes it in the runner's input
// format (`FRAME down`, `FRAME up`, and `FRAME move X Y` for the forms that read the pointer).
//
//   find_run ROOM [--out FILE] [--seed N] [--min-gap N] [--budget N] [--frames N] [--horizon N]
//   find_run ROOM --on-beat ...     presses start only within a frame of a beat or half-beat of
//                                   the level's song, and are then moved onto the beat
//   find_run ROOM --check FILE      replays a recording and tells where it ends
//   find_run ROOM --centre FILE     moves each press of a finishing recording onto the on-beat
//                                   frame nearest the middle of its timing window (to --out)
//   find_run --room-file FILE ...   the same for a room read from a file (a test's course); the
//                                   recording goes next to it, FILE's name ending in _input.txt
//
// The search runs the headless game in-process and decides, frame by frame, whether the button is
// held: depth first, trying "released" first (the flying robot: "held" first), and backing up when
// the form dies, falls out of the room or sticks inside a block. The forms that read the pointer
// have more choices: the star a few heights to steer to, the shooter its next target to fire at,
// the tap form its live notes to tap (pointer_choices). The engine's whole-state
// snapshots are kept every few frames along the current path; going back restores the nearest one
// and replays the path up to the frame wanted. A state already met at the same frame is not
// searched again. A search that has to go back further than the horizon behind the deepest frame
// it reached gives up there: the layout has a place that cannot be passed, and the tool says which
// column of the level. A form that meets the level-end marker in a form the marker does not take
// (or goes past it) ends its branch, and the search says so: such a level has no end to find.
// Sounds are no part of a snapshot, so the run that is found is replayed from a fresh start, as
// the headless program plays it, before it is written.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "game.h"
#include "platform/engine.h"
#include "reliability/tool_flags.h"
#include "runs/beat_mover.h"
#include "runs/level_figures.h"
#include "runs/level_session.h"
#include "runs/pointer_choices.h"
#include "runs/press_timing.h"
#include "runs/song_beats.h"
#include "state/object_numbers.h"

namespace {

using namespace ritmo;
namespace fs = std::filesystem;

constexpr int kCheckpointEvery = 30;  // frames between snapshots on the current path

struct Options {
  std::string room;
  std::string room_file;  // a room read from this file instead of the game's room ROOM
  std::string out;    // default: assets/replays/ROOM.txt
  std::string check;  // replay this recording instead of searching
  std::string centre;  // move this recording's presses onto the beat instead of searching
  bool on_beat = false;  // presses start only near a beat or half-beat of the song
  std::uint64_t seed = 0;
  int min_gap = 3;    // a press or release lasts at least this many frames
  std::int64_t budget = 30'000'000;  // frames simulated before the search gives up
  std::int64_t frames = 6000;        // longest run looked for
  std::int64_t horizon = 90;         // how far behind the deepest frame the search may go back
};

const char* kUsage =
    "usage: find_run ROOM [--out FILE] [--seed N] [--min-gap N] [--budget N] [--frames N]\n"
    "                     [--horizon N] [--on-beat]\n"
    "       find_run ROOM --check FILE\n"
    "       find_run ROOM --centre FILE [--out FILE] [--min-gap N]\n"
    "       find_run --room-file FILE [the options above]\n";

// Nullopt, after saying why, when the command line is no good.
std::optional<Options> parse_args(int argc, char** argv) {
  Options o;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (auto bad = read_tool_flags(args,
                                 {text_flag("--out", o.out), text_flag("--check", o.check),
                                  text_flag("--room-file", o.room_file),
                                  text_flag("--centre", o.centre),
                                  switch_flag("--on-beat", o.on_beat),
                                  seed_flag("--seed", o.seed),
                                  count_flag("--min-gap", o.min_gap, 1),
                                  count_flag("--budget", o.budget, 1),
                                  count_flag("--frames", o.frames, 1),
                                  count_flag("--horizon", o.horizon, 1)},
                                 &o.room)) {
    std::cerr << "find_run: " << *bad << "\n";
    return std::nullopt;
  }
  if (!o.check.empty() && !o.centre.empty()) {
    std::cerr << "find_run: --check and --centre do not go together\n";
    return std::nullopt;
  }
  if (!o.room_file.empty()) {
    if (!o.room.empty()) return std::nullopt;
    o.room = fs::path(o.room_file).stem().string();  // names the room in messages only
    if (o.out.empty())
      o.out = (fs::path(o.room_file).parent_path() / (o.room + "_input.txt")).string();
  }
  if (o.room.empty()) return std::nullopt;
  if (o.out.empty()) o.out = (fs::path(asset_dir()) / "replays" / (o.room + ".txt")).string();
  return o;
}

// Replays a recording from a fresh start the way the headless runner does. True when the form
// reaches the level-end marker and the game then returns to the main menu; in the final level,
// when the form reaches the goal, which leads to the ending's room.
bool replay_finishes(const Options& o, const std::string& file, std::int64_t limit,
                     std::string& what) {
  TempDir saves;
  Level level(o.room, o.seed, file, saves.path, o.room_file);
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
      if (!level.missed_end().empty())
        what += ": the form " + level.missed_end();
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

// Moves the presses of the finishing path that `timing` holds onto the beat and says how it went.
// The run's pointer comes back fitted to the moved path.
std::vector<Pointer> move_onto_beat(PressTiming& timing, const SongBeats& beats) {
  const BeatMoves moves = move_presses_onto_beat(timing, beats, kWindowReach);
  std::cerr << "moved " << moves.moved << " of " << timing.presses().size()
            << " presses onto the beat, " << moves.off_beat << " left off it\n";
  std::vector<Pointer> pointer = timing.pointer();
  if (!pointer.empty()) pointer.resize(timing.path().size(), pointer.back());
  return pointer;
}

class Search {
 public:
  explicit Search(const Options& o) : o_(o), level_(o.room, o.seed, "", saves_.path, o.room_file) {
    if (o.on_beat) beats_ = song_beats(level_.engine(), room_song(level_.engine(), o.room));
  }

  // The held state of every frame up to the win, or nothing.
  std::optional<std::vector<char>> run() {
    auto path = search();
    if (path && o_.on_beat) onto_beat(*path);
    else if (path) centre_presses(*path);
    return path;
  }

  // Where the pointer stands in each frame of the run found.
  const std::vector<Pointer>& pointer() const { return pointer_; }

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
      const Choice choice = choices[tried[t]++];
      if (path_.size() <= std::size_t(t)) path_.resize(t + 1), pointer_.resize(t + 1);
      path_[t] = choice.held;
      pointer_[t] = choice.pointer;
      level_.point(choice.pointer);
      const Outcome out = level_.step(choice.held);
      ++simulated;
      if (!level_.missed_end().empty()) tell_missed_end(t);
      if (out == Outcome::Won) {
        path_.resize(t + 1), pointer_.resize(t + 1);
        std::cerr << "found: marker reached at frame " << t << " after " << simulated
                  << " simulated frames\n";
        return path_;
      }
      // The frames since the last change belong to the state: they decide whether the next
      // frame may change the input.
      const std::uint64_t key = state_hash(level_.engine(), t + 1, choice.held, choice.pointer) ^
                                std::uint64_t(steady_for(t + 1)) << 56;
      if (out == Outcome::Alive && seen_.insert(key).second) {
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
    if (missed_ends_ > 0)
      std::cerr << missed_ends_ << " branches met the level-end marker in a form that it does not "
                   "take, or went past it: the level cannot be finished that way\n";
    return std::nullopt;
  }

  // Said once for each way and form of missing the marker; the branch then ends as a loss.
  void tell_missed_end(std::int64_t t) {
    ++missed_ends_;
    if (!told_missed_.insert(level_.missed_end()).second) return;
    std::cerr << "  frame " << t << ", level column " << level_.level_column() << ": the form "
              << level_.missed_end() << "; that branch ends there\n";
  }

  // The run found presses as late as each near-beat frame allows: each press goes to the
  // on-beat frame nearest the middle of its window.
  void onto_beat(std::vector<char>& path) {
    PressTiming timing(level_, start_snapshot(), o_.min_gap);
    if (!timing.set_path(path, pointer_)) return;
    pointer_ = move_onto_beat(timing, beats_);
    path = timing.path();
  }

  const nlohmann::json& start_snapshot() {
    Checkpoint& start = checkpoints_.begin()->second;
    if (!start.unpacked) start.unpacked = nlohmann::json::from_cbor(start.packed);
    return *start.unpacked;
  }

  // The search presses as late as it can. Each press is moved to the middle of the frames at
  // which it still finishes the level, so that no press hangs on a single frame's timing.
  void centre_presses(std::vector<char>& path) {
    // A press that moves the pointer would have to take its moves along: left where found.
    if (std::any_of(pointer_.begin(), pointer_.end(), [](Pointer p) { return !(p == Pointer{}); }))
      return;
    PressTiming timing(level_, start_snapshot(), o_.min_gap);
    if (!timing.set_path(path)) return;
    int moved = 0;
    for (std::size_t press : timing.presses()) {
      const int earlier = timing.reach(press, -1, kCentreReach);
      if (earlier / 2 == 0) continue;
      const std::vector<char> before = timing.path();
      if (timing.set_path(timing.shifted(press, -(earlier / 2)))) ++moved;
      else timing.set_path(before);
    }
    path = timing.path();
    std::cerr << "centred " << moved << " presses\n";
  }

  static constexpr int kCentreReach = 8;  // frames earlier that a press is tried

  struct Choice {
    bool held = false;
    Pointer pointer;
    bool operator==(const Choice&) const = default;
  };

  // The choices at frame t, the preferred one first; a change (of the button or the pointer)
  // waits for the minimum gap.
  std::vector<Choice> options_at(std::int64_t t) {
    const Choice prev = t > 0 ? Choice{bool(path_[t - 1]), pointer_[t - 1]} : Choice{};
    if (steady_for(t) < o_.min_gap) return {prev};
    Instance* form = find_form(level_.engine());
    if (form && takes_pointer(form->kind)) {
      // The star waits as late as it can, as the button alone does; the shooter fires at a
      // target and the tap form taps a note as soon as there is one.
      std::vector<Choice> choices;
      for (Pointer p : pointer_choices(level_.engine(), *form)) choices.push_back({true, p});
      const Choice released{false, prev.pointer};
      if (form->kind == O_ESTRELLA) choices.insert(choices.begin(), released);
      else choices.push_back(released);
      return on_beat_only(std::move(choices), prev, t);
    }
    const bool prefer_held = form && form->kind == O_ROBOT_VUELA;
    return on_beat_only({{prefer_held, prev.pointer}, {!prefer_held, prev.pointer}}, prev, t);
  }

  // On the beat, a press starts only near a beat or half-beat.
  std::vector<Choice> on_beat_only(std::vector<Choice> choices, const Choice& prev,
                                   std::int64_t t) const {
    if (!o_.on_beat || prev.held || beats_.near(t)) return choices;
    std::erase_if(choices, [](const Choice& c) { return c.held; });
    return choices;
  }

  // The frames before t since the input last changed, up to the minimum gap; the opening wait,
  // which has no minimum, counts as the whole gap.
  std::int64_t steady_for(std::int64_t t) const {
    if (t == 0) return o_.min_gap;
    std::int64_t run = 0;
    auto at = [&](std::int64_t f) { return Choice{bool(path_[f]), pointer_[f]}; };
    const Choice prev = at(t - 1);
    while (run < t && run < o_.min_gap && at(t - 1 - run) == prev) ++run;
    return run == t ? o_.min_gap : run;
  }

  // Puts the game back at the start of frame t of the current path.
  void back_to(std::int64_t t, std::int64_t& simulated) {
    checkpoints_.erase(checkpoints_.upper_bound(t), checkpoints_.end());
    auto it = std::prev(checkpoints_.upper_bound(t));
    const std::int64_t c = it->first;
    Checkpoint& cp = it->second;
    if (!cp.unpacked) cp.unpacked = nlohmann::json::from_cbor(cp.packed);
    level_.restore(*cp.unpacked, c > 0 && path_[c - 1]);
    for (std::int64_t f = c; f < t; ++f, ++simulated) {
      level_.point(pointer_[f]);
      level_.step(path_[f]);
    }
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
  std::vector<Pointer> pointer_;  // and the pointer
  std::map<std::int64_t, Checkpoint> checkpoints_;
  std::unordered_set<std::uint64_t> seen_;
  SongBeats beats_;
  std::int64_t missed_ends_ = 0;
  std::set<std::string> told_missed_;
};

int check_recording(const Options& o) {
  std::string what;
  const bool ok = replay_finishes(o, o.check, o.frames, what);
  std::cout << o.room << ": " << what << "\n";
  return ok ? 0 : 1;
}

// Replays a run from a fresh start and writes it to --out when it finishes the level.
int write_run(const Options& o, const std::vector<char>& held,
              const std::vector<Pointer>& pointer) {
  const std::string text = recording_text(o.room, o.seed, held, pointer);
  TempDir tmp;
  const fs::path candidate = tmp.path / "run.txt";
  std::ofstream(candidate) << text;
  std::string what;
  if (!replay_finishes(o, candidate.string(), std::int64_t(held.size()) + kRunOutFrames, what)) {
    std::cerr << "the run does not replay from a fresh start: " << what << "\n";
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

int find(const Options& o) {
  Search search(o);
  auto path = search.run();
  if (!path) return 1;
  return write_run(o, *path, search.pointer());
}

int centre_recording(const Options& o) {
  TempDir saves;
  Level level(o.room, o.seed, "", saves.path, o.room_file);
  const SongBeats beats = song_beats(level.engine(), room_song(level.engine(), o.room));
  const RecordedRun run = read_recording(o.centre);
  PressTiming timing(level, level.snapshot(), o.min_gap);
  if (!timing.set_path(run.held, run.pointer)) {
    std::cerr << o.centre << " does not finish " << o.room << "\n";
    return 1;
  }
  const std::vector<Pointer> pointer = move_onto_beat(timing, beats);
  return write_run(o, timing.path(), pointer);
}

}  // namespace

int main(int argc, char** argv) {
  auto o = parse_args(argc, argv);
  if (!o) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (!o->check.empty()) return check_recording(*o);
    return o->centre.empty() ? find(*o) : centre_recording(*o);
  } catch (const std::exception& e) {
    std::cerr << "find_run: " << e.what() << "\n";
    return 1;
  }
}
