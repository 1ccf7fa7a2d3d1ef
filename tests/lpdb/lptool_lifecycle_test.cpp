// The page files a deleted page or lesson leaves behind, through lptool:
// every file of the source directory, by name and content, before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "lpdb/lptool_fixture.h"

namespace lp::test {
namespace {

using Files = std::map<std::string, std::string>;

// Keyed by file name, so two snapshots compare equal exactly when names and contents agree,
// whatever order the directory is listed in.
Files files_in(const std::filesystem::path& directory) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    files[entry.path().filename().string()] = read_text(entry.path());
  return files;
}

// Works on its own copy, so the caller's snapshot stays whole. A name that is not in the map is
// skipped silently.
Files without(Files files, const std::vector<std::string>& names) {
  for (const std::string& name : names) files.erase(name);
  return files;
}

// One delete and what it must do to the source directory. Files that are in neither `gone` nor
// `resaved` must come through unchanged, and `err` is the complete error output of the delete.
struct LifecycleCase {
  const char* name;
  std::string more;  // statements beside PAGE_ATTRIB MULTI_PAGE
  std::vector<std::vector<std::string>> setup;
  Files extra;                       // files left beside the sources
  std::vector<std::string> command;  // the delete
  std::vector<std::string> gone;     // the files it takes away
  std::string err;                   // what lptool shows
  // Sources the delete writes again (their pages renumbered), each with
  // the text its page must still show.
  std::map<std::string, std::string> resaved;
  friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

// Deleting a page of a lesson numbered across pages re-saves the pages
// after it, which needs the frame database.
class PageLifecycleTest : public LptoolTest, public ::testing::WithParamInterface<LifecycleCase> {
 protected:
  std::string frame_database() {
    // The demo database is copied into the test's own directory, so the program works on the copy.
    // The returned statement goes into the init file.
    std::filesystem::copy(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb", dir / "frdb",
                          std::filesystem::copy_options::recursive);
    return "FRDBPATH \"" + (dir / "frdb").string() + "/\";\r\n";
  }
};

TEST_P(PageLifecycleTest, DeleteTakesThePagesOwnFilesOnly) {
  const LifecycleCase& c = GetParam();
  write_init("MAX_LESSON = 10, MULTI_PAGE, AUTOSAVE = 60", frame_database() + c.more);
  // Kept beside the source directory and not in it, so the script never shows up in the snapshots.
  write_file(dir / "typed.txt", "goto 10 8\ntype \"Kept by the second page\"\n");
  // Each command is taken by value because the placeholder "typed.txt" is replaced by the real
  // path of the script.
  for (auto args : c.setup) {
    std::replace(args.begin(), args.end(), std::string("typed.txt"), (dir / "typed.txt").string());
    auto step = lptool(args);
    ASSERT_EQ(step.exit_code, 0) << args[0] << ": " << step.err;
  }
  // The extra files are written after the setup commands, so those cannot touch them, and before
  // the first snapshot, so they count as present.
  for (const auto& [name, text] : c.extra) write_file(dir / "src" / name, text);
  Files before = files_in(dir / "src");
  auto result = lptool(c.command);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.exit_code, 0);
  Files after = files_in(dir / "src");
  // A page that was saved again may differ in its bytes, so it is checked for its text alone. Its
  // old content is then put back into the second snapshot, which lets the comparison below treat
  // it as unchanged.
  for (const auto& [name, text] : c.resaved) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_NE(after[name].find(text), std::string::npos) << name;
    after[name] = before[name];
  }
  // Compares the whole directory at once: a file wrongly deleted, wrongly kept, altered or newly
  // made fails here.
  EXPECT_EQ(after, without(before, c.gone));
  EXPECT_EQ(lptool({"lpdb", "check"}).out, "ok\n");
}

const std::vector<std::string> kLesson1 = {"lesson", "create", "1", "--title", "One"};
const std::vector<std::string> kLesson2 = {"lesson", "create", "2", "--title", "Two"};
const std::vector<std::string> kPage1 = {"page", "create", "1", "1", "--title", "First"};
const std::vector<std::string> kPage2 = {"page", "create", "1", "2", "--title", "Second"};
const std::vector<std::string> kTypeOnPage2 = {"edit", "1", "2", "typed.txt"};
const std::vector<std::string> kPage21 = {"page", "create", "2", "1", "--title", "Other"};
// Both belong to page 1, so they must go with that page and stay when another one is deleted.
const Files kLeftOvers = {{"page0001.ckp", "checkpoint of page 1"},
                          {"page0001.bak", "backup of page 1"}};
const std::string kNoFreePage = "NO_USE_FREEPAGE;\r\n";
// lptool shows this warning in the delete run itself, so each case with kNoFreePage expects it
// although the delete succeeds.
const std::string kShared =
    "Warning <0> : [NO_USE_FREEPAGE with MULTI_PAGE: the pages of a lesson share one source "
    "file]\n";

// The first two cases use a number per page. Deleting page 1 takes its three files and saves page
// 2 again under its new position; deleting lesson 1 takes the files of both its pages, while the
// source of lesson 2 must stay. The last three share one source per lesson: it survives while the
// second page remains, goes with the last page, and goes once with the whole lesson.
INSTANTIATE_TEST_SUITE_P(
    Deletes, PageLifecycleTest,
    ::testing::Values(LifecycleCase{"PageWithItsCheckpointAndBackup",
                                    "",
                                    {kLesson1, kPage1, kPage2},
                                    kLeftOvers,
                                    {"--yes", "page", "delete", "1", "1"},
                                    {"page0001.src", "page0001.ckp", "page0001.bak"},
                                    "",
                                    {{"page0002.src", "Second"}}},
                      LifecycleCase{"LessonWithEveryPagesFiles",
                                    "",
                                    {kLesson1, kPage1, kPage2, kLesson2, kPage21},
                                    [] {
                                      // Adds a checkpoint for page 2, so the case shows that the
                                      // delete clears up after each page of the lesson and not
                                      // just the first.
                                      Files files = kLeftOvers;
                                      files["page0002.ckp"] = "checkpoint of page 2";
                                      return files;
                                    }(),
                                    {"--yes", "lesson", "delete", "1"},
                                    {"page0001.src", "page0001.ckp", "page0001.bak", "page0002.src",
                                     "page0002.ckp"},
                                    "",
                                    {}},
                      // Without free pages every page of a lesson has the lesson's number:
                      // the source stays while a page still names it.
                      LifecycleCase{"SharedSourceStaysWithTheOtherPage",
                                    kNoFreePage,
                                    {kLesson1, kPage1, kPage2, kTypeOnPage2},
                                    {},
                                    {"--yes", "page", "delete", "1", "1"},
                                    {},
                                    kShared,
                                    {{"page0001.src", "Kept by the second page"}}},
                      LifecycleCase{"SharedSourceGoesWithTheLastPage",
                                    kNoFreePage,
                                    {kLesson1, kPage1},
                                    {{"page0001.ckp", "checkpoint"}},
                                    {"--yes", "page", "delete", "1", "1"},
                                    {"page0001.src", "page0001.ckp"},
                                    kShared,
                                    {}},
                      LifecycleCase{"LessonOfSharedPagesTakesItsSource",
                                    kNoFreePage,
                                    {kLesson1, kPage1, kPage2, kLesson2, kPage21},
                                    {},
                                    {"--yes", "lesson", "delete", "1"},
                                    {"page0001.src"},
                                    kShared,
                                    {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A text lesson whose split range is used up: the free-number test passes
// (numbers are free elsewhere), so the create reaches the range-limit
// warning before it fails with 13.
TEST_F(LptoolTest, AFullSplitRangeWarnsBeforeThePageIsRefused) {
  // The text range 510 : 511 has room for two pages, while the ten numbers of the profile range
  // stay free.
  write_init("MAX_LESSON = 10, MULTI_PAGE, SPLIT_RANGES",
             "PROFILE_PAGE RANGE = 500 : 509;\r\nTEXT_PAGE RANGE = 510 : 511;\r\n");
  // Both split ranges lie inside the valid range 1 : 999 that write_init sets, and each run with
  // this init file shows the warning. It therefore precedes the other messages below.
  const std::string overlap = "Warning <200> : Valid page ranges overlap in the init file\n";
  ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "One"}).exit_code, 0);
  auto first = lptool({"page", "create", "1", "1", "--title", "A"});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  ASSERT_EQ(lptool({"page", "create", "1", "2", "--title", "B"}).exit_code, 0);
  // The first two pages took 510 and 511, so the third finds no number in the text range.
  auto result = lptool({"page", "create", "1", "3", "--title", "C"});
  EXPECT_EQ(result.err, overlap +
                            "Warning <0> : [Page range limit is reached for text lesson]\n"
                            "Error <13> : Cannot create : no more free pages\n");
  EXPECT_EQ(result.exit_code, 1);
  std::vector<std::string> names;
  // The map is sorted by name, so the list has a fixed order. Two names mean that the refused page
  // left no source behind.
  for (const auto& [name, text] : files_in(dir / "src")) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"page0510.src", "page0511.src"}));
}

}  // namespace
}  // namespace lp::test
