#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/workspace.h"
#include "source/directive_names.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"
#include "source/source_lines.h"

// The state of one read_page_source call, shared by the parts of the reader.
namespace lp::pgsread {

// The text rows of the file while its TEXT records become boxes: 750 rows
// of 80 columns on text pages, 80 rows of 750 on profile and popup pages.
class RowGrid {
 public:
  RowGrid(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns) {}
  bool full() const { return text_.size() >= rows_; }
  // The row is a view of the file's bytes, which outlive the grid.
  void add(std::string_view line) { text_.push_back(line.substr(0, columns_)); }
  std::size_t used() const { return text_.size(); }
  using Cells = std::array<char, 256>;
  // `width` characters from the cell on, in `out`; blanks past a row's text.
  void cells(int row, int column, std::uint8_t width, Cells& out) const;

 private:
  std::size_t rows_;
  std::size_t columns_;
  std::vector<std::string_view> text_;
};

// A line with the directive names it holds.
struct DirectiveLine {
  SourceLines::Line line;
  DirectiveSet names;
};

struct Reader {
  Reader(Workspace& workspace, PageRecord& target, PageSourceInfo& source_info,
         PopupTable& popup_table, const SourceReadOptions& read_options, std::string bytes,
         std::string file_path);

  Workspace& ws;
  PageRecord& page;
  PageSourceInfo& info;
  PopupTable& popups;
  const SourceReadOptions& options;
  SourceLines lines;
  std::string path;
  PageKind kind;
  bool current_layout = true;
  RowGrid grid;
  TEXTBOX* last_box = nullptr;
  EXERCISE* last_exercise = nullptr;
  int unmatched = 0;                        // UnmatchedNodeCount
  std::vector<const EXERCISE*> steps_read;  // whose "!VAD:STEP" block has been read
  // An auto sequence read and waiting for the "!VAD:STEP" record of its step.
  std::int16_t pending_auto_number = 0;
  std::unique_ptr<SELECTION> pending_auto;
  bool popup_table_overflow_shown = false;
  // The statement lines after a value record, in one buffer kept for every
  // record of the read.
  std::string kept_text;

  UiPort& ui() { return ws.ui; }
  // Where the records read into the page take their memory from.
  RecordPool& pool() { return page.pool.get(); }
  const InitSettings& settings() const { return ws.settings; }
  std::optional<SourceLines::Line> next_line(std::size_t limit);
  // The next line and its directive names; null at the end of the file.
  // The line stays the reader's own until the next read.
  const DirectiveLine* next_directive_line(std::size_t limit);
  // The next line that names a directive; null when none is left. The
  // lines before it hold no "!VAD:" and are passed over.
  const DirectiveLine* next_named_directive_line(std::size_t limit);
  // Leaves the line next_directive_line just gave to be read next: it is
  // not read or classified again.
  void hold() { held = true; }
  // Where the next read starts; seek goes back to such a place.
  std::size_t position() const { return held ? current_start : lines.position(); }
  // Where the line next_directive_line gave last starts.
  std::size_t position_of_current() const { return current_start; }
  void seek(std::size_t position);

 private:
  DirectiveLine current;
  std::size_t current_start = 0;
  std::size_t current_limit = 0;
  bool held = false;
};

// Message 115 with the detail; answers false so that a block can end with it.
bool corrupt(Reader& reader, std::string_view detail);

// Appends a box to the page's list and answers it.
TEXTBOX& append_box(Reader& reader, std::unique_ptr<TEXTBOX> box);
// Attaches a new step to the box and chains it after the last step read.
EXERCISE& attach_new_step(Reader& reader, TEXTBOX& box);
// The step numbered `number` whose block has not been read yet, or null.
// Numbers repeat on a page (a button takes the next number without
// renumbering the steps after it), so the step whose box stands where the
// STEP record says is taken first, then the first one not read.
EXERCISE* step_numbered(const Reader& reader, int number, int row = -1, int column = -1);

// The page-description lines after a record: reads on to the next line that
// holds a directive and leaves it to be read next. End of file first shows
// 115 with `missing` and answers none; otherwise whether that directive is a
// "!VAD:STEP" line. With `kept`, the lines passed over are gathered there.
std::optional<bool> pass_statement(Reader& reader, std::string_view missing,
                                   std::string* kept = nullptr);

// The parts of a read.
bool read_header_comments(Reader& reader);
bool read_page_header(Reader& reader);
bool read_text_rows(Reader& reader);
bool read_text_records(Reader& reader);
bool read_directives(Reader& reader);
// Blocks of the directive section, each given its opening line.
bool read_step_block(Reader& reader, std::string_view line);
// The records of a step up to "!VAD:STEPEND"; `user_lines` is the count of
// typed lines of its text area.
bool read_step_records(Reader& reader, EXERCISE& step, std::int16_t user_lines);
bool read_auto_sequence(Reader& reader, std::string_view line);
// Gives a waiting auto sequence to the first unread step of its number.
void place_pending_auto_sequence(Reader& reader);
bool read_lesson_info(Reader& reader, std::string_view line);
bool read_line_block(Reader& reader, bool arrows);
void read_popup_help(Reader& reader, std::string_view line);
bool read_older_layout(Reader& reader);

}  // namespace lp::pgsread
