#pragma once
#include <QWidget>

namespace lp::ui {

// The green strip above an index list naming its columns: "#" and "TITLE",
// and on the Lesson Plan Index also "USER" and "DATE". The labels stand over
// the list's tab stops.
class ListHeader : public QWidget {
  Q_OBJECT

 public:
  explicit ListHeader(QWidget* parent = nullptr);

  void setShowUserAndDate(bool show);
  // The font of the list below, whose tab stops the labels follow.
  void setListFont(const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool userAndDate_ = true;
  QFont listFont_;
};

}  // namespace lp::ui
