/*
 * Lays out the widgets shared by the screens and swaps the header and list for an editor when one
 * is set. Both setEditor() and a resize end in place(), which computes the whole geometry anew.
 */
#include "ui/shell/main_frame.h"

#include <algorithm>

namespace lp::ui {

MainFrame::MainFrame(int titleUnit, QWidget* parent)
    : QWidget(parent),
      unit_(std::max(titleUnit, fontMetrics().height() + 4)),
      toolBar_(new ToolBar(this)),
      header_(new ListHeader(this)),
      list_(new IndexList(this)),
      status_(new StatusFields(this)) {
  setObjectName("MainFrame");
  header_->setListFont(list_->font());
}

void MainFrame::setEditor(QWidget* editor) {
  // The previous editor is only hidden and remains a child of the frame.
  if (editor_ && editor_ != editor) editor_->hide();
  editor_ = editor;
  if (editor_) {
    editor_->setParent(this);
    // Changing a widget's parent hides it, so it has to be shown afterwards.
    editor_->show();
  }
  header_->setVisible(editor_ == nullptr);
  list_->setVisible(editor_ == nullptr);
  place();
}

void MainFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void MainFrame::place() {
  const int w = width();
  const int h = height();
  toolBar_->setGeometry(0, 0, w, ToolBar::kHeight);
  header_->setGeometry(10, 38, w - 20, unit_);
  int listTop = 38 + unit_;
  // With height 400 and unit 20 the list starts at 58 and is 308 high, ending 14 pixels above the
  // status bar at 380.
  list_->setGeometry(10, listTop, w - 20, std::max(0, h - unit_ - 14 - listTop));
  status_->setGeometry(0, h - unit_, w, unit_);
  if (editor_) {
    editor_->setGeometry(0, ToolBar::kHeight, w, std::max(0, h - unit_ - ToolBar::kHeight));
  }
}

}  // namespace lp::ui
