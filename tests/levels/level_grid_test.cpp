// The level grid files: how a grid is read into columns and triggers, the errors that point at
// the file and line of a fault, and what the composer makes of a grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "authoring/glyphs.h"
#include "authoring/level_grid.h"
#include "authoring/level_layouts.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/geometry.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const fs::path kFixtures = fs::path(RITMO_TEST_DIR) / "fixtures";

// A band of `width` columns: empty above a floor, with `rows` in place of its lowest rows.
std::string band(std::vector<std::string> rows, std::size_t width = 0) {
  // With no width given, the first row sets it, so a caller whose first row ends in blanks or a
  // carriage return has to pass the real cell count. With no rows the band is one column wide.
  if (width == 0) width = rows.empty() ? 1 : rows.front().size();
  std::string text;
  // Empty rows go on top until the band has kGridRows rows, nine by the messages tested below.
  // band({".^", "##"}) is seven rows of ".." and then those two, so the given rows stand at the
  // bottom. More rows than kGridRows pass through uncut.
  for (std::size_t r = rows.size(); r < kGridRows; ++r) text += std::string(width, '.') + "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// What reading `text` as the file "bad.txt" throws; empty when it reads.
std::string parse_error(const std::string& text) {
  // Only a LevelGridError is turned into text; any other exception escapes and fails the calling
  // test. The message is copied into the returned string before the exception goes away.
  try {
    parse_level_grid(text, "bad.txt");
  } catch (const LevelGridError& e) {
    return e.what();
  }
  return "";
}

// The bands are 2, 3 and 1 columns wide, which makes six columns, and a trigger line ends a band
// just as a blank line does. Both triggers get column 2, the first column of the second band.
// Their line is 13: a comment, the form and a blank line take 1 to 3, the first band 4 to 12. The
// blanks after "B.." and the carriage return after "###" must not count as cells.
TEST(LevelGridFile, ReadsBandsLeftToRightAndTriggersWhereTheNextBandBegins) {
  const std::string text = "; two bands and two triggers between them\n"
                           "form O_ROBOT\n"
                           "\n" +
                           band({".^", "##"}) + "@O_TEMA_05  @O_FONDO_14\n" +
                           band({"B..  ", "###\r"}, 3) + "\n" + band({"_"});
  const LevelGrid grid = parse_level_grid(text, "two.txt");
  EXPECT_EQ(grid.file, "two.txt");
  EXPECT_EQ(grid.form.kind, "O_ROBOT");
  EXPECT_EQ(grid.form.line, 2);
  // Stops here on a wrong count, since the loop below indexes bottom_rows by column.
  ASSERT_EQ(grid.columns.size(), 6u);
  const std::string bottom_rows[] = {".#", "^#", "B#", ".#", ".#", "._"};
  for (std::size_t c = 0; c < grid.columns.size(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(grid.columns[c][0], '.') << "the top row";
    // A column runs from top to bottom, so its last two characters are the two lowest rows. Column
    // 1 reads "^#".
    EXPECT_EQ(std::string(grid.columns[c].end() - 2, grid.columns[c].end()), bottom_rows[c]);
  }
  ASSERT_EQ(grid.triggers.size(), 2u);
  for (const GridTrigger& t : grid.triggers) {
    EXPECT_EQ(t.column, 2) << t.kind.kind;
    EXPECT_EQ(t.kind.line, 13);
  }
  EXPECT_EQ(grid.triggers[0].kind.kind, "O_TEMA_05");
  EXPECT_EQ(grid.triggers[1].kind.kind, "O_FONDO_14");
}

TEST(LevelGridFile, AFaultNamesTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // the start of the message
  };
  const std::string form = "form O_BALL\n";
  const Case cases[] = {
      {"a cell not in the legend", form + band({".Q.", "###"}), "bad.txt:9: column 2: 'Q'"},
      {"a short band", form + band({"#"}).substr(2), "bad.txt:2: this band has 8 rows"},
      {"a band without its blank line", form + band({"#"}) + "#\n", "bad.txt:11: a band has 9 rows"},
      {"rows of unequal length", form + band({"..", "#"}), "bad.txt:10: this row has 1 cells"},
      {"no form", band({"#"}), "bad.txt: no \"form KIND\" line"},
      {"a second form", form + form + band({"#"}), "bad.txt:2: a second form line (the first is line 1)"},
      {"a form without its kind", "form\n" + band({"#"}), "bad.txt:1: write the starting form"},
      {"a form of two kinds", "form O_BALL O_ROBOT\n" + band({"#"}), "bad.txt:1: write the starting form"},
      {"an unknown word", form + "speed 3\n" + band({"#"}), "bad.txt:2: \"speed\" is neither"},
      {"a trigger without its @", form + "@O_TEMA_05 O_FONDO_14\n" + band({"#"}),
       "bad.txt:2: a trigger is written @KIND, not \"O_FONDO_14\""},
      {"no cells", form + "@O_TEMA_05\n", "bad.txt: no band of cells"},
  };
  for (const Case& c : cases) EXPECT_THAT(parse_error(c.text), StartsWith(c.message)) << c.what;
}

TEST(LevelGridFile, AFaultyFileIsNamedByItsPath) {
  const fs::path file = kFixtures / "bad_cell.txt";
  try {
    read_level_grid(file);
    FAIL() << "read";
  } catch (const LevelGridError& e) {
    EXPECT_THAT(e.what(), StartsWith(file.string() + ":11: column 2: 'Q'"));
  }
  // A file that cannot be read throws the same error type as a faulty one, with the path in front
  // but no line checked.
  try {
    read_level_grid(kFixtures / "no_such_level.txt");
    FAIL() << "read";
  } catch (const LevelGridError& e) {
    EXPECT_THAT(e.what(), StartsWith((kFixtures / "no_such_level.txt").string() + ": "));
  }
}

struct Composer : ::testing::Test {
  // The composer looks kinds up in the engine, so the game's kinds must be registered before
  // anything is composed. Each test gets a fresh fixture and with it its own engine.
  void SetUp() override { register_game(engine); }

  LevelLayout compose(const std::string& cells) const {
    return compose_level(engine, parse_level_grid("form O_BALL\n" + cells, "level.txt"), "O_FINAL_01_0");
  }

  // The pointers lead into the layout's own elements, so keep the layout in a variable while they
  // are used; a temporary would leave them dangling. The order of the elements is kept, and the
  // test of the block order relies on that.
  std::vector<const PlacedObject*> of_kind(const LevelLayout& l, const std::string& kind) const {
    std::vector<const PlacedObject*> found;
    for (const PlacedObject& o : l.elements)
      if (o.kind == kind) found.push_back(&o);
    return found;
  }

  Engine engine;
};

TEST_F(Composer, AKindTheGameDoesNotHaveIsAFaultOfItsLine) {
  const fs::path file = kFixtures / "unknown_kind.txt";
  try {
    compose_level(engine, read_level_grid(file), "O_FINAL_01_0");
    FAIL() << "composed";
  } catch (const LevelGridError& e) {
    EXPECT_THAT(e.what(), StartsWith(file.string() + ":4: the game has no kind O_TEMA_99"));
  }
  try {
    compose_level(engine, parse_level_grid("\nform O_BOLA\n" + band({"#"}), "form.txt"), "O_FINAL_01_0");
    FAIL() << "composed";
  } catch (const LevelGridError& e) {
    EXPECT_THAT(e.what(), StartsWith("form.txt:2: the game has no kind O_BOLA"));
  }
}

// A form standing on a raised block meets the floor under it first, so every floor block is made
// before the blocks above it, wherever they stand along the level.
TEST_F(Composer, MakesTheBlocksRowByRowFromTheFloorUp) {
  // The raised blocks should come out as column 1 then column 2 of the lower row, then column 2 of
  // the upper row.
  const LevelLayout l = compose(band({"..B", ".BB", "###"}));
  std::vector<std::string> kinds;
  for (const PlacedObject& o : l.elements) kinds.push_back(o.kind);
  const auto first_raised = std::find(kinds.begin(), kinds.end(), "O_PISO_02");
  ASSERT_NE(first_raised, kinds.end());
  EXPECT_EQ(std::find(first_raised, kinds.end(), "O_PISO_01"), kinds.end());
  const auto raised = of_kind(l, "O_PISO_02");
  ASSERT_EQ(raised.size(), 3u);
  // y grows downwards, so the lower row has the larger y.
  EXPECT_GT(raised[0]->y, raised[2]->y) << "the lower row first";
  EXPECT_LT(raised[0]->x, raised[1]->x) << "left to right within a row";
}

TEST_F(Composer, AVerticalRunOfAPortalIsOnePortalOverTheRun) {
  const LevelLayout one = compose(band({"A", "#"}));
  const LevelLayout three = compose(band({"A", "A", "A", "#"}));
  ASSERT_EQ(of_kind(one, "O_GRAV_ANTI").size(), 1u);
  ASSERT_EQ(of_kind(three, "O_GRAV_ANTI").size(), 1u);
  const PlacedObject& a = *of_kind(one, "O_GRAV_ANTI")[0];
  const PlacedObject& b = *of_kind(three, "O_GRAV_ANTI")[0];
  // One portal stretched over three cells, not three portals stacked: the count above stays 1 and
  // only the vertical scale grows.
  EXPECT_DOUBLE_EQ(b.yscale, 3 * a.yscale);
  EXPECT_DOUBLE_EQ(b.x, a.x);
}

// Each glyph makes its kind, its picture sitting in its cell as the glyph's fit says: the portals
// and targets of the pointer forms and the tap form's notes among them.
TEST_F(Composer, AGlyphMakesItsKindFittedToItsCell) {
  const struct {
    char glyph;
    const char* kind;
    Fit fit;
  } cases[] = {
      {'Z', "O_PLAYER_C_06", Fit::Centre}, {'P', "O_PLAYER_C_04", Fit::Centre},
      {'I', "O_PLAYER_C_08", Fit::Centre}, {'i', "O_PLAY_P08", Fit::Centre},
      {'+', "O_ENEMIGO_40", Fit::Centre},  {'V', "O_PLAYER_C_14", Fit::Centre},
      {'^', "O_ENEMIGO_01", Fit::Floor},   {'w', "O_ENEMIGO_03", Fit::Ceiling},
      {'B', "O_PISO_02", Fit::Cell},       {'A', "O_GRAV_ANTI", Fit::Span},
  };
  // The glyph stands away from the top and left edges, so a mistaken row or column offset shows.
  // The rows vector starts at kRow because band fills in the rows above it.
  constexpr int kRow = 3, kColumn = 1;
  const double left = kColumn * kGrid, top = kRow * kGrid;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.glyph));
    std::vector<std::string> rows(kGridRows - kRow, "...");
    rows.front()[kColumn] = c.glyph;
    rows.back() = "###";
    const LevelLayout l = compose(band(rows));
    const auto placed = of_kind(l, c.kind);
    ASSERT_EQ(placed.size(), 1u);
    const PlacedObject& o = *placed[0];
    const SpriteInfo& s = engine.sprite(engine.find_kind(engine.kind_number(c.kind))->sprite);
    // Sprites differ in size and origin, so the position alone does not tell where the picture
    // lies. The box is worked out from origin, scale and angle, and its edges are compared with
    // those of the cell.
    const OrientedBox b = make_box(0, 0, s.width, s.height, s.xorigin, s.yorigin, o.x, o.y, o.xscale,
                                   o.yscale, o.angle);
    EXPECT_DOUBLE_EQ((b.min_x + b.max_x) / 2, left + kGrid / 2.0) << "centred across the cell";
    switch (c.fit) {
      case Fit::Centre: EXPECT_DOUBLE_EQ((b.min_y + b.max_y) / 2, top + kGrid / 2.0); break;
      case Fit::Floor: EXPECT_DOUBLE_EQ(b.max_y, top + kGrid); break;
      // A hanging picture is turned by 180 degrees, and it is the turned box that must touch the
      // top of the cell.
      case Fit::Ceiling:
        EXPECT_DOUBLE_EQ(b.min_y, top);
        EXPECT_DOUBLE_EQ(o.angle, 180);
        break;
      case Fit::Cell:
      case Fit::Span:
        EXPECT_DOUBLE_EQ(b.min_y, top);
        EXPECT_DOUBLE_EQ(b.max_y, top + kGrid);
        break;
    }
    // A spanning portal is held to the cell's height only; its width is left free.
    if (c.fit == Fit::Cell) EXPECT_DOUBLE_EQ(b.max_x - b.min_x, kGrid);
  }
}

TEST_F(Composer, TheFloorRunsOnPastTheRewardMarker) {
  // The grid has a single column, so any floor beyond it is added by the composer.
  const LevelLayout l = compose(band({"#"}));
  EXPECT_EQ(l.form.kind, "O_BALL");
  EXPECT_EQ(l.finish.kind, "O_FINAL_LEVEL");
  EXPECT_EQ(l.reward.kind, "O_FINAL_01_0");
  EXPECT_GT(l.reward.x, l.finish.x);
  EXPECT_GE(l.width, l.reward.x);
  EXPECT_EQ(int(of_kind(l, "O_PISO_01").size()) * kGrid, l.width) << "floor under every column";
}

// A level room takes its reward marker from the level table; the grid does not name it.
TEST_F(Composer, ALevelRoomOfAnyDifficultyIsDesignedByItsGridFile) {
  test::ScratchDir dir;
  const std::string grid = "form O_BALL\n" + band({"#"});
  for (const char* room : {"R_YEAH_D", "R_HALLOWEEN_PARTY_B", "R_10000_C"}) dir.write(std::string(room) + ".txt", grid);
  // The rooms are expected in the order of their levels, 4, 7 and 11 as the reward kinds below
  // show. Sorted by name, R_10000_C would come first.
  EXPECT_EQ(designed_level_rooms(dir.path()),
            (std::vector<std::string>{"R_YEAH_D", "R_HALLOWEEN_PARTY_B", "R_10000_C"}));
  const struct {
    const char* room;
    const char* reward;
  } cases[] = {{"R_YEAH_D", "O_FINAL_04_0"}, {"R_HALLOWEEN_PARTY_B", "O_FINAL_07_2"}, {"R_10000_C", "O_FINAL_11_3"}};
  for (const auto& c : cases) {
    const auto l = level_layout(engine, c.room, dir.path());
    ASSERT_TRUE(l) << c.room;
    EXPECT_EQ(l->room, c.room);
    EXPECT_EQ(l->reward.kind, c.reward) << c.room;
  }
  // A level room without a grid file gives an empty result, not an error.
  EXPECT_FALSE(level_layout(engine, "R_YEAH_A", dir.path())) << "no grid file";
}

TEST(DesignedRooms, AGridFileNamedAfterNoLevelRoomIsAFault) {
  test::ScratchDir dir;
  dir.write("R_FORCE_D.txt", "form O_BALL\n" + band({"#"}));
  dir.write("R_FORCE_E.txt", "form O_BALL\n" + band({"#"}));
  dir.write("notes.md", "not a grid");
  try {
    designed_level_rooms(dir.path());
    FAIL() << "listed";
  } catch (const LevelGridError& e) {
    // The fault must name R_FORCE_E.txt, not notes.md, which is no grid file. The text is searched
    // for anywhere in the message, so a directory may stand before the name.
    EXPECT_THAT(e.what(), HasSubstr("R_FORCE_E.txt: is named after no level room"));
  }
}

}  // namespace
}  // namespace ritmo
