/*
 * Builds a working editor in a scratch directory and drives it through the dispatcher, so the page
 * file tests act on real database and source files. Settings are made first, then restart()
 * assembles a workspace from them, installs the page hooks and opens the database; the lesson,
 * page and step helpers need that workspace, and the editing helpers also need an open page.
 * Results are checked by reading stored source files back from disk, as raw text or as step
 * numbers, so unsaved edits do not show there. One ChangeReport member is shared by the helpers
 * that add steps and type text.
 */
#include "pagefiles/page_files_fixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "lpdb/lpdb_records.h"
#include "lpdb/page_files.h"
#include "page/step_records.h"
#include "page/text_grid.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/rebuild_path.h"
#include "source/source_writer.h"

namespace lp::test {
namespace {

// Replaces the list's contents as far as count goes: the one range lands in entry 0, whatever was
// there before.
void set_range(PageRangeList& list, int low, int high) {
  list.ranges[0] = {static_cast<std::uint16_t>(low), static_cast<std::uint16_t>(high)};
  list.count = 1;
}

// Splits on '\n' and drops a '\r' before it, so CRLF and LF files give the same lines. A line end
// at the very end of the text adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Cuts the record at its first blank and splits the rest at commas. Blanks stay in the fields,
// "!VAD:TEXT 5, 10" giving " 5" and " 10"; std::stoi skips them.
std::vector<std::string> fields_of(const std::string& record) {
  std::vector<std::string> fields;
  std::istringstream in(record.substr(record.find(' ')));
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

}  // namespace

InitSettings page_file_settings(const std::filesystem::path& dir) {
  InitSettings s;
  s.LPDBPATH = (dir / "db").string() + "/";
  s.SRCPATH = (dir / "src").string() + "/";
  std::filesystem::create_directories(dir / "db");
  std::filesystem::create_directories(dir / "src");
  set_range(s.LessonRangeList, 1, 999);
  set_range(s.PopupRangeList, 2000, 2999);
  s.flags.MULTI_PAGE = true;
  s.AUTOSAVE = 60;
  return s;
}

std::string file_text(const std::filesystem::path& path) {
  // Binary mode keeps CR LF as stored, so two results can be compared byte for byte. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<int> file_step_numbers(const std::string& source) {
  std::vector<int> numbers;
  for (const std::string& line : lines_of(source)) {
    if (line.rfind("!VAD:TEXT ", 0) != 0) continue;
    std::vector<std::string> fields = fields_of(line);
    // Field 0 picks out the step boxes (5) and field 13 is the step's number. A record with too
    // few fields throws from at() instead of being passed over.
    if (std::stoi(fields.at(0)) == 5) numbers.push_back(std::stoi(fields.at(13)));
  }
  return numbers;
}

std::vector<int> shown_step_numbers(const std::string& source) {
  std::vector<std::string> lines = lines_of(source);
  std::size_t first_row = 0;
  while (first_row < lines.size() && lines[first_row].find("/NOMARKER/") == std::string::npos)
    ++first_row;
  std::vector<int> numbers;
  for (const std::string& line : lines) {
    if (line.rfind("!VAD:TEXT ", 0) != 0) continue;
    std::vector<std::string> fields = fields_of(line);
    if (std::stoi(fields.at(0)) != 5) continue;
    std::size_t row = first_row + 1 + std::stoul(fields.at(2));
    std::size_t column = std::stoul(fields.at(1));
    // Takes three characters at the box's column; std::stoi stops at the first non-digit, so "12 "
    // gives 12, and throws when no digit comes first.
    numbers.push_back(std::stoi(lines.at(row).substr(column, 3)));
  }
  return numbers;
}

// settings is built from dir, which works because dir is declared before it in the class. The
// adjustment has to come before restart(), which builds the workspace from the settings.
PageFilesTest::PageFilesTest(Adjust adjust) : settings(page_file_settings(dir.path())) {
  if (adjust) adjust(settings);
  restart();
}

void PageFilesTest::restart() {
  // The old workspace goes before its state is cleared and before a new one opens the same
  // database. Files, settings and the events recorded in ui are kept, so a test can change a
  // setting and restart, and may have to clear old events.
  ws.reset();
  state = PageFileState{};
  ws = std::make_unique<Workspace>(settings, ui, locker);
  if (!settings.flags.MULTI_PAGE) ws->state.flags |= editor_flag::kOnePageLessons;
  ws->state.UserName = "tester";
  install_page_file_hooks(*ws, state);
  ASSERT_EQ(open_workspace_lpdb(*ws), kOk);
}

void PageFilesTest::make_lesson(int slot, const std::string& title) {
  LessonEntry entry;
  entry.title.assign(title);
  entry.user.assign("tester");
  ASSERT_EQ(
      dispatch(w(), action::kCreate, object_kind::kLesson, static_cast<std::int16_t>(slot), &entry),
      kOk);
  open_lesson(slot);
}

void PageFilesTest::open_lesson(int slot) {
  LessonEntry stamp;
  stamp.user.assign("tester");
  ASSERT_EQ(
      dispatch(w(), action::kModify, object_kind::kLesson, static_cast<std::int16_t>(slot), &stamp),
      kOk);
}

void PageFilesTest::make_page(int position, const std::string& title) {
  PageEntry entry;
  entry.title.assign(title);
  ASSERT_EQ(dispatch(w(), action::kCreate, object_kind::kLessonPage,
                     static_cast<std::int16_t>(position), &entry),
            kOk);
}

// Returns the status instead of asserting it, so the caller decides what to expect. The copy gives
// dispatch a string that is not const.
StatusWord PageFilesTest::open_page(int position, const std::string& stamp) {
  std::string text = stamp;
  return dispatch(w(), action::kModify, object_kind::kLessonPage,
                  static_cast<std::int16_t>(position), &text);
}

// Each page is opened, filled and stored before the next is created. Positions count from 0 and
// titles from 1, so slot 0 becomes "Lesson 1".
void PageFilesTest::make_lesson_with_steps(int slot, const std::vector<int>& steps) {
  make_lesson(slot, "Lesson " + std::to_string(slot + 1));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    int position = static_cast<int>(i);
    make_page(position, "Page " + std::to_string(position + 1));
    ASSERT_EQ(open_page(position), kOk);
    add_steps(steps[i]);
    ASSERT_EQ(store(), kOk);
  }
  ws->lesson.CurrentPageIndex = -1;
}

void PageFilesTest::add_steps(int count) {
  PageRecord& page = w().main_page;
  for (int i = 0; i < count; ++i) {
    // Places each step two rows below the lowest box, so steps follow one another down the page.
    // The cursor is relative to the view: row 22 with top_row 4 gives cursor_y 18.
    int row = lowest_box_end(page.context.boxes.get()) + 2;
    page.view.cursor_x = 0;
    page.view.cursor_y = static_cast<std::int16_t>(row - page.view.top_row);
    page.context.current_box = nullptr;
    ASSERT_EQ(dispatch(w(), action::kCreate, object_kind::kExercise, 14, &report), kOk);
  }
}

// Column and row are page coordinates, turned into view coordinates for the report. The move comes
// first to set the place, then the text goes in one character at a time.
void PageFilesTest::type_at(int column, int row, const std::string& text) {
  PageView& view = w().main_page.view;
  report.x = static_cast<std::int16_t>(column - view.left_column);
  report.y = static_cast<std::int16_t>(row - view.top_row);
  ASSERT_EQ(dispatch(w(), action::kMove, object_kind::kText, 0, &report), kOk);
  for (char c : text) {
    // Through unsigned char, a character above 127 does not become a negative code.
    ASSERT_EQ(
        dispatch(w(), action::kInsert, object_kind::kText, static_cast<unsigned char>(c), &report),
        kOk);
  }
}

// Inserts the box directly, not through the dispatcher, and leaves the popup registry alone;
// RebuildTest depends on that to get a popup the registry lacks.
TEXTBOX& PageFilesTest::add_popup_box(int column, int row, int number, int x, int y) {
  auto box = new_text_box();
  box->kind = object_kind::kPopupLink;
  box->col = static_cast<std::int16_t>(column);
  box->row = static_cast<std::int16_t>(row);
  box->left = make_text_area({"POPUP"});
  box->width = box->left->width;
  POPUP& popup = attach_popup(*box, new_popup());
  popup.page = page_number_field(number);
  popup.x = static_cast<std::int16_t>(x);
  popup.y = static_cast<std::int16_t>(y);
  popup.width = 12;
  popup.height = 6;
  // Taken before the move, which leaves box empty. The returned reference lasts as long as the
  // page keeps the box.
  TEXTBOX* placed = box.get();
  insert_box(w(), std::move(box), nullptr);
  return *placed;
}

void PageFilesTest::write_page_to(const std::filesystem::path& path) {
  PageSourceInfo info;
  SourceWriteRequest request;
  request.file_page = 1;
  request.lesson = 1;
  request.header_page = 1;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  generate_page_source(w(), info, request, out);
}

StatusWord PageFilesTest::store() {
  return dispatch(w(), action::kStore, object_kind::kExercise, 0);
}

std::string PageFilesTest::src(int number) const {
  return page_source_name(settings, number);
}

std::string PageFilesTest::companion(int number, const std::string& extension) const {
  std::string name = src(number);
  // Swaps the last three characters, so "page0001.src" with "ckp" gives "page0001.ckp".
  return name.substr(0, name.size() - 3) + extension;
}

int PageFilesTest::page_number(int position) {
  PageEntry entry;
  EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kLessonPage,
                     static_cast<std::int16_t>(position), &entry),
            kOk);
  return page_number_of(entry.number);
}

std::vector<int> PageFilesTest::step_numbers_of(int position) {
  return file_step_numbers(file_text(src(page_number(position))));
}

}  // namespace lp::test
