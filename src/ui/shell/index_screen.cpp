/*
 * Runs the commands of an index screen through its command table and repaints the window from what
 * comes back. A command arrives by number, or through activate() as the open command, and
 * runCommand() pairs it with the row selected at that moment. apply() then carries the result into
 * the list, the Paste entry and the follow-up step. The selection lives in the window's list
 * widget, not here, so setToolBarState(), which reads it, belongs after the rows are set.
 */
#include "ui/shell/index_screen.h"

#include "page/object_kind.h"
#include "page/workspace.h"
#include "ui/shell/commands.h"
#include "ui/shell/follow_flow.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {
namespace {

// Commands the main window answers on every screen.
bool window_command(int number) {
  return number == command::kAbout || number == command::kHelpIndex ||
         number == command::kUsingHelp;
}

}  // namespace

QString row_number(int index) {
  return QString::number(index + 1);
}

// flows_ is built from questions_, and members are initialised in declaration order, so questions_
// must stay declared ahead of flows_ in the class.
IndexScreen::IndexScreen(MainWindow& window, const ScreenContext& context,
                         std::shared_ptr<const ScreenCommands> commands, MenuScreen which)
    : window_(window),
      context_(context),
      ws_(context.ws),
      questions_(context.dialogs),
      flows_{context.ws, context.pages, questions_},
      commands_(std::move(commands)),
      which_(which) {}

int IndexScreen::selectedRow() const {
  return window_.list()->selectedRow();
}

void IndexScreen::selectRow(int row) {
  window_.list()->selectRow(row);
}

void IndexScreen::setRows(const QStringList& rows, int selected) {
  IndexList* list = window_.list();
  // Clearing drops the old selection along with the rows, so the row to select is set last, once
  // the new rows exist.
  list->clear();
  list->addItems(rows);
  list->selectRow(selected);
}

void IndexScreen::command(int number) {
  runCommand(number, PageOpening::OpenCommand);
}

void IndexScreen::activate(PageOpening how) {
  runCommand(command::kOpen, how);
}

void IndexScreen::runCommand(int number, PageOpening how) {
  CommandContext context{flows_, selectedRow()};
  std::optional<FlowResult> result = commands_->screen(which_).run(number, context);
  // Without a result nothing is repainted and no follow-up step runs.
  if (result) apply(*result, how);
}

void IndexScreen::apply(const FlowResult& result, PageOpening how) {
  if (result.refresh) refresh();
  // This comes after the refresh because refilling the list sets a selection of its own, which
  // would replace the row the flow asked for. A negative row leaves the selection alone.
  if (result.select >= 0) selectRow(result.select);
  if (result.clipboard_changed) showClipboardInPaste();
  follow_flow(window_, context_.clock, result, how);
}

void IndexScreen::showClipboardInPaste() {
  std::string_view name = object_kind_name(ws_.lesson.clipboard.kind);
  window_.setCommandText(command::kPaste, QStringLiteral("&Paste %1").arg(to_qstring(name)));
  window_.toolBar()->setButtonEnabled(command::kPaste, true);
}

void IndexScreen::showStatus(const std::string& lessonTitle) {
  StatusFields* status = window_.status();
  status->setHintVisible(false);
  status->setText(StatusFields::Title, to_qstring(lessonTitle));
  status->setText(StatusFields::Narrow, to_qstring(ws_.state.UserName));
  status->setText(StatusFields::Wide, to_qstring(today_date_text()));
}

void IndexScreen::setToolBarState() {
  ToolBar* bar = window_.toolBar();
  for (int number : {command::kCreateLp, command::kOpen, command::kClose}) {
    bar->setButtonEnabled(number, true);
  }
  bar->setButtonEnabled(command::kSave, false);
  bool selected = selectedRow() >= 0;
  for (int number : {command::kDelete, command::kCut, command::kCopy}) {
    bar->setButtonEnabled(number, selected);
  }
  bar->setButtonEnabled(command::kPaste, ws_.lesson.clipboard.kind != clip_kind::kNone);
  bar->setButtonEnabled(command::kPreview, true);
}

void IndexScreen::setState(int number, const CommandState& state) {
  window_.setCommandEnabled(number, state.enabled);
  // An empty text keeps the present label, such as a Paste entry that already names the
  // clipboard's kind.
  if (!state.text.empty()) window_.setCommandText(number, to_qstring(state.text));
  for (QAction* action : window_.actions(number)) {
    // An entry becomes checkable the first time it is checked and stays so, which lets a later
    // unchecked state clear the mark. Entries that were never checked remain plain.
    if (action->isCheckable() || state.checked) {
      action->setCheckable(true);
      action->setChecked(state.checked);
    }
  }
}

// Every entry follows the screen's table; an entry without a row is grayed.
void IndexScreen::updateMenuState() {
  CommandContext context{flows_, selectedRow()};
  const CommandTable& table = commands_->screen(which_);
  for (int number : window_.commandNumbers()) {
    // These commands are skipped because the screen's table does not decide their state; without
    // the test, one lacking a row there would be grayed.
    if (window_command(number)) continue;
    std::optional<CommandState> state = table.state(number, context);
    setState(number, state ? *state : CommandState{false, false, {}});
  }
  if (QMenu* cdb = window_.cdbLabelMenu()) cdb->setEnabled(false);
}

}  // namespace lp::ui
