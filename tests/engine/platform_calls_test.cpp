// Platform calls: links, the log's entries, random numbers.
#include <nlohmann/json.hpp>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using nlohmann::json;

// Stands in for the platform: it keeps each address the engine hands over, in order, and answers
// yes to every question. Other calls fall through to NullServices.
class RecordingLinks : public NullServices {
 public:
  void open_link(const std::string& url) override { opened.push_back(url); }
  bool question(const std::string&) override { return true; }
  std::vector<std::string> opened;
};

struct LinkCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  std::string url;
  bool opened;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebAddressesOpen) {
  const LinkCase& c = GetParam();
  Engine engine;
  RecordingLinks links;
  engine.set_services(&links);
  // Logging starts off, and without this the log would stay empty and the size check below would
  // fail.
  engine.enable_log(true);
  engine.open_link(c.url);
  EXPECT_EQ(links.opened.size(), c.opened ? 1u : 0u);
  // A refused link still leaves one entry, an error in place of the link. The assertion stops the
  // test before an empty log is indexed.
  ASSERT_EQ(engine.log().size(), 1u);
  EXPECT_EQ(engine.log()[0]["event"], c.opened ? "link" : "error");
}

// The nul case passes its length, 11, because a string built from the bare literal would end at
// the NUL and lose the last two characters.
INSTANTIATE_TEST_SUITE_P(
    Engine, Links,
    ::testing::Values(LinkCase{"https", "https://example.org/a?b=1", true},
                      LinkCase{"http_upper_case", "HTTP://example.org", true},
                      LinkCase{"file", "file:///etc/passwd", false},
                      LinkCase{"javascript", "javascript:alert(1)", false},
                      LinkCase{"no_scheme", "example.org", false},
                      LinkCase{"scheme_only", "https://", false},
                      LinkCase{"newline", "https://example.org\nrm -rf", false},
                      LinkCase{"nul", std::string("https://a\0b", 11), false},
                      LinkCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformLog, EveryCallIsLoggedWithItsFrame) {
  Engine engine;
  RecordingLinks services;
  engine.set_services(&services);
  engine.add_sound({"MENU", 10});
  engine.enable_log(true);
  engine.ad_init("unit");
  engine.ad_load();
  engine.ad_show();
  // The yes comes from RecordingLinks and shows up as the entry's answer.
  EXPECT_TRUE(engine.question("¿LIKE? XD"));
  engine.message("hola");
  engine.set_fullscreen(true);
  engine.sound_play("MENU", true);
  engine.sound_stop(0);
  engine.effect({EffectType::Firework, EffectSize::Large, 255, 1, 2, true});
  const json expected = json::parse(R"([
    {"frame": 0, "event": "ad_init", "id": "unit"},
    {"frame": 0, "event": "ad_load"},
    {"frame": 0, "event": "ad_show"},
    {"frame": 0, "event": "question", "text": "¿LIKE? XD", "answer": true},
    {"frame": 0, "event": "message", "text": "hola"},
    {"frame": 0, "event": "screen", "fullscreen": true},
    {"frame": 0, "event": "sound_play", "sound": "MENU", "loop": true},
    {"frame": 0, "event": "sound_stop", "sound": 0},
    {"frame": 0, "event": "effect", "effect": "firework", "size": "large", "colour": 255,
     "x": 1.0, "y": 2.0, "above": true}
  ])");
  // Entries must match in order, while the order of keys within one does not matter.
  EXPECT_EQ(engine.log(), expected);
  EXPECT_TRUE(engine.fullscreen());
}

TEST(PlatformLog, NothingIsKeptWhenLoggingIsOff) {
  Engine engine;
  engine.ad_load();
  EXPECT_TRUE(engine.log().empty());
}

TEST(Random, SeededGeneratorRepeatsAndStaysInItsRange) {
  Engine a, b;
  a.seed(42);
  b.seed(42);
  // Both start well inside the range, so only drawn values can carry them past the limits checked
  // after the loop. Evenly spread, about 25 of 10000 draws fall within 0.1 of each end.
  double low = 1, high = 0;
  for (int i = 0; i < 10000; ++i) {
    const double v = a.random_real(-20, 20);
    ASSERT_EQ(v, b.random_real(-20, 20));
    ASSERT_GE(v, -20);
    ASSERT_LT(v, 20);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, -19.9);  // spread over the whole range
  EXPECT_GT(high, 19.9);
  b.set_random_state(a.random_state());
  EXPECT_EQ(a.random_real(0, 1), b.random_real(0, 1));
}

}  // namespace
}  // namespace ritmo::test
