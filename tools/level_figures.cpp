// level_figures: measures every level that has a recording in assets/replays (length, top world
// speed, presses a second, presses on the beat, each press's timing window, and the fair-play
// checks) and writes the figures file that the level tests hold the levels to.
//
//   level_figures [--out FILE]     every level; writes FILE (default assets/levels/figures.tsv)
//   level_figures ROOM...          the figures of these levels, on standard output
//
// The rules that a level breaks (fair play, on the beat, easy slack, harder by difficulty) follow
// on standard error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "runs/level_figures.h"

namespace {

using namespace ritmo;

const char* kUsage =
    "usage: level_figures [--out FILE]\n"
    "       level_figures ROOM...\n";

}  // namespace

int main(int argc, char** argv) {
  std::string out = figures_path();
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (!a.empty() && a[0] != '-') rooms.push_back(a);
    else {
      std::cerr << kUsage;
      return 2;
    }
  }
  const bool whole_file = rooms.empty();
  if (whole_file) rooms = rooms_with_recordings();
  try {
    std::string text = figures_header();
    std::cout << text;
    std::vector<FigureRow> rows;
    for (const std::string& room : rooms) {
      rows.push_back(figure_row(measure_level(room)));
      const std::string line = figures_line(rows.back());
      std::cout << line << std::flush;
      text += line;
    }
    std::vector<Fault> faults = order_faults(rows);
    for (const FigureRow& row : rows)
      for (Fault& f : level_faults(row)) faults.push_back(std::move(f));
    for (const Fault& f : faults) std::cerr << f.room << " breaks " << f.rule << ": " << f.what << "\n";
    if (whole_file) {
      std::filesystem::create_directories(std::filesystem::path(out).parent_path());
      std::ofstream file(out, std::ios::trunc);
      file << text;
      if (!file) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "level_figures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
