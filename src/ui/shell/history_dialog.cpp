/*
 * Collects the revision history text and lets the caller's check decide whether it will do. OK
 * passes the text to the check and closes the dialog only on kOk; CANCEL closes it without running
 * the check.
 */
#include "ui/shell/history_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/boxes.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

HistoryDialog::HistoryDialog(UiPort& ui, AnswerCheck accept, QWidget* parent)
    : QDialog(parent), ui_(ui), accept_(std::move(accept)), field_(new QPlainTextEdit(this)) {
  setObjectName("history");
  setWindowTitle(QStringLiteral("Revision History"));
  field_->setObjectName("edit200");
  // Without this, Tab would be typed into the text instead of moving to the buttons.
  field_->setTabChangesFocus(true);
  auto* label = new QLabel(QStringLiteral("Enter revision &history :"), this);
  label->setBuddy(field_);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("CANCEL"), this);
  ok->setObjectName("button1012");
  cancel->setObjectName("button1011");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &HistoryDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &HistoryDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

void HistoryDialog::accept() {
  // The check gets the text as bytes and may act on it, so it runs once per press of OK.
  StatusWord status = accept_(to_bytes(field_->toPlainText()));
  if (status != kOk) {
    show_error(ui_, status);
    field_->setFocus();
    // A refusal keeps the dialog and the typed text, so the user can correct it and try again.
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui
