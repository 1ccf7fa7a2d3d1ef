/*
 * Writes the screen rows of a page from the context's grid as source lines, each row's text closed
 * by ";" and the line end. Text pages write the rows up to the last used one, with some trailing
 * blanks cut; other pages write the rows of their geometry at full width. On profile pages the
 * date stamp and the time bar markers go into the grid first, because the row loop takes its text
 * from there. Reaching a row limit is reported as a generation error, and the writing goes on.
 */
#include <algorithm>
#include <ctime>

#include "profile/profile_model.h"
#include "profile/time_bars.h"
#include "shell/boxes.h"
#include "shell/local_time.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

constexpr std::string_view kRowLimitDetail = ": Increase MAX_ROW in miscgen & pgswrite";
// Must match what date_stamp makes: with a three-letter month, "(Date:Jan-05-2005 Time:12:34)" is
// 29 characters.
constexpr int kStampLength = 29;

std::tm moment_of_writing(const SourceWriteRequest& request) {
  return request.clock ? request.clock() : local_moment();
}

std::string date_stamp(const std::tm& t) {
  std::string month(month_abbreviation(t.tm_mon));
  return sfmt<"(Date:%s-%02d-%d Time:%02d:%02d)">(month.c_str(), t.tm_mday, t.tm_year + 1900,
                                                  t.tm_hour, t.tm_min);
}

void place_date_stamp(WriteContext& context) {
  int columns = context.geometry.columns;
  int last = context.grid.last_non_blank(0, columns);
  // One blank stays between the title and the stamp. With 80 columns and the title ending at
  // column 49, 30 are free and the stamp fills 51 to 79; a title ending at 50 leaves too few.
  if (columns - 1 - last > kStampLength) {
    context.grid.put(0, last + 2, date_stamp(moment_of_writing(context.request)));
  } else {
    show_error(context.ui, msg::kTitleTooLong, "Cannot save Date and Time");
  }
}

void place_time_bar_markers(WriteContext& context, int last_row) {
  auto count =
      static_cast<int>(time_bar_movements(context.settings, context.profile->scale).size());
  int columns = context.geometry.columns;
  // The markers end in the last column: 3 movements on 80 columns take columns 77 to 79.
  context.grid.put(last_row, columns - count, std::string(static_cast<std::size_t>(count), '@'));
}

void write_text_rows(WriteContext& context) {
  if (context.last_used_row + 1 >= kTextGridRows)
    context.generation_error(msg::kMaxRowsExceeded, std::string(kRowLimitDetail));
  // The last 9 columns are written only as far as they hold text. With 80 columns a row has at
  // least 71 characters; one whose text ends at column 75 has 76.
  int kept = context.geometry.columns - 9;
  for (int row = 0; row <= context.last_used_row; ++row) {
    int length = std::max(kept, context.grid.last_non_blank(row, context.grid.columns()) + 1);
    length = std::min(length, context.grid.columns());
    std::string_view text = context.grid.row_text(row).substr(0, static_cast<std::size_t>(length));
    context.ended_line_made([&](TextBuffer& line) { append_texts(line, text, ";", kFileLineEnd); });
  }
}

void write_wide_rows(WriteContext& context) {
  int rows = context.geometry.rows;
  if (rows >= kWideGridRows)
    context.generation_error(msg::kMaxRowsExceeded, std::string(kRowLimitDetail));
  // Comes before the markers are placed, so that they land in the last row that is really written.
  rows = std::min(rows, kWideGridRows);
  if (context.profile_page() && rows > 0) {
    if (context.settings.flags.DISPLAY_DATE) place_date_stamp(context);
    if (context.settings.PROF_ATTRIB.TIME_BAR) place_time_bar_markers(context, rows - 1);
  }
  auto columns = static_cast<std::size_t>(context.geometry.columns);
  for (int row = 0; row < rows; ++row) {
    std::string_view text = context.grid.row_text(row).substr(0, columns);
    context.ended_line_made([&](TextBuffer& line) { append_texts(line, text, ";", kFileLineEnd); });
  }
}

}  // namespace

void write_rows(WriteContext& context) {
  if (context.text_page()) {
    write_text_rows(context);
  } else {
    write_wide_rows(context);
  }
}

}  // namespace lp
