// Opening, creating and checking lpdb.dat against the settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Checks what opening the lesson database does for different states of the disk: no file yet, a
// file that fits the settings, one that no longer fits, one that holds no database, and one held
// by a second program. The tests change the fixture's settings or plant files and directories
// first, then open and compare the returned message number, the boxes shown and what is left on
// disk. A new or rebuilt file is first made under the name lpdb.new, so some tests look for that
// name or block it. A table of settings changes drives the rebuild check.
class OpenTest : public LpdbTest {};

// The example of a new file: lesson pages 1 : 999 and popups 500 : 999 give
// a 32-word lesson bitmap, the popup bitmap at 660 and the directory at 724,
// followed by the profile scale table and the default scale.
TEST_F(OpenTest, NewFileIsBuiltFromTheSettings) {
  settings.MAX_LESSON = 100;
  settings.PopupRangeList = {};
  set_range(settings.PopupRangeList, 0, 500, 999);
  ASSERT_EQ(open(), kOk);

  // The size follows from MAX_LESSON: the directory at 724 takes 100 entries of 4 bytes up to
  // 1124, the scale table another 100 up to 1524, and the default scale the last 248 bytes. Every
  // byte not set below is expected to be zero.
  Bytes want(1772);
  put16(want, 0, 100);
  put16(want, 2, 40);
  put16(want, 4, 1);
  put16(want, 6, 999);
  put_text(want, 8, "NewV2.3A");
  put16(want, 18, 724);
  put16(want, 20, 1);
  put16(want, 22, 1);
  put16(want, 24, 999);
  put32(want, 122, 1124);  // scale table after the 100 directory entries
  put16(want, 126, 50);
  put16(want, 128, 1);
  put16(want, 138, 500);
  put16(want, 140, 999);
  put32(want, 142, 660);
  put32(want, 1124, 1524);  // slot 0 names the default scale
  std::size_t scale = 1524;
  put16(want, scale + 0, 1);
  put16(want, scale + 2, 1);
  put_text(want, scale + 4, "TIME");
  put16(want, scale + 58, 120);
  put16(want, scale + 60, 10);
  put16(want, scale + 62, 1);
  put_text(want, scale + 64, "ALTITUDE");
  put32(want, scale + 116, -4000);
  put32(want, scale + 120, 40000);
  put16(want, scale + 132, 5000);
  put16(want, scale + 134, 1000);
  put32(want, scale + 136, 1524);
  put32(want, scale + 148, -5000);
  EXPECT_EQ(read_file(lpdb_file()), want);
  // Numbers 1 to 999 need 999 bits, which round up to 32 words of 32 bits; popups 500 to 999 need
  // 500 bits, which round up to 16 words.
  EXPECT_EQ(db->lesson_bitmap().words.size(), 32u);
  EXPECT_EQ(db->popup_bitmap().words.size(), 16u);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdb.new"));
}

TEST_F(OpenTest, WithoutRangesTheBitmapsHaveOneWordEach) {
  settings.LessonRangeList = {};
  settings.PopupRangeList = {};
  ASSERT_EQ(open(), kOk);
  EXPECT_EQ(db->header().lowest, 0);
  EXPECT_EQ(db->header().highest, 0);
  // The lesson bitmap starts at 532, so its single 4-byte word puts the popup bitmap at 536, and
  // the popup word puts the directory at 540.
  EXPECT_EQ(db->header().popup_bitmap_offset, 536);
  EXPECT_EQ(db->header().directory_offset, 540);
}

struct StartupCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(InitSettings&);
  bool rebuilds;
  // GoogleTest finds this through argument-dependent lookup and prints the case name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }
};

class StartupCheckTest : public LpdbTest, public ::testing::WithParamInterface<StartupCase> {};

// Looks for the exact caption among all events the port has recorded, so a rebuild during an
// earlier open on the same port would count as well.
bool rebuilt(const RecordingUiPort& ui) {
  for (const auto& event : ui.working_events)
    if (event == "caption:... rebuilding lpdb.dat") return true;
  return false;
}

// Stores a lesson and a page under the first settings, then reopens with the changed copy. The
// titles are compared whether or not a rebuild is expected, so a rebuild has to carry the records
// over.
TEST_P(StartupCheckTest, RebuildsOnlyWhenTheFileNoLongerFits) {
  ASSERT_EQ(open(), kOk);
  ASSERT_EQ(create_lesson(0, "Kept"), kOk);
  ASSERT_EQ(create_page(0, 0, "First"), kOk);
  InitSettings changed = settings;
  GetParam().change(changed);
  reopen(changed);
  EXPECT_EQ(rebuilt(ui), GetParam().rebuilds);
  EXPECT_EQ(lesson(0).title.str(), "Kept");
  EXPECT_EQ(page(0, 0).title.str(), "First");
}

// The rebuilding cases change the lesson count, the lowest or highest lesson number, the popup low
// number or the split slots. The page limit and the popup high number may change without one. The
// last argument turns each case name into the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Settings, StartupCheckTest,
    ::testing::Values(
        StartupCase{"Unchanged", [](InitSettings&) {}, false},
        StartupCase{"MaxPageAlone", [](InitSettings& s) { s.MAX_PAGE = 20; }, false},
        StartupCase{"PopupHighAlone",
                    [](InitSettings& s) { s.PopupRangeList.ranges[0].high = 2500; }, false},
        StartupCase{"MaxLesson", [](InitSettings& s) { s.MAX_LESSON = 50; }, true},
        StartupCase{"LowestNumber", [](InitSettings& s) { s.LessonRangeList.ranges[0].low = 5; },
                    true},
        StartupCase{"HighestNumber",
                    [](InitSettings& s) { s.LessonRangeList.ranges[0].high = 1999; }, true},
        StartupCase{"PopupLow", [](InitSettings& s) { s.PopupRangeList.ranges[0].low = 1500; },
                    true},
        StartupCase{"SplitRangesSlots",
                    [](InitSettings& s) {
                      s.flags.SPLIT_RANGES = true;
                      set_range(s.LessonRangeList, 1, 1, 99);
                      set_range(s.LessonRangeList, 2, 100, 999);
                    },
                    true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(OpenTest, AnotherMarkerIsRebuilt) {
  ASSERT_EQ(open(), kOk);
  ASSERT_EQ(create_lesson(3, "Old format"), kOk);
  // The file is patched directly below, so the database has to let go of it first.
  close();
  Bytes bytes = read_file(lpdb_file());
  // Offset 8 is where the marker stands in the header, as in the byte image of a new file.
  put_text(bytes, 8, "OldV1.0");
  write_file(lpdb_file(), std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(open(), kOk);
  EXPECT_TRUE(rebuilt(ui));
  EXPECT_EQ(db->header().marker.str(), "NewV2.3A");
  EXPECT_EQ(lesson(3).title.str(), "Old format");
}

// Nothing can be rebuilt from a file that holds no database: it is the
// user's to mend, and stays as it is.
TEST_F(OpenTest, AFileTooShortForItsHeaderIsRefusedUnchanged) {
  // 100 bytes end well before offset 532, where the lesson bitmap would begin, so no complete
  // header can be read.
  write_file(lpdb_file(), std::string(100, '\x07'));
  EXPECT_EQ(open(), msg::kDataUnrecognizable);
  EXPECT_FALSE(rebuilt(ui));
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Error <7> : Data unrecognizable[" + lpdb_file() + "]"});
  EXPECT_EQ(read_file(lpdb_file()), Bytes(100, 7));
  EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdb.old"));
  db.reset();
}

TEST_F(OpenTest, FileThatCannotBeOpenedGives4) {
  // A directory under the database's own name exists but cannot be opened as a file, which makes
  // the open fail without falling into the creation of a new file.
  std::filesystem::create_directories(lpdb_file());
  EXPECT_EQ(open(), msg::kErrorOpeningFile);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Error <4> : Error opening file[" + lpdb_file() + "]"});
}

TEST_F(OpenTest, FileThatCannotBeMadeGives6AndLeavesNothing) {
  // A directory takes the name the new file is built under, so creating that file fails.
  std::filesystem::create_directories(settings.LPDBPATH + "lpdb.new");
  EXPECT_EQ(open(), msg::kCannotCreateNewFile);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <6> : Can not create new file[" +
                                                 settings.LPDBPATH + "lpdb.new]"});
  EXPECT_FALSE(std::filesystem::exists(lpdb_file()));
  db.reset();
}

TEST_F(OpenTest, PageModelThatCannotBePreparedGives37) {
  // Calls open_lpdb directly instead of the fixture's helper, because the failing hook has to be
  // passed in.
  db = std::make_unique<Lpdb>(locker);
  OpenHooks hooks;
  hooks.prepare_page_model = [] { return false; };
  EXPECT_EQ(open_lpdb(*db, context, flags, ui, settings, hooks), msg::kOutOfMemory);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <37> : Out of memory !!!"});
  EXPECT_FALSE(std::filesystem::exists(lpdb_file()));
}

TEST_F(OpenTest, RebuildThatCannotBeMadeKeepsTheOldFile) {
  ASSERT_EQ(open(), kOk);
  ASSERT_EQ(create_lesson(0, "Precious"), kOk);
  close();
  Bytes before = read_file(lpdb_file());
  std::filesystem::create_directories(settings.LPDBPATH + "lpdb.new");
  // The changed lesson count asks for a rebuild, which then runs into the directory named
  // lpdb.new.
  settings.MAX_LESSON = 60;
  EXPECT_EQ(open(), msg::kCannotCreateNewFile);
  EXPECT_EQ(read_file(lpdb_file()), before);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <6> : Can not create new file[" +
                                                 settings.LPDBPATH + "lpdb.new]"});
  db.reset();
}

TEST_F(OpenTest, SecondProgramIsRefusedAndLeavesTheFileAlone) {
  ASSERT_EQ(open(), kOk);
  ASSERT_EQ(create_lesson(0, "Mine"), kOk);
  Bytes before = read_file(lpdb_file());

  RecordingUiPort other_ui;
  // The second database shares the locker with the first, which is how it learns that the file is
  // taken.
  Lpdb other(locker);
  LessonContext other_context;
  EditorFlags other_flags = 0;
  InitSettings rebuild_settings = settings;
  rebuild_settings.MAX_LESSON = 10;  // would rebuild, were it allowed in
  // The caller gets the number for a file that cannot be opened, while the box carries number 0
  // and says that another program has the file.
  EXPECT_EQ(open_lpdb(other, other_context, other_flags, other_ui, rebuild_settings),
            msg::kErrorOpeningFile);
  EXPECT_EQ(other_ui.texts(),
            (std::vector<std::string>{
                "Error <0> : [lpdb.dat is in use by another program: " + lpdb_file() + "]"}));
  EXPECT_FALSE(other.is_open());
  EXPECT_EQ(read_file(lpdb_file()), before);

  // Closing the first database gives up the file, and the same second object can then open it
  // despite its earlier refusal.
  close();
  EXPECT_EQ(open_lpdb(other, other_context, other_flags, other_ui, rebuild_settings), kOk);
}

}  // namespace
}  // namespace lp::test
