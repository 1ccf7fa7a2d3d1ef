/*
 * Builds the strip from a table of commands and fixed places, adds the phase buttons after them,
 * and turns a click on either kind into one commandTriggered signal that carries the command
 * number. Every button is made by addButton and kept in buttons_ under its command, which is how
 * enabling, showing and moving find it again. The phase buttons get their places only in
 * resizeEvent, since these depend on the width.
 */
#include "ui/shell/tool_bar.h"

#include <array>

#include "profile/profile_records.h"
#include "ui/shell/commands.h"

namespace lp::ui {
namespace {

struct ButtonSpec {
  int command;
  int x;
  const char* icon;
  const char* tip;
};

constexpr std::array kButtons = {
    ButtonSpec{command::kCreateLp, 10, "create", "Create"},
    ButtonSpec{command::kOpen, 42, "open", "Open / Modify"},
    ButtonSpec{command::kSave, 74, "save", "Save"},
    ButtonSpec{command::kClose, 106, "close", "Close"},
    ButtonSpec{command::kPreview, 143, "preview", "Preview"},
    ButtonSpec{command::kDelete, 180, "delete", "Delete"},
    ButtonSpec{command::kCut, 217, "cut", "Cut"},
    ButtonSpec{command::kCopy, 249, "copy", "Copy"},
    ButtonSpec{command::kPaste, 281, "paste", "Paste"},
    ButtonSpec{command::kLineMode, 318, "line_mode", "Line mode"},
    ButtonSpec{command::kArrowMode, 350, "arrow_mode", "Arrow mode"},
};

// Phase button i has the command 3000 + i, so 3000 to 3004. The constructor and resizeEvent both
// count on this unbroken run.
constexpr int kFirstPhaseButton = 3000;
constexpr int kPhaseButtons = 5;

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
  setObjectName("ToolBar");
  setFixedHeight(kHeight);
  for (const ButtonSpec& spec : kButtons) {
    QToolButton* b = addButton(spec.command, QStringLiteral(":/icons/%1.png").arg(spec.icon),
                               QString::fromLatin1(spec.tip));
    b->setGeometry(spec.x, 3, 20, 20);
  }
  for (int command : {command::kDelete, command::kCut, command::kCopy, command::kPaste}) {
    setButtonEnabled(command, false);
  }
  // An explicit hide outlasts the showing of the parent, so these two stay hidden until
  // setButtonVisible asks for them.
  for (int command : {command::kLineMode, command::kArrowMode}) setButtonVisible(command, false);
  for (int i = 0; i < kPhaseButtons; ++i) {
    // Each button defines a new phase of its class, named in its tip.
    QToolButton* b =
        addButton(kFirstPhaseButton + i, QString(),
                  QString::fromLatin1(phase_class_name(i).data(),
                                      static_cast<qsizetype>(phase_class_name(i).size())));
    b->setText(QString::number(i));
    b->resize(32, 32);
    b->hide();
  }
}

QToolButton* ToolBar::addButton(int command, const QString& icon, const QString& tip) {
  auto* b = new QToolButton(this);
  b->setObjectName(QStringLiteral("button%1").arg(command));
  if (!icon.isEmpty()) {
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(16, 16));
  }
  b->setToolTip(tip);
  b->setAutoRaise(true);
  // Without focus on click, the widget the user was working in keeps the keyboard.
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QToolButton::clicked, this, [this, command] { Q_EMIT commandTriggered(command); });
  buttons_.insert(command, b);
  return b;
}

void ToolBar::setButtonEnabled(int command, bool enabled) {
  // A command without a button looks up as null and is ignored.
  if (QToolButton* b = button(command)) b->setEnabled(enabled);
}

void ToolBar::setButtonVisible(int command, bool visible) {
  if (QToolButton* b = button(command)) b->setVisible(visible);
}

void ToolBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Five buttons at a step of 34 take 170. In a width of 800 they start at 630, 664, 698, 732 and
  // 766, and the last ends at 798.
  int x = width() - 170;
  for (int i = 0; i < kPhaseButtons; ++i) {
    button(kFirstPhaseButton + i)->move(x + i * 34, 2);
  }
}

}  // namespace lp::ui
