/*
 * Draws the same sample flight once for each scale kind and saves a picture of the profile window
 * each time. Each picture gets a workspace, model and window of its own, so nothing carries over
 * from one to the next. The scale is set first, the window then lays itself out, and only after
 * that are the phases, steps and arrow added, because the arrow is placed from the laid-out width.
 * Message boxes are recorded rather than shown, and one recorded box is enough to fail that
 * picture.
 */
#include "profile_shots.h"

#include <QApplication>
#include <cstdio>

#include "flows/page_edit_commands.h"
#include "flows/profile_drawing.h"
#include "lpdb/lpdb_open.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_selection.h"
#include "save_picture.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "ui/page/page_palette.h"
#include "ui/profile/profile_graph.h"
#include "ui/profile/profile_window.h"
#include "ui/shell/display_metrics.h"

namespace lp::ui {
namespace {

// `file` is both the name saved under the output directory and the prefix of messages on stderr;
// `kind` goes straight into the scale, and `drawing` adds a half-drawn line.
struct Shot {
  const char* file;
  std::int16_t kind;
  bool drawing;
};

// A step made at the cursor as Create > Step makes it, then confirmed in
// the step editor with a time on the phase.
void add_step(Workspace& ws, LINE_STRUCT& phase, std::int16_t minutes, const char* text) {
  ChangeReport report;
  ws.page().view.cursor_x = 1;
  ws.page().view.cursor_y = 44;
  // Leaving here when nothing was created matters, since the code below dereferences the current
  // box.
  if (!create_on_page(ws, 14, report)) return;
  dispatch(ws, action::kModify, object_kind::kExercise, 0, &report);
  TEXTBOX& box = *ws.page().context.current_box;
  box.step_phase = phase.phase;
  box.step_time = minutes;
  box.flags = static_cast<std::uint8_t>(box.flags & ~box_flag::kLocked);
  // The text travels through the workspace, so it must be set before the update is dispatched.
  ws.step_text = text;
  dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report);
}

// Taxi, a climb to 10000 feet, cruise, a descent and the landing, with two
// steps and a drawn arrow.
void draw_flight(Workspace& ws) {
  // Arguments run start, duration, then the altitudes. Each phase starts where the one before
  // ends: 10 + 15 = 25 for the cruise, 25 + 45 = 70 for the descent, and the landing ends at 100.
  define_phase(ws, phase_class::kPreflight, 0, 10, 0, 0);
  define_phase(ws, phase_class::kClimb, 10, 15, 0, 10000);
  define_phase(ws, phase_class::kCruise, 25, 45, 10000, 10000);
  define_phase(ws, phase_class::kDescent, 70, 20, 10000, 0);
  define_phase(ws, phase_class::kLanding, 90, 10, 0, 0);
  ProfileModel& model = profile_of(ws);
  auto phase = [&model](int index) -> LINE_STRUCT& {
    return *std::next(model.lines.begin(), index);
  };
  // Each time must lie within its phase: 18 in the climb's 10 to 25, 45 in the cruise's 25 to 70,
  // 80 in the descent's 70 to 90.
  add_step(ws, phase(1), 18, "Climb checks");
  add_step(ws, phase(2), 45, "Level off");
  add_step(ws, phase(3), 80, "Approach brief");
  const ProfileLayout& layout = model.layout;
  add_arrow(ws, {{layout.width - 140, 60}, {layout.width - 100, 60}, {layout.width - 70, 140}},
            nullptr, true);
  // The selection points into `model.lines`, so the cruise must stay in that list while it is
  // selected.
  model.selected_line = &phase(2);
  set_highlight(model, model.selected_line, true);
}

bool save_profile(const Shot& shot, const QDir& dir) {
  RecordingUiPort ui;
  test::FreeLocker locker;
  Workspace ws(InitSettings{}, ui, locker);
  DisplayMetrics metrics = measure_screen({1024, 768});
  measure_cell(metrics, ws.settings, metrics.screen.height - 24);
  ws.state.cell_width = static_cast<std::int16_t>(metrics.cell.width);
  ws.state.cell_height = static_cast<std::int16_t>(metrics.cell.height);
  ws.state.flags = editor_flag::kProfilePage;
  ProfileModel& model = profile_of(ws);
  model.scale = default_profile_scale();
  model.scale.kind = shot.kind;
  if (shot.kind == 2) {
    model.scale.break_low = 15000;
    model.scale.break_high = 30000;
  }
  PagePalette palette = PagePalette::make(ws.settings, QApplication::palette());
  ProfileWindow window(ws, metrics, palette);
  const ProfileArea& area = ws.settings.PROF_ATTRIB.AREA;
  window.resize(metrics.screen.width, (area.ENDROW - area.STROW + 7) * metrics.cell.height + 20);
  window.show();
  window.relayout();
  draw_flight(ws);
  window.titleField()->setText(QStringLiteral("Circuit with an ILS approach"));
  ProfileDrawing drawing;
  window.graph()->setDrawing(&drawing);
  if (shot.drawing) {
    ChangeReport report;
    toggle_drawing_mode(ws, drawing, DrawingMode::Line, report);
    // One click fixes the line's start and no second click follows, so the line stays unfinished,
    // its free end 80 pixels right of the start and 120 above it.
    drawing_click(ws, drawing, {model.layout.width - 200, model.layout.height - 200}, false,
                  report);
    drawing_moved(ws, drawing, {model.layout.width - 120, model.layout.height - 320});
  }
  window.graph()->update();
  // A box shown while the page was built is a fault of the picture.
  for (const std::string& text : ui.texts())
    std::fprintf(stderr, "%s: %s\n", shot.file, text.c_str());
  if (!ui.boxes.empty()) return false;
  return save_picture(window, dir, shot.file);
}

}  // namespace

int make_profile_screenshots(const QDir& dir) {
  const Shot shots[] = {{"profile_normal.png", 0, false},
                        {"profile_box_grid.png", 1, false},
                        {"profile_split_grid.png", 2, true},
                        {"profile_no_alt.png", 3, false}};
  bool ok = true;
  // `&=` does not short-circuit, so a failed picture does not keep the later ones from being made.
  for (const Shot& shot : shots) ok &= save_profile(shot, dir);
  return ok ? 0 : 1;
}

}  // namespace lp::ui
