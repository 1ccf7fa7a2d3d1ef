/*
 * Works the frame panels by mouse and keyboard and checks what they leave in the lists of the step
 * being edited. The fixture loads the demo frame database, numbers its frames and opens a new
 * step. A panel then changes the workspace's selection or criterion list and tells its host, which
 * is either a recorder or, in the last two tests, the real step edit dialog. Popup menus and modal
 * dialogs wait in an event loop of their own, so their input is scheduled before the click that
 * opens them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>
#include <sstream>

#include "frdb/cdb_catalog.h"
#include "frdb/init_cdb_label.h"
#include "page/dispatch.h"
#include "page/item_display.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/source_writer.h"
#include "ui/cdb/label_find_dialog.h"
#include "ui/cdb/panel_host.h"
#include "ui/cdb/panel_window.h"
#include "ui/cdb/panel_windows.h"
#include "ui/cdb/step_edit_dialog.h"
#include "ui/cdb/step_edit_panel_opener.h"
#include "ui/cdb/step_edit_panels.h"

namespace lp::ui {
namespace {

using Texts = std::vector<std::string>;

// Stands in for the step edit dialog.
class RecordingHost : public PanelHost {
 public:
  PanelStep panelStep() override { return {0, -1}; }
  std::uint8_t listOperator(std::uint8_t) override { return 1; }
  // Kept in order of arrival, so a test can check both the values and how often the panel
  // reported.
  void panelOperatorChanged(std::uint8_t list, std::uint8_t connective) override {
    operators.emplace_back(list, connective);
  }
  void panelListsChanged(std::uint8_t list) override { repaints.push_back(list); }

  std::vector<std::pair<std::uint8_t, std::uint8_t>> operators;
  std::vector<std::uint8_t> repaints;
};

// The step edit dialog on the edit step, hosting its panels.
struct DialogWithPanels {
  // The panels are built before the dialog exists, so they get a function that looks the dialog up
  // when called instead of a pointer. That function holds `this`, so the struct must stay where it
  // was built.
  explicit DialogWithPanels(Workspace& ws)
      : panels(
            ws, [this] { return dialog.get(); }, nullptr) {
    // Set before the dialog is made, because the dialog receives the context in its constructor.
    context.panels = &panels;
    dialog = std::make_unique<StepEditDialog>(ws, context);
    dialog->show();
  }
  // The order of these members matters: they are destroyed from the last to the first, so the
  // panels go while the dialog they look up still exists, and the dialog goes before its context.
  StepEditContext context;
  std::unique_ptr<StepEditDialog> dialog;
  StepEditPanels panels;
};

// The demo frame database and a step open for editing on a text page.
class PanelWindowTest : public testing::Test {
 protected:
  void SetUp() override { make({}); }

  // SetUp has already run this with default settings; a test calls it again to start over with
  // others. The database path is filled in here, so callers set only the flags they care about.
  void make(InitSettings settings) {
    // The panels refer to the workspace and must be gone before it is replaced.
    windows.reset();
    settings.FRDBPATH = std::string(LP_SOURCE_DIR) + "/data/demo/frdb/";
    ws = std::make_unique<Workspace>(settings, ui, locker);
    ASSERT_EQ(init_cdb_label(ws->catalog, ws->settings, ui), kOk);
    number_panel_frames(ws->catalog, ui);
    ChangeReport report;
    ASSERT_EQ(dispatch(*ws, action::kCreate, object_kind::kExercise, 14, &report), kOk);
    ASSERT_EQ(dispatch(*ws, action::kModify, object_kind::kExercise, 0, &report), kOk);
    windows = std::make_unique<PanelWindows>(*ws, host, nullptr);
  }

  // Asking again for the same frame gives the same number, which lets tests call this wherever
  // they need it. The frame must exist in the database.
  std::int16_t number(const char* frame) {
    return ws->catalog.panels.assign(*find_frdb_entry(ws->catalog, frame));
  }

  // A click on a row of the column (from the top of the view).
  void clickRow(PanelWindow& window, int column, int row, int x) {
    // Ten pixels below the top edge of the row, so the click lands inside it.
    PanelColumnView* view = window.columnView(column);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, row * kPanelRowHeight + 10));
  }
  // The right end of a row holds its value; clicking there changes the item, while a click at x =
  // 10 only moves to the row and opens its field if it takes a value.
  void clickValue(PanelWindow& window, int column, int row) {
    clickRow(window, column, row, window.columnView(column)->width() - 20);
  }

  // The list as display texts in chain order, such as "ENG1_RUN:ON". A missing chain and an empty
  // one both give no texts.
  Texts items(std::uint8_t list) {
    Texts out;
    auto* chain = chain_of(*ws, list);
    for (const SELECTION* s = chain ? chain->get() : nullptr; s; s = s->next.get()) {
      out.push_back(item_display(*ws, *s, false));
    }
    return out;
  }

  // Picks the entry of the popup menu that opens next.
  void pickFromNextMenu(const QString& text) {
    // Call this before the click. The click does not return while the menu is open, and the zero
    // timer fires inside the menu's own event loop.
    QTimer::singleShot(0, [text] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->text() == text) action->trigger();
      }
      // Closes the menu even when no entry matched, so the test fails on its expectation and does
      // not hang.
      menu->close();
    });
  }

  RecordingUiPort ui;
  test::FreeLocker locker;
  std::unique_ptr<Workspace> ws;
  RecordingHost host;
  // Declared last and so destroyed first, while the host and workspace handed to the panels still
  // exist.
  std::unique_ptr<PanelWindows> windows;
};

// The kind of frame decides the resource, which shows in the object name. Opening one panel leaves
// the others open, so the catalog counts three at the end.
TEST_F(PanelWindowTest, EachFrameKindOpensInItsResource) {
  struct Case {
    const char* frame;
    const char* resource;
    const char* caption;
  };
  for (Case c : {Case{"ENGINES", "MENUWINDOW", "Engines"},
                 Case{"ENGINE_MALF", "MALFFRAME", "Engine malfunctions"}}) {
    PanelWindow* window = windows->open_panel(number(c.frame));
    ASSERT_NE(window, nullptr) << c.frame;
    EXPECT_EQ(window->objectName(), c.resource);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_FALSE(window->isModal());
  }
  PanelWindow* criteria = windows->open_criteria_panel(PanelPurpose::Criteria);
  ASSERT_NE(criteria, nullptr);
  EXPECT_EQ(criteria->objectName(), "CRITEFRAME");
  EXPECT_EQ(criteria->windowTitle(), "Criteria");
  EXPECT_EQ(ws->catalog.open_panels.size(), 3u);
}

// The single column resource has no second column, and asking for its view gives null.
TEST_F(PanelWindowTest, SingleColumnOpensMenuSingle) {
  InitSettings settings;
  settings.flags.SINGLE_COLUMN = true;
  make(settings);
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "MENUSINGLE");
  EXPECT_EQ(window->columnView(1), nullptr);
}

// The frame number identifies an open panel: the second call returns the same window and the count
// stays at one.
TEST_F(PanelWindowTest, AnOpenPanelIsBroughtForwardNotOpenedTwice) {
  PanelWindow* first = windows->open_panel(number("ENGINES"));
  EXPECT_EQ(windows->open_panel(number("ENGINES")), first);
  EXPECT_EQ(ws->catalog.open_panels.size(), 1u);
}

// Three clicks on the same value go from no item to ON, to OFF and back to no item. The host hears
// of each click once, including the one that removes the item.
TEST_F(PanelWindowTest, ClickingABooleanRowCyclesItsItem) {
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  const Texts expected[] = {{"ENG1_RUN:ON"}, {"ENG1_RUN:OFF"}, {}};
  for (const Texts& after : expected) {
    clickValue(*window, 0, 0);
    EXPECT_EQ(items(list_kind::kSelection), after);
  }
  EXPECT_EQ(host.repaints, (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST_F(PanelWindowTest, RowsAreDrawnFromTheListsAsTheyAreNow) {
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  clickValue(*window, 0, 0);
  ASSERT_NE(window->layout().first.row(0)->item, nullptr);
  // The step edit dialog deletes the item; the panel is not told.
  ASSERT_EQ(dispatch(*ws, action::kDelete, object_kind::kSelection, 0), kOk);
  // Taking a picture makes the column paint, and painting looks its items up anew. The row's item
  // pointer is therefore read only after this, not straight after the delete.
  window->columnView(0)->grab();
  EXPECT_EQ(window->layout().first.row(0)->item, nullptr);
}

// The limit applies when the value is stored, not while typing: 9999 stays in the field until the
// click on row 0 and is then stored as 2700. That click hits the name, so it moves the highlight
// without adding an ENG1_RUN item.
TEST_F(PanelWindowTest, AValueBeyondItsLimitsIsClampedWhenAnotherRowIsClicked) {
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  clickRow(*window, 0, 2, 10);  // Left engine RPM, 0 to 2700
  auto* edit = window->columnView(0)->findChild<QLineEdit*>("edit1132");
  ASSERT_TRUE(edit && edit->isVisible());
  EXPECT_EQ(window->findChild<QLabel*>("label1017")->text(), "2700");
  QTest::keyClicks(edit, "9999");
  clickRow(*window, 0, 0, 10);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"ENG1_RPM:2700"});
  EXPECT_EQ(window->findChild<QLabel*>("label1008")->text(), "Left engine running");
}

TEST_F(PanelWindowTest, EnterCommitsTheTypedValueAndTheDelay) {
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  clickRow(*window, 0, 2, 10);
  auto* edit = window->columnView(0)->findChild<QLineEdit*>("edit1132");
  // The delay has its own field and is stored together with the value, so it must be filled in
  // before Enter.
  window->findChild<QLineEdit*>("edit1130")->setText("4");
  QTest::keyClicks(edit, "2100");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"ENG1_RPM:2100"});
  EXPECT_EQ(list_item(*ws, 0, list_kind::kSelection)->delay, 4);
  EXPECT_FALSE(edit->isVisible());
  // Lets a close that was put off take effect, so the checks below would notice if Enter had also
  // closed the panel.
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ws->catalog.open_panels.size(), 1u);
}

// Nothing is highlighted at first, so the first Down lands on row 0 and the second on row 1. Space
// does what a click on the value does, and Escape closes the panel.
TEST_F(PanelWindowTest, KeyboardAloneMovesAndToggles) {
  PanelWindow* window = windows->open_panel(number("ENGINES"));
  PanelColumnView* column = window->columnView(0);
  column->setFocus();
  QTest::keyClick(column, Qt::Key_Down);
  EXPECT_EQ(window->layout().first.highlighted, 0);
  QTest::keyClick(column, Qt::Key_Space);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"ENG1_RUN:ON"});
  QTest::keyClick(column, Qt::Key_Down);
  QTest::keyClick(column, Qt::Key_Space);
  EXPECT_EQ(items(list_kind::kSelection), (Texts{"ENG1_RUN:ON", "ENG2_RUN:ON"}));
  QTest::keyClick(window, Qt::Key_Escape);
  // The panel leaves the catalog's count only after pending events have run.
  QApplication::processEvents();
  EXPECT_EQ(ws->catalog.open_panels.size(), 0u);
}

TEST_F(PanelWindowTest, AMenuRowOffersItsItems) {
  PanelWindow* window = windows->open_panel(number("WEATHER"));
  // Scheduled first, because the click below returns only when the menu has closed.
  pickFromNextMenu("Thunderstorm");
  clickValue(*window, 0, 0);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"WX_PRESETS:WX_TSTORM"});
}

// The row stands for another frame, and clicking it opens that frame's panel. window_of only looks
// for an open window, so the check proves that the click opened it.
TEST_F(PanelWindowTest, AFrameRowOpensItsPanel) {
  PanelWindow* window = windows->open_panel(number("MALFUNCTIONS"));
  clickValue(*window, 0, 0);
  PanelWindow* malfunctions = windows->window_of(number("ENGINE_MALF"));
  ASSERT_NE(malfunctions, nullptr);
  EXPECT_EQ(malfunctions->objectName(), "MALFFRAME");
  auto* groups = malfunctions->findChild<QListWidget*>("list1108");
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(groups->count(), 1);
}

TEST_F(PanelWindowTest, CriteriaTakeTheTickedRelationAndTheOperator) {
  PanelWindow* window = windows->open_criteria_panel(PanelPurpose::Criteria);
  ASSERT_NE(window, nullptr);
  clickRow(*window, 0, 0, 10);  // Indicated airspeed
  auto* edit = window->columnView(0)->findChild<QLineEdit*>("edit1132");
  QTest::keyClicks(edit, "90");
  // The relation is read when the value is stored, so it is ticked before Enter; 90 then becomes
  // "> 90".
  window->findChild<QRadioButton*>("radio2010")->click();
  QTest::keyClick(edit, Qt::Key_Return);
  Texts criteria = items(list_kind::kCriterion);
  ASSERT_EQ(criteria.size(), 1u);
  // Compares only the part from the colon on, as the label before it does not matter here.
  EXPECT_EQ(criteria[0].substr(criteria[0].find(':')), ":> 90");
  window->findChild<QRadioButton*>("radio1022")->click();
  // The pair is the list, 1 for criteria, and the connective that the radio button stands for.
  EXPECT_EQ(host.operators, (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{1, 2}}));
  window->findChild<QPushButton*>("button1006")->click();
  QApplication::processEvents();
  EXPECT_EQ(host.repaints.back(), list_kind::kCriterion);
}

// Both purposes share one panel, so opening the second closes the first and the count stays at
// one. A pointer to the first must not be used afterwards.
TEST_F(PanelWindowTest, TheAutoSequencePanelReplacesTheCriteriaPanel) {
  windows->open_criteria_panel(PanelPurpose::Criteria);
  PanelWindow* sequence = windows->open_criteria_panel(PanelPurpose::AutoSequence);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->windowTitle(), "Auto sequence");
  EXPECT_EQ(ws->catalog.open_panels.size(), 1u);
}

TEST_F(PanelWindowTest, FindLabelOpensThePanelAtTheRow) {
  LabelFindDialog dialog(*ws, nullptr);
  QTest::keyClicks(dialog.field(), "engrpm(2");
  ASSERT_EQ(dialog.hits()->count(), 1);
  EXPECT_TRUE(dialog.hits()->item(0)->text().contains("Right engine RPM"));
  // Accepting settles the choice; chosen() is read after it, and the hit is used while the dialog
  // still exists.
  dialog.accept();
  ASSERT_NE(dialog.chosen(), nullptr);
  PanelWindow* window = windows->open_search_hit(*dialog.chosen());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Engines");
  EXPECT_EQ(window->findChild<QLabel*>("label1008")->text(), "Right engine RPM");
  // Opening a hit goes further than opening its panel: the row is highlighted and its field is
  // ready for typing.
  EXPECT_TRUE(window->columnView(0)->findChild<QLineEdit*>("edit1132")->isVisible());
}

TEST_F(PanelWindowTest, SelectionsMadeInPanelsAreWrittenToThePageSource) {
  PanelWindow* engines = windows->open_panel(number("ENGINES"));
  clickValue(*engines, 0, 0);
  clickRow(*engines, 0, 2, 10);
  QTest::keyClicks(engines->columnView(0)->findChild<QLineEdit*>("edit1132"), "2300");
  // The 2300 was typed without Enter, and closing the panel is what stores it.
  engines->closePanel();
  PanelWindow* criteria = windows->open_criteria_panel(PanelPurpose::Criteria);
  clickValue(*criteria, 0, 4);  // Weight on wheels
  criteria->closePanel();
  QApplication::processEvents();
  PageSourceInfo info;
  SourceWriteRequest request;
  request.file_page = 1;
  request.lesson = 1;
  // A fixed, zeroed time keeps the output the same on each run, so it can be compared with a
  // stored file.
  request.clock = [] { return std::tm{}; };
  std::ostringstream out;
  generate_page_source(*ws, info, request, out);
  QFile expected(QStringLiteral(LP_FIXTURES_DIR "/panels/panel_selections.src"));
  // Opened without text mode, so line ends must match as well.
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.str(), expected.readAll().toStdString());
}

// Covers both directions with the real dialog: its button opens a panel, and what is chosen in a
// panel shows up in the dialog's session and its own radio buttons.
TEST_F(PanelWindowTest, TheStepEditDialogOpensItsPanels) {
  DialogWithPanels step(*ws);
  StepEditDialog* dialog = step.dialog.get();
  StepEditPanels& panels = step.panels;
  panels.openSelectionPanel(number("ENGINES"));
  PanelWindow* engines = panels.windows().window_of(number("ENGINES"));
  ASSERT_NE(engines, nullptr);
  clickValue(*engines, 0, 0);
  clickValue(*engines, 0, 1);
  // The dialog's count is one more than the two items just chosen.
  EXPECT_EQ(dialog->session().lists[list_kind::kSelection].rows, 3);
  dialog->findChild<QPushButton*>("button1005")->click();
  PanelWindow* criteria = panels.windows().window_of(criteria_panel_number(*ws));
  ASSERT_NE(criteria, nullptr);
  EXPECT_EQ(criteria->windowTitle(), "Criteria");
  clickRow(*criteria, 0, 0, 10);
  // Left without Enter on purpose for the end of the test, where closing the dialog has to store
  // it.
  QTest::keyClicks(criteria->columnView(0)->findChild<QLineEdit*>("edit1132"), "80");
  criteria->findChild<QRadioButton*>("radio1022")->click();
  EXPECT_EQ(dialog->session().criteria_operator, 2);
  EXPECT_TRUE(dialog->findChild<QRadioButton*>("radio1022")->isChecked());
  // Closing the dialog closes the panels first: the typed criterion is kept
  // and the operator the panel chose is the one stored.
  dialog->done(QDialog::Accepted);
  EXPECT_EQ(ws->catalog.open_panels.size(), 0u);
  ASSERT_EQ(items(list_kind::kCriterion).size(), 1u);
  EXPECT_EQ(list_item(*ws, 0, list_kind::kCriterion)->connective, 2);
}

TEST_F(PanelWindowTest, FindLabelOfTheStepEditDialogOpensTheHitsPanel) {
  DialogWithPanels step(*ws);
  StepEditDialog* dialog = step.dialog.get();
  StepEditPanels& panels = step.panels;
  // The search dialog is modal and the button click below waits for it, so its input is scheduled
  // first. The function then finds it as the active modal widget.
  QTimer::singleShot(0, [] {
    auto* find = QApplication::activeModalWidget();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->objectName(), "FINDLABEL");
    auto* field = find->findChild<QLineEdit*>("edit3001");
    QTest::keyClicks(field, "mfe1fire");
    QTest::keyClick(field, Qt::Key_Return);
  });
  dialog->findChild<QPushButton*>("button1041")->click();
  PanelWindow* window = panels.windows().window_of(number("ENGINE_MALF"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->findChild<QLabel*>("label1008")->text(), "Left engine FIRE");
  // The hit is the first row of its column, so the highlight is at 0.
  EXPECT_EQ(window->layout().first.highlighted, 0);
  // Closes the panels while the dialog that hosts them is still there.
  panels.closePanels();
}

}  // namespace
}  // namespace lp::ui
