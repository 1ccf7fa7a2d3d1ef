#pragma once
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "run_program.h"
#include "shell/scratch_dir.h"

namespace lp::test {

// A workspace in a scratch directory: its lpuinit.dat names its own
// directories (a short name, as the settings keep paths of a limited
// length), and the demo frame database is copied into it.
class ToolWorkspace {
 public:
  // `page_attrib` replaces the options of the PAGE_ATTRIB statement; `more`
  // holds further statements.
  explicit ToolWorkspace(const std::string& page_attrib =
                             "ROW = 40, COLUMN = 64, MAX_CRITERIA = 3, MULTI_PAGE, USER_DELAYSET",
                         const std::string& more = "") {
    std::filesystem::create_directories(root_ / "lpdb");
    std::filesystem::create_directories(root_ / "src");
    std::filesystem::copy(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb", root_ / "frdb",
                          std::filesystem::copy_options::recursive);
    std::string root = root_.string() + "/";
    init_ =
        write("lpuinit.dat",
              "LPDBPATH \"" + root + "lpdb/\";\nSRCPATH \"" + root + "src/\";\nFRDBPATH \"" + root +
                  "frdb/\";\nVALIDPAGE RANGE = 1 : 999;\nPOPUP_PAGE RANGE = 1000 : 1999;\n"
                  "PAGE_ATTRIB " +
                  page_attrib +
                  ";\nSTEP_ATTRIB ACTIVE = RED, INACTIVE = GREEN, CURRENT = YELLOW;\n" + more);
  }

  ProgramResult run(std::vector<std::string> args) const {
    args.insert(args.begin(), {LPTOOL_PATH, "--init", init_.string(), "--user", "TESTER"});
    return run_program(args, root_);
  }
  // Lesson 1 with one page, as the index screens make them.
  void lesson_with_page() const {
    ASSERT_EQ(run({"lesson", "create", "1", "--title", "Engine start"}).exit_code, 0);
    ASSERT_EQ(run({"page", "create", "1", "1", "--title", "Start"}).exit_code, 0);
  }
  std::filesystem::path path(const std::string& name) const { return root_ / name; }
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    return scratch_.write(name, text);
  }

 private:
  ScratchDir scratch_{"ps"};
  std::filesystem::path root_ = scratch_.path();
  std::filesystem::path init_;
};

// The creation stamp of a new page is the moment it was made.
inline std::string fixed_stamp(const std::string& file) {
  return std::regex_replace(file, std::regex("^!CTIME [0-9.]+\r\n"), "!CTIME 1709802300.125\r\n");
}

}  // namespace lp::test
