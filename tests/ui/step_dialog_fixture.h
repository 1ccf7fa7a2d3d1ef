#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "frdb/cdb_catalog.h"
#include "page/dispatch.h"
#include "page/page_edit.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace lp::ui {

// A frame database of one entry of each kind and data type: value inputs
// N_TEXT (alpha, 2 to 8 characters), N_DEG, N_BOOL, N_INT (0 to 10), N_LAT,
// N_LON, N_REAL (0 to 100), N_TIME, N_OCT; sets P_ONE (one label, delay 7)
// and P_TWO (two labels) in the menu M_ENG; the computation C_FUEL alone.
inline void add_fixture_catalog(CdbCatalog& catalog) {
  auto text = [&catalog](const std::string& s) { return catalog.store_text(s); };
  struct Input {
    const char* name;
    const char* title;
    DataType type;
    const char* min;
    const char* max;
    const char* preset;
  };
  for (const Input& in : {Input{"N_TEXT", "Message", DataType::ALPHANUMERIC, "2", "8", "hi"},
                          Input{"N_DEG", "Heading", DataType::DEGREES, "", "", "90"},
                          Input{"N_BOOL", "Gear down", DataType::BOOLEAN, "", "", "ON"},
                          Input{"N_INT", "Flap angle", DataType::INTEGER, "0", "10", "4"},
                          Input{"N_LAT", "Latitude", DataType::LATITUDE, "", "", ""},
                          Input{"N_LON", "Longitude", DataType::LONGITUDE, "", "", ""},
                          Input{"N_REAL", "Fuel flow", DataType::REAL, "0", "100", "25"},
                          Input{"N_TIME", "Sim time", DataType::TIME, "", "", ""},
                          Input{"N_OCT", "Squawk", DataType::OCTAL, "0", "4095", ""}}) {
    CatalogEntry& entry = catalog.new_entry(EntryKind::VALINP);
    entry.name = text(in.name);
    ValinpBody& body = *body_of<ValinpBody>(entry);
    body.TEXT = text(in.title);
    body.LABEL = text(std::string("X") + in.name);
    body.data_type = in.type;
    body.MINIMUM = text(in.min);
    body.MAXIMUM = text(in.max);
    body.DEFAULT = text(in.preset);
    add_frdb_entry(catalog, entry);
  }
  CatalogEntry& menu = catalog.new_entry(EntryKind::MENU);
  menu.name = text("M_ENG");
  body_of<MenuBody>(menu)->TEXT = text("Engines");
  for (auto [name, title, labels] :
       {std::tuple{"P_ONE", "Engine one on", 1}, std::tuple{"P_TWO", "Both engines on", 2}}) {
    CatalogEntry& set = catalog.new_entry(EntryKind::PREDSET);
    set.name = text(name);
    PredsetBody& body = *body_of<PredsetBody>(set);
    body.TEXT = text(title);
    for (int i = 0; i < labels; ++i) body.items.push_back({text("XENG"), text("1"), 7, 0});
    body.parent_menu = &menu;
    body_of<MenuBody>(menu)->items.push_back(&set);
    add_frdb_entry(catalog, set);
  }
  add_frdb_entry(catalog, menu);
  CatalogEntry& fuel = catalog.new_entry(EntryKind::COMPUTATION);
  fuel.name = text("C_FUEL");
  body_of<ComputationBody>(fuel)->TEXT = text("Fuel computation");
  add_frdb_entry(catalog, fuel);
}

// The named control of a dialog (a test failure when there is none).
template <class W>
W* child(QWidget* parent, const char* name) {
  W* widget = parent->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// A workspace on a text page with a step created at row 2 and opened with
// Exercise/Modify.
class StepDialogTest : public ::testing::Test {
 protected:
  StepDialogTest() { reset(InitSettings{}); }

  void reset(InitSettings settings) {
    ws.reset();
    settings.AUTOSAVE = 0;
    ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
    add_fixture_catalog(ws->catalog);
  }

  void createStep(int request = create_request::kStep) {
    lp::PageView& view = ws->page().view;
    view.cursor_x = static_cast<std::int16_t>(-view.left_column);
    view.cursor_y = static_cast<std::int16_t>(2 - view.top_row);
    ws->page().context.current_box = nullptr;
    ASSERT_EQ(dispatch(*ws, action::kCreate, object_kind::kExercise,
                       static_cast<std::int16_t>(request), &report),
              kOk);
    ASSERT_EQ(dispatch(*ws, action::kModify, object_kind::kExercise, 0, &report), kOk);
  }

  // Runs `answer` on the next modal dialog once it is up.
  static void onModal(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      answer(modal);
    });
  }

  // A working item of the list on a node of the frame database.
  SELECTION& node(const char* name, std::uint8_t list) {
    held = new_selection();
    held->entry = catalog_ref(find_frdb_entry(ws->catalog, name));
    held->list_kind = list;
    return *held;
  }

  RecordingUiPort ui;
  test::FreeLocker locker;
  std::unique_ptr<Workspace> ws;
  ChangeReport report;
  std::unique_ptr<SELECTION> held;
};

}  // namespace lp::ui
