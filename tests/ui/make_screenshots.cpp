// lpedit_screenshots DIR: writes the pictures of the user guide into DIR
// (About box, user-name box, both index screens, an error box, the page
// screen at work and its dialogs, the selection panels and Find label),
// drawn on the offscreen platform from a small demo workspace.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdio>

#include "flows/page_edit_commands.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "page/dispatch.h"
#include "page/step_records.h"
#include "page/text_grid.h"
#include "pagefiles/page_file_hooks.h"
#include "listing_shots.h"
#include "panel_shots.h"
#include "profile_shots.h"
#include "save_picture.h"
#include "shell/boxes.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/page/delete_popup_dialog.h"
#include "ui/page/help_text_dialog.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_palette.h"
#include "ui/page/page_screen.h"
#include "ui/page/popup_dialog.h"
#include "ui/page/popup_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/history_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_ui_port.h"
#include "ui/shell/resources.h"
#include "ui/shell/screen_dialogs.h"
#include "ui/shell/screens.h"
#include "ui/shell/user_name_box.h"

namespace lp::ui {
namespace {

// Creates the lesson by dispatching kCreate with an entry filled in beforehand. Slots need not be
// consecutive: the demo leaves slot 2 empty.
void add_lesson(Workspace& ws, int slot, const char* title, const char* user, const char* date) {
  LessonEntry entry;
  entry.title.assign(title);
  entry.user.assign(user);
  entry.date.assign(date);
  dispatch(ws, action::kCreate, object_kind::kLesson, static_cast<std::int16_t>(slot), &entry);
}

void add_page(Workspace& ws, int position, const char* title) {
  PageEntry entry;
  entry.title.assign(title);
  entry.number = kAllocateNumber;
  dispatch(ws, action::kCreate, object_kind::kLessonPage, static_cast<std::int16_t>(position),
           &entry);
}

// Puts a finished box on the page without going through the editor's commands. The text becomes
// the left area, and the box takes its size from that area. save_page_editing clicks on these
// boxes by column and row, so a position changed in fill_page has to be changed there too.
void add_box(Workspace& ws, int col, int row, std::vector<std::string> lines, ObjectKind kind,
             std::uint8_t areaKind, BoxMark mark = box_mark::kNone) {
  auto box = new_text_box();
  box->col = static_cast<std::int16_t>(col);
  box->row = static_cast<std::int16_t>(row);
  box->kind = kind;
  box->mark = mark;
  box->left = make_text_area(lines);
  box->left->kind = areaKind;
  // The size is read from the area here, before the box is moved into insert_box and the local
  // pointer is given up.
  box->width = box->left->width;
  box->height = box->left->last_line;
  insert_box(ws, std::move(box), nullptr);
}

// What the demo's opened page shows below its titles: text, an ATIS item,
// a selected step and a popup link.
void fill_page(Workspace& ws) {
  add_box(ws, 2, 5, {"Enter the hold at 4000 ft,", "outbound legs of one minute."},
          object_kind::kText, area_kind::kTyped);
  add_box(ws, 2, 9, {"ATIS INFORMATION BRAVO"}, object_kind::kAtcClear, area_kind::kAtis);
  add_box(ws, 2, 12, {"1  Set QNH 1013 and report", "   established in the hold"},
          object_kind::kExercise, area_kind::kStep, box_mark::kSelected);
  add_box(ws, 2, 16, {"2  Fly the missed approach"}, object_kind::kExercise, area_kind::kStep);
  add_box(ws, 40, 20, {"Weather"}, object_kind::kPopupLink, area_kind::kTyped);
}

// Sends a key press straight to the widget, whatever has the focus. The event carries no text, so
// this suits keys such as Insert and the arrows; type_text() sends characters.
void key(QWidget* grid, int key, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(grid, &press);
}

// Turns a cell into a pixel position and sends a press and a release there. The extra 2 pixels put
// the point inside the cell and not on its edge: with cells of 8 by 16, column 4, row 12 becomes
// (34, 194).
void click(QWidget* grid, const CharacterCell& cell, int column, int row) {
  QPointF at(column * cell.width + 2, row * cell.height + 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The last button argument is the set still held down, which is empty on release, as Qt
    // reports it for a real mouse.
    QMouseEvent event(type, at, grid->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &event);
  }
}

// The page editor at work: a selected box, the typeover caret, a box being
// moved with Alt and the arrows.
bool save_page_editing(MainWindow& window, Workspace& ws, const CharacterCell& cell,
                       const QDir& dir) {
  auto* screen = dynamic_cast<PageScreen*>(window.screen(ScreenId::PageEdit));
  if (!screen) return false;
  QWidget* grid = screen->view()->grid();
  bool ok = true;
  // The demo's marked step is picked first, so that picking the ATIS box
  // leaves one box selected.
  click(grid, cell, 4, 12);
  click(grid, cell, 4, 9);
  ok &= save_picture(window, dir, "page_selected_box.png");
  click(grid, cell, 8, 5);
  // Typeover is on for this one picture; the second Insert below brings insert mode back before
  // the move.
  key(grid, Qt::Key_Insert);
  ok &= save_picture(window, dir, "page_typeover_caret.png");
  key(grid, Qt::Key_Insert);
  click(grid, cell, 4, 16);
  // Three steps right and two down take the outline from column 2, row 16 to column 5, row 18. No
  // release of Alt is sent before the picture, so the move is still under way in it.
  for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
    key(grid, k, Qt::AltModifier);
  }
  ok &= save_picture(window, dir, "page_moving_box.png");
  // Alt let go: the box lands where its outline was.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(grid, &release);
  // With the change mark cleared, the edits made for the pictures do not count as unsaved work in
  // the steps that follow.
  ws.state.PageChanged = 0;
  return ok;
}

bool save_page_dialogs(UiPort& ui, const QDir& dir) {
  // The callback just answers kOk, so the text shown in the picture is not stored anywhere.
  HistoryDialog history(ui, [](const std::string&) { return kOk; });
  history.field()->setPlainText(QStringLiteral("Holding entry: ATIS box and missed approach step"));
  bool ok = save_picture(history, dir, "revision_history.png");
  HelpTextDialog help(QStringLiteral("Set the altimeter to the QNH of the ATIS\nbefore the hold."),
                      40, 8);
  ok &= save_picture(help, dir, "help_text.png");
  return ok;
}

// The popup dialogs over two registered popups, one of them linked from a
// box of the page.
bool save_popup_dialogs(Workspace& ws, const QDir& dir) {
  for (const char* title : {"Holding speeds", "ATC phraseology"}) {
    PopupRecord record;
    record.title.assign(title);
    if (new_popup(ws.lpdb, ws.ui, record) != kOk) return false;
  }
  // The cursor goes below the boxes of fill_page, the last of which starts at row 20, and no box
  // is current, so the link is created on a free spot.
  ws.main_page.view.cursor_x = 2;
  ws.main_page.view.cursor_y = 30;
  ws.main_page.context.current_box = nullptr;
  ChangeReport report;
  if (!create_on_page(ws, object_kind::kPopupLink, report)) return false;
  // create_on_page leaves the new link as the current box, which is how it is reached here.
  TEXTBOX& box = *ws.main_page.context.current_box;
  // Ties the link to popup 1000, the number by which save_popup_window looks for it, so this
  // function has to run before that one.
  box.popup->page = 1000;
  // The same dialog class is pictured twice: here with a choice callback and a title typed in,
  // below with empty callbacks for the view picture.
  PopupDialog choose(ws, [](const PopupChoice&) { return false; }, {});
  choose.findChild<QLineEdit*>(QStringLiteral("edit1008"))->setText(QStringLiteral("Fuel"));
  bool ok = save_picture(choose, dir, "popup_dialog.png");
  PopupDialog view(ws, {}, {});
  ok &= save_picture(view, dir, "popup_view.png");
  // The dialog is only pictured and never run, so the link stays on the page for
  // save_popup_window.
  DeletePopupDialog remove(ws, box, report);
  ok &= save_picture(remove, dir, "delete_popup.png");
  return ok;
}

// Sends one key press per character, with key code 0 and the character as the event's text. Enter
// has to be sent through key(), since it is known by its key code.
void type_text(QWidget* grid, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(grid, &press);
  }
}

// The popup window over the page: the box linking popup 1000 opened, its
// page written in.
bool save_popup_window(MainWindow& window, Workspace& ws, const CharacterCell& cell,
                       const QDir& dir) {
  auto* screen = dynamic_cast<PageScreen*>(window.screen(ScreenId::PageEdit));
  TEXTBOX* link = nullptr;
  for (TEXTBOX& box : boxes_of(ws.main_page)) {
    // Boxes without a popup are passed over before the page number is read.
    if (box.popup && box.popup->page == 1000) link = &box;
  }
  if (!screen || !link) return false;
  // Place and size go into the link, and the link becomes the current box, before kOpen runs, as
  // the command works on the current box.
  link->popup->x = 30;
  link->popup->y = 4;
  link->popup->width = 30;
  link->popup->height = 8;
  ws.main_page.context.current_box = link;
  window.runCommand(command::kOpen);
  PopupWindow* popup = screen->popupWindow();
  if (!popup) return false;
  click(popup->grid(), cell, 2, 2);
  type_text(popup->grid(), QStringLiteral("Below 14000 ft: 230 kt"));
  key(popup->grid(), Qt::Key_Return);
  type_text(popup->grid(), QStringLiteral("Above: 240 kt or 1 min"));
  bool ok = save_picture(window, dir, "popup_window.png");
  // The mark is cleared before kClose, so that closing finds no edits to ask about.
  ws.state.PageChanged = 0;
  window.runCommand(command::kClose);
  // The picture alone is not enough: kClose must also have taken the popup window away.
  return ok && !screen->popupWindow();
}

// Sets up the demo workspace and the main window once, then takes the pictures in a fixed order,
// because each step leaves state for the next: the page is opened and filled before it is edited,
// and the popup link is made before its window is opened. Returns 0 if every picture was saved and
// 1 otherwise.
int make_screenshots(const QDir& dir) {
  loadResources();
  WorkspaceDir workspace("PAGE_ATTRIB MAX_LESSON = 30, MAX_PAGE = 10, MULTI_PAGE;\r\n");
  // Two UI ports are in use: the workspace gets this recorder, while the dialogs get the QtUiPort
  // made below. Directory, recorder and locker are declared before the workspace, so they outlive
  // it.
  RecordingUiPort recorder;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws = open_workspace(workspace, recorder, locker);
  if (!ws) return 1;
  ws->state.UserName = "tester";
  ws->state.flags |= startup_editor_flags(ws->settings.flags);
  PageFileState pages;
  install_page_file_hooks(*ws, pages);
  add_lesson(*ws, 0, "Approach briefing", "tester", "Dec 18 2026");
  add_lesson(*ws, 1, "Holding pattern", "jmartin", "Dec 19 2026");
  add_lesson(*ws, 3, "Engine failure on take-off", "akoch", "Dec 20 2026");
  open_lesson(ws->lpdb, ws->lesson, ws->state.flags, 0);
  for (const char* title : {"Briefing", "Holding entry", "Missed approach"}) {
    // The current page count serves as the position, so each page goes after those already there.
    add_page(*ws, ws->lesson.lesson.page_count, title);
  }

  QtUiPort ui;
  QtScreenDialogs dialogs(ui);
  CheckpointClock clock(*ws, pages);
  // A fixed size in place of the real screen's keeps the window pictures the same size wherever
  // they are made.
  DisplayMetrics metrics = measure_screen({1024, 768});
  MainWindow window(trim_main_menu(ws->settings), metrics.titleUnit);
  window.setFixedSize(metrics.screen.width, metrics.screen.height);
  // This fills in metrics.cell, which click() needs later, and has to run before install_screens
  // is given the metrics.
  measure_cell(metrics, ws->settings, metrics.screen.height - 24);
  PagePalette palette = PagePalette::make(ws->settings, QApplication::palette());
  install_screens(window, ScreenContext{*ws, pages, clock, dialogs}, metrics, palette);

  bool ok = true;
  AboutBox about;
  ok &= save_picture(about, dir, "about_box.png");
  UserNameBox name(ui);
  name.nameField()->setText(QStringLiteral("tester"));
  ok &= save_picture(name, dir, "user_name_box.png");
  std::unique_ptr<QMessageBox> error = makeMessageBox(
      BoxKind::Error, error_box_text(0, "Slot not empty, select empty slot to create"));
  ok &= save_picture(*error, dir, "error_box.png");

  // Lesson 1 is current only for the lesson index picture. Lesson 0 is opened again after it,
  // since that is the lesson the three pages were added to.
  ws->lesson.CurrentLesson = 1;
  window.showScreen(ScreenId::LessonIndex);
  ok &= save_picture(window, dir, "lesson_index.png");
  open_lesson(ws->lpdb, ws->lesson, ws->state.flags, 0);
  window.showScreen(ScreenId::SubIndex);
  window.list()->selectRow(1);
  ok &= save_picture(window, dir, "sub_index.png");

  // The stamp repeats the title of page 1. The function returns early if this fails, because
  // fill_page and the page pictures after it need an opened page.
  std::string stamp = "Holding entry";
  if (dispatch(*ws, action::kModify, object_kind::kLessonPage, 1, &stamp) != kOk) return 1;
  fill_page(*ws);
  set_editor_flag(ws->state.flags, editor_flag::kRowColumnDisplay, true);
  window.showScreen(ScreenId::PageEdit);
  ok &= save_picture(window, dir, "page_screen.png");
  ok &= save_page_editing(window, *ws, metrics.cell, dir);
  ok &= save_page_dialogs(ui, dir);
  ok &= save_popup_dialogs(*ws, dir);
  ok &= save_listing_pictures(*ws, dir);
  ok &= save_popup_window(window, *ws, metrics.cell, dir);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lp::ui

int main(int argc, char** argv) {
  // The profile and panel pictures are made even if an earlier set failed, and the exit status is
  // 1 when at least one of the three sets failed.
  return lp::ui::picture_main(argc, argv, "lpedit_screenshots", [](const QDir& dir) {
    int status = lp::ui::make_screenshots(dir);
    if (lp::ui::make_profile_screenshots(dir) != 0) status = 1;
    return lp::ui::make_panel_screenshots(dir) != 0 ? 1 : status;
  });
}
