/*
 * Builds a real lesson database and a page source in a test directory, then runs the popup check
 * on them. profile_lesson() has to come first, as it creates the lesson, its page and the source
 * file the check reads. One test goes through the whole check and looks the popups up in the
 * registry; the other calls the step that reads a page's popup boxes on its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "reader_fixture.h"
#include "source/profile_popup_source.h"
#include "source/source_writer.h"

// The registry check after a rebuild reads the first page of every profile
// lesson and registers the popups it shows.
namespace lp::test {
namespace {

// A popup box with fixed text fields; just the row, the popup page and the popup's geometry vary.
// The row is padded to three places to keep the record's column form.
std::string popup_record(int row, int page, int x, int y, int width, int height) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer,
                "!VAD:TEXT  27, 10,%3d,  6,  0,  4,  6,  0,  1,  0,  0,  0,  0, "
                "-1,%d,%d,%d,%d,%d$-100$  0$  0",
                row, page, x, y, width, height);
  return buffer;
}

class RegistryCheck : public ::testing::Test {
 protected:
  RegistryCheck() : dir(test_directory()) {
    InitSettings settings;
    settings.AUTOSAVE = 0;
    settings.LPDBPATH = dir.string() + "/";
    settings.SRCPATH = dir.string() + "/";
    settings.LessonRangeList.count = 1;
    // The two ranges do not overlap, and the popup numbers used below, 1200, 1500 and 1501, lie in
    // the second.
    settings.LessonRangeList.ranges[0] = {1, 999};
    settings.PopupRangeList.count = 1;
    settings.PopupRangeList.ranges[0] = {1000, 1999};
    ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
  }

  // A profile lesson in slot 0 whose first page shows the popup records.
  int profile_lesson(const std::vector<std::string>& records) {
    Workspace& w = *ws;
    EXPECT_EQ(open_lpdb(w.lpdb, w.lesson, w.state.flags, w.ui, w.settings), kOk);
    LessonEntry lesson;
    lesson.flags = lesson_flag::kHasProfile;
    EXPECT_EQ(insert_lesson(w.lpdb, w.lesson, 0, lesson), kOk);
    EXPECT_EQ(open_lesson(w.lpdb, w.lesson, w.state.flags, 0), kOk);
    EXPECT_EQ(insert_page(w.lpdb, w.lesson, w.state.flags, w.ui, 0, PageEntry{}), kOk);
    EXPECT_EQ(update_lesson(w.lpdb, w.lesson, 0), kOk);
    // The page went in as an empty entry, so its number is read back from the database; the source
    // file must be named after it.
    PageEntry page;
    EXPECT_EQ(read_page(w.lpdb, w.lesson, 0, page), kOk);
    int number = page_number_of(page.number);
    std::vector<std::string> lines = {"!CTIME 1.000", "      /MODE REAL_VALUES/",
                                      "      /NOMARKER/", std::string(100, ' ') + ";",
                                      "!VAD:TEXT_START"};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.emplace_back("!VAD:TEXT_END");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the check opens it. Binary mode keeps the line ends as crlf_file() made them.
    std::ofstream(source_file_path(w.settings, static_cast<std::int16_t>(number)), std::ios::binary)
        << crlf_file(lines);
    return number;
  }

  std::filesystem::path dir;
  RecordingUiPort ui;
  FreeLocker locker;
  // Declared last so that it is destroyed before the ui and locker it was built with.
  std::unique_ptr<Workspace> ws;
};

TEST_F(RegistryCheck, RegistersThePopupsOfAProfileLessonsFirstPage) {
  // Four records give two popups: page 0 is not registered, and the second 1500 neither adds a
  // reference nor replaces the geometry 3, 4, 20, 8 with its own 0, 0, 1, 1.
  int page_number =
      profile_lesson({popup_record(1, 1500, 3, 4, 20, 8), popup_record(2, 1501, 5, 6, 10, 5),
                      popup_record(3, 1500, 0, 0, 1, 1), popup_record(4, 0, 0, 0, 1, 1)});
  ws->state.flags = 0;
  ASSERT_EQ(check_popup_registry(*ws), kOk);
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
  EXPECT_EQ(popup_count(ws->lpdb), 2);
  PopupRecord record;
  ASSERT_GE(get_popup_by_pgnum(ws->lpdb, ui, 1500, &record), 0);
  EXPECT_EQ(record.column, 3);
  EXPECT_EQ(record.row, 4);
  EXPECT_EQ(record.width, 20);
  EXPECT_EQ(record.height, 8);
  ASSERT_EQ(record.reference_count, 1);
  EXPECT_EQ(page_number_of(record.references[0].page_number), page_number);
  ASSERT_GE(get_popup_by_pgnum(ws->lpdb, ui, 1501, &record), 0);
  EXPECT_EQ(record.height, 5);
  EXPECT_EQ(ws->state.flags, 0) << "the check's flags are cleared again";
  PageEntry page;
  ASSERT_EQ(open_lesson(ws->lpdb, ws->lesson, ws->state.flags, 0), kOk);
  ASSERT_EQ(read_page(ws->lpdb, ws->lesson, 0, page), kOk);
  EXPECT_EQ(page.popup_count, 2);
  EXPECT_EQ(ws->main_page.context.boxes, nullptr) << "the page being edited is not touched";
}

TEST_F(RegistryCheck, SourceAnswersThePopupBoxesOfThePage) {
  int page_number = profile_lesson({popup_record(1, 1200, 1, 2, 3, 4)});
  // Set by hand here, since check_popup_registry() is not run to do it.
  ws->state.flags = editor_flag::kProfilePage | editor_flag::kPopupRegistryCheck;
  auto boxes = profile_page_popups(*ws, page_number);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].number, 1200);
  EXPECT_EQ(boxes[0].geometry.column, 1);
  EXPECT_EQ(boxes[0].geometry.height, 4);
  EXPECT_TRUE(profile_page_popups(*ws, page_number + 1).empty()) << "no such file";
  EXPECT_EQ(ui.boxes.size(), 1U) << "the missing file is reported";
}

}  // namespace
}  // namespace lp::test
