/*
 * Plays a recorded run through a level, turns it into figures and holds those to the rules.
 * measure_run goes over the run twice: first it steps the recording frame by frame while
 * FairPlayWatch counts what is unfair, then it hands the same path to PressTiming to find the
 * window of each press. figure_row rounds the result into a FigureRow, which figures_line writes
 * and parse_figures reads back. level_faults judges one row alone, and order_faults compares rows
 * with each other.
 */
#include "runs/level_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "frontend/level_table.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/frame_rate.h"
#include "runs/level_session.h"
#include "runs/press_timing.h"
#include "runs/song_beats.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "state/tables.h"

namespace ritmo {

namespace fs = std::filesystem;

namespace {

constexpr double kCanvasWidth = 960, kCanvasHeight = 540;
constexpr int kMinGap = 3;         // find_run's shortest press and release
constexpr double kNearGap = 120;   // a hazard passing this near the form is one it must clear

LevelPair level_of_room(const std::string& room) {
  if (auto pair = find_level_pair(room)) return *pair;
  throw std::runtime_error(room + " is no level room");
}

// Strict comparisons: boxes that only touch at an edge do not overlap.
bool x_overlap(const OrientedBox& a, const OrientedBox& b) {
  return a.min_x < b.max_x && b.min_x < a.max_x;
}

// The box's corners as the player sees them, on the 960 x 540 canvas.
OrientedBox on_screen(const Engine& engine, const OrientedBox& box) {
  OrientedBox s;
  s.min_x = s.min_y = INFINITY;
  s.max_x = s.max_y = -INFINITY;
  // The bounds are taken anew from the mapped corners, because in a turned view another corner may
  // be the leftmost or the topmost.
  for (std::size_t i = 0; i < box.corners.size(); ++i) {
    s.corners[i] = engine.room_to_window(box.corners[i].x, box.corners[i].y);
    s.min_x = std::min(s.min_x, s.corners[i].x), s.max_x = std::max(s.max_x, s.corners[i].x);
    s.min_y = std::min(s.min_y, s.corners[i].y), s.max_y = std::max(s.max_y, s.corners[i].y);
  }
  return s;
}

bool wholly_within(const OrientedBox& b, double width, double height) {
  // A corner at -0.4 still counts as inside, one at -0.6 does not.
  constexpr double kSlack = 0.5;  // rounding of turned corners
  return b.min_x >= -kSlack && b.min_y >= -kSlack && b.max_x <= width + kSlack &&
         b.max_y <= height + kSlack;
}

// Both tests rely on the object numbers between the two ends being one unbroken range of that
// kind; a number of another kind put in between would be counted as well.
bool is_hazard(int kind) { return kind >= O_ENEMIGO_01 && kind <= O_ENEMIGO_40; }
bool is_block(int kind) { return kind >= O_PISO_01 && kind <= O_PISO_30; }

// Watches one run frame by frame for what a player could call unfair.
class FairPlayWatch {
 public:
  // A frame without a form is not judged. A frame with one can add to several counts, since view,
  // room, hazards and step are each checked on their own.
  void after_frame(Engine& engine, std::int64_t t) {
    Instance* form = find_form(engine);
    if (!form) return;
    const OrientedBox box = engine.box(*form);
    if (!wholly_within(on_screen(engine, box), kCanvasWidth, kCanvasHeight))
      fault(t, fair_.out_of_view);
    if (!wholly_within(box, engine.room_width(), engine.room_height())) fault(t, fair_.out_of_room);
    watch_hazards(engine, box, t);
    watch_step(engine, *form, box, t);
  }

  const FairPlay& fair() const { return fair_; }

 private:
  void fault(std::int64_t t, int& count) {
    ++count;
    // Only the first fault of any kind sets this, as -1 marks a run with none so far.
    if (fair_.first_fault < 0) fair_.first_fault = t;
  }

  void watch_hazards(Engine& engine, const OrientedBox& form, std::int64_t t) {
    for (Instance* h : engine.instances()) {
      // A hazard is judged once, on the frame it is first met; after that it is skipped.
      if (!is_hazard(h->kind) || reached_.count(h->id)) continue;
      const OrientedBox box = engine.box(*h);
      const OrientedBox seen = on_screen(engine, box);
      // Noted before the meeting test below, so a hazard that comes into view and is met on the
      // same frame has had 0 frames of warning and is late.
      if (!seen_.count(h->id) && seen.max_x > 0 && seen.min_x < kCanvasWidth && seen.max_y > 0 &&
          seen.min_y < kCanvasHeight)
        seen_[h->id] = t;
      // The vertical distance between the boxes: one of the two differences is positive when they
      // lie apart, and both are negative when they overlap, which counts as met too.
      const double gap = std::max(box.min_y - form.max_y, form.min_y - box.max_y);
      if (!x_overlap(box, form) || gap > kNearGap) continue;
      reached_[h->id] = t;
      const auto s = seen_.find(h->id);
      // Seen at frame 100 and met at 114 is 14 frames of warning, a fault; met at 115 is 15 and
      // passes. A hazard met without ever having been in view is late as well.
      if (s == seen_.end() || t - s->second < kWarningFrames) fault(t, fair_.late_hazards);
    }
  }

  // A step that a thin floor or ceiling could not stop: further than the solid met is thick.
  void watch_step(Engine& engine, const Instance& form, const OrientedBox& box, std::int64_t t) {
    // With another form than on the last frame, or on the first one, the difference in y is no
    // movement, so it only becomes the starting point for the next frame.
    const bool same_form = form.id == last_id_;
    const double dy = form.y - last_y_;
    last_id_ = form.id, last_y_ = form.y;
    if (!same_form || dy == 0) return;
    const double step = std::abs(dy);
    // The leading edge before the step, and where it will be after the next one at this pace.
    const double from = dy > 0 ? box.max_y - dy : box.min_y - dy;
    // The span covers the step just made and one more like it. Falling 20 with the lower edge now
    // at 100, it runs from 80 to 120, so a floor whose top is at 110 is met; if that floor is 16
    // thick, the step of 20 is a fault.
    const double to = dy > 0 ? box.max_y + step : box.min_y - step;
    for (Instance* s : engine.instances()) {
      if (!is_block(s->kind)) continue;
      const OrientedBox solid = engine.box(*s);
      if (!x_overlap(solid, box)) continue;
      const double face = dy > 0 ? solid.min_y : solid.max_y;
      const bool met = dy > 0 ? face >= from && face <= to : face <= from && face >= to;
      if (met && step > solid.max_y - solid.min_y) {
        fault(t, fair_.thin_steps);
        // One fault a frame is enough, however many solids are met.
        return;
      }
    }
  }

  FairPlay fair_;
  std::map<InstanceId, std::int64_t> seen_, reached_;
  InstanceId last_id_ = kNoInstance;
  double last_y_ = 0;
};

}  // namespace

double LevelFigures::seconds() const { return double(frames) / kFramesPerSecond; }

double LevelFigures::presses_per_second() const {
  return frames > 0 ? presses / seconds() : 0;
}

// Windows of 4, 5, 9 give 5, and 4, 5, 8, 9 give 6.5. The sort works on a copy, so the windows
// stay in press order.
double LevelFigures::median_window() const {
  if (windows.empty()) return 0;
  std::vector<int> w = windows;
  std::sort(w.begin(), w.end());
  const std::size_t m = w.size() / 2;
  return w.size() % 2 ? w[m] : (w[m - 1] + w[m]) / 2.0;
}

int LevelFigures::min_window() const {
  return windows.empty() ? 0 : *std::min_element(windows.begin(), windows.end());
}

std::string recording_path(const std::string& room) {
  return (fs::path(asset_dir()) / "replays" / (room + ".txt")).string();
}

std::vector<std::string> rooms_with_recordings() {
  std::vector<std::string> rooms;
  // Difficulty is the outer loop, so all levels of difficulty 0 come before the first of
  // difficulty 1.
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n <= kLevelCount; ++n)
      if (pair_exists(n, k) && fs::exists(recording_path(level_room(n, k))))
        rooms.push_back(level_room(n, k));
  return rooms;
}

LevelFigures measure_level(const std::string& room) {
  // The song follows from the level's number alone, so a level has the same one on every
  // difficulty.
  return measure_run(room, recording_path(room), level_sound(level_of_room(room).n));
}

LevelFigures measure_run(const std::string& room, const std::string& recording, int song,
                         const std::string& room_file) {
  LevelFigures f;
  f.room = room;
  const RecordedRun run = read_recording(recording);
  TempDir saves;
  Level level(room, 0, "", saves.path, room_file);
  Engine& engine = level.engine();
  // Taken before the first step, so that the timing further down gets the level's starting state
  // and not the state after the run.
  const nlohmann::json start = level.snapshot();
  const SongBeats beats = song_beats(engine, song);

  // The run goes on past the recording's last event until the level ends one way or the other.
  FairPlayWatch watch;
  bool won = false;
  // Past the end of the recording the button counts as released, for at most kRunOutFrames more
  // frames.
  for (std::size_t t = 0; t < run.held.size() + kRunOutFrames && !won; ++t) {
    point_at(level, run.pointer, t);
    const Outcome out = level.step(t < run.held.size() && run.held[t]);
    if (out == Outcome::Lost)
      throw std::runtime_error(room + ": the recording loses at frame " + std::to_string(t));
    won = out == Outcome::Won;
    // The winning frame gives the length and is not watched; the frames before it are.
    if (won) f.frames = std::int64_t(t);
    else watch.after_frame(engine, std::int64_t(t));
    // A speed number without an entry in the table leaves the top speed as it was.
    if (auto speed = WorldSpeedTable(game_state(engine).velocidad[0]))
      f.top_speed = std::max(f.top_speed, *speed);
  }
  if (!won) throw std::runtime_error(room + ": the recording never reaches the level-end marker");
  f.fair = watch.fair();

  PressTiming timing(level, start, kMinGap);
  // The path has to finish under PressTiming as well before any press is moved, since the windows
  // are measured from it.
  if (!timing.set_path(run.held, run.pointer))
    throw std::runtime_error(room + ": the recording does not finish");
  const std::vector<std::size_t> presses = timing.presses();
  f.presses = int(presses.size());
  f.on_beat = on_beat_share(presses, beats.start, beats.bpm);
  // The 1 is the recorded frame itself: 3 frames earlier and 2 later make a window of 6, and the
  // full reach of 8 both ways makes 17.
  for (std::size_t p : presses)
    f.windows.push_back(timing.reach(p, -1, kWindowReach) + timing.reach(p, +1, kWindowReach) + 1);
  return f;
}

double on_beat_share(const std::vector<std::size_t>& presses, std::int64_t start, double bpm) {
  // Without presses there is nothing to divide by, and without a tempo there are no beats, so both
  // give 0.
  if (presses.empty() || bpm <= 0) return 0;
  int near = 0;
  for (std::size_t p : presses) near += near_beat(std::int64_t(p), start, bpm);
  return double(near) / double(presses.size());
}

std::vector<Fault> level_faults(const FigureRow& r) {
  std::vector<Fault> faults;
  auto fault = [&](const char* rule, int count, const char* what) {
    if (count > 0) faults.push_back({r.room, rule, std::to_string(count) + " " + what});
  };
  fault("view", r.out_of_view, "frames with the form partly out of the view");
  fault("room", r.out_of_room, "frames with the form partly out of the room");
  fault("late", r.late_hazards, "hazards met under half a second after coming into view");
  fault("thin", r.thin_steps, "frames stepping further than the solid met is thick");
  // Exactly 80 passes and 79 is a fault. The percentage is the rounded one of the row.
  if (r.on_beat_percent < kOnBeatPercent)
    faults.push_back({r.room, "beat", std::to_string(r.on_beat_percent) + "% of the presses on the beat"});
  // Only difficulty 0 is held to a least window. A room that is not in the level table throws
  // here.
  if (level_of_room(r.room).k == 0 && r.least_window < kEasyLeastWindow)
    faults.push_back({r.room, "window", "a press with a window of " +
                                            std::to_string(r.least_window) + " frames"});
  return faults;
}

namespace {

// Harder asks for less slack or more presses, and for neither more slack nor fewer presses.
bool harder(const FigureRow& a, const FigureRow& b) {
  // A median of 8 with 1.5 presses a second is harder than 8 with 1.2. A median of 7 with 1.1 is
  // not, because it asks for fewer presses, and equal rows are not harder than each other.
  return a.median_window <= b.median_window && a.presses_per_second >= b.presses_per_second &&
         (a.median_window < b.median_window || a.presses_per_second > b.presses_per_second);
}

}  // namespace

std::vector<Fault> order_faults(const std::vector<FigureRow>& rows) {
  std::vector<Fault> faults;
  // Null for a pair that does not exist or has no row, which makes must_be_harder pass over the
  // comparison.
  auto find = [&](int n, int k) -> const FigureRow* {
    if (!pair_exists(n, k)) return nullptr;
    for (const FigureRow& r : rows)
      if (r.room == level_room(n, k)) return &r;
    return nullptr;
  };
  auto must_be_harder = [&](const FigureRow* a, const FigureRow* b) {
    if (a && b && !harder(*a, *b)) faults.push_back({a->room, "harder", "not harder than " + b->room});
  };
  for (int n = 1; n <= kLevelCount; ++n)
    for (int k = 1; k < kDifficultyCount; ++k)
      for (int below = 0; below < k; ++below) must_be_harder(find(n, k), find(n, below));
  // The last level is compared with every other level of its own difficulty.
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n < kLevelCount; ++n) must_be_harder(find(kLevelCount, k), find(n, k));
  return faults;
}

FigureRow figure_row(const LevelFigures& f) {
  FigureRow r;
  r.room = f.room;
  r.seconds = f.seconds();
  r.top_speed = f.top_speed;
  r.presses = f.presses;
  r.presses_per_second = f.presses_per_second();
  // Rounded to the nearest whole percent: 43 of 54 presses are 79.6%, which becomes 80 and meets
  // the beat rule.
  r.on_beat_percent = int(std::lround(100 * f.on_beat));
  r.median_window = f.median_window();
  r.least_window = f.min_window();
  r.out_of_view = f.fair.out_of_view;
  r.out_of_room = f.fair.out_of_room;
  r.late_hazards = f.fair.late_hazards;
  r.thin_steps = f.fair.thin_steps;
  return r;
}

std::string figures_header() {
  return "# Every level with a recording in assets/replays, measured over it by tools/level_figures.\n"
         "# seconds to the level-end marker; top world speed in pixels a frame; presses, and a\n"
         "# second; share of presses within a frame of a beat or half-beat of the song; timing\n"
         "# window of a press in frames (median, least); frames with the form out of the view, out\n"
         "# of the room; hazards met under half a second after coming into view; steps further\n"
         "# than the solid met is thick.\n"
         "# room\tseconds\tspeed\tpresses\ta_second\ton_beat\tmedian\tleast\tview\troom\tlate\t"
         "thin\n";
}

namespace {
// The columns must keep the order of figures_header and of the sscanf in parse_figures. A median
// is a whole or half number of frames, so one decimal holds it exactly, while presses a second
// lose what lies beyond two.
constexpr const char* kLineFormat = "%s\t%.1f\t%.0f\t%d\t%.2f\t%d%%\t%.1f\t%d\t%d\t%d\t%d\t%d";
}

std::string figures_line(const FigureRow& r) {
  char line[256];
  std::snprintf(line, sizeof line, kLineFormat, r.room.c_str(), r.seconds, r.top_speed, r.presses,
                r.presses_per_second, r.on_beat_percent, r.median_window, r.least_window,
                r.out_of_view, r.out_of_room, r.late_hazards, r.thin_steps);
  return std::string(line) + "\n";
}

std::vector<FigureRow> parse_figures(const std::string& text) {
  std::vector<FigureRow> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Skips the header, whose lines all start with #, and blank lines.
    if (line.empty() || line[0] == '#') continue;
    FigureRow r;
    char room[128];
    // The room is read up to the first white space, so its name can hold none. The %% takes the
    // percent sign after the share and does not count as a value, which leaves 12.
    const int read = std::sscanf(line.c_str(), "%127s %lf %lf %d %lf %d%% %lf %d %d %d %d %d", room,
                                 &r.seconds, &r.top_speed, &r.presses, &r.presses_per_second,
                                 &r.on_beat_percent, &r.median_window, &r.least_window,
                                 &r.out_of_view, &r.out_of_room, &r.late_hazards, &r.thin_steps);
    // A line that breaks off early or has a word where a number belongs gives fewer than 12, and
    // the whole read stops.
    if (read != 12) throw std::runtime_error("not a line of figures: " + line);
    r.room = room;
    rows.push_back(r);
  }
  return rows;
}

std::string figures_path() {
  return (fs::path(asset_dir()) / "levels" / "figures.tsv").string();
}

}  // namespace ritmo
