/*
 * Checks undo and redo by comparing the page written out as source text before and after each
 * operation. Each user operation runs between a snapshot taken by before_change and, when it
 * fails, a call to nothing_changed. Comparing whole sources means that an undo which restores the
 * page only in part is noticed wherever the difference reaches the source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "flow_world.h"
#include "flows/page_edit_commands.h"
#include "flows/page_edit_keys.h"
#include "flows/page_undo.h"
#include "page/text_edit.h"
#include "page_fixture.h"
#include "source/page_source_info.h"
#include "source/source_writer.h"

namespace lp::test {
namespace {

// The page as its source file would hold it, and its page level.
std::string source_of(Workspace& ws, PageSourceInfo& info) {
  SourceWriteRequest request;
  request.file_page = 1;
  request.header_page = 1;
  // A fixed clock keeps the time out of the comparison, so two sources differ only if the page or
  // its level does.
  request.clock = [] { return std::tm{}; };
  std::ostringstream out;
  generate_page_source(ws, info, request, out);
  // With the level appended, changing the page level alone is enough to alter the string.
  return out.str() + "level " + std::to_string(info.page_level);
}

class PageUndo : public PageTest {
 protected:
  PageSourceInfo info;
  PageUndoHistory history;
  PageEditState state;
  BoxMove move;
  ScriptedQuestions questions{ui};

  // One user operation with its snapshot, as the window runs it.
  void run(const std::function<bool()>& operation, bool typing = false) {
    // The snapshot has to come before the operation, while the old page still exists. If the
    // operation then reports failure, nothing_changed takes the step back, so undo doesn't offer a
    // step without effect.
    history.before_change(w(), info, typing);
    if (!operation()) history.nothing_changed();
  }
};

TEST_F(PageUndo, EveryStepIsUndoneAndRedoneExactly) {
  struct Operation {
    const char* name;
    std::function<bool()> run;
  };
  // The order matters: later operations work on what earlier ones left, such as the paste that
  // copies the new ATIS box and the move that follows without another click.
  const std::vector<Operation> operations = {
      {"type a line",
       [&] {
         cursor_to(10, 1);
         for (char c : std::string("HELLO")) type_on_page(w(), c, report);
         return true;
       }},
      {"create a step",
       [&] {
         page().context.current_box = nullptr;
         cursor_to(0, 6);
         return create_on_page(w(), 14, report);
       }},
      {"create an ATIS box",
       [&] {
         page().context.current_box = nullptr;
         cursor_to(20, 12);
         return create_on_page(w(), 19, report);
       }},
      {"copy and paste it",
       [&] {
         copy_current_box_command(w(), state);
         page().context.current_box = nullptr;
         cursor_to(20, 16);
         return paste_on_page(w(), report);
       }},
      {"move it",
       [&] {
         step_box_move(w(), move, 2, 1, report);
         return drop_box_move(w(), move, report);
       }},
      {"lock everything",
       [&] {
         lock_all_boxes(w(), state, true);
         return true;
       }},
      {"delete the step",
       [&] {
         click_on_page(w(), 2, 6, report);
         questions.yes = true;
         return delete_current_box_command(w(), questions, report);
       }},
      {"enter in the text",
       [&] {
         // Column 12 lies inside HELLO, which was typed from column 10 to 14.
         click_on_page(w(), 12, 1, report);
         return type_on_page(w(), key::kEnter, report);
       }},
      {"page level", [&] { return store_page_level(w(), info, "3"); }},
  };
  // Entry 0 is the page before any operation and entry i the page after operation i. Undoing
  // operation i must therefore give entry i - 1, and redoing it entry i.
  std::vector<std::string> sources{source_of(w(), info)};
  for (const Operation& op : operations) {
    run(op.run);
    sources.push_back(source_of(w(), info));
    // An operation without effect would make its undo check pass for nothing, so each one must
    // alter the source.
    EXPECT_NE(sources.back(), sources[sources.size() - 2]) << op.name << " changed nothing";
  }
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  for (std::size_t i = operations.size(); i > 0; --i) {
    ASSERT_TRUE(history.undo(w(), info));
    EXPECT_EQ(source_of(w(), info), sources[i - 1]) << "undo of " << operations[i - 1].name;
    EXPECT_EQ(ws->state.PageChanged, 1);
  }
  EXPECT_FALSE(history.can_undo());
  for (std::size_t i = 1; i <= operations.size(); ++i) {
    ASSERT_TRUE(history.redo(w(), info));
    EXPECT_EQ(source_of(w(), info), sources[i]) << "redo of " << operations[i - 1].name;
  }
  EXPECT_FALSE(history.can_redo());
}

TEST_F(PageUndo, ARunOfTypingIsOneStep) {
  cursor_to(2, 2);
  std::string empty = source_of(w(), info);
  // Every letter is a run of its own, but the typing flag joins them into one step until
  // end_typing. ABC and DE thus take two undos, not five.
  for (char c : std::string("ABC")) run([&] { return type_on_page(w(), c, report); }, true);
  history.end_typing();
  std::string abc = source_of(w(), info);
  for (char c : std::string("DE")) run([&] { return type_on_page(w(), c, report); }, true);
  ASSERT_TRUE(history.undo(w(), info));
  EXPECT_EQ(source_of(w(), info), abc);
  ASSERT_TRUE(history.undo(w(), info));
  EXPECT_EQ(source_of(w(), info), empty);
  EXPECT_FALSE(history.can_undo());
}

// A paste from an empty clipboard and a reserved character both fail, so neither leaves anything
// to undo, with or without the typing flag.
TEST_F(PageUndo, AFailedRequestLeavesNoStep) {
  run([&] { return paste_on_page(w(), report); });
  EXPECT_FALSE(history.can_undo());
  cursor_to(2, 2);
  run([&] { return type_on_page(w(), '!', report); }, true);
  EXPECT_FALSE(history.can_undo());
}

TEST_F(PageUndo, KeepsTheLastHundredSteps) {
  // The typing flag is off here, so each of the 120 letters is its own step.
  for (int i = 0; i < 120; ++i) {
    run([&] {
      cursor_to(2, 2);
      return type_on_page(w(), 'A', report);
    });
  }
  int undone = 0;
  while (history.undo(w(), info)) ++undone;
  EXPECT_EQ(undone, 100);
  // The 20 oldest steps were dropped, so undoing the 100 that were kept stops at 120 - 100 = 20
  // letters instead of an empty page.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(texts(*boxes().front()), std::vector<std::string>{std::string(20, 'A')});
}

TEST_F(PageUndo, ANewChangeDropsTheRedoSteps) {
  cursor_to(2, 2);
  run([&] { return type_on_page(w(), 'A', report); });
  history.undo(w(), info);
  EXPECT_TRUE(history.can_redo());
  run([&] { return type_on_page(w(), 'B', report); });
  EXPECT_FALSE(history.can_redo());
  // The change to B is still undoable at this point, so the check below shows that clear removes
  // it.
  history.clear();
  EXPECT_FALSE(history.can_undo());
}

}  // namespace
}  // namespace lp::test
