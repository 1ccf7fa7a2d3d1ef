// A disk that refuses a file (a read-only database directory, a full disk)
// is named in the box: which file could not be made or written, never the
// bare status, and the operation changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "flow_world.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

struct FaultCase {
  const char* name;
  // Makes the disk refuse; returns the undoing of it.
  std::function<std::function<void()>(FlowWorld&, const FlowDirectory&)> refuse;
  bool page;        // a page is created, else a lesson
  std::string box;  // with "DB/" for the database directory
  friend void PrintTo(const FaultCase& f, std::ostream* os) { *os << f.name; }
};

// The journal cannot be made, as in a directory the user may not write to.
std::function<void()> journal_cannot_be_made(FlowWorld&, const FlowDirectory& dir) {
  fs::path journal = dir.path() / "db" / "lpdb.jnl";
  fs::create_directory(journal);
  return [journal] { fs::remove(journal); };
}

// Every write of one file fails, as on a full disk.
std::function<std::function<void()>(FlowWorld&, const FlowDirectory&)> writes_fail(int file) {
  return [file](FlowWorld& world, const FlowDirectory&) {
    world.ws->lpdb.set_write_gate([file](int id) { return id != file; });
    return [&world] { world.ws->lpdb.set_write_gate({}); };
  };
}

class FileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FileFaultTest, NamesTheFileAndChangesNothing) {
  const FaultCase& f = GetParam();
  FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE");
  std::string before;
  {
    FlowWorld world(dir);
    world.ask.create = CreateAnswer{"Alpha", false};
    ASSERT_TRUE(create_lesson_flow(world.c(), 0, false).done());
    ASSERT_TRUE(create_page_flow(world.c(), 0, false).done());
    world.ui.boxes.clear();
    std::function<void()> undo = f.refuse(world, dir);
    world.ask.create = CreateAnswer{"Beta", false};
    FlowResult result =
        f.page ? create_page_flow(world.c(), 1, false) : create_lesson_flow(world.c(), 1, false);
    EXPECT_FALSE(result.done());
    std::string box = f.box;
    box.replace(box.find("DB/"), 3, (dir.path() / "db").string() + "/");
    EXPECT_EQ(world.texts(), std::vector<std::string>{box});
    undo();
  }
  EXPECT_EQ(describe_workspace(dir),
            "lesson 1 Alpha by tester flags 4: [Alpha 1]\nsources: page0001.src\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileFaultTest,
    ::testing::Values(FaultCase{"lesson_journal_cannot_be_made", journal_cannot_be_made, false,
                                "Error <6> : Can not create new file[DB/lpdb.jnl]"},
                      FaultCase{"page_journal_cannot_be_made", journal_cannot_be_made, true,
                                "Error <6> : Can not create new file[DB/lpdb.jnl]"},
                      FaultCase{"lesson_journal_full", writes_fail(file_id::kJournal), false,
                                "Error <94> : Could not write to the file [DB/lpdb.jnl]"},
                      FaultCase{"page_database_full", writes_fail(file_id::kLpdb), true,
                                "Error <94> : Could not write to the file [DB/lpdb.dat]"},
                      FaultCase{"lesson_database_full", writes_fail(file_id::kLpdb), false,
                                "Error <94> : Could not write to the file [DB/lpdb.dat]"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test
