/*
 * Tests the dialogs that manage profile grids: the list of grids, the form that edits one
 * (modgrid) and the one that stores it (savegrid). Grids are records in the lesson database,
 * counted by scale_count, and the one in use is copied to the lesson's scale, so the tests check
 * the rows on screen as well as both of these. Simple cases show a dialog and click its buttons.
 * Where one dialog opens another and waits for it, the reaction is registered with when_open
 * before the step that opens it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "flows/grid_store.h"
#include "flows/profile_grid_flow.h"
#include "lpdb/lpdb_open.h"
#include "named_child.h"
#include "profile/grid_form.h"
#include "profile_dialog_fixture.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "ui/profile/grid_dialog.h"
#include "ui/profile/modgrid_dialog.h"
#include "ui/profile/savegrid_dialog.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

using GridDialogs = ProfileDialogTest;

// Gives the rows from top to bottom, so that comparing the result checks the order as well as the
// texts.
std::vector<std::string> rows_of(QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(to_bytes(list.item(i)->text()));
  return rows;
}

// An editor that types the form's changes as a user at modgrid would.
GridDialog::EditGrid typed(Workspace& ws, std::function<void(GridForm&)> change) {
  // Turns the record into a form, lets `change` fill in fields and has check_grid_form write the
  // result back to `scale`. It returns false when the form is refused. `ws` is captured by
  // reference and must outlive the editor; `change` is a copy.
  return [&ws, change](ProfileScaleRecord& scale) {
    GridForm form = grid_form_of(scale);
    change(form);
    return check_grid_form(form, {false, ws.settings.PROF_ATTRIB.AREA, 12}, scale).status == kOk;
  };
}

// The list row of default_profile_scale(), the one grid present when a test starts.
constexpr const char* kDefaultRow = "Box Grid (-4000 - 40000 ft, 2.0 hrs, grid ON)";

// Takes one dialog through new, modify and delete with an editor that makes the same change each
// time. The row writes the time as hours and minutes: 1.50 hours typed in the form is 90 minutes
// and appears as 1.30.
TEST_F(GridDialogs, GridIsMadeModifiedAndDeleted) {
  GridDialog dialog(*ws, typed(*ws, [](GridForm& f) {
    f.kind = 0;
    f.altitude_min = "0";
    f.altitude_max = "20000";
    f.time_hours = "1.50";
    f.grid_lines = false;
  }));
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "grid");
  EXPECT_EQ(dialog.windowTitle(), "Grid Selection");
  QListWidget& list = *child<QListWidget>(dialog, "list1015");
  EXPECT_EQ(rows_of(list), std::vector<std::string>{kDefaultRow});
  EXPECT_EQ(list.currentRow(), 0);

  // The new grid is added at the end and becomes the selected row.
  child<QPushButton>(dialog, "button210")->click();
  EXPECT_EQ(rows_of(list),
            (std::vector<std::string>{kDefaultRow, "Normal (0 - 20000 ft, 1.30 hrs, grid OFF)"}));
  EXPECT_EQ(list.currentRow(), 1);

  // Modifying changes row 0 in place. It now reads the same as row 1, and both stay: equal grids
  // are not merged.
  list.setCurrentRow(0);
  child<QPushButton>(dialog, "button274")->click();
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"Normal (0 - 20000 ft, 1.30 hrs, grid OFF)",
                                                     "Normal (0 - 20000 ft, 1.30 hrs, grid OFF)"}));
  EXPECT_EQ(list.currentRow(), 0);

  // Deletes the selected row 0, leaving one record in the database as well as in the list.
  child<QPushButton>(dialog, "button272")->click();
  EXPECT_EQ(rows_of(list), std::vector<std::string>{"Normal (0 - 20000 ft, 1.30 hrs, grid OFF)"});
  EXPECT_EQ(ws->lpdb.header().scale_count, 1);
  EXPECT_TRUE(ui.texts().empty());
}

// Modify, delete and OK each need a selected row. Without one they show a box and do nothing more:
// the editor is not called, the row stays and so does the dialog. OK shares its message with
// modify.
TEST_F(GridDialogs, ButtonsWithoutASelectionNameTheGrid) {
  bool edited = false;
  GridDialog dialog(*ws, [&](ProfileScaleRecord&) { return edited = true; });
  dialog.show();
  QListWidget& list = *child<QListWidget>(dialog, "list1015");
  // Clears the selection, as the dialog opens with row 0 selected.
  list.setCurrentRow(-1);
  child<QPushButton>(dialog, "button274")->click();
  child<QPushButton>(dialog, "button272")->click();
  child<QPushButton>(dialog, "button1012")->click();
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{
                            error_box_text(msg::kSelectItemToModify, "grid"),
                            error_box_text(msg::kSelectItemToDelete, "grid"),
                            error_box_text(msg::kSelectItemToModify, "grid"),
                        }));
  EXPECT_FALSE(edited);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(rows_of(list), std::vector<std::string>{kDefaultRow});
}

TEST_F(GridDialogs, OkMakesTheSelectedGridCurrentAndEnterChoosesIt) {
  ProfileScaleRecord second = default_profile_scale();
  // The span is in minutes, so this grid covers 4 hours where the default covers 2.
  second.time_span = 240;
  ASSERT_TRUE(add_grid(*ws, second));
  // The editor is left empty, as this test neither adds nor modifies a grid.
  GridDialog dialog(*ws, {});
  dialog.show();
  QListWidget& list = *child<QListWidget>(dialog, "list1015");
  list.setCurrentRow(1);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(ws->lesson.scale.time_span, 240);
  EXPECT_EQ(ws->lesson.scale.own_offset, second.own_offset);

  // A second dialog on the same workspace shows that the choice outlives the first one: it opens
  // on row 1 instead of row 0.
  GridDialog again(*ws, {});
  again.show();
  EXPECT_EQ(child<QListWidget>(again, "list1015")->currentRow(), 1);  // the current grid
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_EQ(again.result(), QDialog::Rejected);
}

// What a click on one kind button must lead to: the kind number in the form, whether the two band
// fields (edit1035 and edit1024) are visible, and whether the altitude field edit1016 is.
struct KindView {
  const char* button;
  int kind;
  bool band;
  bool altitude;
};

TEST_F(GridDialogs, ModGridShowsTheFieldsOfEachKind) {
  ModGridDialog dialog(*ws, default_profile_scale(), {});
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "modgrid");
  EXPECT_EQ(dialog.windowTitle(), "Modify Grid ");
  EXPECT_TRUE(child<QToolButton>(dialog, "button1007")->isChecked());
  // Without a save option there is no SAVE button; SaveStoresTheCheckedGridAndCloses covers the
  // other case.
  EXPECT_FALSE(child<QPushButton>(dialog, "button412")->isVisible());
  EXPECT_FALSE(child<QRadioButton>(dialog, "radio233")->isVisible());
  EXPECT_TRUE(child<QLineEdit>(dialog, "edit1041")->isVisible());
  // The order matters: the band fields appear with the first button and must vanish again with the
  // second, and the last row returns to the kind the dialog opened with after its altitude field
  // was hidden.
  const KindView views[] = {
      {"button1101", 2, true, true},
      {"button1100", 0, false, true},
      {"button1103", 3, false, false},
      {"button1007", 1, false, true},
  };
  for (const KindView& v : views) {
    child<QToolButton>(dialog, v.button)->click();
    EXPECT_EQ(dialog.form().kind, v.kind) << v.button;
    EXPECT_EQ(child<QLineEdit>(dialog, "edit1035")->isVisible(), v.band) << v.button;
    EXPECT_EQ(child<QLineEdit>(dialog, "edit1024")->isVisible(), v.band) << v.button;
    EXPECT_EQ(child<QLineEdit>(dialog, "edit1016")->isVisible(), v.altitude) << v.button;
  }
}

// The settings are changed before the dialog is built. The popup flag hides edit1041, so the steps
// are not typed but derived: 6000 ft gives an altitude step of 600, a tenth of the range.
TEST_F(GridDialogs, ModGridFollowsTheSettings) {
  ws->settings.flags.PROFILE_POPUP = true;
  ws->settings.PROF_ATTRIB.USE_FLVL = true;
  ModGridDialog dialog(*ws, default_profile_scale(), {});
  dialog.show();
  EXPECT_FALSE(child<QLineEdit>(dialog, "edit1041")->isVisible());
  EXPECT_TRUE(child<QRadioButton>(dialog, "radio232")->isChecked());
  child<QRadioButton>(dialog, "radio233")->click();
  child<QLineEdit>(dialog, "edit1016")->setText("0");
  child<QLineEdit>(dialog, "edit1017")->setText("6000");
  child<QLineEdit>(dialog, "edit1040")->setText("1");
  child<QPushButton>(dialog, "button1012")->click();
  // Prints the boxes on failure, since a refused field is the likely reason for a dialog that did
  // not accept.
  ASSERT_EQ(dialog.result(), QDialog::Accepted) << testing::PrintToString(ui.texts());
  EXPECT_EQ(dialog.scale().fine_steps, 1);
  EXPECT_EQ(dialog.scale().altitude_step, 600);
  EXPECT_EQ(dialog.scale().time_step, 5);  // one twelfth of the hour
}

// One bad entry: the field it goes into, the text, and the box it must bring up.
struct GridRefusal {
  const char* field;
  const char* typed;
  std::string box;
};

TEST_F(GridDialogs, ModGridRefusalsKeepTheDialog) {
  // A single space in a title counts as empty. A number can be refused at either end: for the
  // maximum, 100000 is too high and 3000 too low, although 3000 is above the default minimum of
  // -4000.
  const GridRefusal cases[] = {
      {"edit502", "", error_box_text(msg::kEmptyTitle, "Altitude")},
      {"edit231", " ", error_box_text(msg::kEmptyTitle, "Time")},
      {"edit1016", "", error_box_text(msg::kFieldEmpty, "Min")},
      {"edit1016", "400000", error_box_text(msg::kInputOutOfRange, "Min")},
      {"edit1017", "100000", error_box_text(msg::kInputOutOfRange, "Max")},
      {"edit1017", "3000", error_box_text(msg::kInputOutOfRange, "Max")},
      {"edit1040", "", error_box_text(msg::kFieldEmpty, "Maximum")},
      {"edit1041", "0", error_box_text(msg::kInputOutOfRange, "Increment")},
      {"edit1041", "", error_box_text(msg::kFieldEmpty, "Increment")},
  };
  for (const GridRefusal& c : cases) {
    // Each case gets an empty box list and a fresh dialog with default values, so one field is
    // wrong at a time and exactly one box is expected.
    ui.boxes.clear();
    ModGridDialog dialog(*ws, default_profile_scale(), {});
    dialog.show();
    child<QLineEdit>(dialog, c.field)->setText(QString::fromLatin1(c.typed));
    child<QPushButton>(dialog, "button1012")->click();
    EXPECT_TRUE(dialog.isVisible()) << c.field << " " << c.typed;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{c.box}) << c.field << " " << c.typed;
  }
}

// The band first runs from 10000 down to 5000 and is refused under the name of its upper field,
// "To". With 30000 there the second click is accepted, which the single box in the list confirms.
TEST_F(GridDialogs, ModGridSplitBandIsChecked) {
  ModGridDialog dialog(*ws, default_profile_scale(), {});
  dialog.show();
  child<QToolButton>(dialog, "button1101")->click();
  child<QLineEdit>(dialog, "edit1035")->setText("10000");
  child<QLineEdit>(dialog, "edit1024")->setText("5000");
  child<QPushButton>(dialog, "button1012")->click();
  child<QLineEdit>(dialog, "edit1024")->setText("30000");
  child<QLineEdit>(dialog, "edit1016")->setText("-40000");  // six characters with the sign
  child<QPushButton>(dialog, "button1012")->click();
  EXPECT_EQ(ui.texts(), std::vector<std::string>{error_box_text(msg::kMinimumAboveMaximum, "To")});
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.scale().kind, 2);
  EXPECT_EQ(dialog.scale().altitude_min, -40000);
  EXPECT_EQ(dialog.scale().break_low, 10000);
  EXPECT_EQ(dialog.scale().break_high, 30000);
}

TEST_F(GridDialogs, SaveStoresTheCheckedGridAndCloses) {
  std::vector<ProfileScaleRecord> saved;
  bool store = false;
  // Plays the part of savegrid: true means stored and closes modgrid, false means cancelled and
  // leaves it open.
  ModGridDialog dialog(*ws, default_profile_scale(), {[&](ProfileScaleRecord& scale) {
    saved.push_back(scale);
    return store;
  }});
  dialog.show();
  QPushButton* save = child<QPushButton>(dialog, "button412");
  EXPECT_TRUE(save->isVisible());
  child<QLineEdit>(dialog, "edit1017")->setText("");
  save->click();  // refused before savegrid
  child<QLineEdit>(dialog, "edit1017")->setText("30000");
  save->click();  // savegrid cancelled: back in modgrid
  EXPECT_TRUE(dialog.isVisible());
  store = true;
  save->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Three clicks but two calls: the form is checked first, so the empty maximum did not get this
  // far.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].altitude_max, 30000);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{error_box_text(msg::kFieldEmpty, "Max")});
}

// Three dialogs in turn work on the same database. The first adds a grid, the second replaces row
// 0 with the selected-row button, and the third is cancelled. Each builds its list anew, so its
// rows show what the one before it stored.
TEST_F(GridDialogs, SaveGridAddsOrReplaces) {
  ProfileScaleRecord scale = default_profile_scale();
  scale.altitude_max = 30000;
  {
    SaveGridDialog dialog(*ws, scale);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Save Grid");
    child<QPushButton>(dialog, "button412")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // Kind 0 is listed as Normal, which tells the replacement in row 0 from the box grid added
  // before.
  scale.kind = 0;
  {
    SaveGridDialog dialog(*ws, scale);
    dialog.show();
    QListWidget& list = *child<QListWidget>(dialog, "list1015");
    EXPECT_EQ(rows_of(list), (std::vector<std::string>{
                                 kDefaultRow, "Box Grid (-4000 - 30000 ft, 2.0 hrs, grid ON)"}));
    list.setCurrentRow(0);
    child<QPushButton>(dialog, "button274")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // Cancelling must store nothing: the count stays at the two grids left by the replacement.
  SaveGridDialog dialog(*ws, scale);
  dialog.show();
  EXPECT_EQ(rows_of(*child<QListWidget>(dialog, "list1015")),
            (std::vector<std::string>{"Normal (-4000 - 30000 ft, 2.0 hrs, grid ON)",
                                      "Box Grid (-4000 - 30000 ft, 2.0 hrs, grid ON)"}));
  child<QPushButton>(dialog, "button1011")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(ws->lpdb.header().scale_count, 2);
}

// "Modify &Grid" of the profile screen: modgrid on the page's scale with
// SAVE through savegrid; the page then takes the scale.
bool modify_page_grid(Workspace& ws) {
  ModGridDialog::Options options;
  options.save = [&ws](ProfileScaleRecord& scale) {
    return SaveGridDialog::save(ws, scale, nullptr);
  };
  ModGridDialog dialog(ws, profile_of(ws).scale, options);
  // Returns before the page is touched when modgrid is cancelled. The scale is read from the
  // dialog after exec(), so the dialog has to live until the page has taken it.
  if (dialog.exec() != QDialog::Accepted) return false;
  apply_grid_to_page(ws, dialog.scale());
  return true;
}

// Doubling the time span from 2 to 4 hours halves the width on the page: the phase ends at 84
// instead of the 168 it has in PageGridCancelledLeavesThePage. Its minutes and altitudes do not
// change, only where they are drawn.
TEST_F(GridDialogs, PageGridIsSavedAsNewAndThePageRescaled) {
  ASSERT_EQ(define_phase(*ws, phase_class::kClimb, 0, 20, 0, 10000), kOk);
  // Registered before modify_page_grid, because exec() holds the test until the dialog is closed.
  // The handler for savegrid is likewise set before the click that opens it.
  when_open([](QWidget& modgrid) {
    EXPECT_EQ(modgrid.objectName(), "modgrid");
    child<QLineEdit>(modgrid, "edit1040")->setText("4.00");
    child<QLineEdit>(modgrid, "edit1041")->setText("20");
    when_open([](QWidget& savegrid) {
      EXPECT_EQ(savegrid.objectName(), "savegrid");
      child<QPushButton>(savegrid, "button412")->click();
    });
    child<QPushButton>(modgrid, "button412")->click();
  });
  EXPECT_TRUE(modify_page_grid(*ws));
  EXPECT_TRUE(ui.texts().empty());
  EXPECT_EQ(ws->lpdb.header().scale_count, 2);
  EXPECT_EQ(ws->lesson.scale.time_span, 240);
  EXPECT_EQ(lines(), "101 0,727-84,547 0-20 min 0-10000 ft\n");  // still 20 minutes
  EXPECT_EQ(ws->state.PageChanged, 1);
}

// Goes from the grid list into modgrid and back, all inside choose(). Enter in a modgrid field
// acts as OK, the new grid is then row 1 and already selected, and Enter on the list takes it.
TEST_F(GridDialogs, ChooseRunsModGridForANewGridAndTakesIt) {
  when_open([](QWidget& grid) {
    EXPECT_EQ(grid.objectName(), "grid");
    when_open([](QWidget& modgrid) {
      EXPECT_EQ(modgrid.objectName(), "modgrid");
      // Modgrid has no SAVE here, as the grid list stores the new record itself when modgrid is
      // accepted.
      EXPECT_FALSE(child<QPushButton>(modgrid, "button412")->isVisible());
      child<QToolButton>(modgrid, "button1100")->click();
      child<QLineEdit>(modgrid, "edit1016")->setText("0");
      QTest::keyClick(child<QLineEdit>(modgrid, "edit1016"), Qt::Key_Return);
    });
    child<QPushButton>(grid, "button210")->click();
    EXPECT_EQ(child<QListWidget>(grid, "list1015")->currentRow(), 1);
    QTest::keyClick(child<QListWidget>(grid, "list1015"), Qt::Key_Return);
  });
  std::optional<ProfileScaleRecord> chosen = GridDialog::choose(*ws, nullptr);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(grid_list_row(*chosen), "Normal (0 - 40000 ft, 2.0 hrs, grid ON)");
  // The lesson's scale and the returned one carry the same own_offset, so both refer to the same
  // record.
  EXPECT_EQ(ws->lesson.scale.own_offset, chosen->own_offset);
  EXPECT_EQ(ws->lpdb.header().scale_count, 2);
}

TEST_F(GridDialogs, PageGridCancelledLeavesThePage) {
  ASSERT_EQ(define_phase(*ws, phase_class::kClimb, 0, 20, 0, 10000), kOk);
  // Reset after the phase is defined, so that the final check sees only what the cancelled dialog
  // did.
  ws->state.PageChanged = 0;
  when_open([](QWidget& modgrid) {
    child<QLineEdit>(modgrid, "edit1040")->setText("4.00");
    QTest::keyClick(&modgrid, Qt::Key_Escape);
  });
  EXPECT_FALSE(modify_page_grid(*ws));
  // The phase still ends at 168: the 4.00 hours typed before Escape did not reach the page.
  EXPECT_EQ(lines(), "101 0,727-168,547 0-20 min 0-10000 ft\n");
  EXPECT_EQ(ws->state.PageChanged, 0);
  EXPECT_EQ(ws->lpdb.header().scale_count, 1);
}

}  // namespace
}  // namespace lp::ui
