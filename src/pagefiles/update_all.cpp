/*
 * Reads page sources and writes them back, for one page or for each lesson in use. The main page
 * is read first, which fills state.popups, and its entry's popup numbers are then looked up there
 * to write the popup pages. The shared workspace is reused for each page, so the popup step saves
 * and restores the flags it changes. Errors are carried along while the remaining pages are still
 * processed, and the log runs through a stream that writes CRLF line ends.
 */
#include "pagefiles/update_all.h"

#include <algorithm>
#include <fstream>

#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/workspace.h"
#include "pagefiles/crlf_stream.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "source/source_writer.h"

namespace lp {
namespace {

constexpr const char* kDone = "...Done!\n\n";

void announce(Workspace& ws, const std::string& file, std::ostream* log) {
  show_working(ws.ui, "...updating " + file);
  if (log) *log << "...updating " << file << "\n";
}

// The request names both the file to read and the file to write. The log line comes before the
// reading, so that whatever the reader adds to the log stands below its file name.
StatusWord read_and_write(Workspace& ws, PageRecord& page, PageSourceInfo& info, PopupTable& popups,
                          const SourceWriteRequest& request, std::ostream* log) {
  std::string file = page_source_name(ws.settings, page_number_of(request.file_page));
  announce(ws, file, log);
  SourceReadOptions options;
  options.update_log = log;
  int read = read_page_source(ws, file, page, info, popups, options);
  StatusWord status = read == 0 ? write_page_source(ws, info, request) : page_read_status(read);
  // Logged after a failed read or write too; the returned status is what tells them apart.
  if (log) *log << kDone;
  return status;
}

// A popup page is read and written as a popup page alone, its view as large
// as the popup the page shows.
StatusWord regenerate_popup(Workspace& ws, PageFileState& state, const PopupTableEntry& popup,
                            std::ostream* log) {
  // The flags are replaced as a whole, not added to, so a profile or text flag of the main page
  // has no effect while the popup is handled. Both saved values must be put back before returning.
  EditorFlags flags = ws.state.flags;
  bool popup_current = ws.popup_current;
  ws.state.flags = editor_flag::kPopupPage;
  ws.popup_current = true;
  PageView& view = ws.popup_page.view;
  view = PageView{};
  view.visible_rows = view.page_rows = popup.height;
  view.visible_columns = view.page_columns = popup.width;
  SourceWriteRequest request;
  request.file_page = popup.page;
  // The popup page gets a table of its own. Reading into state.popups could disturb the entry
  // `popup` refers to and the lookups still to come in regenerate_popups.
  PopupTable popups;
  StatusWord status = read_and_write(ws, ws.popup_page, state.popup_info, popups, request, log);
  // Released while popup_current is still true, before the main page's state comes back.
  release_page(ws);
  ws.popup_current = popup_current;
  ws.state.flags = flags;
  return status;
}

StatusWord regenerate_popups(Workspace& ws, PageFileState& state, const PageEntry& entry,
                             std::ostream* log) {
  StatusWord result = kOk;
  // The count comes from a record, so it is clamped to the array's size before it is used as a
  // bound. A number without an entry in the table is skipped and is no error.
  for (int i = 0; i < std::clamp<int>(entry.popup_count, 0, kPopupsPerPage); ++i) {
    const PopupTableEntry* popup = state.popups.find(entry.popups[static_cast<std::size_t>(i)]);
    if (!popup) continue;
    StatusWord status = regenerate_popup(ws, state, *popup, log);
    if (result == kOk) result = status;
  }
  return result;
}

bool lesson_in_slot(const Lpdb& db, int slot) {
  return (db.directory_entry(slot) & kSlotInUse) != 0;
}

StatusWord update_lesson_pages(Workspace& ws, PageFileState& state, int slot, std::ostream& log) {
  if (StatusWord status = open_lesson(ws.lpdb, ws.lesson, ws.state.flags, slot); status != kOk)
    return status;
  ws.lesson.CurrentPageIndex = -1;
  StatusWord result = kOk;
  // The smaller of the record's count and the configured limit bounds the loop, so a larger count
  // in the record does not lead past MAX_PAGE.
  int pages = std::min<int>(ws.lesson.lesson.page_count, ws.settings.MAX_PAGE);
  for (int position = 0; position < pages; ++position) {
    StatusWord status = regenerate_page(ws, state, slot, position, &log);
    if (result == kOk) result = status;
  }
  return result;
}

}  // namespace

std::string update_log_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpupdate.lst";
}

StatusWord regenerate_page(Workspace& ws, PageFileState& state, int slot, int position,
                           std::ostream* log) {
  if (StatusWord status = open_page_entry(ws.lpdb, ws.lesson, position); status != kOk)
    return status;
  const PageEntry& entry = ws.lesson.page;
  SourceWriteRequest request;
  request.file_page = entry.number;
  // Slot and position count from 0, the numbers in the source from 1: slot 0, position 4 becomes
  // lesson 1, page 5.
  request.lesson = to16(slot + 1);
  request.header_page = to16(position + 1);
  StatusWord status = read_and_write(ws, ws.main_page, state.main_info, state.popups, request, log);
  // Runs even when the page itself failed; the page's own error is then returned in preference to
  // a popup's.
  StatusWord popups = regenerate_popups(ws, state, entry, log);
  return status != kOk ? status : popups;
}

StatusWord update_all(Workspace& ws, PageFileState& state) {
  std::string path = update_log_path(ws.settings);
  // Binary mode, as CrlfStreamBuf makes the line ends itself and a text stream could translate
  // them a second time.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    show_error(ws.ui, msg::kDetailOnly, "Unable to create Log File ... Update Aborted !");
    return msg::kCannotCreateNewFile;
  }
  CrlfStreamBuf crlf(*file.rdbuf());
  std::ostream log(&crlf);
  // Every page is renamed into place as it is written; the durability
  // point, after which the backups go, is once for the whole run.
  SaveBatch batch(ws.lpdb.disk());
  ws.save_batch = &batch;
  int slots = std::min<int>(ws.lpdb.slot_count(), ws.settings.MAX_LESSON);
  for (int slot = 0; slot < slots; ++slot) {
    // The lesson's status is not kept, so one that fails does not stop the others and the return
    // value speaks of the log alone.
    if (lesson_in_slot(ws.lpdb, slot)) update_lesson_pages(ws, state, slot, log);
  }
  // The batch is a local object, so the workspace lets go of its address before the function can
  // return.
  ws.save_batch = nullptr;
  batch.finish();
  hide_working(ws.ui);
  release_page(ws);
  ws.lesson.CurrentPageIndex = -1;
  // The order follows the data: first the CRLF stream into the file's buffer, then that buffer to
  // the disk. Without both, the test below could miss a late write error.
  log.flush();
  file.flush();
  // The pages are done either way; a log that could not be written (a full
  // disk) is not reported as generated.
  if (!log || !file) {
    show_error(ws.ui, msg::kCannotWriteFile, path);
    return msg::kCannotWriteFile;
  }
  show_message(ws.ui, "Log File " + path + " generated.");
  return kOk;
}

}  // namespace lp
