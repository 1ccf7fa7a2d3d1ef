/*
 * Runs the page editor's dialogs as modal Qt windows over the owner and turns each outcome into a
 * bool or an optional, where nullopt means the user backed out. Dialogs built here live on the
 * stack, so what they hold must be read before the method returns. Page text and file paths cross
 * between byte strings and QString at this border.
 */
#include "ui/page/page_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/listings/copy_target_dialog.h"
#include "ui/page/delete_popup_dialog.h"
#include "ui/page/help_text_dialog.h"
#include "ui/page/page_level_dialog.h"
#include "ui/page/popup_dialog.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

bool QtPageDialogs::askPageLevel(int level, const Accept& store) {
  PageLevelDialog dialog(level, store, owner_);
  return dialog.exec() == QDialog::Accepted;
}

// The field shows line breaks as lines; the page keeps them as CR LF.
std::optional<std::string> QtPageDialogs::askHelpText(const std::string& text, int width,
                                                      int height) {
  QString shown = to_qstring(text);
  // A text "a", CR LF, "b" becomes two lines joined by a single LF, so no stray CR is counted
  // against the field's width.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  HelpTextDialog dialog(shown, width, height, owner_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Unedited text goes back as the caller's own bytes; converting it back would turn a lone LF
  // into CR LF.
  if (!dialog.modified()) return text;
  QString edited = dialog.text();
  edited.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return to_bytes(edited);
}

std::optional<std::string> QtPageDialogs::choosePageFile() {
  QString path = QFileDialog::getOpenFileName(
      owner_, QStringLiteral("Open"), QDir::currentPath(),
      QStringLiteral("Source Files(*.SRC *.src);;Template Files(*.TPL *.tpl)"));
  // An empty path is how the file dialog reports that it was cancelled.
  if (path.isEmpty()) return std::nullopt;
  return to_bytes(path);
}

std::optional<std::string> QtPageDialogs::chooseTargetDirectory() {
  return choose_copy_target(owner_);
}

bool QtPageDialogs::confirmDeletePopup() const {
  return QMessageBox::question(owner_, QStringLiteral("Delete Popup"),
                               QStringLiteral("Are you sure you want to delete this popup?")) ==
         QMessageBox::Yes;
}

void QtPageDialogs::showPopupView(Workspace& ws) {
  // The apply callback is left empty here; askPopup opens the same dialog with one.
  PopupDialog dialog(
      ws, {}, [this] { return confirmDeletePopup(); }, owner_);
  dialog.exec();
}

bool QtPageDialogs::askPopup(Workspace& ws, const PopupChoiceApply& apply) {
  PopupDialog dialog(
      ws, apply, [this] { return confirmDeletePopup(); }, owner_);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPageDialogs::askDeletePopup(Workspace& ws, TEXTBOX& box, ChangeReport& report) {
  DeletePopupDialog dialog(ws, box, report, owner_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lp::ui
