#include <cstdint>
#include <limits>
#include <string>

#include "cdb/number_text.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

// The header comments, the page header statements and the text rows of a
// current-layout file.
namespace lp::pgsread {

namespace {

constexpr std::string_view kScmHeader = "! $ScmHeader";
// The revision-control line that follows the header; its text after "$Id:"
// is whatever the revision-control system expanded it to.
constexpr std::string_view kScmId = "! $Id:";
constexpr std::size_t kHistoryLine = 99;  // a history record of 100, line feed included
constexpr std::size_t kWholeLine = std::numeric_limits<std::size_t>::max();

// One line of the history as the page keeps it: at most 99 characters,
// and its line feed kept even when the text had to be cut.
std::string history_line(const SourceLines::Line& line) {
  std::size_t room = line.ended ? kHistoryLine - 1 : kHistoryLine;
  std::string text(line.text.substr(0, room));
  if (line.ended) text.push_back('\n');
  return text;
}

void keep_scm_lines(Reader& reader, std::string_view first) {
  reader.info.history.scm_lines.emplace_back(first);
  std::size_t start = reader.position();
  auto next = reader.next_line(kShortLine);
  if (next && contains(next->text, kScmId)) {
    reader.info.history.scm_lines.emplace_back(next->text);
  } else {
    reader.seek(start);
  }
}

void read_stamp(Reader& reader, std::string_view line) {
  std::size_t at = line.find("!CTIME");
  reader.info.ctime = real_or_zero(from_offset(line, at + 7));
}

}  // namespace

bool read_header_comments(Reader& reader) {
  bool in_history = false;
  while (auto line = reader.next_line(kShortLine)) {
    if (contains(line->text, "!CTIME")) {
      read_stamp(reader, line->text);
      return true;
    }
    if (in_history) {
      reader.info.history.lines.push_back(history_line(*line));
    } else if (contains(line->text, "!'Revision_history")) {
      in_history = true;
    } else if (contains(line->text, kScmHeader) && reader.kind == PageKind::Popup) {
      keep_scm_lines(reader, line->text);
    }
  }
  return false;
}

bool read_page_header(Reader& reader) {
  while (auto line = reader.next_line(kLongLine)) {
    std::string_view text = line->text;
    // A popup page's size is its own: the file gives it to a popup page
    // read on its own (its window gives it when it is opened from a page).
    if (contains(text, "/DIMENSION") && reader.kind == PageKind::Popup) {
      if (auto columns = after(text, "COL=")) reader.page.view.page_columns = field_short(*columns);
      if (auto rows = after(text, "ROW=")) reader.page.view.page_rows = field_short(*rows);
    }
    if (contains(text, "/PAGELEVEL") && reader.settings().flags.PAGE_LEVEL) {
      reader.info.page_level = static_cast<std::int16_t>(number_at(text, "/PAGELEVEL", 11));
    }
    if (contains(text, "/NOMARKER/")) return true;
  }
  return corrupt(reader, reader.path);
}

bool read_text_rows(Reader& reader) {
  // Rows are read whole: a profile or popup row may be longer than the
  // header's line limit, and cutting it would shift every row after it.
  while (auto line = reader.next_line(kWholeLine)) {
    if (contains(line->text, "!VAD:TEXT_START")) return true;
    if (reader.grid.full()) break;
    reader.grid.add(line->text);
  }
  return corrupt(reader, reader.path);
}

}  // namespace lp::pgsread
