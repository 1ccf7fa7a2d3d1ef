#pragma once
#include <QDialog>
#include <QPlainTextEdit>

namespace lp::ui {

// The help text field: lines of at most `width` characters, at most
// `height` lines; a single quote, which would end the text in the page
// source, is refused with a beep like every other refused key.
class HelpTextField : public QPlainTextEdit {
  Q_OBJECT

 public:
  HelpTextField(int width, int height, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int width_;
  int height_;

  bool refuses(const QKeyEvent& event) const;
};

// "helptext" (caption "Help Text"): field 1009, "&OK" (1012), "&Cancel"
// (1011). Tab leaves the field, Ctrl+Enter presses OK, Esc cancels.
class HelpTextDialog : public QDialog {
  Q_OBJECT

 public:
  HelpTextDialog(const QString& text, int width, int height, QWidget* parent = nullptr);

  QString text() const;
  bool modified() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HelpTextField* field_;
};

}  // namespace lp::ui
