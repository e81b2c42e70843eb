/*
 * Turns the text of a level grid into columns of cells, triggers and a starting form. The text is
 * cut into lines and fed in order to one reader, which sorts each line by its first character or
 * word and gathers rows into a band. A blank line, a trigger line or the end of the text closes
 * the band and appends its columns to the right of those already read. The first fault throws, so
 * a caller never gets a partly read grid.
 */
#include "authoring/level_grid.h"

#include <optional>
#include <sstream>

#include "authoring/glyphs.h"
#include "platform/text_file.h"

namespace ritmo {

namespace {

constexpr char kComment = ';';
constexpr char kTrigger = '@';
constexpr std::string_view kFormWord = "form";

// Leading blanks stay, so an indented row fails at column 1. The '\r' must go, or a file with CRLF
// line ends would have no empty lines to close its bands.
std::string_view trim_right(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> words_of(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class GridReader {
 public:
  explicit GridReader(const std::string& file) { grid_.file = file; }

  void line(std::string_view text, int number) {
    line_ = number;
    text = trim_right(text);
    if (text.empty()) return end_band();
    // A comment line leaves the band open, so it may stand between two rows.
    if (text[0] == kComment) return;
    if (text[0] == kTrigger) return triggers(text);
    const std::vector<std::string> words = words_of(text);
    // A row of cells holds no blanks and is thus a single word. A lone "form" also goes to
    // directive(), which reports the missing kind instead of a bad cell.
    if (words.size() > 1 || words[0] == kFormWord) return directive(words);
    row(text);
  }

  LevelGrid finish() {
    // The last band may have no blank line after it.
    end_band();
    if (grid_.form.kind.empty()) throw_grid_error(grid_.file, 0, "no \"form KIND\" line");
    if (grid_.columns.empty()) throw_grid_error(grid_.file, 0, "no band of cells");
    return std::move(grid_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw_grid_error(grid_.file, line_, what); }

  void triggers(std::string_view text) {
    // Closing the band first makes columns.size() the column right of it: after two bands of 20
    // columns a trigger gets column 20, before the first band 0.
    end_band();
    for (const std::string& w : words_of(text)) {
      if (w.size() < 2 || w[0] != kTrigger) fail("a trigger is written @KIND, not \"" + w + "\"");
      grid_.triggers.push_back({int(grid_.columns.size()), {w.substr(1), line_}});
    }
  }

  void directive(const std::vector<std::string>& words) {
    if (words[0] != kFormWord) fail("\"" + words[0] + "\" is neither a row of cells nor \"form\"");
    if (words.size() != 2) fail("write the starting form as \"form KIND\"");
    if (!grid_.form.kind.empty())
      fail("a second form line (the first is line " + std::to_string(grid_.form.line) + ")");
    grid_.form = {words[1], line_};
  }

  void row(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != kEmptyCell && !find_glyph(text[i]))
        fail("column " + std::to_string(i + 1) + ": '" + std::string(1, text[i]) +
             "' is no cell of the legend");
    if (band_.size() == kGridRows)
      fail("a band has " + std::to_string(kGridRows) + " rows; leave a blank line between bands");
    if (band_.empty()) band_line_ = line_;
    else if (text.size() != band_.front().size())
      fail("this row has " + std::to_string(text.size()) + " cells, the band's first row " +
           std::to_string(band_.front().size()));
    band_.emplace_back(text);
  }

  void end_band() {
    if (band_.empty()) return;
    // Reported at the band's first row, as line_ has already moved past the band.
    if (band_.size() != kGridRows)
      throw_grid_error(grid_.file, band_line_,
                       "this band has " + std::to_string(band_.size()) + " rows, not " +
                           std::to_string(kGridRows));
    // Turns rows into columns: character c of row r becomes cell r of the band's column c.
    for (std::size_t c = 0; c < band_.front().size(); ++c) {
      GridColumn column;
      for (int r = 0; r < kGridRows; ++r) column[r] = band_[r][c];
      grid_.columns.push_back(column);
    }
    band_.clear();
  }

  LevelGrid grid_;
  std::vector<std::string> band_;  // the rows of the band being read
  int band_line_ = 0;              // where it began
  int line_ = 0;
};

}  // namespace

void throw_grid_error(const std::string& file, int line, const std::string& what) {
  throw LevelGridError(file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string()) + " " +
                       what);
}

LevelGrid parse_level_grid(std::string_view text, const std::string& file) {
  GridReader reader(file);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reader.line(text.substr(0, end), ++number);
    // The last line may lack its '\n'; substr has then taken all that was left.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return reader.finish();
}

LevelGrid read_level_grid(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = read_text_file(file, kMaxRoomFileBytes, error);
  if (!text) throw_grid_error(file.string(), 0, error);
  return parse_level_grid(*text, file.string());
}

}  // namespace ritmo
