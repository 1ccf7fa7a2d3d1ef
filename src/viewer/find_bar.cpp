/*
 * Searches the text view for what the field holds. Next, Previous and Enter all end in find, which
 * moves the view's own cursor and sends the outcome as text through reported.
 */
#include "viewer/find_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTextCursor>

namespace lp::viewer {

FindBar::FindBar(QPlainTextEdit* view, QWidget* parent)
    : QToolBar(QStringLiteral("Find"), parent), view_(view), field_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("FindBar"));
  field_->setObjectName(QStringLiteral("FindField"));
  field_->setPlaceholderText(QStringLiteral("Find"));
  field_->setClearButtonEnabled(true);
  addWidget(field_);
  addAction(QStringLiteral("&Next"), this, &FindBar::findNext)
      ->setObjectName(QStringLiteral("FindNextButton"));
  addAction(QStringLiteral("&Previous"), this, &FindBar::findPrevious)
      ->setObjectName(QStringLiteral("FindPreviousButton"));
  addAction(QStringLiteral("Close"), this, &QWidget::hide);
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    // returnPressed carries no modifiers, so Shift is read from the application's keyboard state.
    bool backward = (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
    find(backward);
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), field_);
  // The shortcut works only while the field itself has the focus, so Esc elsewhere in the window
  // is left alone.
  escape->setContext(Qt::WidgetShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    hide();
    view_->setFocus();
  });
  hide();
}

void FindBar::open() {
  show();
  field_->setFocus();
  field_->selectAll();
}

bool FindBar::findNext() {
  return find(false);
}

bool FindBar::findPrevious() {
  return find(true);
}

// From the cursor on, then once more from the other end of the listing.
bool FindBar::find(bool backward) {
  QString text = field_->text();
  if (text.isEmpty()) return false;
  QTextDocument::FindFlags flags;
  if (backward) flags |= QTextDocument::FindBackward;
  if (view_->find(text, flags)) {
    // The empty message lets the receiver clear a notice left by an earlier search.
    Q_EMIT reported({});
    return true;
  }
  QTextCursor restart = view_->textCursor();
  // The second search has to start from an end of the text, so the place is kept for when that
  // fails too.
  QTextCursor saved = restart;
  restart.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  view_->setTextCursor(restart);
  // This pass covers the whole text again, so a single match that is already selected is found
  // once more and reported as wrapped.
  if (view_->find(text, flags)) {
    Q_EMIT reported(QStringLiteral("Search wrapped around the listing"));
    return true;
  }
  view_->setTextCursor(saved);
  Q_EMIT reported(QStringLiteral("\"%1\" not found").arg(text));
  return false;
}

}  // namespace lp::viewer
