// The popup window of the page edit screen: Modify on a popup box opens
// it, its close box (or Close) ends it. While it is open the lesson page's
// grid is disabled and every request acts on the popup page.
#include "flows/popup_session.h"
#include "page/workspace.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_screen.h"
#include "ui/page/popup_window.h"

namespace lp::ui {
namespace {

// The popup flow asks the "POPUP" dialog through the page dialogs.
class PopupDialogQuestion : public PopupQuestions {
 public:
  PopupDialogQuestion(PageDialogs& dialogs, Workspace& ws) : dialogs_(dialogs), ws_(ws) {}
  bool ask_popup(const PopupChoiceApply& apply) override { return dialogs_.askPopup(ws_, apply); }

 private:
  PageDialogs& dialogs_;
  Workspace& ws_;
};

}  // namespace

PopupWindow* PageScreen::popupWindow() const {
  return popupWindow_;
}

PageGrid* PageScreen::activeGrid() const {
  return popupWindow_ ? popupWindow_->grid() : view_->grid();
}

// Neither a second popup nor one under the step edit dialog of a step of
// the lesson page.
void PageScreen::openPopup() {
  if (popup_.is_open() || stepEdit_.isOpen()) return;
  // A box still being moved on the lesson page lands first.
  moveDropped();
  TEXTBOX* box = ws_.page().context.current_box;
  if (!box) return;
  PopupDialogQuestion question(*dialogs_, ws_);
  if (open_popup(ws_, context_.pages, popup_, *box, question).done()) showPopupWindow();
}

void PageScreen::showPopupWindow() {
  lessonUndo_ = std::move(undo_);
  undo_.clear();
  move_ = BoxMove{};
  popupWindow_ = new PopupWindow(ws_, popup_, metrics_, palette_, view_->grid(), view_);
  connectGrid(popupWindow_->grid());
  QObject::connect(popupWindow_, &PopupWindow::closeRequested, popupWindow_,
                   [this] { closePopup(); });
  view_->grid()->setEnabled(false);
  view_->scrollBar()->setEnabled(false);
  popupWindow_->show();
  popupWindow_->raise();
  popupWindow_->grid()->setFocus();
  showStatus();
}

// A changed popup asks the "Exit" box; Cancel there keeps the window.
void PageScreen::closePopup() {
  // The step edit dialog on one of the popup's buttons closes first.
  if (!popup_.is_open() || !stepEdit_.close()) return;
  close_popup_window(ws_, context_.pages, popup_, questions_);
  if (popup_.is_open()) return;
  popupWindow_->hide();
  popupWindow_->deleteLater();
  popupWindow_ = nullptr;
  undo_ = std::move(lessonUndo_);
  lessonUndo_.clear();
  move_ = BoxMove{};
  view_->grid()->setEnabled(true);
  view_->scrollBar()->setEnabled(true);
  showStatus();
  repaintAll();
  view_->grid()->setFocus();
}

}  // namespace lp::ui
