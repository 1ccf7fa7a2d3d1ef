/*
 * Shows the program's boxes, its busy state and an external viewer through Qt. The message and
 * question boxes all run through execWithFocusRestored(), which blocks the application, swaps the
 * cursor and gives the focus back afterwards. Busy periods are bracketed by working_begin() and
 * working_end(), which share the remembered focus widget and Qt's stack of override cursors; boxes
 * may open in between.
 */
#include "ui/shell/qt_ui_port.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

struct BoxLook {
  QMessageBox::Icon icon;
  const char* title;
};

// An error box has no title of its own: "Error" is what the platform shows.
BoxLook look_of(BoxKind kind) {
  // A warning has the same icon as an error and differs by its title alone. Message leaves the
  // switch for the return at the end.
  switch (kind) {
    case BoxKind::Error:
      return {QMessageBox::Critical, "Error"};
    case BoxKind::Warning:
      return {QMessageBox::Critical, "Warning"};
    case BoxKind::Message:
      break;
  }
  return {QMessageBox::Information, "Message"};
}

// The focus goes back with its window active again, as the box had taken
// the activation away.
void restore_focus(QWidget* widget) {
  // Null when nothing had the focus, or when the widget was destroyed in the meantime and its
  // QPointer cleared itself.
  if (!widget) return;
  widget->window()->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

// The viewer installed beside the editor wins over one on PATH.
QString viewerProgram(const QString& name) {
  // A file beside the editor counts only if it is executable; otherwise PATH is searched, and an
  // empty string means that neither place has it.
  QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
  if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
  return QStandardPaths::findExecutable(name);
}

}  // namespace

// The focus is noted before the box takes it. The QPointer matters because the box runs an event
// loop in which that widget may be destroyed.
int execWithFocusRestored(QMessageBox& box) {
  QPointer<QWidget> focus = QApplication::focusWidget();
  box.setWindowModality(Qt::ApplicationModal);
  // A box shown during long work gets the arrow, not the wait cursor.
  bool waiting = QApplication::overrideCursor() != nullptr;
  // Override cursors form a stack: the arrow goes on top of the wait cursor, and the matching
  // restore uncovers it again. An unmatched restore would end the wait cursor early.
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  int result = box.exec();
  if (waiting) QApplication::restoreOverrideCursor();
  restore_focus(focus);
  return result;
}

QtUiPort::QtUiPort() : working_(std::make_unique<WorkingWindow>()) {}

QtUiPort::~QtUiPort() = default;

std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const std::string& text) {
  BoxLook look = look_of(kind);
  auto box = std::make_unique<QMessageBox>(look.icon, QString::fromLatin1(look.title),
                                           to_qstring(text), QMessageBox::Ok);
  box->setObjectName("MessageBox");
  return box;
}

void QtUiPort::show_box(BoxKind kind, const std::string& text) {
  // The temporary box lives until the end of the full expression, so it outlasts its own modal
  // loop.
  execWithFocusRestored(*makeMessageBox(kind, text));
}

bool askQuestion(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
  box.setObjectName("QuestionBox");
  // Esc picks No, the only button with a reject or no role, and so gives false.
  return execWithFocusRestored(box) == QMessageBox::Yes;
}

bool QtUiPort::ask_yes_no(const std::string& text) {
  return askQuestion(mainWindow_.data(), QStringLiteral("Confirm"), to_qstring(text));
}

// The modal CHECKPOINT box, owned by the main window like the questions.
CheckpointAnswer QtUiPort::ask_checkpoint(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("CHECKPOINT"), to_qstring(text),
                  QMessageBox::NoButton, mainWindow_.data());
  box.setObjectName("CheckpointBox");
  QPushButton* use = box.addButton(QStringLiteral("&Use"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(use);
  box.setEscapeButton(cancel);
  execWithFocusRestored(box);
  // With custom buttons the value from exec() is not a standard button code, so the clicked button
  // itself is compared. Anything but Use or Discard counts as Cancel.
  if (box.clickedButton() == use) return CheckpointAnswer::Use;
  if (box.clickedButton() == discard) return CheckpointAnswer::Discard;
  return CheckpointAnswer::Cancel;
}

// Owned by the main window like the other questions; Esc answers Cancel.
YesNoCancel QtUiPort::ask_yes_no_cancel(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Question, to_qstring(title), to_qstring(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, mainWindow_.data());
  box.setObjectName("SaveQuestionBox");
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  int answer = execWithFocusRestored(box);
  if (answer == QMessageBox::Yes) return YesNoCancel::Yes;
  if (answer == QMessageBox::No) return YesNoCancel::No;
  return YesNoCancel::Cancel;
}

// The first entry names the program and the rest are its arguments. False means an empty list, a
// program not found or a failed start; true says only that the process was started.
bool QtUiPort::start_viewer(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  QString program = viewerProgram(to_qstring(args.front()));
  if (program.isEmpty()) return false;
  QStringList arguments;
  for (std::size_t i = 1; i < args.size(); ++i) arguments << to_qstring(args[i]);
  return QProcess::startDetached(program, arguments);
}

void QtUiPort::beep() {
  QApplication::beep();
}

// Must be paired with working_end() and not nested: there is room for one remembered focus widget,
// and each begin pushes one cursor.
void QtUiPort::working_begin() {
  workingFocus_ = QApplication::focusWidget();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUiPort::working_set_visible(bool visible) {
  if (visible) {
    working_->showNow();
  } else {
    working_->hide();
  }
}

void QtUiPort::working_set_caption(const std::string& caption) {
  working_->setText(to_qstring(caption));
}

// Takes off the one cursor pushed at the start. The working window is not hidden here; that is
// left to working_set_visible().
void QtUiPort::working_end() {
  QApplication::restoreOverrideCursor();
  restore_focus(workingFocus_);
  workingFocus_.clear();
}

}  // namespace lp::ui
