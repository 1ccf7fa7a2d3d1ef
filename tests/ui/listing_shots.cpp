/*
 * Saves pictures of four listing dialogs and of a viewer window into one directory. The callbacks
 * given to the dialogs do nothing or just answer kOk, so no listing is produced on the way. A
 * failed load or picture clears the result, but the remaining pictures are still taken.
 */
#include "listing_shots.h"

#include <QLineEdit>
#include <QListWidget>

#include "flows/listing_flows.h"
#include "save_picture.h"
#include "ui/listings/copy_target_dialog.h"
#include "ui/listings/directory_dialog.h"
#include "ui/listings/history_print_dialog.h"
#include "ui/listings/preview_dialog.h"
#include "viewer/find_bar.h"
#include "viewer/viewer_window.h"

namespace lp::ui {

bool save_listing_pictures(Workspace& ws, const QDir& dir) {
  PreviewDialog preview(preview_rows(ws, true, 1), [](const PreviewRequest&) {});
  bool ok = save_picture(preview, dir, "preview.png");
  HistoryPrintDialog history(history_listing_preset(1), [](const HistoryListingRequest&) {});
  ok &= save_picture(history, dir, "hisprint.png");
  DirectoryDialog directory([](const DirectoryRequest&) { return kOk; });
  ok &= save_picture(directory, dir, "dir.png");
  CopyTargetDialog copy(QStringLiteral(LP_SOURCE_DIR "/data/demo"));
  ok &= save_picture(copy, dir, "copy_to_disk.png");
  viewer::ViewerWindow view;
  QString error;
  ok &= view.loadFile(QStringLiteral(LP_SOURCE_DIR "/tests/fixtures/listings/lesson_full.lst"),
                      error);
  // The search is run before the picture is taken, so that the find bar is open with its text in
  // it.
  view.findBar()->open();
  view.findBar()->field()->setText(QStringLiteral("Criteria"));
  view.findBar()->findNext();
  ok &= save_picture(view, dir, "lpview.png");
  return ok;
}

}  // namespace lp::ui
