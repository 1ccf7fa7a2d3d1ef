/*
 * Asks for the revision text and hands it, as bytes, to the callback given at construction. Enter
 * in the field goes to accept(), and the dialog closes only when the callback takes the text; a
 * refusal leaves it open with the text as typed.
 */
#include "ui/page/revision_history_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

RevisionHistoryDialog::RevisionHistoryDialog(PageDialogs::Accept enter, QWidget* parent)
    : QDialog(parent), enter_(std::move(enter)), field_(new QPlainTextEdit(this)) {
  setObjectName("history");
  setWindowTitle(QStringLiteral("Revision History"));
  field_->setObjectName("edit200");
  field_->setTabChangesFocus(true);
  // A plain text edit would take Enter as a new line, so the key has to be caught before the field
  // sees it.
  field_->installEventFilter(this);
  auto* label = new QLabel(QStringLiteral("Enter revision &history :"), this);
  label->setBuddy(field_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("CANCEL")));
  field_->setFocus();
}

void RevisionHistoryDialog::accept() {
  if (!enter_(to_bytes(field_->toPlainText()))) {
    field_->setFocus();
    return;
  }
  QDialog::accept();
}

// The history is one text: Enter in the field presses OK.
bool RevisionHistoryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    // Only the key is compared, not its modifiers, so Shift+Enter accepts as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace lp::ui
