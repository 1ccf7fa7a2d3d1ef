#include "ui/profile/profile_screen.h"

#include <QIcon>

#include "flows/profile_grid_flow.h"
#include "flows/profile_screen_flows.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "profile/profile_title.h"
#include "ui/profile/draw_help_window.h"
#include "ui/profile/modgrid_dialog.h"
#include "ui/profile/phase_dialog.h"
#include "ui/profile/profile_graph.h"
#include "ui/profile/profile_window.h"
#include "ui/profile/savegrid_dialog.h"
#include "ui/shell/commands.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"

namespace lp::ui {
namespace {

namespace c = command;

bool phase_command(int number) {
  return number >= c::kFirstPhase && number < c::kFirstPhase + c::kPhaseCommands;
}

}  // namespace

ProfileScreen::ProfileScreen(MainWindow& window, const ScreenContext& context,
                             const DisplayMetrics& metrics, const PagePalette& palette)
    : PageScreen(window, context, metrics, palette,
                 new ProfileWindow(context.ws, metrics, palette)),
      profile_(static_cast<ProfileWindow*>(view())),
      help_(new DrawHelpWindow(&window)) {
  profile_->graph()->setDrawing(&drawing_);
  profile_->onTimeScroll = [this](int leftColumn) { scrolled(leftColumn); };
  connectDrawing();
}

void ProfileScreen::connectDrawing() {
  ProfileGraph* graph = profile_->graph();
  QObject::connect(graph, &ProfileGraph::graphClicked, profile_,
                   [this](QPoint pixel, bool right) { clicked(pixel, right); });
  QObject::connect(graph, &ProfileGraph::pointerMoved, profile_,
                   [this](QPoint pixel) { pointerMoved(pixel); });
  QObject::connect(graph, &ProfileGraph::drawingEscaped, profile_, [this] { escaped(); });
  QObject::connect(help_, &DrawHelpWindow::escaped, profile_, [this] { escaped(); });
  // Only the time axis scrolls: Page Up and Page Down turn its pages.
  QObject::disconnect(graph, &PageGrid::pageScrolled, nullptr, nullptr);
  QObject::connect(graph, &PageGrid::pageScrolled, profile_, [this](int pages) {
    const lp::PageView& view = ws_.page().view;
    scrolled(view.left_column + pages * view.visible_columns);
  });
  // After the page screen's own handling of a click: a line or arrow that
  // became selected, or stopped being so, changes its pen.
  QObject::connect(graph, &PageGrid::cellPressed, profile_, [this](int, int) {
    const LINE_STRUCT* selected = profile_of(ws_).selected_line;
    if (selected != shownSelection_) profile_->graph()->update();
    shownSelection_ = selected;
  });
}

void ProfileScreen::enter() {
  end_drawing(drawing_);
  shownSelection_ = profile_of(ws_).selected_line;
  takeScreen(QStringLiteral("ZEM LESSON PLAN EDITOR - Profile Edit"), true);
  profile_->relayout();
  showPageFields();
  showMode();
  repaintAll();
  profile_->graph()->setFocus();
  if (!needs_initial_step(ws_)) return;
  change([this] { return create_initial_step(ws_, report_); });
  repaint();
  if (ws_.page().context.current_box) modify();
}

// The title and source number fields take their boxes' texts; the page
// number is the profile popup page's with PROFILE_POPUP.
void ProfileScreen::showPageFields() {
  profile_->titleField()->setText(to_qstring(fixed_box_text(ws_, object_kind::kTitle)));
  profile_->titleField()->setModified(false);
  profile_->sourceField()->setText(to_qstring(fixed_box_text(ws_, object_kind::kSourceNumber)));
  window_.status()->setText(StatusFields::Narrow, QString::number(shownPageNumber()));
}

int ProfileScreen::shownPageNumber() const {
  if (popupWindow() || !ws_.settings.flags.PROFILE_POPUP) return PageScreen::shownPageNumber();
  return ws_.lesson.lesson.profile_page;
}

void ProfileScreen::command(int number) {
  // While a popup window is open every command is the popup page's.
  if (popupWindow()) return PageScreen::command(number);
  switch (number) {
    case c::kLineMode:
      return toggleMode(DrawingMode::Line);
    case c::kArrowMode:
      return toggleMode(DrawingMode::Arrow);
    case c::kStep:
      return createStep();
    case c::kModifyGrid:
      return modifyGrid();
    case c::kRowColumnDisplay:
      return;  // the profile screen has neither ruler nor row strip
    case c::kDelete:
      if (!ws_.page().context.current_box && profile_of(ws_).selected_line) {
        return deleteSelection();
      }
      break;
    case c::kSave:
    case c::kExit:
    case c::kClose:
      writeBackTitle();
      if (drawing_.active()) escaped();
      break;
    default:
      if (phase_command(number)) return newPhase(number - c::kFirstPhase);
      break;
  }
  PageScreen::command(number);
}

PageMenuContext ProfileScreen::menuContext() const {
  PageMenuContext context = PageScreen::menuContext();
  if (popupWindow()) return context;
  context.drawing_mode = drawing_.active();
  context.profile_line_selected = profile_of(ws_).selected_line != nullptr;
  return context;
}

void ProfileScreen::updateMenuState() {
  PageScreen::updateMenuState();
  // The profile tools wait while a popup window is open.
  if (popupWindow()) return;
  for (int number : {c::kLineMode, c::kArrowMode, c::kModifyGrid}) {
    window_.setCommandEnabled(number, true);
  }
  window_.setCommandEnabled(c::kRowColumnDisplay, false);
  for (int number = c::kFirstPhase; number < c::kFirstPhase + c::kPhaseCommands; ++number) {
    window_.setCommandEnabled(number, true);
  }
}

// Modify (and a double click) on a selected line with no box current opens
// the phase dialog; an arrow has nothing to modify.
void ProfileScreen::modify() {
  LINE_STRUCT* line = profile_of(ws_).selected_line;
  if (ws_.page().context.current_box || !line) return PageScreen::modify();
  if (line->list == line_list::kProfile) modifyPhase(*line);
}

void ProfileScreen::newPhase(int phaseClass) {
  if (drawing_.active()) escaped();
  change(
      [this, phaseClass] { return PhaseDialog::newPhase(ws_, questions_, phaseClass, &window_); });
  repaintAll();
}

void ProfileScreen::modifyPhase(LINE_STRUCT& segment) {
  change([this, &segment] { return PhaseDialog::modifyPhase(ws_, questions_, segment, &window_); });
  repaintAll();
}

// "modgrid" for the page's scale, with "&SAVE" to store it among the
// grids; on OK the page is rescaled to it.
void ProfileScreen::modifyGrid() {
  ModGridDialog::Options options;
  options.save = [this](ProfileScaleRecord& scale) {
    return SaveGridDialog::save(ws_, scale, &window_);
  };
  ModGridDialog dialog(ws_, profile_of(ws_).scale, options, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  change([this, &dialog] {
    apply_grid_to_page(ws_, dialog.scale());
    return true;
  });
  profile_->relayout();
  repaintAll();
}

void ProfileScreen::toggleMode(DrawingMode mode) {
  DrawingOutcome outcome = toggle_drawing_mode(ws_, drawing_, mode, report_);
  if (outcome.changed) repaint();
  showMode();
}

void ProfileScreen::clicked(QPoint pixel, bool rightButton) {
  DrawingOutcome outcome =
      drawing_click(ws_, drawing_, {pixel.x(), pixel.y()}, rightButton, report_);
  if (outcome.changed) repaint();
  profile_->graph()->bandMoved();
  if (outcome.ended) showMode();
}

void ProfileScreen::pointerMoved(QPoint pixel) {
  std::string status = drawing_moved(ws_, drawing_, {pixel.x(), pixel.y()});
  if (!status.empty()) help_->setStatus(to_qstring(status));
  profile_->graph()->bandMoved();
}

void ProfileScreen::escaped() {
  end_drawing(drawing_);
  profile_->graph()->bandMoved();
  showMode();
}

// The tool buttons show ACTLINE / ACTARROW while their mode is on, the
// graph the mode's cursor, and the "draw" window is up while drawing.
void ProfileScreen::showMode() {
  ToolBar* bar = window_.toolBar();
  bool line = drawing_.mode == DrawingMode::Line;
  bool arrow = drawing_.mode == DrawingMode::Arrow;
  bar->button(c::kLineMode)
      ->setIcon(QIcon(line ? QStringLiteral(":/icons/act_line.png")
                           : QStringLiteral(":/icons/line_mode.png")));
  bar->button(c::kArrowMode)
      ->setIcon(QIcon(arrow ? QStringLiteral(":/icons/act_arrow.png")
                            : QStringLiteral(":/icons/arrow_mode.png")));
  profile_->graph()->setCursor(line    ? Qt::CrossCursor
                               : arrow ? Qt::UpArrowCursor
                                       : Qt::IBeamCursor);
  if (!drawing_.active()) {
    help_->hide();
    help_->setStatus(QString());
    return;
  }
  if (!help_->isVisible()) {
    // Over the status bar at the bottom right, clear of the graph's labels.
    QSize size = help_->sizeHint();
    help_->move(window_.mapToGlobal(
        QPoint(window_.width() - size.width() - 20, window_.height() - size.height() - 40)));
    help_->show();
  }
}

void ProfileScreen::scrolled(int leftColumn) {
  scroll_profile_to(ws_, leftColumn, report_);
  repaint();
  profile_->update();
}

void ProfileScreen::createStep() {
  change([this] { return create_profile_step(ws_, report_); });
  repaint();
  if (auto_placement(ws_) && onOpenStepEditor && ws_.page().context.current_box) modify();
}

void ProfileScreen::deleteSelection() {
  change([this] { return delete_selected_line_command(ws_, questions_, report_); });
  repaint();
}

void ProfileScreen::writeBackTitle() {
  QLineEdit* title = profile_->titleField();
  write_back_title(ws_, to_bytes(title->text()), title->isModified());
  title->setModified(false);
}

}  // namespace lp::ui
