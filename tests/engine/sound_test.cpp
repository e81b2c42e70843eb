// The sound clock: what "is playing" means in every backend.
#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;

// Records the calls instead of making sound, in call order, so a test can compare whole sequences.
// Sounds are recorded by index.
class RecordingAudio : public NullServices {
 public:
  void audio_play(int sound, bool loop) override { played.push_back({sound, loop}); }
  void audio_stop(int sound) override { stopped.push_back(sound); }
  std::vector<std::pair<int, bool>> played;
  std::vector<int> stopped;
};

class SoundClock : public EngineTest {
 protected:
  void SetUp() override {
    // Indexes follow the order of adding: "short" is 0, "tune" is 1. The second field is the
    // length in frames.
    engine.add_sound({"short", 3});
    engine.add_sound({"tune", 100});
    engine.set_services(&audio);
    kind(1).step = [this](Engine& e, Instance&) {
      // Runs in each test that steps past frame 2, so "short" also starts in the "tune" tests.
      if (e.frame() == 2) e.sound_play("short", false);
      playing.push_back(e.sound_playing(0));  // read in the step, after the start
    };
    start_room({{1, 0, 0}});
  }
  RecordingAudio audio;
  std::vector<bool> playing;
};

TEST_F(SoundClock, PlaysFromItsStartFrameUntilItsLengthHasPassed) {
  for (int f = 0; f < 7; ++f) engine.step_frame();
  // The first step sees frame 0. Started at frame 2 with length 3, "short" plays at frames 2, 3
  // and 4 and is over at 5.
  EXPECT_THAT(playing, ElementsAre(false, false, true, true, true, false, false));
  EXPECT_THAT(audio.played, ElementsAre(std::pair{0, false}));
}

TEST_F(SoundClock, LoopedPlaysUntilStopped) {
  engine.sound_play("tune", true);
  for (int f = 0; f < 250; ++f) engine.step_frame();
  EXPECT_TRUE(engine.sound_playing(1));
  engine.sound_stop(1);
  EXPECT_FALSE(engine.sound_playing(1));
  // Only the explicit stop is recorded: "short" ran out during these frames without an audio_stop
  // call.
  EXPECT_THAT(audio.stopped, ElementsAre(1));
}

TEST_F(SoundClock, StartingAgainRestartsTheClock) {
  engine.sound_play("tune", false);
  for (int f = 0; f < 90; ++f) engine.step_frame();
  engine.sound_play("tune", false);
  for (int f = 0; f < 90; ++f) engine.step_frame();
  // 180 frames after the first start but 90 after the second, so only a restarted clock is still
  // below 100.
  EXPECT_TRUE(engine.sound_playing(1));
}

TEST_F(SoundClock, GoesOnAcrossRoomChanges) {
  engine.sound_play("tune", false);
  engine.room_restart();
  engine.step_frame();
  EXPECT_TRUE(engine.sound_playing(1));
}

TEST_F(SoundClock, UnknownNamesAreReportedAndPlayNothing) {
  engine.enable_log(true);
  engine.sound_play("missing", false);
  EXPECT_TRUE(audio.played.empty());
  ASSERT_EQ(engine.log().size(), 1u);
  EXPECT_EQ(engine.log()[0]["event"], "error");
}

}  // namespace
}  // namespace ritmo::test
