// lptool page dump, page roundtrip and edit, run as a program on a
// workspace of the demo frame database.
#include <gtest/gtest.h>

#include "tool_workspace.h"

namespace lp {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "source" / "tool";

// The dump is compared as a whole with the stored JSON, so a change to any field, its order or its
// indent needs page0001.json changed as well.
TEST(PageDump, PrintsThePageModelAsJson) {
  test::ToolWorkspace ws;
  auto result = ws.run({"page", "dump", (kFixtures / "page0001.src").string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, test::read_whole_file(kFixtures / "page0001.json"));
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PageDump, AMissingFileIsNamedAndFails) {
  test::ToolWorkspace ws;
  std::filesystem::path missing = ws.path("page0002.src");
  // The workspace is new and nothing writes page0002.src, so the read must fail. The message
  // carries the full path, and nothing reaches stdout.
  auto result = ws.run({"page", "dump", missing.string()});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error <6> : Can not create new file[" + missing.string() + "]\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(PageRoundtrip, WritesTheFileItReadByteForByte) {
  test::ToolWorkspace ws;
  std::filesystem::path copy = ws.path("copy.src");
  // The copy goes to the workspace, which leaves the fixture untouched for the comparison below.
  auto result =
      ws.run({"page", "roundtrip", (kFixtures / "page0001.src").string(), "--out", copy.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(test::read_whole_file(copy), test::read_whole_file(kFixtures / "page0001.src"));
}

TEST(Edit, BuildsThePageTheScriptDescribes) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::filesystem::path out = ws.path("edited.src");
  auto result =
      ws.run({"edit", "1", "1", (kFixtures / "edit.txt").string(), "--out", out.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  // Only the written page passes through fixed_stamp, so edit_expected.src must already hold its
  // stamp in the fixed form.
  EXPECT_EQ(test::fixed_stamp(test::read_whole_file(out)),
            test::read_whole_file(kFixtures / "edit_expected.src"));
}

TEST(Edit, SavesThePageWithItsHistory) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  // The script opens the new step with modify, selects a value and closes with place. Without
  // --out the result is saved over the lesson's own page in src, which is read back below.
  std::filesystem::path script =
      ws.write("script.txt", "goto 3 5\ncreate step\nmodify\nselect IAS 80\nplace\n");
  auto result = ws.run({"edit", "1", "1", script.string(), "--history", "scripted"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  std::string saved = test::read_whole_file(ws.path("src/page0001.src"));
  // The --history text becomes a comment line of the saved source, and that line ends in CR LF.
  EXPECT_NE(saved.find("! scripted\r\n"), std::string::npos);
  // The 80 of "select IAS 80" must arrive as the value in the node record. The two blanks before
  // the line end are part of the match.
  EXPECT_NE(saved.find("!VAD:NODE_V 'IAS', 4, 80, 0, -1  \r\n"), std::string::npos);
}

TEST(Edit, AFailingRequestStopsTheScriptUnsaved) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  // Taken before the run, since the check is that the page file keeps its bytes when the script
  // fails.
  std::string before = test::read_whole_file(ws.path("src/page0001.src"));
  // Differs from the script of the saving test just in the value: 999 is out of range for IAS
  // where 80 is accepted. The goto and create before it succeed, yet they must not reach the file
  // either.
  std::filesystem::path script =
      ws.write("script.txt", "goto 3 5\ncreate step\nmodify\nselect IAS 999\nplace\n");
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, "Error <52> : Input value out of range\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(test::read_whole_file(ws.path("src/page0001.src")), before);
}

// A typed label in a criteria or automatic sequence list keeps its value as
// typed, whatever type word the script gives: the CRIT record and the
// CRITERIA statement carry the text.
TEST(Edit, TypedLabelCriteriaKeepTheirTextForEveryType) {
  // Each type gets its own workspace, so a page saved for one type cannot supply the lines looked
  // for in the next.
  for (const char* type : {"alpha", "boolean", "integer", "real"}) {
    test::ToolWorkspace ws;
    ws.lesson_with_page();
    std::filesystem::path script =
        ws.write("script.txt", std::string("goto 3 5\ncreate step\nmodify\nlabel criterion DCI ") +
                                   type + " 5 >\nlabel auto DCR " + type + " 2.5 <\nplace\n");
    auto result = ws.run({"edit", "1", "1", script.string()});
    EXPECT_EQ(result.err, "") << type;
    // Stops the whole test, not just this round, because a page that was never saved has no lines
    // worth searching.
    ASSERT_EQ(result.exit_code, 0) << type;
    std::string saved = test::read_whole_file(ws.path("src/page0001.src"));
    // The same four lines are expected for every type word. "label criterion DCI boolean 5 >" must
    // still give DCI>5, and "label auto DCR integer 2.5 <" must still give DCR<2.5 with its
    // fraction.
    for (const char* line : {"!VAD:CRIT DCI,>,1,5,", "       CRITERIA=(DCI>5),\r\n",
                             "!VAD:CRIT DCR,<,1,2.5,", "       CRITERIA=(DCR<2.5),\r\n"}) {
      EXPECT_NE(saved.find(line), std::string::npos) << type << ": " << line << "\n" << saved;
    }
  }
}

// The script goes through the step edit session: a refused typed label or
// variable malfunction stops it with the dialog's message.
TEST(Edit, TypedLabelRefusalsStopTheScript) {
  struct Case {
    std::string line;
    std::string err;
  };
  // The first three lines fail in different ways: yes is not taken as a boolean, 1e3 is not taken
  // as a real although C++ would read it as one, and none is no data type. Each gives exit code 1,
  // the code of a dialog message, not the 2 of a malformed script.
  for (const Case& c :
       {Case{"label selection XA boolean yes", "Error <0> : [Wrong value input for Boolean]\n"},
        Case{"label selection XA real 1e3", "Error <0> : [The value and datatype is mismatch]\n"},
        Case{"label selection XA none 1", "Error <0> : [datatype not defined]\n"},
        Case{"varmalf XM 0 10 0 0", "Error <52> : Input value out of range\n"}}) {
    test::ToolWorkspace ws;
    ws.lesson_with_page();
    std::filesystem::path script =
        ws.write("script.txt", "goto 3 5\ncreate step\nmodify\n" + c.line + "\nplace\n");
    auto result = ws.run({"edit", "1", "1", script.string()});
    EXPECT_EQ(result.err, c.err) << c.line;
    EXPECT_EQ(result.exit_code, 1) << c.line;
  }
}

// The box commands of a script keep the page window's guards.
struct GuardCase {
  const char* name;
  const char* script;
  // Whether the run gets --yes, which answers Yes to a confirmation question.
  bool yes;
  const char* err;
  int exit_code;
};

TEST(Edit, BoxCommandsKeepTheWindowsGuards) {
  // Both title cases run with --yes, so their refusal cannot come from an unanswered question.
  // "paste on a box" never moves after copy, so the paste lands on the box just copied, while
  // "paste beside" goes to 30 20 first and succeeds. The two delete cases share one script and
  // differ only in --yes: without it the question is printed to stderr, counts as No and ends the
  // run with 1.
  const GuardCase cases[] = {
      {"page title", "goto 22 1\ndelete\n", true, "Error <119> : Can not delete page title\n", 1},
      {"cut of the title", "goto 22 1\ncut\n", true, "Error <119> : Can not delete page title\n",
       1},
      {"paste on a box", "goto 10 10\ncreate atis\ncopy\npaste\n", false,
       "Error <0> : [Can not paste on top another object]\n", 1},
      {"no box", "goto 10 10\ndelete\n", true,
       "Error <0> : [Select an item to perform operation]\n", 1},
      {"declined delete", "goto 10 10\ncreate atis\ndelete\n", false,
       "Are you sure you want to delete ATIS -> No (give --yes to answer Yes)\n", 1},
      {"confirmed delete", "goto 10 10\ncreate atis\ndelete\n", true, "", 0},
      {"paste beside", "goto 10 10\ncreate atis\ncopy\ngoto 30 20\npaste\n", false, "", 0},
  };
  for (const GuardCase& c : cases) {
    test::ToolWorkspace ws;
    ws.lesson_with_page();
    std::string before = test::read_whole_file(ws.path("src/page0001.src"));
    std::filesystem::path script = ws.write("script.txt", c.script);
    std::vector<std::string> args = {"edit", "1", "1", script.string()};
    // The option belongs to lptool itself and not to edit, so it goes in front of the subcommand.
    if (c.yes) args.insert(args.begin(), "--yes");
    auto result = ws.run(args);
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.exit_code, c.exit_code) << c.name;
    // A stopped script leaves the page unsaved.
    if (c.exit_code != 0) {
      // Cases that succeed are left out, since they save the page and so may change it.
      EXPECT_EQ(test::read_whole_file(ws.path("src/page0001.src")), before) << c.name;
    }
  }
}

TEST(Edit, ALineThatIsNoCommandIsAUsageError) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::filesystem::path script = ws.write("script.txt", "# fine\ngoto 3 5\nfrobnicate\n");
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, "lptool edit: " + script.string() + ":3: unknown command frobnicate\n");
  EXPECT_EQ(result.exit_code, 2);
}

}  // namespace
}  // namespace lp
