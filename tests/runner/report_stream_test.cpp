// The report's log goes out entry by entry as the run goes, and what comes out at the end is one
// JSON document whatever the texts in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine.h"
#include "platform/headless/report.h"

namespace ritmo {
namespace {

using nlohmann::json;

TEST(ReportStream, EachEntryIsWrittenWhenItComes) {
  Engine engine;
  std::ostringstream out;
  ReportStream report(out);
  engine.enable_log(true);
  engine.set_log_sink([&](const json& entry) { report.log(entry); });
  engine.message("first");
  EXPECT_THAT(out.str(), ::testing::HasSubstr("\"first\""));
  engine.message(std::string("bad \xff byte and \n line"));
  engine.report_error("second");
  EXPECT_TRUE(engine.log().empty()) << "nothing kept in memory";
  EXPECT_THAT(out.str(), ::testing::HasSubstr("\"second\""));
  report.finish(engine, 12);

  const json doc = json::parse(out.str());
  ASSERT_EQ(doc["log"].size(), 3u);
  EXPECT_EQ(doc["log"][0], json({{"event", "message"}, {"text", "first"}, {"frame", 0}}));
  EXPECT_EQ(doc["log"][2]["text"], "second");
  EXPECT_EQ(doc["frames"], 12);
  for (const char* key : {"room", "state", "instances", "view"}) EXPECT_TRUE(doc.contains(key)) << key;
}

TEST(ReportStream, ARunWithNoEntriesIsStillOneDocument) {
  Engine engine;
  std::ostringstream out;
  ReportStream report(out);
  report.finish(engine, 0);
  const json doc = json::parse(out.str());
  EXPECT_EQ(doc["log"], json::array());
  EXPECT_EQ(doc["frames"], 0);
}

}  // namespace
}  // namespace ritmo
