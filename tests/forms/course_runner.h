#pragma once
// Plays a course room file through the ritmo program headless, with or without a recorded input,
// and reads its report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"

namespace ritmo::test {

inline const std::filesystem::path kCourseFixtures =
    std::filesystem::path(RITMO_TEST_DIR) / "fixtures";

// `input` empty: the button is never touched.
inline nlohmann::json run_course(const ScratchDir& dir, const std::string& room_file,
                                 const std::string& input, int frames) {
  const auto report = dir / "report.json";
  std::string command = std::string("'") + RITMO_BINARY + "' --headless --room-file '" +
                        (kCourseFixtures / room_file).string() + "' --frames " +
                        std::to_string(frames) + " --save-dir '" + (dir / "saves").string() +
                        "' --report '" + report.string() + "' 2>'" + (dir / "err").string() + "'";
  if (!input.empty()) command += " --input '" + (kCourseFixtures / input).string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(dir / "err");
  return nlohmann::json::parse(read_file(report));
}

inline bool has_kind(const nlohmann::json& report, const std::string& kind) {
  for (const auto& i : report["instances"])
    if (i["kind"] == kind) return true;
  return false;
}

// A clean win: back at the main menu, the win's sound played, and no restart or error on the way.
inline void expect_won_cleanly(const nlohmann::json& report) {
  EXPECT_EQ(report["room"], "R_MENU_PRINCIPAL");
  bool winner = false;
  for (const auto& e : report["log"]) {
    EXPECT_NE(e["event"], "restart") << e.dump();
    EXPECT_NE(e["event"], "error") << e.dump();
    if (e["event"] == "sound_play" && e["sound"] == "WINNER") winner = true;
  }
  EXPECT_TRUE(winner);
}

}  // namespace ritmo::test
