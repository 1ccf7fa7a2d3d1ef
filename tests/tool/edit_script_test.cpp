// The edit script's commands, each run by lptool edit on a fresh page and
// the saved page compared whole with its expected file; and the refusals a
// script meets as the editor's window would, with every box it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tool_workspace.h"

namespace lp {
namespace {

// The folder above this one holds page0001.src, which the import case reads.
const std::filesystem::path kExpected =
    std::filesystem::path(LP_FIXTURES_DIR) / "source" / "tool" / "script";

// ROW = 40 is the limit that the last-row refusals run into.
const std::string kPageAttrib =
    "ROW = 40, COLUMN = 64, MAX_CRITERIA = 3, MULTI_PAGE, USER_DELAYSET";
// Given only to the help cases. The width of 30 is what makes a help line of 31 characters too
// wide.
const std::string kHelpWindow = "HELP_ATTRIB WIDTH = 30, HEIGHT = 4;\n";
// A step of one set with a selection and two criteria, opened for editing.
const std::string kStep =
    "goto 3 5\ncreate step\nmodify\nselect IAS 120 --show\nselect REFUEL_FULL\n"
    "criterion PRESS_ALT > 1000\ncriterion GEAR_DOWN = ON\n";

// The name serves as test name and, with ".src" added, as the name of the expected file, so
// renaming a case means renaming its file.
struct ScriptCase {
  const char* name;
  std::string script;
  std::string out;   // what the script prints
  std::string more;  // further statements of lpuinit.dat
  // Makes the test library print a case by its name instead of dumping the whole script.
  friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptCommandTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptCommandTest, SavesThePageItDescribes) {
  const ScriptCase& c = GetParam();
  test::ToolWorkspace ws(kPageAttrib, c.more);
  // The script edits page 1 of lesson 1, which must exist before the tool runs.
  ws.lesson_with_page();
  std::filesystem::path script = ws.write("script.txt", c.script);
  std::filesystem::path out = ws.path("edited.src");
  auto result = ws.run({"edit", "1", "1", script.string(), "--out", out.string()});
  // Checked before the file comparison, so that a refused script reports its message first.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.exit_code, 0);
  std::filesystem::path expected = kExpected / (std::string(c.name) + ".src");
  // With LP_UPDATE_GOLDEN set, the expected file is rewritten from this run and the comparison
  // below cannot fail. Such a run proves nothing, and the changed files have to be read before
  // they are kept.
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(expected, std::ios::binary) << test::fixed_stamp(test::read_whole_file(out));
  }
  // The date stamp differs from run to run, so it is replaced in the fresh text; the expected file
  // was stored with the replacement already made.
  EXPECT_EQ(test::fixed_stamp(test::read_whole_file(out)), test::read_whole_file(expected));
}

// kStep leaves the step open for editing, so these scripts say "place" before the page is saved or
// the cursor goes elsewhere. Item numbers start at 1 in each list: in kStep selection 1 is IAS and
// criterion 2 is GEAR_DOWN, as the item_get output shows. A criterion may be pasted into the
// automatic sequence, while pasting it as a selection is refused further down.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptCommandTest,
    ::testing::Values(
        ScriptCase{"move", "goto 10 20\ntype \"Taxi\"\ngoto 11 20\nmove 31 25\n", "", ""},
        ScriptCase{"move_step", kStep + "place\ngoto 3 5\nmove 3 12\n", "", ""},
        ScriptCase{"kind", kStep + "kind\nkind\nplace\n", "", ""},
        ScriptCase{"next", kStep + "next 3\nslot next\nselect TOTAL_FREEZE ON\nnext 1\nplace\n", "",
                   ""},
        ScriptCase{"help", kStep + "help \"Watch the gauges\\r\\nthen start\"\nplace\n", "",
                   kHelpWindow},
        ScriptCase{"help_popup", "goto 20 10\ncreate popup\nhelp \"Press for the checklist\"\n", "",
                   kHelpWindow},
        ScriptCase{"import", "import " + (kExpected.parent_path() / "page0001.src").string() + "\n",
                   "", ""},
        ScriptCase{"item_get",
                   kStep + "item get selection 1\nitem get criterion 2\nauto WOW = OFF\n"
                           "item get auto 1\nplace\n",
                   "IAS:120\nGEAR_DOWN:= ON\nWOW:= OFF\n", ""},
        ScriptCase{"item_modify",
                   kStep + "select IAS 90 --modify 1\ncriterion PRESS_ALT < 500 --modify 1\n"
                           "criterion GEAR_DOWN = OFF --modify 2\nplace\n",
                   "", ""},
        ScriptCase{"item_delete",
                   kStep + "item delete criterion 1\nitem delete selection 2\nplace\n", "", ""},
        ScriptCase{"item_cut_paste",
                   kStep + "item cut selection 1\nslot next\nitem paste selection 1\nplace\n", "",
                   ""},
        ScriptCase{"item_copy_paste_auto",
                   kStep + "item copy criterion 2\nitem paste auto 1\nplace\n", "", ""},
        ScriptCase{"item_remove",
                   kStep + "item remove criterion 2\nitem remove selection 1\nplace\n", "", ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A request the window would refuse fails the script with its box; boxes
// shown before the failure come first, the failing one last.
struct RefusalCase {
  // Here err is the complete stderr, one line for each box in the order shown.
  const char* name;
  std::string script;
  std::string err;
  std::string more;  // further statements of lpuinit.dat
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ScriptRefusalTest, ShowsEveryBoxAndLeavesThePageUnsaved) {
  const RefusalCase& c = GetParam();
  test::ToolWorkspace ws(kPageAttrib, c.more);
  ws.lesson_with_page();
  // Read before the run, as the comparison at the end needs the page as it was.
  std::string before = test::read_whole_file(ws.path("src/page0001.src"));
  std::filesystem::path script = ws.write("script.txt", c.script);
  // No --out is given, so a save would go to the page's own file, the one compared below.
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(test::read_whole_file(ws.path("src/page0001.src")), before);
}

// The cause of this box does not stop the script by itself; in the push case it appears twice
// before the failing box.
const std::string kOverlap = "Error <82> : Text overlapped, page cannot be compiled\n";

// Several cases stand just past a limit. Three lines pasted at row 39 would end at row 41 of 40,
// the next set 100 has one digit too many for the two written to the source, and kStep has two
// criteria, so the third cannot be deleted. A quote in help text is refused because the source
// puts that text between single quotes. Scripts that reach the refused request through earlier
// commands also show that those commands pass without a box.
INSTANTIATE_TEST_SUITE_P(
    Requests, ScriptRefusalTest,
    ::testing::Values(
        RefusalCase{"EnterInAStepNumber", "goto 3 9\ncreate step\ngoto 4 9\nkey enter\n",
                    "Error <58> : Cannot modify, this item is protected.\n", ""},
        RefusalCase{"EnterInAPopupBox", "goto 20 9\ncreate popup\ngoto 22 9\nkey enter\n",
                    "Error <58> : Cannot modify, this item is protected.\n", ""},
        RefusalCase{"PastePastTheLastRow",
                    "goto 3 5\ncreate step\nmodify\ntext \"a\\r\\nb\\r\\nc\"\nplace\ncopy\n"
                    "goto 3 39\npaste\n",
                    "Error <89> : Max number of rows exceeded\n", ""},
        RefusalCase{"PushPastTheLastRow", "goto 21 40\ntype \"x\"\ngoto 3 40\ncreate step\n",
                    kOverlap + kOverlap + "Error <89> : Max number of rows exceeded\n", ""},
        RefusalCase{"NextSetOutOfRange", kStep + "next 100\n",
                    "Error <52> : Input value out of range\n", ""},
        RefusalCase{"HelpWithAQuote", kStep + "help \"Don't\"\n",
                    "Error <85> : Reserved character, can not insert\n", kHelpWindow},
        RefusalCase{"HelpWiderThanItsWindow", kStep + "help \"" + std::string(31, 'x') + "\"\n",
                    "Error <52> : Input value out of range\n", kHelpWindow},
        RefusalCase{"HelpOnPlainText", "goto 5 20\ntype \"Note\"\nhelp \"Why\"\n",
                    "Error <0> : [tb type not suitable for helptext]\n", kHelpWindow},
        RefusalCase{"MovedOntoAnotherBox",
                    "goto 5 20\ntype \"One\"\ngoto 5 22\ntype \"Two\"\ngoto 5 22\nmove 5 20\n",
                    "Error <88> : Cannot insert text here, marker overlapped, operation aborted\n",
                    ""},
        RefusalCase{"ItemThatIsNotThere", kStep + "item delete criterion 3\n",
                    "Error <40> : Select an item to delete\n", ""},
        RefusalCase{"CriterionPastedAsSelection",
                    kStep + "item copy criterion 1\nitem paste selection 1\n",
                    "Error <15> : Can not Paste, Clipboard item is not valid in this window\n", ""},
        RefusalCase{"ModifyOfAMissingItem", kStep + "select IAS 90 --modify 5\n",
                    "Error <11> : Lesson does not exist\n", ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The page keeps what was typed: with COLUMN above the writer's 80 columns
// the grid is the writer's, so the end of a long row is not cut on saving.
TEST(ScriptSettings, AWideColumnSettingLosesNoTypedText) {
  // COLUMN = 100 is the point here: the tool lowers it to 80 and warns, but goes on.
  test::ToolWorkspace ws("ROW = 40, COLUMN = 100, MULTI_PAGE");
  ws.lesson_with_page();
  std::filesystem::path script =
      ws.write("script.txt", "goto 1 10\ntype \"" + std::string(75, 'w') + "\"\n");
  std::filesystem::path out = ws.path("edited.src");
  auto result = ws.run({"edit", "1", "1", script.string(), "--out", out.string()});
  // A warning is printed like an error box but leaves the exit code at 0.
  EXPECT_EQ(result.err, "Warning <95> : Max number of columns exceeded [COLUMN = 80]\n");
  EXPECT_EQ(result.exit_code, 0);
  // This comparison has no update branch: LP_UPDATE_GOLDEN does not renew wide_column.src, which
  // has to be replaced by hand when the output changes.
  EXPECT_EQ(test::fixed_stamp(test::read_whole_file(out)),
            test::read_whole_file(kExpected / "wide_column.src"));
}

}  // namespace
}  // namespace lp
