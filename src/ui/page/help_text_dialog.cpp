/*
 * Edits a help text measured in characters per line and number of lines. The field tests a key
 * press before the base editor sees it and beeps at one it refuses; the dialog loads the text,
 * sizes the field to match and reports the result and whether it was changed.
 */
#include "ui/page/help_text_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/page/dialog_buttons.h"

namespace lp::ui {

HelpTextField::HelpTextField(int width, int height, QWidget* parent)
    : QPlainTextEdit(parent), width_(width), height_(height) {
  setObjectName("edit1009");
  setTabChangesFocus(true);
}

bool HelpTextField::refuses(const QKeyEvent& event) const {
  const QString text = event.text();
  int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // With a height of 5, Enter works while there are 4 lines and is refused at 5.
    return document()->blockCount() >= height_;
  }
  // Arrows, Delete and other keys without a single printable character pass through.
  if (text.size() != 1 || !text[0].isPrint()) return false;
  if (text[0] == QLatin1Char('\'')) return true;
  // A block's length includes its separator, hence the -1: at width 40 a full line has length 41
  // and takes no more. With a selection the key replaces text, so the test is skipped.
  return !textCursor().hasSelection() && textCursor().block().length() - 1 >= width_;
}

void HelpTextField::keyPressEvent(QKeyEvent* event) {
  if (refuses(*event)) {
    QApplication::beep();
    return;
  }
  if (event->key() != Qt::Key_Backspace) return QPlainTextEdit::keyPressEvent(event);
  // A backspace that joins two lines into one too long is undone at once.
  QPlainTextEdit::keyPressEvent(event);
  // At width 40, joining lines of 30 and 20 characters makes 50, so the join is taken back.
  if (textCursor().block().length() - 1 > width_) undo();
}

HelpTextDialog::HelpTextDialog(const QString& text, int width, int height, QWidget* parent)
    : QDialog(parent), field_(new HelpTextField(width, height, this)) {
  setObjectName("helptext");
  setWindowTitle(QStringLiteral("Help Text"));
  field_->setPlainText(text);
  // Loading is not an edit; modified() counts changes from here.
  field_->document()->setModified(false);
  QFontMetrics metrics(field_->font());
  // Two extra characters and one extra line leave some room: 40 by 5 asks for 42 widths of "M" and
  // 6 line heights.
  field_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * (width + 2),
                         metrics.lineSpacing() * (height + 1));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(field_);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("&OK"), QStringLiteral("&Cancel")));
  field_->setFocus();
}

QString HelpTextDialog::text() const {
  return field_->toPlainText();
}

bool HelpTextDialog::modified() const {
  return field_->document()->isModified();
}

void HelpTextDialog::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ControlModifier)) return accept();
  QDialog::keyPressEvent(event);
}

}  // namespace lp::ui
