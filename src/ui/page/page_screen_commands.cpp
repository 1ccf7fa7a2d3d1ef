// The menu commands of the page edit screen and their menu state.
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "flows/close_flow.h"
#include "flows/page_edit_menu.h"
#include "flows/page_file_commands.h"
#include "flows/popup_lists.h"
#include "flows/popup_session.h"
#include "flows/profile_open_flow.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "pagefiles/revision_entry.h"
#include "shell/boxes.h"
#include "shell/startup_flags.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_screen.h"
#include "ui/page/popup_window.h"
#include "ui/profile/grid_dialog.h"
#include "ui/shell/commands.h"
#include "ui/shell/follow_flow.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"

namespace lp::ui {
namespace {

namespace c = command;

// The system clipboard holds lines joined by CR; other programs use LF.
QString clipboard_text(const std::string& text) {
  QString shown = to_qstring(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

// The step edit host gets the number first, and when it returns true the page does nothing with
// it. Exit and Close then pass two gates, the step edit dialog and the popup, before the page
// itself closes, so Exit with an open popup ends only the popup.
void PageScreen::command(int number) {
  if (stepEdit_.command(number)) return;
  bool leaving = number == c::kExit || number == c::kClose;
  // The step edit dialog closes before the page does; an open popup's
  // window closes instead of the page.
  if (leaving && !stepEdit_.close()) return;
  if (leaving && popup_.is_open()) return closePopup();
  switch (number) {
    case c::kExit:
    case c::kClose:
      // Exit and Close share this path; the last argument of the flow tells them apart.
      return follow_flow(window_, context_.clock,
                         close_screen_flow(flows_, ClosingScreen::PageEdit, number == c::kExit),
                         PageOpening::OpenCommand);
    case c::kStep:
      return create(14);
    case c::kAtis:
      return create(19);
    case c::kPopup:
      return create(27);
    case c::kButton:
      return create(28);
    case c::kDelete:
      // The request's result tells change() whether the page was altered. A popup box is deleted
      // through the page dialogs, other boxes through the command with its own questions.
      change([this] {
        if (popup_box_current(ws_)) {
          return dialogs_->askDeletePopup(ws_, *ws_.page().context.current_box, report_);
        }
        return delete_current_box_command(ws_, questions_, report_);
      });
      return repaint();
    case c::kCut:
      return copy(true);
    case c::kCopy:
      return copy(false);
    case c::kPaste:
      return paste();
    case c::kOpen:
      return modify();
    case c::kLockAllStep:
      // The request gets the opposite of the current lock state. The check mark is read from edit_
      // afterwards, so it shows what is stored there.
      change([this] {
        lock_all_boxes(ws_, edit_, !edit_.lock_all);
        return true;
      });
      return window_.setCommandChecked(c::kLockAllStep, edit_.lock_all);
    case c::kSave:
      return save();
    case c::kImport:
      return import();
    case c::kExportTelvo:
      if (popup_.is_open()) {
        export_popup_command(ws_, context_.pages, popup_);
      } else {
        export_page_command(ws_, context_.pages);
      }
      return;
    case c::kCopyToDisk:
      return copyToDisk();
    case c::kPageLevel:
      return pageLevel();
    case c::kPopupView:
      return dialogs_->showPopupView(ws_);
    case c::kHelpText:
      return helpText();
    case c::kProfile:
    case c::kModifyProfile:
      // Only kProfile passes true, which asks for a new profile; kModifyProfile passes false.
      return openProfile(number == c::kProfile);
    case c::kUndo:
      return undo(false);
    case c::kRedo:
      return undo(true);
    case c::kTypeover:
      return toggleTypeover();
    case c::kRowColumnDisplay:
      return toggleRowColumnDisplay();
    default:
      return;
  }
}

void PageScreen::create(int request) {
  change([this, request] { return create_on_page(ws_, request, report_); });
  repaint();
  // With automatic placement a new step is opened for editing at once.
  if (request == 14 && auto_placement(ws_) && onOpenStepEditor && ws_.page().context.current_box) {
    // Goes through modify() and not straight to onOpenStepEditor, so modify_on_page() still
    // decides what opens and the page is repainted first.
    modify();
  }
}

// A cut alters the page and so runs inside change(), while a plain copy leaves the page alone and
// runs without it. Both fill the same outcome.
void PageScreen::copy(bool cut) {
  CopyOutcome outcome;
  if (cut) {
    // The outcome is captured by reference because change() only takes a bool back, and the text
    // is still needed below.
    change([this, &outcome] {
      outcome = cut_current_box_command(ws_, edit_, report_);
      return outcome.done;
    });
  } else {
    outcome = copy_current_box_command(ws_, edit_);
  }
  // Without a text the system clipboard is left alone and keeps what it held before.
  if (outcome.text) QApplication::clipboard()->setText(clipboard_text(*outcome.text));
  repaint();
}

void PageScreen::paste() {
  // With text_paste set, the text comes from the system clipboard; otherwise paste_on_page() gets
  // no text and works from the workspace.
  if (edit_.text_paste) {
    std::string text = to_bytes(QApplication::clipboard()->text());
    change([this, &text] { return paste_text_on_page(ws_, text, report_); });
  } else {
    change([this] { return paste_on_page(ws_, report_); });
  }
  repaint();
}

void PageScreen::modify() {
  // modify_on_page() only names the editor to open; the opening is left to the two callbacks.
  // Where a callback is not set, nothing opens.
  switch (modify_on_page(ws_, report_)) {
    case ModifyTarget::StepEdit:
      // The page is brought up to date before the editor opens over it.
      repaint();
      if (onOpenStepEditor) onOpenStepEditor();
      return;
    case ModifyTarget::PopupDialog:
      if (onOpenPopup) onOpenPopup();
      return;
    case ModifyTarget::Nothing:
      return;
  }
}

// The revision dialog first, then the save itself.
void PageScreen::save() {
  context_.dialogs.askHistory(
      [this](const std::string& text) { return enter_revision_history(ws_, info(), text); });
  // An open popup is saved with its session, in place of the lesson page.
  if (popup_.is_open()) {
    save_popup_command(ws_, context_.pages, popup_);
  } else {
    save_page_command(ws_, context_.pages);
  }
}

void PageScreen::import() {
  std::optional<std::string> path = dialogs_->choosePageFile();
  if (!path) return;
  // An import does not run through change(). After a successful one the history is emptied, so
  // Undo cannot bring back a state from before the import.
  if (import_page_command(ws_, *path)) undo_.clear();
  repaintAll();
}

// A new profile first takes its grid from the grid selection dialog.
void PageScreen::openProfile(bool create) {
  // Passed as a function, so the flow decides whether and when the grid dialog appears.
  auto chooseGrid = [this] { return GridDialog::choose(ws_, &window_); };
  follow_flow(window_, context_.clock, open_profile_flow(flows_, create, chooseGrid),
              PageOpening::OpenCommand);
}

void PageScreen::copyToDisk() {
  if (std::optional<std::string> target = dialogs_->chooseTargetDirectory()) {
    copy_page_to_disk_command(ws_, *target);
  }
}

void PageScreen::pageLevel() {
  // The whole dialog runs inside the request. Typed text goes to store_page_level() through the
  // callback, and the dialog's answer becomes the result of the request.
  change([this] {
    return dialogs_->askPageLevel(info().page_level, [this](const std::string& typed) {
      return store_page_level(ws_, info(), typed);
    });
  });
}

void PageScreen::helpText() {
  TEXTBOX* box = ws_.page().context.current_box;
  if (!box) return;
  bool suitable = holds_help_text(*box);
  // The message does not end the command: the dialog still opens, with an empty text in place of
  // the box's own.
  if (!suitable) show_error(ws_.ui, 0, "tb type not suitable for helptext");
  std::optional<std::string> text =
      dialogs_->askHelpText(suitable ? help_text_of(*box) : std::string(),
                            ws_.settings.HELP_ATTRIB.WIDTH, ws_.settings.HELP_ATTRIB.HEIGHT);
  // Only a missing text ends here. An empty string is an answer too and goes on to the comparison.
  if (!text) return;
  // The same text again is no change to undo or save.
  if (*text == help_text_of(*box)) return;
  change([this, box, &text] { return store_help_text(ws_, *box, *text); });
}

void PageScreen::undo(bool redo) {
  // undo_ belongs to the page being edited, so with a popup open this steps through the popup's
  // changes and not the lesson page's.
  bool done = redo ? undo_.redo(ws_, info()) : undo_.undo(ws_, info());
  if (done) repaintAll();
}

void PageScreen::toggleTypeover() {
  bool on = !typeover(ws_);
  set_editor_flag(ws_.state.flags, editor_flag::kTypeover, on);
  window_.setCommandChecked(c::kTypeover, on);
  // The grid is told after the flag is set, so it finds the new mode when it deals with the caret.
  activeGrid()->caretMoved();
}

void PageScreen::toggleRowColumnDisplay() {
  // This is the new state: true when the flag was clear until now.
  bool shown = (ws_.state.flags & editor_flag::kRowColumnDisplay) == 0;
  set_editor_flag(ws_.state.flags, editor_flag::kRowColumnDisplay, shown);
  window_.setCommandChecked(c::kRowColumnDisplay, shown);
  view_->setRulersVisible(shown);
  // Must follow setRulersVisible(), which shifts the page grid. With cells of 8 by 16 pixels the
  // grid's origin goes from (0, 0) to (26, 18), and the popup window is placed from that origin.
  if (popupWindow_) popupWindow_->followPopup();
}

PageMenuContext PageScreen::menuContext() const {
  PageMenuContext context;
  context.popup_window_open = popup_.is_open();
  return context;
}

void PageScreen::updateMenuState() {
  // All commands start disabled, so one that is not named below stays disabled unless the step
  // edit host enables it.
  for (int number : window_.commandNumbers()) window_.setCommandEnabled(number, false);
  for (int number : {c::kExit, c::kClose, c::kSave, c::kRowColumnDisplay, c::kTypeover,
                     c::kLockAllStep, c::kExportTelvo, c::kCopyToDisk, c::kPageLevel, c::kPopupView,
                     c::kHelpIndex, c::kUsingHelp, c::kAbout}) {
    window_.setCommandEnabled(number, true);
  }
  PageMenuState menu = page_menu_state(ws_, edit_, menuContext());
  // Open shares the state of Delete. Undo and Redo come from the history of the page being edited,
  // the rest from page_menu_state().
  const std::pair<int, bool> state[] = {
      {c::kStep, menu.step},           {c::kAtis, menu.atis},
      {c::kPopup, menu.popup},         {c::kButton, menu.button},
      {c::kCopy, menu.copy},           {c::kCut, menu.cut},
      {c::kDelete, menu.delete_box},   {c::kOpen, menu.delete_box},
      {c::kHelpText, menu.help_text},  {c::kPaste, menu.paste},
      {c::kImport, menu.import},       {c::kUndo, undo_.can_undo()},
      {c::kRedo, undo_.can_redo()},    {c::kModifyProfile, menu.modify_profile},
      {c::kProfile, menu.new_profile},
  };
  for (const auto& [number, enabled] : state) window_.setCommandEnabled(number, enabled);
  // Qt shows the part after the tab in the menu's shortcut column; the text alone does not bind
  // the key.
  window_.setCommandText(c::kPaste, to_qstring(menu.paste_text) + QStringLiteral("\tShft+Insert"));
  window_.setCommandChecked(c::kLockAllStep, menu.lock_all_checked);
  window_.setCommandChecked(c::kTypeover, menu.typeover_checked);
  if (QMenu* cdb = window_.cdbLabelMenu()) cdb->setEnabled(false);
  // Runs last because it receives the same enabling function and the label menu, and so can
  // override what was set above.
  stepEdit_.menuState(
      window_.commandNumbers(),
      [this](int number, bool enabled) { window_.setCommandEnabled(number, enabled); },
      window_.cdbLabelMenu());
}

// The step edit dialog on the opened step; when it closes the step is laid
// out again and the grid repainted and focused.
void PageScreen::openStepEditor() {
  // The callback looks up activeGrid() when it runs, not when the editor opens, so the focus goes
  // to the grid in use at that moment.
  stepEdit_.open(&window_, [this](const ChangeReport& report) {
    report_ = report;
    repaintAll();
    activeGrid()->setFocus();
  });
}

}  // namespace lp::ui
