/*
 * Opens selection panels from the demo frame database, fills them with simulated clicks and keys,
 * and saves a picture of each. The panels, lists and search dialog are the real ones; only the
 * host that would be the step edit dialog is a stub. All panels work on the same workspace and the
 * same open step, so the database must be loaded and the step opened before the first panel.
 */
#include "panel_shots.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "frdb/cdb_catalog.h"
#include "frdb/init_cdb_label.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "save_picture.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "ui/cdb/label_find_dialog.h"
#include "ui/cdb/panel_host.h"
#include "ui/cdb/panel_window.h"
#include "ui/cdb/panel_windows.h"

namespace lp::ui {
namespace {

// Gives fixed answers and ignores notices, as no dialog has to follow the panels here.
class QuietHost : public PanelHost {
 public:
  PanelStep panelStep() override { return {0, -1}; }
  std::uint8_t listOperator(std::uint8_t) override { return 1; }
  void panelOperatorChanged(std::uint8_t, std::uint8_t) override {}
  void panelListsChanged(std::uint8_t) override {}
};

// The x position picks the part of the row: 20 pixels from the right edge hits the value, 10 from
// the left hits the name. Rows count from the top of the view.
void click(PanelWindow& window, int column, int row, bool value) {
  PanelColumnView* view = window.columnView(column);
  int x = value ? view->width() - 20 : 10;
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, row * kPanelRowHeight + 10));
}

// A click on the name of a row that takes a value must come first, as it opens the field these
// keys go to.
void type(PanelWindow& window, int column, const char* text) {
  QTest::keyClicks(window.columnView(column)->findChild<QLineEdit*>("edit1132"), text);
}

// `frame` must be in the loaded catalog, because the entry found is used without a check.
std::int16_t number(Workspace& ws, const char* frame) {
  return ws.catalog.panels.assign(*find_frdb_entry(ws.catalog, frame));
}

}  // namespace

int make_panel_screenshots(const QDir& dir) {
  RecordingUiPort ui;
  test::FreeLocker locker;
  InitSettings settings;
  settings.FRDBPATH = std::string(LP_SOURCE_DIR) + "/data/demo/frdb/";
  settings.flags.ALLOW_RELATIVE = true;
  Workspace ws(settings, ui, locker);
  if (init_cdb_label(ws.catalog, ws.settings, ui) != kOk) return 1;
  number_panel_frames(ws.catalog, ui);
  ChangeReport report;
  // Creating the step and then modifying it leaves it open for editing, so the panels have lists
  // to fill.
  dispatch(ws, action::kCreate, object_kind::kExercise, 14, &report);
  dispatch(ws, action::kModify, object_kind::kExercise, 0, &report);
  QuietHost host;
  PanelWindows windows(ws, host, nullptr);
  bool ok = true;

  PanelWindow* engines = windows.open_panel(number(ws, "ENGINES"));
  click(*engines, 0, 0, true);  // left engine running: on
  click(*engines, 0, 1, true);  // right engine: on, then off
  click(*engines, 0, 1, true);
  click(*engines, 1, 4, true);  // a predefined set
  click(*engines, 0, 2, false);
  type(*engines, 0, "2450");
  // Leaving the row stores the typed 2450, while 2300 stays in its open field; the picture shows
  // both states.
  click(*engines, 0, 3, false);
  type(*engines, 0, "2300");
  // The picture is saved before `ok` is looked at, so one failure does not keep the later pictures
  // from being made.
  ok = save_picture(*engines, dir, "panel_menuwindow.png") && ok;

  PanelWindow* malfunctions = windows.open_panel(number(ws, "ENGINE_MALF"));
  click(*malfunctions, 0, 0, true);
  click(*malfunctions, 0, 2, false);
  type(*malfunctions, 0, "35");
  ok = save_picture(*malfunctions, dir, "panel_malfframe.png") && ok;

  PanelWindow* criteria = windows.open_criteria_panel(PanelPurpose::Criteria);
  click(*criteria, 0, 4, true);
  click(*criteria, 0, 0, false);
  type(*criteria, 0, "95");
  ok = save_picture(*criteria, dir, "panel_criteframe.png") && ok;

  LabelFindDialog find(ws, nullptr);
  QTest::keyClicks(find.field(), "rpm");
  ok = save_picture(find, dir, "find_label.png") && ok;
  // Closes the panels while the host and workspace they use still exist.
  windows.close_all();
  return ok ? 0 : 1;
}

}  // namespace lp::ui
