// One table of index-screen cases, each run twice on a fresh workspace:
// through the flows in-process, as the windows call them, and through
// lptool. Both must show the same boxes and leave the same database and
// page sources.
#include <gtest/gtest.h>

#include "flow_world.h"
#include "flows/transfer_flows.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "tool/run_program.h"

namespace lp::test {
namespace {

using Args = std::vector<std::string>;

// One operation with everything it must leave behind. The setup steps run with questions answered
// Yes whatever `yes` says, so `yes` governs the operation alone. `boxes` holds only the boxes
// shown by the operation, in order. A question answered No is not a box: it goes in `declined`,
// which only the lptool run compares. `workspace` is matched as a whole, so an extra lesson, a
// left-over source or a reported database problem fails the case.
struct IndexCase {
  const char* name;
  std::string page_attrib;
  std::string pages;        // VALIDPAGE range
  std::vector<Args> setup;  // lptool words; each must succeed
  Args operation;           // the lptool words of the case
  bool yes;                 // questions answered Yes
  std::vector<std::string> boxes;
  std::string declined;  // the Yes/No question answered No, if any
  int exit_code;
  std::string workspace;  // describe_workspace afterwards
};

// Cases add options by appending, as in kMulti + ", COLUMN = 30". Lessons created under it show
// flags 4 and start with no page; the one case without MULTI_PAGE shows flags 0 and gets its page
// together with the lesson.
const std::string kMulti = "MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE";

// The numbers and the --title / --password values of lptool words.
struct Words {
  // Kept as typed, counting from 1; the flow helpers turn them into slots and positions.
  std::vector<int> numbers;
  std::optional<std::string> title;
  // Serves two purposes: the password that "lock" sets, and the answer to a password dialog.
  std::optional<std::string> password;
};

// Starts at index 2 because the first two words are the noun and the verb. For example {"page",
// "create", "1", "3", "--title", "Three"} gives numbers {1, 3} and title "Three". Taking an option
// also steps over its value, so a title is not read as a number.
Words parse(const Args& args) {
  Words w;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--title" && i + 1 < args.size()) {
      w.title = args[++i];
    } else if (args[i] == "--password" && i + 1 < args.size()) {
      w.password = args[++i];
    } else {
      // Whatever is not an option with a value must be a number: std::stoi throws on other words,
      // including an option that stands last with no value after it.
      w.numbers.push_back(std::stoi(args[i]));
    }
  }
  return w;
}

// Lessons count from 1 and slots from 0. A number outside the database becomes -1 and is still
// handed to the flow, so the refusal under test comes from the flow: moving lesson 1 to 99 must
// end in "Select a slot to create".
int slot_of(FlowWorld& world, int lesson) {
  return lesson >= 1 && lesson <= world.ws->lpdb.slot_count() ? lesson - 1 : -1;
}

// Create, delete and lock use the first number only. Any other verb reaches the paste code at the
// end, which reads a second number, so a copy or move must be given both lessons; there is no
// check of the count here.
FlowResult lesson_flow(FlowWorld& world, const std::string& verb, const Words& w) {
  IndexFlowContext& c = world.c();
  int from = slot_of(world, w.numbers[0]);
  if (verb == "create") return create_lesson_flow(c, from, false);
  if (verb == "delete") return remove_lesson_flow(c, from, false);
  if (verb == "lock") {
    // Locking calls the database operation directly, with no dialog, and turns its status into a
    // flow result. The password is dereferenced unchecked, so a lock step must carry --password.
    return lock_lesson(world.ws->lpdb, from, *w.password) == kOk ? FlowResult{} : failed();
  }
  LessonEntry source;
  // Without --title the paste's create dialog is answered with the source lesson's own title,
  // which is how PasteALesson gets "Alpha" for lesson 3. It is read before the paste because a
  // move takes the source away. If the source cannot be read, the answer stays unset and the
  // dialog counts as cancelled.
  if (!w.title && read_lesson(world.ws->lpdb, from, source) == kOk) {
    world.ask.create = CreateAnswer{source.title.str(), false};
  }
  int to = slot_of(world, w.numbers[1]);
  return verb == "move" ? move_lesson_to(c, from, to) : copy_lesson_to(c, from, to);
}

// Create and delete take a lesson and a page; copy and move take those two and then the target
// lesson and page. Page positions are only shifted to count from 0, without a range check, so
// judging a position is left to the flows.
FlowResult page_flow(FlowWorld& world, const std::string& verb, const Words& w) {
  IndexFlowContext& c = world.c();
  int slot = slot_of(world, w.numbers[0]);
  int position = w.numbers[1] - 1;
  // These flows receive both lessons as arguments, so they run without the opening step that
  // create and delete need below.
  if (verb == "copy" || verb == "move") {
    int to = slot_of(world, w.numbers[2]);
    int to_position = w.numbers[3] - 1;
    return verb == "move" ? move_page_to(c, slot, position, to, to_position)
                          : copy_page_to(c, slot, position, to, to_position);
  }
  // The flows below take only a position and work on the lesson that is open, so it has to be
  // opened first. A refused opening is the result of the whole step.
  FlowResult opened = open_lesson_pages(c, slot);
  if (!opened.done()) return opened;
  if (verb == "delete") return remove_page_flow(c, position, false);
  FlowResult created = create_page_flow(c, position, false);
  // The page is opened only when creating it succeeded. Otherwise the refusal is returned as it
  // is, and no second flow can add boxes to those the case expects.
  return created.done() ? open_page_flow(c, position) : created;
}

// What the windows do for the words, in-process; the exit code as lptool
// gives it.
int run_in_process(const FlowDirectory& dir, const Args& args, bool yes,
                   std::vector<std::string>* boxes) {
  // Each call gets a world of its own, gone again on return. Steps therefore share only what is on
  // disk, just as separate lptool runs do.
  FlowWorld world(dir);
  Words w = parse(args);
  // Left unset without a title, so a create dialog is then cancelled unless lesson_flow fills in
  // the source's title.
  if (w.title) world.ask.create = CreateAnswer{*w.title, false};
  world.ask.password = w.password;
  world.ask.yes = yes;
  FlowResult result =
      args[0] == "lesson" ? lesson_flow(world, args[1], w) : page_flow(world, args[1], w);
  // Setup steps pass null, since their boxes are not compared.
  if (boxes) *boxes = world.texts();
  bool error_shown = false;
  for (const auto& box : world.ui.boxes) error_shown |= box.kind == BoxKind::Error;
  // A flow that finished but showed an error box still counts as failed, while a warning alone
  // does not change the code.
  return result.done() && !error_shown ? 0 : 1;
}

// Takes the words by value so the global ones can be put in front, which gives for example: lptool
// --init <init file> --user tester --yes lesson delete 1. The user has to be the one
// started_workspace sets, because the expected text says "by tester" for both runs. Leaving out
// --yes makes lptool answer its questions No.
ProgramResult run_lptool(const FlowDirectory& dir, Args args, bool yes) {
  Args global = {LPTOOL_PATH, "--init", dir.init(), "--user", "tester"};
  if (yes) global.emplace_back("--yes");
  args.insert(args.begin(), global.begin(), global.end());
  return run_program(args, dir.path());
}

// No texts give an empty string, so a case without boxes or a declined question expects nothing at
// all on the error stream.
std::string lines(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += text + "\n";
  return out;
}

class IndexFlowTable : public testing::TestWithParam<IndexCase> {};

// The setup goes through the same in-process path as the operation, and a failing step ends the
// test there, before the operation could run on a wrong starting state. The workspace is described
// only after the operation's world has been closed.
TEST_P(IndexFlowTable, InProcess) {
  const IndexCase& c = GetParam();
  FlowDirectory dir(c.page_attrib, c.pages);
  for (const Args& step : c.setup) ASSERT_EQ(run_in_process(dir, step, true, nullptr), 0);
  std::vector<std::string> boxes;
  EXPECT_EQ(run_in_process(dir, c.operation, c.yes, &boxes), c.exit_code);
  EXPECT_EQ(boxes, c.boxes);
  EXPECT_EQ(describe_workspace(dir), c.workspace);
}

TEST_P(IndexFlowTable, ThroughLptool) {
  const IndexCase& c = GetParam();
  FlowDirectory dir(c.page_attrib, c.pages);
  for (const Args& step : c.setup) {
    ProgramResult made = run_lptool(dir, step, true);
    // Prints the tool's error output on failure, since the exit code alone would not tell which
    // box stopped the setup.
    ASSERT_EQ(made.exit_code, 0) << made.err;
  }
  ProgramResult result = run_lptool(dir, c.operation, c.yes);
  EXPECT_EQ(result.exit_code, c.exit_code);
  // The declined question is expected ahead of the boxes. DeleteAnsweredNo has no boxes, so its
  // whole error output is "Are you sure you want to delete lesson? -> No (give --yes to answer
  // Yes)" and a line end.
  std::string question =
      c.declined.empty() ? "" : c.declined + " -> No (give --yes to answer Yes)\n";
  EXPECT_EQ(result.err, question + lines(c.boxes));
  EXPECT_EQ(describe_workspace(dir), c.workspace);
}

// These steps build on each other: the lesson must exist before its pages, and page 1 before page
// 2, since a page after a blank one is refused. On a new database with the range 1 : 999, One gets
// number 1 and Two number 2.
const Args kAlpha = {"lesson", "create", "1", "--title", "Alpha"};
const Args kOne = {"page", "create", "1", "1", "--title", "One"};
const Args kTwo = {"page", "create", "1", "2", "--title", "Two"};

// Limits are tested from both sides: with COLUMN = 30 a title of 30 characters passes and 31
// fails; with SRC_NUMBER added, 20 passes and 21 fails. The range 1 : 3 makes a lesson paste fail
// halfway: One and Two hold 1 and 2, the first copy can take 3, and the second finds none, so the
// expected text shows neither lesson 2 nor a third source. The last argument makes each case's
// name part of the test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexFlowTable,
    testing::Values(
        IndexCase{"CreateAtAnOccupiedSlot",
                  kMulti,
                  "1 : 999",
                  {kAlpha},
                  {"lesson", "create", "1", "--title", "Beta"},
                  true,
                  {"Error <0> : [Slot not empty, select empty slot to create]"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4:\nsources:\n"},
        IndexCase{"PageWithABlankPageInBetween",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne},
                  {"page", "create", "1", "3", "--title", "Three"},
                  true,
                  {"Error <12> : Cannot create : There is a blank page in between"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1]\nsources: page0001.src\n"},
        IndexCase{"PasteALesson",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, kTwo},
                  {"lesson", "copy", "1", "3"},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 Alpha by tester flags 4: [One 1] [Two 2]\n"
                  "lesson 3 Alpha by tester flags 4: [One 3] [Two 4]\n"
                  "sources: page0001.src page0002.src page0003.src page0004.src\n"},
        IndexCase{"MoveALesson",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, kTwo},
                  {"lesson", "move", "1", "4", "--title", "Moved"},
                  true,
                  {},
                  "",
                  0,
                  "lesson 4 Moved by tester flags 4: [One 1] [Two 2]\n"
                  "sources: page0001.src page0002.src\n"},
        IndexCase{"PasteAPage",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne},
                  {"page", "copy", "1", "1", "1", "2"},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 Alpha by tester flags 4: [One 1] [One 2]\n"
                  "sources: page0001.src page0002.src\n"},
        IndexCase{"MoveAPageToAnotherLesson",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, kTwo, {"lesson", "create", "2", "--title", "Beta"}},
                  {"page", "move", "1", "1", "2", "1"},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 Alpha by tester flags 4: [Two 2]\n"
                  // The pasted page's title box names the lesson, as every save does.
                  "lesson 2 Alpha by tester flags 4: [One 1]\n"
                  "sources: page0001.src page0002.src\n"},
        IndexCase{"PasteAtAnOccupiedSlotIsRefusedAndLosesNothing",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, {"lesson", "create", "2", "--title", "Beta"}},
                  {"lesson", "move", "1", "2"},
                  true,
                  {"Error <0> : [Slot not empty, select empty slot to create]"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1]\n"
                  "lesson 2 Beta by tester flags 4:\nsources: page0001.src\n"},
        IndexCase{"MoveToNoSlotIsRefusedBeforeTheCut",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne},
                  {"lesson", "move", "1", "99"},
                  true,
                  {"Error <5> : Select a slot to create"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1]\nsources: page0001.src\n"},
        IndexCase{"MoveAPageToAFreeSlotLosesNothing",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne},
                  {"page", "move", "1", "1", "3", "1"},
                  true,
                  {"Error <11> : Lesson does not exist"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1]\nsources: page0001.src\n"},
        IndexCase{"DeleteAProtectedLessonWithAWrongPassword",
                  kMulti,
                  "1 : 999",
                  {kAlpha, {"lesson", "lock", "1", "--password", "pw"}},
                  {"lesson", "delete", "1", "--password", "bad"},
                  true,
                  {"Error <63> : Access denied, incorrect password"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 13:\nsources:\n"},
        IndexCase{"DeleteAProtectedLessonWithItsPassword",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, {"lesson", "lock", "1", "--password", "pw"}},
                  {"lesson", "delete", "1", "--password", "pw"},
                  true,
                  {},
                  "",
                  0,
                  "sources:\n"},
        IndexCase{"DeleteAnsweredNo",
                  kMulti,
                  "1 : 999",
                  {kAlpha},
                  {"lesson", "delete", "1"},
                  false,
                  {},
                  "Are you sure you want to delete lesson?",
                  1,
                  "lesson 1 Alpha by tester flags 4:\nsources:\n"},
        IndexCase{"PageDeleteAnsweredNo",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne},
                  {"page", "delete", "1", "1"},
                  false,
                  {},
                  "Are you sure you want to delete?",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1]\nsources: page0001.src\n"},
        IndexCase{"PageDeleteAnsweredYes",
                  kMulti,
                  "1 : 999",
                  {kAlpha, kOne, kTwo},
                  {"page", "delete", "1", "1"},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 Alpha by tester flags 4: [Two 2]\nsources: page0002.src\n"},
        IndexCase{"TitleAtTheColumnLimit",
                  kMulti + ", COLUMN = 30",
                  "1 : 999",
                  {},
                  {"lesson", "create", "1", "--title", std::string(30, 't')},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 " + std::string(30, 't') + " by tester flags 4:\nsources:\n"},
        IndexCase{"TitleOverTheColumnLimit",
                  kMulti + ", COLUMN = 30",
                  "1 : 999",
                  {},
                  {"lesson", "create", "1", "--title", std::string(31, 't')},
                  true,
                  {"Error <205> : Title is too long "},
                  "",
                  1,
                  "sources:\n"},
        IndexCase{"TitleAtTheLimitWithSourceNumbers",
                  kMulti + ", COLUMN = 30, SRC_NUMBER",
                  "1 : 999",
                  {},
                  {"lesson", "create", "1", "--title", std::string(20, 's')},
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 " + std::string(20, 's') + " by tester flags 4:\nsources:\n"},
        IndexCase{"TitleOverTheLimitWithSourceNumbers",
                  kMulti + ", COLUMN = 30, SRC_NUMBER",
                  "1 : 999",
                  {},
                  {"lesson", "create", "1", "--title", std::string(21, 's')},
                  true,
                  {"Error <205> : Title is too long "},
                  "",
                  1,
                  "sources:\n"},
        IndexCase{"TitleOverThirtySix",
                  kMulti,
                  "1 : 999",
                  {},
                  {"lesson", "create", "1", "--title", std::string(37, 'x')},
                  true,
                  {"Error <205> : Title is too long "},
                  "",
                  1,
                  "sources:\n"},
        IndexCase{"NoFreePageNumberBeforeTheTitle",
                  kMulti,
                  "1 : 2",
                  {kAlpha, kOne, kTwo},
                  {"page", "create", "1", "3", "--title", "Three"},
                  true,
                  {"Error <13> : Cannot create : no more free pages"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1] [Two 2]\n"
                  "sources: page0001.src page0002.src\n"},
        IndexCase{"LessonPasteThatRunsOutOfNumbersLeavesNoLesson",
                  kMulti,
                  "1 : 3",
                  {kAlpha, kOne, kTwo},
                  {"lesson", "copy", "1", "2"},
                  true,
                  {"Warning <0> : [Page range limit is reached for text lesson]",
                   "Error <13> : Cannot create : no more free pages"},
                  "",
                  1,
                  "lesson 1 Alpha by tester flags 4: [One 1] [Two 2]\n"
                  "sources: page0001.src page0002.src\n"},
        IndexCase{"OnePageLessonsMakeTheirPage",
                  "MAX_LESSON = 6, MAX_PAGE = 4",
                  "1 : 999",
                  {},
                  kAlpha,
                  true,
                  {},
                  "",
                  0,
                  "lesson 1 Alpha by tester flags 0: [   1]\nsources: page0001.src\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test
