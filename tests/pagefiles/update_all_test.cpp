// Update all: every page of every lesson and the popup pages they show are
// read and written again, and lpupdate.lst says so line by line.
#include "pagefiles/update_all.h"
#include "lpdb/page_files.h"
#include "lpdb/popup_registry.h"
#include "page/text_grid.h"
#include "pagefiles/page_files_fixture.h"
#include "pagefiles/page_lifecycle.h"
#include "source/golden_pages.h"
#include "source/source_writer.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

// Replaces each occurrence and goes on searching after the inserted text, so a replacement that
// contains the search text is not replaced again: "aa" with "a" to "ab" gives "abab". The search
// text must not be empty, as an empty one matches at every position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Builds lessons and popup pages on disk, runs the update over them and compares the log with a
// stored one. The stored logs hold @SRCPATH@ where the source directory belongs, because that
// directory is known only when the test runs.
class UpdateAllTest : public PageFilesTest {
 protected:
  UpdateAllTest() : PageFilesTest([](InitSettings& s) { s.TOUCH_BLOCK.TYPE = 2000; }) {}

  std::string log() const { return file_text(update_log_path(settings)); }
  std::string expected_log(const std::string& name) const {
    return replaced(file_text(fs::path(LP_FIXTURES_DIR) / "pagefiles" / name), "@SRCPATH@",
                    settings.SRCPATH);
  }

  // A registered popup page with its source file.
  int make_popup_page() {
    PopupRecord record;
    record.title.assign("Help");
    // The page number is read from the record after this call, since registering the popup is what
    // settles it.
    EXPECT_EQ(new_popup(w().lpdb, ui, record), kOk);
    int number = page_number_of(record.number);
    w().popup_current = true;
    // The lesson editor's flags are put aside, because the workspace must look like a popup editor
    // while the page is built and written. They come back once the page is released.
    EditorFlags flags = w().state.flags;
    w().state.flags = editor_flag::kPopupPage;
    PageView& view = w().popup_page.view;
    // Visible and total sizes are the same, so the 6 by 12 page has nothing scrolled off.
    view.page_rows = view.visible_rows = 6;
    view.page_columns = view.visible_columns = 12;
    auto title = make_fixed_box(w(), make_text_area({"Help"}), object_kind::kTitle);
    title->col = 6;
    // The workspace takes over the box here, so its column has to be set beforehand.
    insert_box(w(), std::move(title), nullptr);
    PageSourceInfo info;
    SourceWriteRequest request;
    // The writer is told the number directly, which is why the file can later be found as
    // src(2000).
    request.file_page = static_cast<std::int16_t>(number);
    EXPECT_EQ(write_page_source(w(), info, request), kOk);
    release_page(w());
    w().state.flags = flags;
    w().popup_current = false;
    return number;
  }

  // Lesson 1: a page showing a popup page and a page whose step sets a
  // frame database node; lesson 3: one page. The node is gone from the
  // frame database the next run reads.
  void make_workspace() {
    make_lesson_with_steps(0, {1, 1});
    // The popup page has to exist before page 1 gets a box that shows its number.
    int popup = make_popup_page();
    ASSERT_EQ(open_page(0), kOk);
    add_popup_box(30, 10, popup);
    ASSERT_EQ(store(), kOk);
    golden::add_valinp(w().catalog, {"N_INT", "XZALT", DataType::INTEGER});
    ASSERT_EQ(open_page(1), kOk);
    EXERCISE& step = *w().main_page.step_list.steps;
    set_value_int(golden::add_selection(golden::slot_of(step, 0), golden::node(w(), "N_INT"), 4),
                  1500);
    ASSERT_EQ(store(), kOk);
    // Lesson index 2 is lesson 3. Its single page gets number 3, since page files are numbered
    // across lessons.
    make_lesson_with_steps(2, {2});
    restart();
  }
};

TEST_F(UpdateAllTest, EveryPageAndPopupPageIsLoggedAsItIsDone) {
  make_workspace();
  std::string popup = file_text(src(2000));
  // With its source gone, lesson 3's page cannot be updated. The run must report that with a box,
  // carry on and still return kOk.
  fs::remove(src(3));

  ASSERT_EQ(update_all(w(), state), kOk);

  EXPECT_EQ(log(), expected_log("lpupdate.lst"));
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"Error <6> : Can not create new file[" + src(3) + "]",
                                      "Log File " + update_log_path(settings) + " generated."}));
  // The popup page is written again as read: its box, not placed on a
  // profile, is locked.
  const std::string unlocked = "$-100$  0$  0\r\n";
  // The text must be found before it is replaced: std::string::replace throws when it is given
  // npos as its position.
  ASSERT_NE(popup.find(unlocked), std::string::npos);
  popup.replace(popup.find(unlocked), unlocked.size(), "$-100$  0$  1\r\n");
  EXPECT_EQ(file_text(src(2000)), popup);
  // The step's node is missing from the catalog by now, yet page 2 must be written with this
  // entry.
  EXPECT_NE(file_text(src(2)).find("!VAD:NODE_L"), std::string::npos);
  EXPECT_FALSE(exists(src(3)));
  // The run leaves no page current and takes its working message down again.
  EXPECT_EQ(w().lesson.CurrentPageIndex, -1);
  EXPECT_FALSE(ui.working_shown());
}

TEST_F(UpdateAllTest, DatabaseWithoutLessonsGivesAnEmptyLog) {
  ASSERT_EQ(update_all(w(), state), kOk);
  EXPECT_EQ(log(), "");
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Log File " + update_log_path(settings) + " generated."});
}

TEST_F(UpdateAllTest, LogThatCannotBeCreatedStopsTheRunBeforeAnyPage) {
  make_lesson_with_steps(0, {1});
  std::string page = file_text(src(1));
  // A directory at the log's path makes creating the file fail.
  fs::create_directories(update_log_path(settings));
  // Building the lesson may have recorded boxes and working events of its own. Clearing them
  // leaves just those of the update.
  ui.boxes.clear();
  ui.working_events.clear();

  // The status returned is 6, while the box carries number 0 with its own text.
  EXPECT_EQ(update_all(w(), state), 6);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Error <0> : [Unable to create Log File ... Update Aborted !]"});
  EXPECT_TRUE(ui.working_events.empty());
  EXPECT_EQ(file_text(src(1)), page);
}

TEST_F(UpdateAllTest, LogThatCannotBeWrittenIsNotReportedAsGenerated) {
  make_lesson_with_steps(0, {1});
  // Opening /dev/full succeeds and writing to it fails for lack of space, so this reaches the
  // write error and not the creation error of the test above.
  fs::create_symlink("/dev/full", update_log_path(settings));
  ui.boxes.clear();

  EXPECT_EQ(update_all(w(), state), 94);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <94> : Could not write to the file [" +
                                                 update_log_path(settings) + "]"});
}

// A page that cannot be read is logged and left as it is: writing the part
// that was read would lose the rest of it.
TEST_F(UpdateAllTest, PageThatCannotBeReadIsNotWrittenAgain) {
  make_lesson_with_steps(0, {1, 1});
  // Page 1 has a source that breaks off and page 2 has none, which covers two ways of being
  // unreadable in one run.
  write_text(src(1), "!CTIME 1.000\r\nno more\r\n");
  fs::remove(src(2));
  ui.boxes.clear();

  ASSERT_EQ(update_all(w(), state), kOk);
  EXPECT_EQ(file_text(src(1)), "!CTIME 1.000\r\nno more\r\n");
  EXPECT_FALSE(exists(src(2)));
  EXPECT_EQ(log(), expected_log("lpupdate_unreadable.lst"));
  ASSERT_EQ(ui.boxes.size(), 3u);
  // rfind with position 0 can match at the start alone, so this checks the beginning of the text.
  EXPECT_EQ(ui.boxes[0].text.rfind("Error <115> : ", 0), 0u);
}

TEST_F(UpdateAllTest, OnePageIsRegeneratedAsUpdateAllDoesIt) {
  make_workspace();
  // The workspace was restarted, so the lesson has to be opened before one of its pages is
  // regenerated by index.
  ASSERT_EQ(dispatch(w(), action::kModify, object_kind::kLesson, 0), kOk);
  // The popup page shown on the page follows it in the log. Lines written to a stream end in a
  // plain LF, unlike the CR LF of the log the tool leaves on disk.
  std::string expected = replaced(
      "...updating @SRCPATH@page0001.src\n...Done!\n\n"
      "...updating @SRCPATH@page2000.src\n...Done!\n\n",
      "@SRCPATH@", settings.SRCPATH);
  std::ostringstream lines;
  ASSERT_EQ(regenerate_page(w(), state, 0, 0, &lines), kOk);
  EXPECT_EQ(lines.str(), expected);

  fs::remove(src(2000));
  std::ostringstream again;
  // With the popup's source missing the status is 6, but the lines are the same as before: "Done!"
  // marks the end of a page's turn and not its success.
  EXPECT_EQ(regenerate_page(w(), state, 0, 0, &again), 6);
  EXPECT_EQ(again.str(), expected);
  EXPECT_FALSE(exists(src(2000)));
}

}  // namespace
}  // namespace lp::test
