// The rebuild of lpdb.dat, from the command and from start-up, reads the
// first page of each profile lesson to register the popups it shows.
#include "lpdb/lpdb_records.h"
#include "lpdb/popup_registry.h"
#include "pagefiles/page_files_fixture.h"
#include "pagefiles/rebuild_path.h"

namespace lp::test {
namespace {

class RebuildTest : public PageFilesTest {
 protected:
  RebuildTest() : PageFilesTest([](InitSettings& s) { s.profile_mode = 1; }) {
    LessonEntry entry;
    entry.title.assign("Profile lesson");
    entry.flags = lesson_flag::kHasProfile;
    EXPECT_EQ(dispatch(w(), action::kCreate, object_kind::kLesson, 0, &entry), kOk);
    open_lesson(0);
    EXPECT_NE(w().state.flags & editor_flag::kProfilePage, 0);
    make_page(0, "Climb");
    EXPECT_EQ(open_page(0, "Climb"), kOk);
    // A popup shown on the page but missing from the registry (as a
    // damaged database leaves it).
    add_popup_box(30, 20, 2500, 7, 8);
    EXPECT_EQ(store(), kOk);
    w().lesson.CurrentPageIndex = -1;
    EXPECT_LT(get_popup_by_pgnum(w().lpdb, ui, 2500), 0);
  }

  void expect_registered() {
    PopupRecord record;
    ASSERT_GE(get_popup_by_pgnum(w().lpdb, ui, 2500, &record), 0);
    EXPECT_EQ(record.column, 7);
    EXPECT_EQ(record.row, 8);
    EXPECT_EQ(record.width, 12);
    EXPECT_EQ(record.height, 6);
    ASSERT_EQ(record.reference_count, 1);
    EXPECT_EQ(record.references[0].lesson, 0);
    EXPECT_EQ(record.references[0].position, 0);
    EXPECT_EQ(page_number_of(record.references[0].page_number), 1);
    EXPECT_TRUE(w().lpdb.popup_bitmap().test(2500));
  }
};

TEST_F(RebuildTest, CommandRegistersThePopupsOfProfilePages) {
  ASSERT_EQ(replace_lpdb(w()), kOk);
  expect_registered();
}

TEST_F(RebuildTest, StartUpRebuildRegistersThePopupsOfProfilePages) {
  settings.MAX_LESSON = 50;
  restart();
  EXPECT_EQ(w().lpdb.header().slot_count, 50);
  expect_registered();
}

}  // namespace
}  // namespace lp::test
