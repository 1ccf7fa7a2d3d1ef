// step_dialog_screenshots DIR: pictures of the step edit dialog on a text
// and on a profile page, and of each family of value and CDB label
// dialogs, drawn on the offscreen platform over the fixture frame database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "flows/step_edit_session.h"
#include "page/list_ops.h"
#include "profile/profile_model.h"
#include "save_picture.h"
#include "shell/editor_flags.h"
#include "step_dialog_fixture.h"
#include "ui/cdb/cdb_label_dialog.h"
#include "ui/cdb/cdb_label_varmalf_dialog.h"
#include "ui/cdb/step_edit_dialog.h"
#include "ui/cdb/step_edit_panel_opener.h"
#include "ui/cdb/value_dialog.h"

namespace lp::ui {
namespace {

// Drawn at the size its contents ask for.
bool save(QWidget& widget, const QDir& dir, const char* name) {
  // Shown first so that the layout is set up when adjustSize asks for its size. save_picture then
  // lets the events run before it grabs the widget.
  widget.show();
  widget.adjustSize();
  return save_picture(widget, dir, name);
}

// The fixture's workspace and step, used outside a test run.
class Pictures : public StepDialogTest {
 public:
  using StepDialogTest::createStep;
  using StepDialogTest::node;
  using StepDialogTest::ws;
  // testing::Test leaves TestBody pure virtual. An empty one lets Pictures be built as a plain
  // object, with the workspace made by the base constructor.
  void TestBody() override {}

  // Fills the lists of the step that createStep opened, so it has to come after it.
  void addItems() {
    for (auto [name, list, value] : {std::tuple{"N_INT", list_kind::kSelection, 4},
                                     std::tuple{"N_BOOL", list_kind::kSelection, 1},
                                     std::tuple{"N_REAL", list_kind::kCriterion, 0},
                                     std::tuple{"N_BOOL", list_kind::kAutoSequence, 1}}) {
      SELECTION item;
      item.entry = catalog_ref(find_frdb_entry(ws->catalog, name));
      item.list_kind = list;
      // Items of the selection list carry no relation; those of the other two lists get '>'.
      item.relation = list == list_kind::kSelection ? 0 : '>';
      item.data_type = static_cast<std::uint8_t>(body_of<ValinpBody>(*item.entry)->data_type);
      set_value_int(item, value);
      // Replaces the integer stored just above, so it has to follow set_value_int.
      if (item.data_type == 7) set_value_real(item, 42.5F);
      dispatch(*ws, action::kInsert, clip_kind_of_list(list), 99, &item);
    }
  }

  // Needs createStep first: current_box is written through without a null check.
  void makeProfile() {
    ws->state.flags |= editor_flag::kProfilePage;
    ProfileModel& model = profile_of(*ws);
    LINE_STRUCT climb;
    climb.phase = 101;
    climb.time_start = 10;
    climb.time_end = 40;
    climb.altitude_start = 1000;
    climb.altitude_end = 4000;
    model.lines.push_back(climb);
    // The same phase as the line above, and a time of 25, halfway between its 10 and 40, put the
    // step on the climb.
    ws->page().context.current_box->step_phase = 101;
    ws->page().context.current_box->step_time = 25;
  }
};

// The results are gathered with &=, which does not short-circuit: a picture that cannot be written
// leaves the others to be drawn, and the exit status becomes 1.
int make_pictures(const QDir& dir) {
  bool ok = true;
  {
    // Declared before the dialog, so the workspace outlives the dialog that works on it.
    Pictures text;
    text.createStep();
    text.addItems();
    StepEditContext context;
    StepEditDialog dialog(*text.ws, context);
    ok &= save(dialog, dir, "step_edit_text_page.png");
  }
  {
    Pictures profile;
    profile.createStep();
    profile.makeProfile();
    StepEditContext context;
    StepEditDialog dialog(*profile.ws, context);
    ok &= save(dialog, dir, "step_edit_profile_page.png");
  }
  Pictures values;
  values.createStep();
  struct Shot {
    lp::ValueDialog dialog;
    const char* node;
    std::uint8_t list;
    const char* file;
  };
  // Each dialog gets a fixture entry of a fitting kind: the menu M_ENG for the two CAT dialogs, a
  // set for the two PRED ones. The last three work on list 1, the rest on list 0.
  for (const Shot& s : {Shot{lp::ValueDialog::VALINPUT, "N_REAL", 0, "value_valinput.png"},
                        Shot{lp::ValueDialog::BOOLINPUT, "N_BOOL", 0, "value_boolinput.png"},
                        Shot{lp::ValueDialog::CATINPUT, "M_ENG", 0, "value_catinput.png"},
                        Shot{lp::ValueDialog::PREDINPUT, "P_TWO", 0, "value_predinput.png"},
                        Shot{lp::ValueDialog::COMPINPUT, "C_FUEL", 0, "value_compinput.png"},
                        Shot{lp::ValueDialog::INPUTPN, "N_TEXT", 0, "value_inputpn.png"},
                        Shot{lp::ValueDialog::CRITEPN, "N_INT", 1, "value_critepn.png"},
                        Shot{lp::ValueDialog::CRITCAT, "M_ENG", 1, "value_critcat.png"},
                        Shot{lp::ValueDialog::CRITPRED, "P_ONE", 1, "value_critpred.png"}}) {
    // node() frees the item of the pass before. That dialog is gone by then, as it lives for one
    // pass only.
    ValueDialog dialog(*values.ws, s.dialog, values.node(s.node, s.list));
    ok &= save(dialog, dir, s.file);
  }
  // Set only now, so it applies to the label dialogs below and not to the value dialogs already
  // drawn.
  values.ws->settings.flags.CRIT_NOTEQUAL = true;
  for (auto [list, file] : {std::pair{list_kind::kSelection, "cdb_selection.png"},
                            std::pair{list_kind::kCriterion, "cdb_criterion.png"}}) {
    CdbLabelDialog dialog(*values.ws, list, nullptr);
    ok &= save(dialog, dir, file);
  }
  VarMalfDialog malf(*values.ws, nullptr);
  ok &= save(malf, dir, "cdb_varmalf.png");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lp::ui

int main(int argc, char** argv) {
  // picture_main builds the QApplication before it calls make_pictures, which creating widgets
  // requires. The status is 2 for a wrong argument count and 1 when the directory or a picture
  // cannot be made.
  return lp::ui::picture_main(argc, argv, "step_dialog_screenshots", lp::ui::make_pictures);
}
