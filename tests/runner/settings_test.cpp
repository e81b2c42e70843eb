// The settings file: what it accepts and the message each kind of bad file gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/settings.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;

TEST(Settings, ReadsAFlatObjectOfStrings) {
  std::string error;
  // Besides the plain cases this holds a scheme in capitals, which is accepted, and a key "title"
  // that has no rule of its own in the table below.
  auto s = parse_settings(R"({"ad_unit_id": "unit-1", "ad_cards": "off",
                              "rate_url": "https://example.org/app?id=1",
                              "channel_link": "HTTP://example.org", "title": "x"})",
                          "settings.json", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->at("ad_unit_id"), "unit-1");
  EXPECT_EQ(s->at("rate_url"), "https://example.org/app?id=1");
  // All five keys are kept, the ones without special rules included.
  EXPECT_EQ(s->size(), 5u);

  // The shipped file passes its own checks.
  EXPECT_TRUE(load_settings(std::filesystem::path(RITMO_ASSET_DIR) / "settings.json", error)) << error;
}

TEST(Settings, BadFilesNameTheFileAndTheKey) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"ad_unit_id": "u",)", "malformed JSON"},
      {R"(["ad_unit_id"])", "must be a JSON object"},
      {R"({"ad_cards": "on"})", "missing ad_unit_id"},
      {R"({"ad_unit_id": ""})", "ad_unit_id must not be empty"},
      {R"({"ad_unit_id": 12})", "ad_unit_id must be a string"},
      {R"({"ad_unit_id": "u", "links": {"a": "b"}})", "links must be a string"},
      {R"({"ad_unit_id": "u", "ad_cards": "maybe"})", "ad_cards must be on or off"},
      {R"({"ad_unit_id": "u", "rate_url": "file:///etc/passwd"})", "rate_url must be an http or https"},
      {R"x({"ad_unit_id": "u", "rate_url": "javascript:alert(1)"})x", "rate_url must be an http or https"},
      {R"({"ad_unit_id": "u", "rate_url": "https://"})", "rate_url must be an http or https"},
      {R"({"ad_unit_id": "u", "rate_url": "https://a.org/x y"})", "rate_url must be an http or https"},
      {R"({"ad_unit_id": "u", "video_link": "; rm -rf ~"})", "video_link must be an http or https"},
  };
  for (const auto& c : cases) {
    // Traces the text and not the message, since several rows expect the same message.
    SCOPED_TRACE(c.text);
    std::string error;
    // parse_settings gets the contents directly; the path is only a label for its messages, and no
    // such file has to exist.
    EXPECT_FALSE(parse_settings(c.text, "assets/settings.json", error));
    EXPECT_THAT(error, HasSubstr("assets/settings.json: "));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
  std::string error;
  // A file that cannot be read fails in load_settings, before there is any text to parse, and the
  // message still starts with the path.
  EXPECT_FALSE(load_settings("/nonexistent/settings.json", error));
  EXPECT_THAT(error, HasSubstr("/nonexistent/settings.json: cannot read the settings"));
}

}  // namespace
}  // namespace ritmo
