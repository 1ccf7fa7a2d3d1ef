// Page and popup number allocation over the bitmaps.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_files.h"
#include "lpdb/page_numbers.h"

namespace lp::test {
namespace {

// Checks how page and popup numbers are handed out and given back, and how the files named after
// them are treated. Allocation looks for a free bit within the configured ranges, marks it in the
// bitmap in memory and in lpdb.dat, and returns the number, or -1 with a warning when the range is
// used up. A call with its last argument true reports a number without taking it. The later tests
// cover the file names built from a number and the copying of page files, with a logging disk port
// that records the order of the steps.
class PageNumberTest : public LpdbTest {
 protected:
  void SetUp() override { ASSERT_EQ(open(), kOk); }

  // Reads the file afresh and assembles one bitmap word from its bytes, lowest byte first, so a
  // test can compare what was written with what is in memory.
  std::uint32_t word_on_file(const PageBitmap& bitmap, std::size_t index) {
    Bytes bytes = read_file(lpdb_file());
    std::size_t at = static_cast<std::size_t>(bitmap.word_offset(index));
    // The top byte is widened to unsigned before its shift, since shifting it by 24 as an int
    // could run into the sign bit.
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16) |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  }
};

struct EdgeCase {
  const char* name;
  bool popup;
  // Equals 32 * word + bit: offset 47 is word 1, bit 15, and offset 63 is word 1, bit 31.
  int offset;  // from the range's low number
  std::size_t word;
  int bit;
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class BitmapEdgeTest : public PageNumberTest, public ::testing::WithParamInterface<EdgeCase> {};

// 64 numbers taken, one released: only its bit clears, and it is the next
// one handed out.
TEST_P(BitmapEdgeTest, ReleaseClearsOneBitAndTheNumberIsHandedOutAgain) {
  const EdgeCase& c = GetParam();
  // Gives both kinds of number one call shape; the false argument makes each call really take its
  // number.
  auto allocate = [&] {
    return c.popup ? allocate_popup_number(*db, ui, false)
                   : allocate_page_number(*db, ui, flags, false);
  };
  PageBitmap& bitmap = c.popup ? db->popup_bitmap() : db->lesson_bitmap();
  // On an empty bitmap the numbers come in rising order from the low one, so 64 calls fill words 0
  // and 1 completely.
  for (int i = 0; i < 64; ++i) ASSERT_EQ(allocate(), bitmap.low + i);
  int number = bitmap.low + c.offset;
  ASSERT_EQ(c.popup ? release_popup_number(*db, number) : release_page_number(*db, number), kOk);
  // All bits set but the released one; for bit 15 this is 0xFFFF7FFF.
  std::uint32_t expected = ~(1u << c.bit);
  EXPECT_EQ(bitmap.words[c.word], expected);
  EXPECT_EQ(word_on_file(bitmap, c.word), expected);
  // Since just words 0 and 1 are in play, 1 - word is the other one, which the release must leave
  // full.
  EXPECT_EQ(word_on_file(bitmap, 1 - c.word), 0xFFFFFFFFu);
  // The released number is the lowest free one again, although numbers above the first 64 are free
  // too.
  EXPECT_EQ(allocate(), number);
  EXPECT_EQ(word_on_file(bitmap, c.word), 0xFFFFFFFFu);
  EXPECT_TRUE(ui.boxes.empty());
  for (int i = 0; i < 64; ++i)
    c.popup ? release_popup_number(*db, bitmap.low + i) : release_page_number(*db, bitmap.low + i);
}

INSTANTIATE_TEST_SUITE_P(Edges, BitmapEdgeTest,
                         ::testing::Values(EdgeCase{"LessonBit0", false, 0, 0, 0},
                                           EdgeCase{"LessonBit15", false, 47, 1, 15},
                                           EdgeCase{"LessonBit31", false, 63, 1, 31},
                                           EdgeCase{"LessonBit0Word1", false, 32, 1, 0},
                                           EdgeCase{"PopupBit15", true, 47, 1, 15},
                                           EdgeCase{"PopupBit31", true, 63, 1, 31},
                                           EdgeCase{"PopupBit0", true, 0, 0, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Asking twice gives 1 both times because the first call leaves its bit clear; the file comparison
// shows that nothing was written either.
TEST_F(PageNumberTest, TestOnlyChangesNothing) {
  Bytes before = read_file(lpdb_file());
  EXPECT_EQ(allocate_page_number(*db, ui, flags, true), 1);
  EXPECT_EQ(allocate_page_number(*db, ui, flags, true), 1);
  EXPECT_EQ(allocate_popup_number(*db, ui, true), 2000);
  EXPECT_EQ(read_file(lpdb_file()), before);
}

TEST_F(PageNumberTest, AStaleSourceFileIsMovedToOldFirst) {
  InitSettings changed = settings;
  changed.PREFIX = "AB";
  reopen(changed);
  // Number 1 is free in the bitmap, yet a file with its name is already there. Allocation still
  // hands the number out, but moves the file aside so that its content is kept.
  write_file(source(1), "left over");
  EXPECT_EQ(allocate_page_number(*db, ui, flags, false), 1);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Warning <202> : Page file exist, rename to .old[" + source(1) + "]"});
  EXPECT_FALSE(std::filesystem::exists(source(1)));
  EXPECT_EQ(read_text(settings.SRCPATH + "ABpage0001.old"), "left over");

  write_file(source(2000), "old popup");
  EXPECT_EQ(allocate_popup_number(*db, ui, false), 2000);
  EXPECT_EQ(read_text(settings.SRCPATH + "page2000.old"), "old popup");  // never with the prefix
  release_page_number(*db, 1);
  release_popup_number(*db, 2000);
}

// Numbers 4 to 39 lie between the two ranges. Allocation has to jump from 3 to 40, and after 41 it
// gives -1 with a warning instead of using the gap.
TEST_F(PageNumberTest, NumbersOutsideEveryRangeAreNeverHandedOut) {
  InitSettings changed = settings;
  changed.LessonRangeList = {};
  set_range(changed.LessonRangeList, 0, 1, 3);
  set_range(changed.LessonRangeList, 1, 40, 41);
  reopen(changed);
  ui.boxes.clear();  // the rebuild's notice
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(allocate_page_number(*db, ui, flags, false));
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 40, 41}));
  EXPECT_EQ(allocate_page_number(*db, ui, flags, false), -1);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Warning <0> : [Page range limit is reached for text lesson]"});
  for (int n : {1, 2, 3, 40, 41}) release_page_number(*db, n);
}

// With split ranges a profile lesson takes numbers from range slot 1 and a
// text lesson from slot 2; a full profile range ends with its warning even
// when the next number, free, belongs to the text range. The test alone
// finds that free number, so the create flows reach the warning.
TEST_F(PageNumberTest, SplitRangesKeepProfileAndTextNumbersApart) {
  InitSettings changed = settings;
  changed.flags.SPLIT_RANGES = true;
  set_range(changed.LessonRangeList, 1, 100, 109);
  set_range(changed.LessonRangeList, 2, 110, 140);
  reopen(changed);
  ui.boxes.clear();  // the rebuild's notice
  EditorFlags profile = editor_flag::kProfilePage;
  // Flags of 0 stand for a text lesson, so the search starts at slot 2 and takes 110, the number
  // right after the profile range.
  EXPECT_EQ(allocate_page_number(*db, ui, 0, false), 110);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(allocate_page_number(*db, ui, profile, false), 100 + i);
  // With 100 to 109 used by the profile and 110 by the text lesson, the next free number is 111.
  EXPECT_EQ(allocate_page_number(*db, ui, profile, true), 111);
  EXPECT_EQ(allocate_page_number(*db, ui, profile, false), -1);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Warning <0> : [Page range limit is reached for profile]"});
  // The refused profile allocation must not have taken 111, so the text lesson still gets it.
  EXPECT_EQ(allocate_page_number(*db, ui, 0, false), 111);
  for (int n = 100; n <= 111; ++n) release_page_number(*db, n);
}

// A full split range: the free-number test still answers a number of the
// lesson ranges, and the real allocation then warns of the range limit.
struct FullRangeCase {
  const char* name;
  EditorFlags flags;
  int first, last;  // the lesson's own range, all taken
  int tested;       // what the test answers
  const char* warning;
};

class FullSplitRangeTest : public PageNumberTest,
                           public ::testing::WithParamInterface<FullRangeCase> {};

TEST_P(FullSplitRangeTest, TheTestFindsANumberAndTheAllocationWarns) {
  const FullRangeCase& c = GetParam();
  InitSettings changed = settings;
  changed.flags.SPLIT_RANGES = true;
  set_range(changed.LessonRangeList, 1, 100, 109);
  set_range(changed.LessonRangeList, 2, 110, 119);
  reopen(changed);
  for (int n = c.first; n <= c.last; ++n)
    ASSERT_EQ(allocate_page_number(*db, ui, c.flags, false), n);
  // Drops the notice of the rebuild, so the check after the test-only call sees just what that
  // call shows.
  ui.boxes.clear();
  EXPECT_EQ(allocate_page_number(*db, ui, c.flags, true), c.tested);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(allocate_page_number(*db, ui, c.flags, false), -1);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string("Warning <0> : [") + c.warning + "]"});
  for (int n = c.first; n <= c.last; ++n) release_page_number(*db, n);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, FullSplitRangeTest,
    ::testing::Values(FullRangeCase{"Profile", editor_flag::kProfilePage, 100, 109, 110,
                                    "Page range limit is reached for profile"},
                      FullRangeCase{"Text", 0, 110, 119, 120,
                                    "Page range limit is reached for text lesson"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The range of 60000 numbers fills exactly 1875 words. Number 59999 is 59998 places above the low
// number, which is word 1874, bit 30, so the search has to reach the last word.
TEST_F(PageNumberTest, ANearlyFullLargeRangeFindsTheLastFreeNumber) {
  InitSettings changed = settings;
  changed.LessonRangeList = {};
  set_range(changed.LessonRangeList, 0, 1, 60000);
  reopen(changed);
  PageBitmap& bitmap = db->lesson_bitmap();
  // Sets the words directly rather than through 59999 allocations. This changes memory alone, so
  // write_bitmap has to follow to bring the file into step.
  std::fill(bitmap.words.begin(), bitmap.words.end(), 0xFFFFFFFFu);
  bitmap.set(59999, false);
  ASSERT_EQ(db->write_bitmap(bitmap), kOk);
  EXPECT_EQ(allocate_page_number(*db, ui, flags, false), 59999);
  EXPECT_EQ(allocate_page_number(*db, ui, flags, false), -1);
  std::fill(bitmap.words.begin(), bitmap.words.end(), 0u);
  ASSERT_EQ(db->write_bitmap(bitmap), kOk);
}

// Numbers are padded to four digits, and longer ones are written in full. The prefix goes into the
// source, checkpoint and old names of a page, but not into the copy's name in LPDBPATH or a
// popup's old name. Both paths already end in a separator, as the names are simply joined on.
TEST(PageFileNames, FollowThePrefixAndPathRules) {
  InitSettings s;
  s.SRCPATH = "D:\\SRC\\";
  s.LPDBPATH = "C:\\LPDB\\";
  s.PREFIX = "AB";
  EXPECT_EQ(page_source_name(s, 7), "D:\\SRC\\ABpage0007.src");
  EXPECT_EQ(page_checkpoint_name(s, 7), "D:\\SRC\\ABpage0007.ckp");
  EXPECT_EQ(page_old_name(s, 7), "D:\\SRC\\ABpage0007.old");
  EXPECT_EQ(page_copy_name(s, 7), "C:\\LPDB\\page0007.cpy");
  EXPECT_EQ(popup_old_name(s, 3001), "D:\\SRC\\page3001.old");
  EXPECT_EQ(page_source_name(s, 12345), "D:\\SRC\\ABpage12345.src");
  EXPECT_EQ(page_source_name(s, 60000), "D:\\SRC\\ABpage60000.src");
  s.PREFIX.clear();
  EXPECT_EQ(page_source_name(s, 42), "D:\\SRC\\page0042.src");
}

TEST(CopyFile, CopiesWholeFilesAndNamesTheFailingPath) {
  auto dir = fresh_directory();
  std::string from = (dir / "from.src").string();
  std::string to = (dir / "to.cpy").string();
  std::string text(1000, 'x');
  // A zero byte inside the text would cut short a copy that treats it as a string, and the
  // distinct last byte shows that the tail arrives.
  text[251] = '\0';
  text[999] = 'y';
  write_file(from, text);
  RecordingUiPort ui;
  DiskPort disk;
  EXPECT_TRUE(copy_file(ui, disk, from, to));
  EXPECT_EQ(read_text(to), text);
  // A missing source is reported under the source's path, and a target in a directory that does
  // not exist under the target's, so the user sees which of the two failed.
  EXPECT_FALSE(copy_file(ui, disk, (dir / "missing").string(), to));
  EXPECT_FALSE(copy_file(ui, disk, from, (dir / "no" / "such").string()));
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{
                "Error <4> : Error opening file[" + (dir / "missing").string() + "]",
                "Error <4> : Error opening file[" + (dir / "no" / "such").string() + "]"}));
  std::filesystem::remove_all(dir);
}

// Logs every step of a save and what the copy's name holds at each; the
// rename can be made to fail, as on a disk that refuses it.
class LoggingDisk : public DiskPort {
 public:
  // Takes the final name of the copy, whose content is read anew at each sync.
  explicit LoggingDisk(std::string watched) : watched_(std::move(watched)) {}
  std::vector<std::string> log;
  bool rename_fails = false;

  bool sync_file(const std::string& path) override {
    log.push_back("sync " + name_of(path) + ", copy holds " + watched_text());
    return true;
  }
  bool sync_directory(const std::string&) override {
    log.push_back("sync directory, copy holds " + watched_text());
    return true;
  }
  bool rename(const std::string& from, const std::string& to) override {
    log.push_back("rename " + name_of(from) + " " + name_of(to));
    // When failure is asked for, the short circuit skips the real rename, so both files stay where
    // they are.
    return !rename_fails && DiskPort::rename(from, to);
  }
  bool remove(const std::string& path) override {
    log.push_back("remove " + name_of(path));
    return DiskPort::remove(path);
  }

 private:
  std::string watched_;
  // Keeps just the file name, so the expected logs do not depend on the temporary directory.
  static std::string name_of(const std::string& path) {
    return std::filesystem::path(path).filename().string();
  }
  std::string watched_text() const { return read_text(watched_); }
};

struct CopyCase {
  const char* name;
  bool rename_fails;
  std::vector<std::string> log;
  std::string copy_after;
  // Holds the start of each message; the test adds the copy's path and the closing bracket, which
  // are known only at run time.
  std::vector<std::string> boxes;
};

class ClipboardCopyTest : public ::testing::TestWithParam<CopyCase> {};

// A clipboard copy replaces the older one as a page save does: the new copy
// is complete and on the disk before it takes the name, and the name never
// holds part of it.
TEST_P(ClipboardCopyTest, ReplacesTheOldCopyInOneStep) {
  const CopyCase& c = GetParam();
  auto dir = fresh_directory();
  InitSettings settings;
  settings.SRCPATH = (dir / "src").string() + "/";
  settings.LPDBPATH = (dir / "db").string() + "/";
  std::filesystem::create_directories(dir / "src");
  std::filesystem::create_directories(dir / "db");
  // The page and the older copy hold different text, so each log entry tells which of them the
  // name held at that moment.
  write_file(page_source_name(settings, 7), "new page\r\n");
  write_file(page_copy_name(settings, 7), "old copy\r\n");
  RecordingUiPort ui;
  LoggingDisk disk(page_copy_name(settings, 7));
  disk.rename_fails = c.rename_fails;
  EXPECT_EQ(copy_to_clipboard_copy(ui, disk, settings, 7), !c.rename_fails);
  EXPECT_EQ(disk.log, c.log);
  EXPECT_EQ(read_text(page_copy_name(settings, 7)), c.copy_after);
  // The temporary file must be gone in both cases: renamed into place on success, removed after a
  // refused rename.
  EXPECT_FALSE(std::filesystem::exists(page_copy_name(settings, 7) + ".lptmp"));
  std::vector<std::string> boxes;
  for (const std::string& box : c.boxes) boxes.push_back(box + page_copy_name(settings, 7) + "]");
  EXPECT_EQ(ui.texts(), boxes);
  std::filesystem::remove_all(dir);
}

// The file sync comes while the name still holds the old copy, and the directory sync after the
// rename, when it holds the new one. A refused rename skips the directory sync, removes the
// temporary file and leaves the old copy readable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardCopyTest,
    ::testing::Values(CopyCase{"replaced",
                               false,
                               {"sync page0007.cpy.lptmp, copy holds old copy\r\n",
                                "rename page0007.cpy.lptmp page0007.cpy",
                                "sync directory, copy holds new page\r\n"},
                               "new page\r\n",
                               {}},
                      CopyCase{
                          "rename_refused",
                          true,
                          {"sync page0007.cpy.lptmp, copy holds old copy\r\n",
                           "rename page0007.cpy.lptmp page0007.cpy", "remove page0007.cpy.lptmp"},
                          "old copy\r\n",
                          {"Error <4> : Error opening file["}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test
