/*
 * Runs lptool as a separate program on a workspace of its own. SetUp makes the folders and a
 * default init file; a test may call write_init again, which replaces the whole file, before it
 * calls lptool().
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lpdb/lpdb_fixture.h"
#include "shell/scratch_dir.h"
#include "tool/run_program.h"

namespace lp::test {

// A workspace whose paths fit the settings' 80 characters.
class LptoolTest : public ::testing::Test {
 protected:
  ScratchDir scratch{"lt"};
  std::filesystem::path dir = scratch.path();
  std::string init;

  void SetUp() override {
    std::filesystem::create_directories(dir / "db");
    std::filesystem::create_directories(dir / "src");
    init = (dir / "lpuinit.dat").string();
    write_init("MAX_LESSON = 10, MULTI_PAGE");
  }
  // `more` holds further statements, each with its ";".
  void write_init(const std::string& page_attrib, const std::string& more = "") {
    write_file(init, "LPDBPATH \"" + (dir / "db").string() + "/\";\r\nSRCPATH \"" +
                         (dir / "src").string() +
                         "/\";\r\nVALIDPAGE RANGE = 1 : 999;\r\nPOPUP_PAGE RANGE = 2000 : 2999;\r\n"
                         "PAGE_ATTRIB " +
                         page_attrib + ";\r\n" + more);
  }

  ProgramResult lptool(std::vector<std::string> args) {
    // The init file and user go in front of the command, so tests pass just the command and its
    // own options.
    args.insert(args.begin(), {LPTOOL_PATH, "--init", init, "--user", "tester"});
    return run_program(args, dir);
  }
  std::string lpdb_file() const { return (dir / "db" / "lpdb.dat").string(); }
};

}  // namespace lp::test
