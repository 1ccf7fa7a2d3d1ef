/*
 * Rebuilds a page record from the bytes of a page source. Both entry points empty the page and
 * reset the two outputs, then share one path that builds a Reader, looks ahead to the first
 * directive line to choose the layout, and runs the parser for it. The current layout's sections
 * are parsed in file order, and the first failure ends the read. The Reader carries what the
 * parsers share: the position in the lines, one line that can be held for the next caller, and the
 * last box and step, after which new ones are linked.
 */
#include "source/pgsread.h"

#include <algorithm>
#include <new>
#include <utility>

#include "page/record_chain.h"
#include "shell/boxes.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"
#include "source/directive_names.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

namespace lp {

// The search covers the first count entries, so unused ones, whose page is 0, cannot match. If a
// page number occurs twice, the earlier entry wins. The pointer leads into this table.
const PopupTableEntry* PopupTable::find(int page) const {
  for (int i = 0; i < count; ++i) {
    if (entries[static_cast<std::size_t>(i)].page == page)
      return &entries[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

namespace pgsread {

namespace {

constexpr std::size_t kTextGridRows = 750;
constexpr std::size_t kTextGridColumns = 80;
constexpr std::size_t kWideGridRows = 80;
constexpr std::size_t kWideGridColumns = 750;
constexpr std::size_t kKeptTextLimit = 4000;
constexpr auto npos = std::string_view::npos;

// The lines passed over, joined as they were read: a line that was cut
// joins its tail, and the carriage return of a line end is dropped. Lines
// are read from line starts and never cut between "\r" and "\n", so the
// bytes with each "\r\n" made "\n" are those lines.
void append_kept(std::string& kept, std::string_view text) {
  // Given "a\r\nb", the loop appends "a\n" and the last append adds "b". A "\r" without its "\n"
  // is kept.
  for (std::size_t end = text.find("\r\n"); end != npos; end = text.find("\r\n")) {
    kept.append(text.substr(0, end)).push_back('\n');
    text.remove_prefix(end + 2);
  }
  kept.append(text);
}

std::size_t kept_size(std::string_view text) {
  // Dropping "\r" can only shorten the text, so text within the limit needs no exact count. Above
  // it each line end takes one off: 4010 bytes with 12 line ends count as 3998 and still fit.
  if (text.size() <= kKeptTextLimit) return text.size();
  std::size_t size = text.size();
  for (std::size_t end = text.find("\r\n"); end != npos; end = text.find("\r\n", end + 2)) {
    --size;
  }
  return size;
}

PageKind kind_being_read(const Workspace& ws) {
  return page_kind(ws);
}

RowGrid grid_for(PageKind kind) {
  if (kind == PageKind::Text) return RowGrid(kTextGridRows, kTextGridColumns);
  return RowGrid(kWideGridRows, kWideGridColumns);
}

// The "!" of a line are known from reading it: most lines hold one or none.
DirectiveSet directives_of(const SourceLines::Line& line) {
  return line.more_bangs ? directives_in(line.text) : directives_at(line.text, line.first_bang);
}

// The layout is current when the first directive line opens the TEXT records.
bool current_layout_of(SourceLines& lines) {
  // Declared outside the loop so that the last set survives it. A source without any directive
  // leaves a set lacking TextStart and is read as the older layout.
  DirectiveSet names;
  while (auto line = lines.next(kLongLine)) {
    names = directives_of(*line);
    if (names.has(Directive::Any)) break;
  }
  // The look-ahead used up lines that the parsers still need.
  lines.rewind();
  return names.has(Directive::TextStart);
}

void release_previous(Workspace& ws, PageRecord& page) {
  if (&page == &ws.page()) {
    release_page(ws);
  } else {
    release_page_contents(page);
  }
}

// The writer moves a profile page's boxes right of the source-number corner.
void move_profile_boxes_back(Reader& reader) {
  // With STCOL 10 the shift is 9, so a box read at column 14 goes back to graph column 5.
  int shift = reader.settings().PROF_ATTRIB.AREA.STCOL - 1;
  for (TEXTBOX& box : boxes_of(reader.page)) {
    if (box.kind == object_kind::kTitle || box.kind == object_kind::kSourceNumber) continue;
    box.col = static_cast<std::int16_t>(box.col - shift);
  }
}

void report_unmatched(Reader& reader) {
  if (reader.unmatched == 0) return;
  if (reader.options.update_log) {
    *reader.options.update_log << "   " << reader.unmatched
                               << " node(s) replaced by direct set label(s).\n";
  } else {
    show_message(reader.ui(), "Unmatched Selection. Replaced by direct set label(s).");
  }
  reader.unmatched = 0;
}

bool read_current_layout(Reader& reader) {
  // The order is that of the file: each reader starts where the one before stopped, and && keeps a
  // later one from running after a failure.
  return read_header_comments(reader) && read_page_header(reader) && read_text_rows(reader) &&
         read_text_records(reader) && read_directives(reader);
}

}  // namespace

void RowGrid::cells(int row, int column, std::uint8_t width, Cells& out) const {
  // Blanks go in first, so cells outside the grid or past the end of a row read as spaces: "ABC"
  // from column 2 at width 3 gives "C" and two blanks.
  std::fill_n(out.begin(), width, ' ');
  if (row < 0 || static_cast<std::size_t>(row) >= text_.size() || column < 0) return;
  std::string_view text = text_[static_cast<std::size_t>(row)];
  auto from = static_cast<std::size_t>(column);
  if (from < text.size())
    text.copy(out.data(), std::min<std::size_t>(width, text.size() - from), from);
}

// The grid is sized from kind, so kind has to be declared ahead of grid in the class.
Reader::Reader(Workspace& workspace, PageRecord& target, PageSourceInfo& source_info,
               PopupTable& popup_table, const SourceReadOptions& read_options, std::string bytes,
               std::string file_path)
    : ws(workspace),
      page(target),
      info(source_info),
      popups(popup_table),
      options(read_options),
      lines(std::move(bytes)),
      path(std::move(file_path)),
      kind(kind_being_read(workspace)),
      grid(grid_for(kind)) {}

std::optional<SourceLines::Line> Reader::next_line(std::size_t limit) {
  if (held) {
    held = false;
    // A held line was cut at the limit it was read with. Under another limit it may end elsewhere,
    // so it is read again from its start.
    if (current_limit == limit) return current.line;
    lines.seek(current_start);
  }
  return lines.next(limit);
}

const DirectiveLine* Reader::next_directive_line(std::size_t limit) {
  if (held) {
    held = false;
    if (current_limit == limit) return &current;
    lines.seek(current_start);
  }
  // Noted before the read, so that the line can be found again by its start. The returned pointer
  // leads to current, which the next read overwrites.
  current_start = lines.position();
  current_limit = limit;
  if (!lines.next(limit, current.line)) return nullptr;
  current.names = directives_of(current.line);
  return &current;
}

const DirectiveLine* Reader::next_named_directive_line(std::size_t limit) {
  for (;;) {
    // While a line is held, the position is already behind it. Skipping now would pass over the
    // lines that follow it before it has been handed out.
    if (!held) lines.skip_to_bang();
    const DirectiveLine* line = next_directive_line(limit);
    if (!line || line->names.has(Directive::Any)) return line;
  }
}

void Reader::seek(std::size_t position) {
  // A line still held would otherwise be returned in place of the one at the new position.
  held = false;
  lines.seek(position);
}

bool corrupt(Reader& reader, std::string_view detail) {
  show_error(reader.ui(), msg::kPageSourceCorrupted, detail);
  return false;
}

TEXTBOX& append_box(Reader& reader, std::unique_ptr<TEXTBOX> box) {
  // Taken before the move, which leaves box empty. Keeping it as last_box lets the next box be
  // appended without walking the list.
  TEXTBOX* raw = box.get();
  if (reader.last_box) {
    link_after(*reader.last_box, std::move(box));
  } else {
    link_before(reader.page.context.boxes, nullptr, std::move(box));
  }
  reader.last_box = raw;
  return *raw;
}

EXERCISE& attach_new_step(Reader& reader, TEXTBOX& box) {
  EXERCISE& step = attach_exercise(box, new_exercise(reader.pool()));
  // Steps form their own doubly linked list in reading order, beside the box list; the first one
  // becomes its head.
  if (!reader.page.step_list.steps) reader.page.step_list.steps = &step;
  if (reader.last_exercise) {
    reader.last_exercise->next = &step;
    step.prev = reader.last_exercise;
  }
  reader.last_exercise = &step;
  return step;
}

// Finds a step not yet in steps_read, so two steps numbered 3 can each be matched in turn. One at
// the given row and column wins; failing that, the first with the number is taken, and null means
// none is left.
EXERCISE* step_numbered(const Reader& reader, int number, int row, int column) {
  EXERCISE* first = nullptr;
  for (TEXTBOX& box : boxes_of(reader.page)) {
    EXERCISE* step = box.exercise.get();
    if (box.kind != object_kind::kExercise || !step || step->number != number) continue;
    const auto& read = reader.steps_read;
    if (std::find(read.begin(), read.end(), step) != read.end()) continue;
    if (box.row == row && box.col == column) return step;
    if (!first) first = step;
  }
  return first;
}

// Answers true if a step directive comes next, false for another directive, and nothing after an
// error already shown.
std::optional<bool> pass_statement(Reader& reader, std::string_view missing, std::string* kept) {
  std::size_t start = reader.position();
  const DirectiveLine* line = reader.next_named_directive_line(kShortLine);
  if (kept) {
    // The kept text stops before the directive line, or at the end of the file when there is none.
    std::size_t end = line ? reader.position_of_current() : reader.lines.position();
    std::string_view text = reader.lines.span(start, end);
    if (kept_size(text) > kKeptTextLimit) {
      corrupt(reader, "SELECTION node too long");
      return std::nullopt;
    }
    append_kept(*kept, text);
  }
  if (!line) {
    corrupt(reader, missing);
    return std::nullopt;
  }
  // The directive belongs to the caller, whose next read gets this line again.
  reader.hold();
  return line->names.has(Directive::Step);
}

}  // namespace pgsread

namespace {

void start_read(Workspace& ws, PageRecord& page, PageSourceInfo& info, PopupTable& popups) {
  // This runs before the file is opened, so a source that cannot be read leaves an empty page and
  // default outputs.
  pgsread::release_previous(ws, page);
  info = PageSourceInfo{};
  popups = PopupTable{};
}

int read_layout(Workspace& ws, std::string bytes, const std::filesystem::path& name,
                PageRecord& page, PageSourceInfo& info, PopupTable& popups,
                const SourceReadOptions& options) {
  pgsread::Reader reader(ws, page, info, popups, options, std::move(bytes), name.string());
  reader.current_layout = pgsread::current_layout_of(reader.lines);
  bool read = reader.current_layout ? pgsread::read_current_layout(reader)
                                    : pgsread::read_older_layout(reader);
  // Done before the result is checked, so a page read only in part also has its boxes at graph
  // columns.
  if (reader.kind == PageKind::Profile) pgsread::move_profile_boxes_back(reader);
  if (!read) return kSourceReadFailed;
  pgsread::report_unmatched(reader);
  return 0;
}

// The page is built of owned records: when memory runs out, what was read
// so far stays consistent and is released with the page.
int read_held_bytes(Workspace& ws, std::string bytes, const std::filesystem::path& name,
                    PageRecord& page, PageSourceInfo& info, PopupTable& popups,
                    const SourceReadOptions& options) {
  try {
    return read_layout(ws, std::move(bytes), name, page, info, popups, options);
  } catch (const std::bad_alloc&) {
    show_error(ws.ui, msg::kOutOfMemory, "read_page_source");
    return kSourceReadFailed;
  }
}

}  // namespace

int read_page_source(Workspace& ws, const std::filesystem::path& path, PageRecord& page,
                     PageSourceInfo& info, PopupTable& popups, const SourceReadOptions& options) {
  start_read(ws, page, info, popups);
  std::optional<std::string> bytes = read_file_bytes(path);
  if (!bytes) {
    show_error(ws.ui, refused_input(path) ? msg::kErrorOpeningFile : msg::kCannotCreateNewFile,
               path.string());
    return kSourceNotOpened;
  }
  return read_held_bytes(ws, std::move(*bytes), path, page, info, popups, options);
}

int read_page_source_bytes(Workspace& ws, std::string bytes, const std::filesystem::path& name,
                           PageRecord& page, PageSourceInfo& info, PopupTable& popups,
                           const SourceReadOptions& options) {
  start_read(ws, page, info, popups);
  return read_held_bytes(ws, std::move(bytes), name, page, info, popups, options);
}

}  // namespace lp
