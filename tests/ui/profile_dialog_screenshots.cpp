// profile_dialog_screenshots DIR: pictures of the phase dialog and of the
// three grid dialogs over a fresh workspace, drawn on the offscreen
// platform.
#include <QDir>
#include <QToolButton>

#include "flows/grid_store.h"
#include "lpdb/lpdb_open.h"
#include "profile_dialog_fixture.h"
#include "save_picture.h"
#include "ui/profile/grid_dialog.h"
#include "ui/profile/modgrid_dialog.h"
#include "ui/profile/phase_dialog.h"
#include "ui/profile/savegrid_dialog.h"
#include "ui/shell/create_dialog.h"

namespace lp::ui {
namespace {

// The fixture's workspace, used outside a test run.
class Pictures : public ProfileDialogTest {
 public:
  using ProfileDialogTest::ask;
  using ProfileDialogTest::SetUp;
  using ProfileDialogTest::ws;
  // The test base class leaves this pure virtual. An empty body lets the fixture be created as a
  // plain object, without a TEST_F or the test runner.
  void TestBody() override {}
};

// Shows the widget before fitting its size, so the picture is taken at the size its contents ask
// for.
bool save(QWidget& widget, const QDir& dir, const char* name) {
  widget.show();
  widget.adjustSize();
  return save_picture(widget, dir, name);
}

bool draw(Pictures& p, const QDir& dir) {
  Workspace& ws = *p.ws;
  // Must come before the phase dialogs: the new cruise takes its start values from this climb, and
  // the modify dialog needs a segment to open on.
  define_phase(ws, phase_class::kClimb, 0, 20, 0, 10000);
  PhaseDialog phase(new_phase_setup(ws, phase_class::kCruise),
                    [](const PhaseForm&) { return true; });
  LINE_STRUCT& climb = profile_of(ws).lines.front();
  PhaseDialog modify(modify_phase_setup(climb), [](const PhaseForm&) { return true; });
  ProfileScaleRecord split = default_profile_scale();
  split.kind = 2;
  split.break_low = 10000;
  split.break_high = 30000;
  // The split grid is stored before the grid dialog is built over the same workspace.
  add_grid(ws, split);
  GridDialog grid(ws, {});
  ModGridDialog modgrid(ws, split, {[](ProfileScaleRecord&) { return true; }});
  ProfileScaleRecord scale = default_profile_scale();
  SaveGridDialog savegrid(ws, scale);
  CreateDialog create(ws.ui, {36, true, [] { return true; }});
  create.titleField()->setText(QStringLiteral("Climb out"));
  // The pictures are saved in this order and the first failure stops the rest, so a failed run can
  // leave some of the files written.
  return save(create, dir, "create_profile_lesson.png") && save(phase, dir, "phasedef_new.png") &&
         save(modify, dir, "phasedef_modify.png") && save(grid, dir, "grid_selection.png") &&
         save(modgrid, dir, "modgrid.png") && save(savegrid, dir, "savegrid.png");
}

}  // namespace
}  // namespace lp::ui

int main(int argc, char** argv) {
  return lp::ui::picture_main(argc, argv, "profile_dialog_screenshots", [](const QDir& dir) {
    lp::ui::Pictures pictures;
    pictures.SetUp();
    // SetUp is called by hand, and a failed ASSERT in it merely returns from SetUp. Testing the
    // workspace here stops the run before draw dereferences a null pointer.
    if (!pictures.ws) return 1;
    return lp::ui::draw(pictures, dir) ? 0 : 1;
  });
}
