/*
 * Sets up the workspaces that page tests run on and drives them as a user would, with typing, key
 * moves, clicks and exercise commands going through the dispatcher. The workspace borrows the
 * fixture's port and locker, so these outlive it, and the dispatch calls here share one report. A
 * test places the cursor first, acts next, and then reads the page back as plain vectors of texts,
 * rows or step numbers. A free function prepares a lesson with pages for tests that need an open
 * database.
 */
#include "page_fixture.h"

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_ops.h"
#include "page/record_chain.h"
#include "page/text_grid.h"
#include "shell/scratch_dir.h"

namespace lp::test {

// The test name is part of the path, so two tests using the same name do not share files.
// remove_all clears what an earlier run left and accepts a directory that is not there yet.
std::filesystem::path fresh_directory(const std::string& name) {
  std::filesystem::path dir = scratch_root() / "page" / (current_test_name() + "." + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

InitSettings default_settings() {
  InitSettings settings;
  settings.AUTOSAVE = 0;
  return settings;
}

// The two ranges must not overlap: lessons take 1 to 999 and popups 1000 to 1999. Both paths name
// the same directory and end in a slash.
InitSettings database_settings(const std::filesystem::path& directory) {
  InitSettings settings = default_settings();
  std::string dir = directory.string() + "/";
  settings.LPDBPATH = dir;
  settings.SRCPATH = dir;
  settings.LessonRangeList.count = 1;
  settings.LessonRangeList.ranges[0] = {1, 999};
  settings.PopupRangeList.count = 1;
  settings.PopupRangeList.ranges[0] = {1000, 1999};
  return settings;
}

// The ASSERT macros return from this function alone, so a caller keeps running after a failure
// here unless it checks for one. With steps {3, 0} and current 1, pages 0 and 1 are made and page
// 1 ends up open.
void open_lesson_pages(Workspace& ws, const std::vector<int>& steps, int current) {
  ASSERT_EQ(open_lpdb(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, ws.settings), kOk);
  LessonEntry lesson;
  ASSERT_EQ(insert_lesson(ws.lpdb, ws.lesson, 0, lesson), kOk);
  ASSERT_EQ(open_lesson(ws.lpdb, ws.lesson, ws.state.flags, 0), kOk);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ASSERT_EQ(
        insert_page(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, static_cast<int>(i), PageEntry{}),
        kOk);
  }
  ASSERT_EQ(update_lesson(ws.lpdb, ws.lesson, 0), kOk);
  // The step count is written through the lesson's open page, so each page has to be opened before
  // it is set and saved. The loop leaves the last page open, hence the final open of `current`.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ASSERT_EQ(open_page_entry(ws.lpdb, ws.lesson, static_cast<int>(i)), kOk);
    ws.lesson.page.steps = static_cast<std::int16_t>(steps[i]);
    ASSERT_EQ(save_page_entry(ws.lpdb, ws.lesson, ws.state.flags), kOk);
  }
  ASSERT_EQ(open_page_entry(ws.lpdb, ws.lesson, current), kOk);
}

PageTest::PageTest() : PageTest(default_settings()) {}

PageTest::PageTest(InitSettings settings) {
  reset(std::move(settings));
}

// The old workspace is destroyed before the new one is built, so two never share the port and
// locker. Taking settings by value lets a caller pass those of the workspace that dies here;
// references into that workspace dangle afterwards.
void PageTest::reset(InitSettings settings) {
  ws.reset();
  ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
}

// The view stores the cursor relative to its corner: column 10 with left_column 4 gives cursor_x
// 6.
void PageTest::cursor_to(int column, int row) {
  PageView& view = page().view;
  view.cursor_x = static_cast<std::int16_t>(column - view.left_column);
  view.cursor_y = static_cast<std::int16_t>(row - view.top_row);
}

// Stops at the first character that is refused and returns its status; the characters before it
// have already been dispatched. Empty text gives kOk. The cast keeps byte 0xC9 at 201 where a
// signed char would pass a negative argument.
StatusWord PageTest::type(std::string_view text) {
  StatusWord last = kOk;
  for (char c : text) {
    last =
        dispatch(w(), action::kInsert, object_kind::kText, static_cast<unsigned char>(c), &report);
    if (last != kOk) return last;
  }
  return last;
}

StatusWord PageTest::key(int character) {
  return dispatch(w(), action::kInsert, object_kind::kText, static_cast<std::int16_t>(character),
                  &report);
}

StatusWord PageTest::move(int virtual_key) {
  return dispatch(w(), action::kMove, object_kind::kText, static_cast<std::int16_t>(virtual_key),
                  &report);
}

// The cell travels in the shared report, in view coordinates, with 0 in place of a key. The two
// fields keep their values after the call.
StatusWord PageTest::click(int column, int row) {
  report.x = static_cast<std::int16_t>(column - page().view.left_column);
  report.y = static_cast<std::int16_t>(row - page().view.top_row);
  return dispatch(w(), action::kMove, object_kind::kText, 0, &report);
}

StatusWord PageTest::exercise(ActionCode action, std::int16_t argument) {
  return dispatch(w(), action, object_kind::kExercise, argument, &report);
}

// Bypasses the dispatcher. The reference is taken before the move because `box` is null
// afterwards, and it holds only while the page keeps the box.
TEXTBOX& PageTest::place_text(int column, int row, const std::vector<std::string>& lines,
                              ObjectKind kind) {
  auto box = new_text_box();
  box->col = static_cast<std::int16_t>(column);
  box->row = static_cast<std::int16_t>(row);
  box->kind = kind;
  box->left = make_text_area(lines);
  box->left->kind = area_kind::kTyped;
  box->width = box->left->width;
  box->height = box->left->last_line;
  TEXTBOX& raw = *box;
  insert_box(w(), std::move(box), nullptr);
  return raw;
}

// Clearing current_box first makes the non-null check prove that this create call set it, not an
// earlier one.
TEXTBOX& PageTest::create_step_at(int row, int request) {
  cursor_to(0, row);
  PageContext& context = page().context;
  context.current_box = nullptr;
  StatusWord status = exercise(action::kCreate, static_cast<std::int16_t>(request));
  EXPECT_EQ(status, kOk);
  EXPECT_NE(context.current_box, nullptr);
  return *context.current_box;
}

std::vector<std::string> PageTest::texts(const TEXTBOX& box, bool right) const {
  const TEXTAREA* area = right ? box.right.get() : box.left.get();
  return area ? area_texts(*area) : std::vector<std::string>{};
}

std::vector<const TEXTBOX*> PageTest::boxes() const {
  std::vector<const TEXTBOX*> out;
  for (const TEXTBOX& box : boxes_of(ws->page())) out.push_back(&box);
  return out;
}

std::vector<int> PageTest::box_rows() const {
  std::vector<int> out;
  for (const TEXTBOX& box : boxes_of(ws->page())) out.push_back(box.row);
  return out;
}

std::vector<int> PageTest::step_numbers() const {
  std::vector<int> out;
  for (const EXERCISE* s = ws->page().step_list.steps; s; s = s->next) out.push_back(s->number);
  return out;
}

}  // namespace lp::test
