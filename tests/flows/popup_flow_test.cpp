/*
 * Runs the popup commands of the page editor against a lesson on disk: opening the popup of a box
 * as new, copied or linked, moving and resizing its window, closing it, and deleting popups with
 * their source files. The fixture builds the lesson, popup_box puts a link box on the open page
 * and the scripted dialog supplies the user's choices. open_popup then makes the popup page
 * current until close_popup or close_popup_window gives the lesson page back. Box, session and
 * registry have to agree after each step, so the tests look at all three, and at the files in the
 * source directory.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flow_world.h"
#include "flows/page_edit_commands.h"
#include "flows/page_file_commands.h"
#include "flows/popup_lists.h"
#include "flows/popup_session.h"
#include "lpdb/popup_registry.h"
#include "page/step_records.h"
#include "page/text_grid.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Kind = PopupChoice::Kind;

// Answers the "POPUP" dialog with each choice in turn, as a user pressing
// OK again after a refusal; Cancel once the choices are used up.
class ScriptedPopupDialog : public PopupQuestions {
 public:
  std::deque<PopupChoice> choices;
  int asked = 0;

  // `asked` counts dialogs, not choices: with an empty title and then "Hi" in the queue, apply
  // runs twice and `asked` goes up by 1. Choices behind an accepted one stay queued for the next
  // dialog.
  bool ask_popup(const PopupChoiceApply& apply) override {
    ++asked;
    while (!choices.empty()) {
      PopupChoice choice = choices.front();
      choices.pop_front();
      if (apply(choice)) return true;
    }
    return false;
  }
};

// Binary mode keeps the \r\n line ends, so sources are compared byte for byte. A file that cannot
// be opened reads as an empty string.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A lesson of two pages with the first open in the page editor; new popups
// are 30 by 8 cells.
class PopupFlow : public testing::Test {
 protected:
  // Declared before `world`, so the world is destroyed first and its directory outlives it.
  FlowDirectory dir{"MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE, SRC_NUMBER"};
  std::unique_ptr<FlowWorld> world;
  ScriptedPopupDialog dialog;
  PopupSession session;
  ChangeReport report;

  void SetUp() override {
    // Appending keeps what the init file already holds. The line has to be there before FlowWorld
    // is built over the directory, as the tests expect the 30 by 8 size from it.
    std::ofstream(dir.init(), std::ios::binary | std::ios::app)
        << "POPUP_ATTRIB WIDTH = 30, HEIGHT = 8;\r\n";
    world = std::make_unique<FlowWorld>(dir);
    world->ask.create = CreateAnswer{"Lesson", false};
    ASSERT_TRUE(create_lesson_flow(world->c(), 0, false).done());
    ASSERT_TRUE(create_page_flow(world->c(), 0, false).done());
    ASSERT_TRUE(create_page_flow(world->c(), 1, false).done());
    ASSERT_TRUE(open_page_flow(world->c(), 0).done());
    // Drops what the setup itself showed and asked, so that the tests can compare the complete
    // lists with their own messages and questions.
    world->ui.boxes.clear();
    world->ask.asked.clear();
  }

  Workspace& ws() { return *world->ws; }

  // The cursor counts from the top left of the window and not of the page: column 12 with
  // left_column 10 gives cursor_x 2. The new box is taken from current_box, where create_on_page
  // leaves it; the page keeps owning it.
  TEXTBOX& popup_box(int column, int row) {
    PageView& view = ws().page().view;
    view.cursor_x = static_cast<std::int16_t>(column - view.left_column);
    view.cursor_y = static_cast<std::int16_t>(row - view.top_row);
    ws().page().context.current_box = nullptr;
    EXPECT_TRUE(create_on_page(ws(), object_kind::kPopupLink, report));
    return *ws().page().context.current_box;
  }

  // A popup box opened as a new popup with `title`, its window closed again.
  TEXTBOX& new_popup_box(int row, const std::string& title, bool save = true) {
    TEXTBOX& box = popup_box(2, row);
    dialog.choices = {PopupChoice{Kind::New, -1, title}};
    EXPECT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
    // The window has to be closed here, because the next popup_box call is meant to put its box on
    // the lesson page and not into the popup.
    EXPECT_EQ(close_popup(ws(), world->pages, session, save), kOk);
    return box;
  }

  // `index` is the place in the registry, from 0, and not the popup number: the first new popup
  // has index 0 and number 2000.
  PopupRecord record(int index) {
    PopupRecord out;
    EXPECT_EQ(read_popup(ws().lpdb, index, out), kOk);
    return out;
  }

  // The number is not padded, which suits popup numbers, as they have four digits from 2000 on.
  fs::path source(int number) const {
    return dir.src() / ("page" + std::to_string(number) + ".src");
  }
};

TEST_F(PopupFlow, NewPopupRegistersTitleAndWritesItsPageAtOnce) {
  TEXTBOX& box = popup_box(2, 4);
  // Cleared after the box was made, so that the 1 seen after closing comes from the popup and not
  // from creating the box.
  ws().state.PageChanged = 0;
  dialog.choices = {PopupChoice{Kind::New, -1, "Help and more"}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  EXPECT_TRUE(ws().popup_current);
  EXPECT_NE(ws().state.flags & editor_flag::kPopupPage, 0);
  EXPECT_EQ(box.popup->page, 2000);
  EXPECT_EQ(popup_caption(session), "Pos(0,0)-Dim(30,8)");
  EXPECT_EQ(record(0).title.str(), "Help and more");
  EXPECT_EQ(ws().state.PageChanged, 0);  // the popup page itself is unchanged
  // Read while the window is still open, which shows that opening writes the source, not closing.
  // The later close passes false for saving and the popup stays linked.
  std::string expected = read_bytes(fs::path(LP_SOURCE_DIR) / "tests/fixtures/popup/new_popup.src");
  EXPECT_EQ(read_bytes(source(2000)), expected);
  ASSERT_EQ(close_popup(ws(), world->pages, session, false), kOk);
  EXPECT_FALSE(ws().popup_current);
  EXPECT_EQ(ws().state.flags & editor_flag::kPopupPage, 0);
  EXPECT_EQ(ws().state.PageChanged, 1);  // the lesson page now links the popup
}

// `shown` is the whole text of the message box, up to the field name in brackets.
struct RefusalCase {
  const char* name;
  PopupChoice choice;
  std::string shown;
};

class PopupRefusal : public PopupFlow, public testing::WithParamInterface<RefusalCase> {};

// The queue holds one choice, so its refusal is followed by Cancel and the flow ends as Declined.
// Nothing may remain of the attempt: the link number stays 0, the registry has no entry, the
// session is closed and PageChanged keeps its 0.
TEST_P(PopupRefusal, ShowsItsMessageKeepsTheDialogAndCancelLeavesAllAsItWas) {
  TEXTBOX& box = popup_box(2, 4);
  ws().state.PageChanged = 0;
  dialog.choices = {GetParam().choice};
  FlowResult result = open_popup(ws(), world->pages, session, box, dialog);
  EXPECT_EQ(result.outcome, FlowOutcome::Declined);
  EXPECT_EQ(world->texts(), Texts{GetParam().shown});
  EXPECT_EQ(box.popup->page, 0);
  EXPECT_EQ(popup_count(ws().lpdb), 0);
  EXPECT_FALSE(session.is_open());
  EXPECT_FALSE(ws().popup_current);
  EXPECT_EQ(ws().state.PageChanged, 0);
}

// An index of -1 means that no row of the list is selected. A missing choice and a link without a
// selection share message 110, so just the bracketed field tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Choices, PopupRefusal,
    testing::Values(RefusalCase{"NoChoice",
                                {Kind::None, -1, ""},
                                "Error <110> : Invalid selection entered[Link/New/Copy]"},
                    RefusalCase{"NewWithoutTitle",
                                {Kind::New, -1, ""},
                                "Error <81> : Field empty, value must be entered     [Title]"},
                    RefusalCase{"CopyWithoutSelection",
                                {Kind::Copy, -1, ""},
                                "Error <38> : Select an item to copy[Popup List]"},
                    RefusalCase{"LinkWithoutSelection",
                                {Kind::Link, -1, ""},
                                "Error <110> : Invalid selection entered[Link with popup]"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The refused choice must not use up a number: the valid one behind it still gets 2000, and one
// entry is registered.
TEST_F(PopupFlow, RefusedChoiceThenValidOneOpensThePopup) {
  TEXTBOX& box = popup_box(2, 4);
  dialog.choices = {PopupChoice{Kind::New, -1, ""}, PopupChoice{Kind::New, -1, "Hi"}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_EQ(box.popup->page, 2000);
  EXPECT_EQ(popup_count(ws().lpdb), 1);
}

// The choice carries no title, so the copy takes "Base" from entry 0. It gets the next free
// number, 2001, and starts with a reference count of 0.
TEST_F(PopupFlow, CopyMakesANewNumberWithACopyOfTheSource) {
  new_popup_box(4, "Base");
  std::string original = read_bytes(source(2000));
  TEXTBOX& second = popup_box(2, 8);
  dialog.choices = {PopupChoice{Kind::Copy, 0, ""}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, second, dialog).done());
  EXPECT_EQ(second.popup->page, 2001);
  ASSERT_EQ(popup_count(ws().lpdb), 2);
  EXPECT_EQ(record(1).title.str(), "Base");
  EXPECT_EQ(record(1).reference_count, 0);
  EXPECT_EQ(read_bytes(source(2001)), original);
}

// Unlike a copy, a link adds no entry: both boxes end up with number 2000.
TEST_F(PopupFlow, LinkSharesTheEntryWithoutANewOne) {
  new_popup_box(4, "Base");
  TEXTBOX& second = popup_box(2, 8);
  dialog.choices = {PopupChoice{Kind::Link, 0, ""}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, second, dialog).done());
  EXPECT_EQ(second.popup->page, 2000);
  EXPECT_EQ(popup_count(ws().lpdb), 1);
}

TEST_F(PopupFlow, MissingSourceGivesAPageTitledTest) {
  TEXTBOX& box = popup_box(2, 4);
  // A link that already has a number opens without the dialog, which is why `asked` stays 0. Popup
  // 2007 was never registered here and has no source file.
  box.popup->page = 2007;
  box.popup->width = 20;
  box.popup->height = 5;
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  EXPECT_EQ(dialog.asked, 0);
  Texts texts;
  // Each box is written as kind@column:text. Centred in 20 columns, the four letters of TEST would
  // start at (20 - 4) / 2 = 8, but P2007 takes columns 4 to 8, so the title is expected at 10.
  for (const TEXTBOX& b : boxes_of(ws().popup_page)) {
    texts.push_back(std::to_string(b.kind) + "@" + std::to_string(b.col) + ":" +
                    std::string(line_text(*b.left->lines)));
  }
  // The source number stands at column 4; the centred title would touch it.
  EXPECT_EQ(texts, (Texts{"25@4:P2007", "6@10:TEST"}));
  EXPECT_TRUE(fs::exists(source(2007)));
  EXPECT_EQ(ws().popup_page.view.visible_columns, 20);
  EXPECT_EQ(ws().popup_page.view.page_rows, 5);
}

TEST_F(PopupFlow, BoxWithoutLinkRecordIsRefused) {
  TEXTBOX& box = popup_box(2, 4);
  box.popup.reset();
  // A successful opening sets PageChanged to 0, so starting from 1 shows that the refusal comes
  // before that step.
  ws().state.PageChanged = 1;
  EXPECT_EQ(open_popup(ws(), world->pages, session, box, dialog).outcome, FlowOutcome::Failed);
  EXPECT_EQ(world->texts(),
            Texts{"Error <87> : Unexpected result , System may crash [modify popup]"});
  EXPECT_EQ(ws().state.PageChanged, 1);
  EXPECT_FALSE(ws().popup_current);
}

// `left`, `top` and `caption` are pixels of the window; `x` and `y` are the cells expected in the
// link.
struct MoveCase {
  int left, top, caption;
  int x, y;
};

// The values fit cells of 8 by 16 pixels with fractions dropped. Left 87 gives 87 / 8 = 10, and
// top 35 less the caption of 20 leaves 15, less than a row, so 0. Left -16 and top 10, which is
// above the caption height, would be negative and are held at 0.
TEST_F(PopupFlow, MovingPlacesTheWindowInCellsBelowItsCaption) {
  TEXTBOX& box = new_popup_box(4, "Base");
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  for (const MoveCase& c : {MoveCase{80, 60, 20, 10, 2}, MoveCase{87, 35, 20, 10, 0},
                            MoveCase{-16, 10, 20, 0, 0}, MoveCase{0, 20, 20, 0, 0}}) {
    // Reset for each case, because a move marks the page even when the cell stays the same: the
    // last case goes from 0,0 to 0,0 and still expects 1.
    ws().state.PageChanged = 0;
    move_popup(ws(), session, c.left, c.top, c.caption);
    EXPECT_EQ(box.popup->x, c.x) << c.left;
    EXPECT_EQ(box.popup->y, c.y) << c.top;
    EXPECT_EQ(ws().state.PageChanged, 1);
  }
}

TEST_F(PopupFlow, ResizingBackToTheOpenedSizeKeepsIt) {
  TEXTBOX& box = new_popup_box(4, "Base");
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  int cw = ws().state.cell_width;
  int ch = ws().state.cell_height;
  // Sizes arrive in pixels of the client area. Asking for exactly 30 by 8 cells must give 30 by 8
  // again, with no cell lost in the division.
  resize_popup(ws(), session, 30 * cw, 8 * ch);
  EXPECT_EQ(popup_caption(session), "Pos(0,0)-Dim(30,8)");
  resize_popup(ws(), session, 24 * cw, 6 * ch);
  EXPECT_EQ(popup_caption(session), "Pos(0,0)-Dim(24,6)");
  EXPECT_EQ(ws().popup_page.view.visible_columns, 24);
  EXPECT_EQ(ws().popup_page.view.client.bottom, 6 * ch);
  // A window shrunk to nothing still keeps one cell each way.
  resize_popup(ws(), session, 0, 0);
  EXPECT_EQ(popup_caption(session), "Pos(0,0)-Dim(1,1)");
}

TEST_F(PopupFlow, CancelRestoresThePlaceAndSaveKeepsIt) {
  TEXTBOX& box = new_popup_box(4, "Base");
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  // Left 40 is 5 cells, and 52 less the caption of 20 is 32 pixels or 2 rows; these are the 5 and
  // 2 expected after saving below.
  move_popup(ws(), session, 40, 52, 20);
  resize_popup(ws(), session, 12 * ws().state.cell_width, 3 * ws().state.cell_height);
  // Ignoring the changes has to undo the move and the resize together, so all four link values are
  // compared in one go.
  world->ask.exit = ExitAnswer::IgnoreChanges;
  ASSERT_TRUE(close_popup_window(ws(), world->pages, session, world->ask).done());
  EXPECT_EQ((Texts{std::to_string(box.popup->x), std::to_string(box.popup->y),
                   std::to_string(box.popup->width), std::to_string(box.popup->height)}),
            (Texts{"0", "0", "30", "8"}));

  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  move_popup(ws(), session, 40, 52, 20);
  world->ask.exit = ExitAnswer::SaveChanges;
  ASSERT_TRUE(close_popup_window(ws(), world->pages, session, world->ask).done());
  EXPECT_EQ(box.popup->x, 5);
  EXPECT_EQ(box.popup->y, 2);
  // Saving carries the place into the registry entry as well as into the link of the box, and
  // leaves the title alone.
  PopupRecord saved = record(0);
  EXPECT_EQ(saved.column, 5);
  EXPECT_EQ(saved.row, 2);
  EXPECT_EQ(saved.title.str(), "Base");
  EXPECT_EQ(world->ask.asked, (Texts{"exit", "exit"}));
}

// A box opened the first time goes back to the place and size the dialog
// gave it, not to the empty link it had before.
TEST_F(PopupFlow, CancelOfAJustCreatedPopupKeepsItsRegisteredSize) {
  TEXTBOX& box = popup_box(2, 4);
  dialog.choices = {PopupChoice{Kind::New, -1, "Fresh"}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  move_popup(ws(), session, 40, 52, 20);
  // Ignoring takes back the move but not the choice made in the dialog: the box keeps number 2000.
  world->ask.exit = ExitAnswer::IgnoreChanges;
  ASSERT_TRUE(close_popup_window(ws(), world->pages, session, world->ask).done());
  EXPECT_EQ((Texts{std::to_string(box.popup->page), std::to_string(box.popup->x),
                   std::to_string(box.popup->y), std::to_string(box.popup->width),
                   std::to_string(box.popup->height)}),
            (Texts{"2000", "0", "0", "30", "8"}));
}

TEST_F(PopupFlow, CloseBoxOfAnUnchangedPopupAsksNothingAndCancelKeepsItOpen) {
  TEXTBOX& box = new_popup_box(4, "Base");
  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  ASSERT_TRUE(close_popup_window(ws(), world->pages, session, world->ask).done());
  // Without a move, a resize or an edit there is nothing to save, so the window closes without the
  // exit question.
  EXPECT_TRUE(world->ask.asked.empty());

  ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
  move_popup(ws(), session, 40, 52, 20);
  world->ask.exit = ExitAnswer::Cancel;
  // Cancelling the exit question is reported as Declined, and the popup stays the current page
  // with its session open.
  EXPECT_EQ(close_popup_window(ws(), world->pages, session, world->ask).outcome,
            FlowOutcome::Declined);
  EXPECT_TRUE(session.is_open());
  EXPECT_TRUE(ws().popup_current);
}

TEST_F(PopupFlow, LessonPageChangesSurviveThePopupWindow) {
  TEXTBOX& box = new_popup_box(4, "Base");
  // Opening puts the lesson page's PageChanged aside and starts the popup at 0; closing brings the
  // old value back, 0 as well as 1. The link exists already here, whereas a new popup leaves the
  // lesson page marked as changed.
  for (std::int16_t before : {std::int16_t{0}, std::int16_t{1}}) {
    ws().state.PageChanged = before;
    ASSERT_TRUE(open_popup(ws(), world->pages, session, box, dialog).done());
    EXPECT_EQ(ws().state.PageChanged, 0);
    ASSERT_EQ(close_popup(ws(), world->pages, session, false), kOk);
    EXPECT_EQ(ws().state.PageChanged, before);
  }
}

// The number is filled up to four digits, so 42 gives P0042, while 12345 is shown whole and not
// cut.
TEST(PopupRows, TitleNumberAndDependantTexts) {
  PopupRecord record;
  record.title.assign("Engine start");
  record.number = 42;
  EXPECT_EQ(popup_row_text(record), "Engine start (P0042)");
  record.number = 12345;
  EXPECT_EQ(popup_row_text(record), "Engine start (P12345)");
  // The first value is a lesson index from 0 and is shown one higher, 5 as Lesson6. The second
  // does not appear in the text, and the third is the page as it stands.
  EXPECT_EQ(dependant_row_text(PopupReference{0, 2, 17}), "Lesson1(Page 17)");
  EXPECT_EQ(dependant_row_text(PopupReference{5, 0, 999}), "Lesson6(Page 999)");
}

TEST_F(PopupFlow, DialogListsDependantsAndDeletesOnlyUnusedPopups) {
  new_popup_box(4, "Used");
  // The lesson page is saved with the box of popup 0 on it, so that popup has a dependant to list.
  // The second popup comes after the save and has none.
  ASSERT_TRUE(save_page_command(ws(), world->pages));
  TEXTBOX& other = popup_box(2, 8);
  dialog.choices = {PopupChoice{Kind::New, -1, "Free"}};
  ASSERT_TRUE(open_popup(ws(), world->pages, session, other, dialog).done());
  ASSERT_EQ(close_popup(ws(), world->pages, session, false), kOk);
  other.popup->page = 0;  // the box lets go of its new popup again
  EXPECT_EQ(offered_popups(ws()), (std::vector<int>{0, 1}));
  EXPECT_EQ(dependant_rows(ws(), 0), Texts{"Lesson1(Page 1)"});
  EXPECT_TRUE(dependant_rows(ws(), 1).empty());
  EXPECT_FALSE(popup_deletable(ws(), 0));  // shown by a page
  EXPECT_TRUE(popup_deletable(ws(), 1));
  other.popup->page = 2001;
  EXPECT_FALSE(popup_deletable(ws(), 1));  // linked from this page
  // An index past the end of the registry is simply not deletable.
  EXPECT_FALSE(popup_deletable(ws(), 7));
  EXPECT_EQ(popup_row(ws(), 1), "Free (P2001)");
  // The deletion makes the same check itself: while a box of the open page links the popup it
  // returns an error, and once the link is 0 again it goes through.
  EXPECT_EQ(delete_unused_popup(ws(), 1), msg::kUnexpectedResult);
  other.popup->page = 0;
  ASSERT_EQ(delete_unused_popup(ws(), 1), kOk);
  EXPECT_FALSE(fs::exists(source(2001)));
  EXPECT_EQ(popup_count(ws().lpdb), 1);
  // The list holds popup numbers, not indexes. An entry named there is no longer offered, even
  // though it is still in the registry.
  ws().main_page.deleted_popup_files.add_unique(2000);
  EXPECT_TRUE(offered_popups(ws()).empty());
}

struct FileCheckCase {
  const char* name;
  int second_box;    // 0: none; else the row of a second box linking the popup
  int other_page;    // a reference from this page number too (0: none)
  int number_shift;  // the box names another number than the registered one
  bool allowed;
};

class PopupFileCheck : public PopupFlow, public testing::WithParamInterface<FileCheckCase> {};

TEST_P(PopupFileCheck, SourceMayGoOnlyWithItsOnlyUser) {
  const FileCheckCase& c = GetParam();
  TEXTBOX& box = new_popup_box(4, "Base");
  // Saving registers the use by this page, so the plain case starts with exactly one user.
  ASSERT_TRUE(save_page_command(ws(), world->pages));
  if (c.second_box) {
    TEXTBOX& second = popup_box(2, c.second_box);
    second.popup->page = box.popup->page;
  }
  if (c.other_page) {
    // A copy of the lesson context with another page number registers a use by page 2 without
    // opening that page.
    LessonContext other = ws().lesson;
    other.page.number = static_cast<std::int16_t>(c.other_page);
    ASSERT_EQ(add_popup_reference(ws().lpdb, other, ws().ui, box.popup->page), kOk);
  }
  // A shift of 5 turns 2000 into 2005, which is not registered; -2000 turns it into 0, which means
  // no popup. Neither may allow a file to be deleted.
  box.popup->page = static_cast<std::int16_t>(box.popup->page + c.number_shift);
  EXPECT_EQ(popup_file_deletable(ws(), box), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Rules, PopupFileCheck,
                         testing::Values(FileCheckCase{"OnlyThisBox", 0, 0, 0, true},
                                         FileCheckCase{"TwoBoxesHere", 9, 0, 0, false},
                                         FileCheckCase{"ShownByAnotherPage", 0, 2, 0, false},
                                         FileCheckCase{"NotRegistered", 0, 0, 5, false},
                                         FileCheckCase{"NoNumber", 0, 0, -2000, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PopupFlow, DeletingTheBoxTakesTheSourceOnlyWhenAsked) {
  for (bool with_file : {false, true}) {
    TEXTBOX& box = new_popup_box(4, with_file ? "Gone" : "Kept");
    ASSERT_TRUE(save_page_command(ws(), world->pages));
    // Kept aside because `box` must not be used once delete_popup_box has taken it off the page.
    int number = box.popup->page;
    ASSERT_EQ(delete_popup_box(ws(), box, with_file, report), kOk);
    EXPECT_EQ(ws().main_page.context.boxes.get() != nullptr, true);
    ASSERT_TRUE(save_page_command(ws(), world->pages));
    EXPECT_EQ(fs::exists(source(number)), !with_file) << number;
    // The lookup gives an index of 0 or more when the number is registered and a negative value
    // when not, so the entry is expected to stay or go together with its file.
    EXPECT_EQ(get_popup_by_pgnum(ws().lpdb, ws().ui, number) >= 0, !with_file) << number;
  }
}

}  // namespace
}  // namespace lp::test
