// The road's end, played by the `ritmo` program from a saved game whose levels are all finished
// and whose coins buy the whole shop: the five purchases, the info page, the hearts in order, the
// final level by its recording, the ending, and the progress written at the next title screen.
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "front_game.h"
#include "frontend/room_names.h"
#include "platform/frame_rate.h"
#include "platform/slot_files.h"
#include "assets/room_names.h"

namespace ritmo::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kCoins = 1250;  // the five items cost 1200
constexpr int kGap = 6;       // frames from one click to the next
constexpr int kFinalLevelFrames = 60 * kFramesPerSecond;  // its recording ends within its song

// Writes the input file of the run: clicks on the instances of the shipped rooms, found by an
// in-process game, and the final level's recording from the frame its room starts.
class Script {
 public:
  explicit Script(FrontGame& game) : game_(game) {}

  // A press over the kind's centre at the next free frame, released one frame later; returns the
  // frame of the release, at whose end a room change it asks for is carried out.
  std::int64_t click(const std::string& room, const std::string& kind) {
    const Vec2 c = centre(room, kind);
    const std::int64_t press = frame_;
    out_ << press << " move " << c.x << " " << c.y << "\n" << press << " down\n" << press + 1 << " up\n";
    frame_ += kGap;
    return press + 1;
  }

  // The recording's events, its frame 0 being `start`.
  void recording(const fs::path& file, std::int64_t start) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::int64_t f;
      std::string event;
      if (line.empty() || line[0] == '#' || !(fields >> f >> event)) continue;
      out_ << start + f << " " << event << "\n";
    }
  }

  void wait_until(std::int64_t frame) { frame_ = frame; }
  std::int64_t frame() const { return frame_; }
  std::string text() const { return out_.str(); }

 private:
  Vec2 centre(const std::string& room, const std::string& kind) {
    const std::string key = room + "/" + kind;
    if (!centres_.count(key)) {
      game_.go(room);
      Instance* inst = game_.find(kind);
      EXPECT_NE(inst, nullptr) << kind << " is not in " << room;
      centres_[key] = inst ? game_.centre(*inst) : Vec2{-1, -1};
    }
    return centres_[key];
  }

  FrontGame& game_;
  std::map<std::string, Vec2> centres_;
  std::ostringstream out_;
  std::int64_t frame_ = 5;  // the saved game is loaded by then
};

// A saved game at the title screen: every level finished, in order on every difficulty.
void write_saved_game(FrontGame& game, const fs::path& saves) {
  game.start_in(kMainMenuRoom);
  GameState& gs = game.state();
  for (int n = 1; n <= 11; ++n) gs.facil[n] = gs.normal[n] = gs.medio[n] = gs.hard[n] = 1;
  for (int k = 1; k <= 3; ++k) gs.amor[k] = 10;
  gs.amor[4] = 3;
  gs.coins[1] = kCoins;
  game.go(kMainMenuRoom);  // the title writes the progress
  fs::create_directories(saves);
  std::ofstream(saves / "guardar.save", std::ios::binary)
      << encode_save(game.slots().slots.at("guardar"));
}

json run_program(const ScratchDir& dir, const fs::path& input, std::int64_t frames) {
  const fs::path report = dir / "report.json";
  const std::string command = std::string("'") + RITMO_BINARY + "' --headless --input '" +
                              input.string() + "' --frames " + std::to_string(frames) +
                              " --seed 0 --save-dir '" + (dir / "saves").string() + "' --report '" +
                              report.string() + "' 2>'" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(dir / "err");
  return json::parse(read_file(report), nullptr, false);
}

std::vector<std::string> rooms_entered(const json& log) {
  std::vector<std::string> rooms;
  for (const json& e : log)
    if (e.value("event", "") == "room") rooms.push_back(e["room"]);
  return rooms;
}

TEST(RoadEnd, FromAFinishedGameThroughTheShopAndTheHeartsToTheEndingSaved) {
  ScratchDir dir;
  FrontGame game;
  write_saved_game(game, dir / "saves");

  Script script(game);
  script.click(kMainMenuRoom, "O_TIENDA");
  for (const char* item : {"O_ARTICULO_1", "O_ARTICULO_2", "O_ARTICULO_3", "O_ARTICULO_4", "O_ARTICULO_5"})
    script.click(kShopRoom, item);
  script.click(kShopRoom, "O_ARTICULO_5");  // bought: the press opens the info page
  script.click(kShopInfoRoom, "O_ATRAS_TIENDA");
  script.click(kShopRoom, "O_ATRAS_MENU_PRINCIPAL");
  script.click(kMainMenuRoom, "O_LOGROS");
  for (const char* heart : {"O_CORA_1", "O_CORA_2", "O_CORA_3", "O_CORA_4", "O_CORA_5", "O_CORA_6",
                            "O_CORA_7"})
    script.click(kAchievementsRoom, heart);
  const std::int64_t level_start = script.click(kAchievementsRoom, "O_CORA_0") + 1;
  script.recording(fs::path(asset_dir()) / "replays" / (std::string(kFinalLevelRoom) + ".txt"),
                   level_start);
  script.wait_until(level_start + kFinalLevelFrames);
  script.click(kEndingRoom, "O_ATRAS_MENU_PRINCIPAL");
  const std::int64_t back_at_title = script.frame();

  const json report = run_program(dir, dir.write("road.txt", script.text()), back_at_title + 10);
  ASSERT_TRUE(report.is_object());
  const json& log = report["log"];

  const auto loads = std::count_if(log.begin(), log.end(), [](const json& e) {
    return e.value("event", "") == "load" && e["slot"] == "guardar" && e["found"] == true;
  });
  EXPECT_EQ(loads, 1) << "the run starts from the saved game";
  const std::vector<std::string> expected_rooms = {
      kFirstRoom, kShopRoom, kShopInfoRoom, kShopRoom, kMainMenuRoom, kAchievementsRoom,
      kFinalLevelRoom, kEndingRoom, kMainMenuRoom};
  EXPECT_EQ(rooms_entered(log), expected_rooms);
  for (const json& e : log) {
    EXPECT_NE(e.value("event", ""), "link") << "no click opened a page: " << e.dump();
    if (e.value("event", "") == "room" && e["room"] == kFinalLevelRoom) {
      EXPECT_EQ(e["frame"], level_start - 1) << "the recording is played from the level's start";
    }
  }

  // The progress of the run, as the title's room wrote it on the way back.
  std::string why;
  const auto body = decode_save(read_file(dir / "saves" / "guardar.save"), why);
  ASSERT_TRUE(body) << why;
  const json saved = json::parse(*body, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["room"], kMainMenuRoom);
  const json& state = saved["state"];
  game.go(kFinalLevelRoom);
  const int picked = game.engine.count(game.number("O_MONEDA_MAS"));  // the recording picks them all
  EXPECT_EQ(state["coins"][1], kCoins - 1200 + picked);
  for (int flag : {4, 5, 6, 8, 9, 10}) EXPECT_EQ(state["logro"][flag], 1) << "logro " << flag;
  EXPECT_EQ(state["final"][1], 6);
  EXPECT_EQ(state["gamefinal"][1], 1);

  // After the ending the main menu plays the ending's song and its achievements button leads to
  // the ending's room.
  EXPECT_EQ(report["room"], kMainMenuRoom);
  bool after_ending_button = false;
  for (const json& i : report["instances"]) after_ending_button |= i["kind"] == "O_LOGROS_FINALES";
  EXPECT_TRUE(after_ending_button);
  bool song_looped = false;
  for (const json& e : log)
    song_looped |= e.value("event", "") == "sound_play" && e["sound"] == "MEGALOVANIA" &&
                   e["loop"] == true && e["frame"] >= back_at_title - kGap;
  EXPECT_TRUE(song_looped);
}

}  // namespace
}  // namespace ritmo::test
