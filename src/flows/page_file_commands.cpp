/*
 * Carries out save, import, export and copy to disk for the page being edited and reduces each
 * status to true or false. The kind of the current page decides both the path a save takes and the
 * source files an import accepts. Save and import pass their status through shown(), while export
 * and copy to disk just compare theirs with kOk.
 */
#include "flows/page_file_commands.h"

#include "listings/copy_to_disk.h"
#include "lpdb/fault_box.h"
#include "page/dispatch.h"
#include "page/record_chain.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/page_lifecycle.h"
#include "pagefiles/profile_popup_page.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_writer.h"
#include "source/page_kind_of_file.h"

namespace lp {
namespace {

bool shown(Workspace& ws, StatusWord status) {
  if (status != kOk) show_status(ws.ui, ws.lpdb, status);
  return status == kOk;
}

// The object code of the page kind a source file must hold to be read
// into the current page.
int expected_file_kind(const Workspace& ws) {
  switch (page_kind(ws)) {
    case PageKind::Profile:
      return object_kind::kProfilePopup;
    case PageKind::Popup:
      return object_kind::kPopupLink;
    case PageKind::Text:
      break;
  }
  return object_kind::kLessonPage;
}

}  // namespace

StatusWord save_profile_popup(Workspace& ws, PageFileState& pages) {
  StatusWord status = write_profile_popup_page(ws, pages);
  // A failed write stops here, so the lesson entry is not updated for a file that was not written.
  if (status != kOk) return status;
  return dispatch(ws, action::kUpdate, object_kind::kProfilePopup, 0);
}

bool save_page_command(Workspace& ws, PageFileState& pages) {
  show_working(ws.ui, "Saving...");
  bool profile_popup = page_kind(ws) == PageKind::Profile && ws.settings.flags.PROFILE_POPUP;
  StatusWord status = profile_popup ? save_profile_popup(ws, pages)
                                    : dispatch(ws, action::kStore, object_kind::kExercise, 0);
  // The checkpoint goes after a successful store, so a failed save leaves it in place. The profile
  // popup path does not touch it.
  if (status == kOk && !profile_popup) delete_page_checkpoint(ws);
  hide_working(ws.ui);
  return shown(ws, status);
}

bool import_page_command(Workspace& ws, const std::string& path) {
  int kind = page_kind_of_file(path);
  // A negative kind means the file's kind could not be read. Both checks come before the request,
  // so a refused file leaves the page as it was.
  if (kind < 0) return shown(ws, msg::kCannotOpenForReading);
  if (kind != expected_file_kind(ws)) return shown(ws, msg::kPageTypeMismatch);
  // The request takes a pointer to a string that is not const, hence a local copy that lives until
  // dispatch() returns.
  std::string file = path;
  return shown(ws, dispatch(ws, action::kGet, object_kind::kExercise, 0, &file));
}

bool export_page_command(Workspace& ws, PageFileState& pages) {
  SourceWriteRequest page = current_page_request(ws.lesson);
  ExportRequest request{page.file_page, page.lesson, page.header_page};
  return export_page_source(ws, pages.main_info, request) == kOk;
}

bool copy_page_to_disk_command(Workspace& ws, const std::string& target) {
  return copy_to_disk_page(ws, ws.lesson.CurrentPageIndex, target) == kOk;
}

}  // namespace lp
