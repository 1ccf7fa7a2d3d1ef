/*
 * Answers the flows' questions by running one modal dialog for each, so a call returns when its
 * dialog has closed. Preview, history and directory choices go out through the apply callback
 * while the dialog is still open; the copy target comes back as the return value.
 */
#include "ui/listings/qt_listing_dialogs.h"

#include "ui/listings/copy_target_dialog.h"
#include "ui/listings/directory_dialog.h"
#include "ui/listings/history_print_dialog.h"
#include "ui/listings/preview_dialog.h"

namespace lp::ui {

void QtListingDialogs::ask_preview(const PreviewRows& rows, const PreviewApply& apply) {
  PreviewDialog dialog(rows, apply, owner_);
  dialog.exec();
}

void QtListingDialogs::ask_history_listing(const HistoryListingRequest& preset,
                                           const HistoryListingApply& apply) {
  HistoryPrintDialog dialog(preset, apply, owner_);
  dialog.exec();
}

void QtListingDialogs::ask_directory(const DirectoryApply& apply) {
  DirectoryDialog dialog(apply, owner_);
  dialog.exec();
}

std::optional<std::string> QtListingDialogs::choose_target_directory() {
  return choose_copy_target(owner_);
}

}  // namespace lp::ui
