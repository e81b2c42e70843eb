#pragma once
// What a level asks of a player, measured over its recorded run: how long and fast it is, how
// often and how near the beat the presses come, how much slack each press has, and whether the
// run stays fair to watch (the form in view and in the room, every hazard seen in time, no step
// through a thin solid).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ritmo {

inline constexpr int kWarningFrames = 15;  // half a second: a hazard is seen at least this early
inline constexpr int kWindowReach = 8;     // frames each way that a press is moved to time it

struct FairPlay {
  int out_of_view = 0;   // frames in which part of the form lies outside the turned view
  int out_of_room = 0;   // frames in which part of the form lies outside the room
  int late_hazards = 0;  // hazards met less than half a second after they came into view
  int thin_steps = 0;    // frames in which the form moved further than the solid ahead is thick
  std::int64_t first_fault = -1;  // the first frame of any of these, -1 when none
  bool fair() const { return first_fault < 0; }
};

struct LevelFigures {
  std::string room;
  std::int64_t frames = 0;   // from the start until the form reaches the level-end marker
  double top_speed = 0;      // pixels a frame
  int presses = 0;
  double on_beat = 0;        // share of presses within a frame of a beat or half-beat
  std::vector<int> windows;  // per press: the frames at which it may come, up to 2 reach + 1
  FairPlay fair;

  double seconds() const;
  double presses_per_second() const;
  double median_window() const;
  int min_window() const;
};

// The level rooms of the level table with a recording in assets/replays, in level order, easy
// first.
std::vector<std::string> rooms_with_recordings();
std::string recording_path(const std::string& room);

// Plays the room's recording and measures it. Throws when the recording does not finish it.
LevelFigures measure_level(const std::string& room);
// The same for any recorded run: `room` names it in the figures, `room_file` (when given) is the
// course it runs in instead of the game's room `room`, and `song` the sound it is timed against.
LevelFigures measure_run(const std::string& room, const std::string& recording, int song,
                         const std::string& room_file = "");

// A level's line of the figures file: the measured figures as they are written and read back.
struct FigureRow {
  std::string room;
  double seconds = 0, top_speed = 0;
  int presses = 0;
  double presses_per_second = 0;
  int on_beat_percent = 0;
  double median_window = 0;
  int least_window = 0;
  int out_of_view = 0, out_of_room = 0, late_hazards = 0, thin_steps = 0;
};

FigureRow figure_row(const LevelFigures& f);
std::string figures_header();
std::string figures_line(const FigureRow& row);
// The rows of a figures file's text; a line that does not read as one throws.
std::vector<FigureRow> parse_figures(const std::string& text);
std::string figures_path();  // assets/levels/figures.tsv

// A rule that a level breaks: the room, the rule's short name, and what the figures say.
struct Fault {
  std::string room;
  std::string rule;  // view, room, late, thin (fair play); beat, window; harder
  std::string what;
};

inline constexpr int kEasyLeastWindow = 3;  // frames: no press of an easy level is tighter
inline constexpr int kOnBeatPercent = 80;

// The rules one level is held to: fair play, presses on the beat, easy presses with slack.
std::vector<Fault> level_faults(const FigureRow& row);
// Harder by difficulty: a level's room on difficulty k asks for a smaller median window or more
// presses a second than on every difficulty below k, and neither less, and level 11 is the
// hardest of its difficulty. Only pairs that are both measured are compared.
std::vector<Fault> order_faults(const std::vector<FigureRow>& rows);

// The share of press frames within a frame of a beat or half-beat of a song at `bpm` that
// started at frame `start`.
double on_beat_share(const std::vector<std::size_t>& presses, std::int64_t start, double bpm);

}  // namespace ritmo
