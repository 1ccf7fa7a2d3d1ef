#pragma once
#include <QDialog>
#include <QLabel>

namespace lp::ui {

// The small modeless "draw" window shown while drawing on the profile: how
// to draw, and the status field 1009 with the rubber band's altitude and
// time. It never takes the focus from the graph; Esc in it ends the drawing
// as in the graph.
class DrawHelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DrawHelpWindow(QWidget* parent = nullptr);

  void setStatus(const QString& text);
  QString status() const { return status_->text(); }

 Q_SIGNALS:
  void escaped();

 protected:
  void reject() override;

 private:
  QLabel* status_;
};

}  // namespace lp::ui
