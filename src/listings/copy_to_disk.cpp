/*
 * Copies the source files of a whole lesson or of one page to a target, together with the popups
 * and the lesson's profile page. Both entry points keep a working window up, read page entries and
 * hand each to the same helper. The status they return tells whether the lesson or page could be
 * read, not how each file copy went.
 */
#include "listings/copy_to_disk.h"

#include <algorithm>
#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/workspace.h"
#include "shell/boxes.h"

namespace lp {
namespace {

void copy_source(Workspace& ws, int number, const std::string& target) {
  std::string from = page_source_name(ws.settings, number);
  // The target is put in front as it stands and must end in a separator: "out/" and src/p7.txt
  // give out/p7.txt.
  std::string to = target + std::filesystem::path(from).filename().string();
  show_working(ws.ui, "copy to " + to);
  copy_file(ws.ui, ws.lpdb.disk(), from, to);
}

void copy_page_files(Workspace& ws, const PageEntry& page, const std::string& target) {
  copy_source(ws, page_number_of(page.number), target);
  // Keeps the index inside the popup array whatever count the entry holds; a negative count copies
  // no popups.
  int popups = std::clamp<int>(page.popup_count, 0, kPopupsPerPage);
  for (int i = 0; i < popups; ++i) {
    copy_source(ws, page_number_of(page.popups[static_cast<std::size_t>(i)]), target);
  }
}

void copy_profile_page(Workspace& ws, const std::string& target) {
  std::int16_t profile = ws.lesson.lesson.profile_page;
  // Page number 0 means the lesson has no profile page.
  if (profile != 0) copy_source(ws, page_number_of(profile), target);
}

// Shows a failure and answers it.
StatusWord shown(Workspace& ws, StatusWord status) {
  if (status != kOk) show_error(ws.ui, status);
  return status;
}

// The wait cursor and the working window for the whole copy.
class CopyWork {
 public:
  explicit CopyWork(UiPort& ui) : ui_(ui) { show_working(ui_); }
  CopyWork(const CopyWork&) = delete;
  CopyWork& operator=(const CopyWork&) = delete;
  // Closes the working window on each way out, early error returns included.
  ~CopyWork() { hide_working(ui_); }

 private:
  UiPort& ui_;
};

}  // namespace

StatusWord copy_to_disk_lesson(Workspace& ws, int slot, const std::string& target) {
  CopyWork work(ws.ui);
  StatusWord status = open_lesson(ws.lpdb, ws.lesson, ws.state.flags, slot);
  if (status != kOk) return shown(ws, status);
  int pages = std::clamp<int>(ws.lesson.lesson.page_count, 0, kPagesPerLesson);
  for (int position = 0; position < pages; ++position) {
    PageEntry page;
    // A page that cannot be read is skipped without a message, and the remaining pages are still
    // copied.
    if (read_page(ws.lpdb, ws.lesson, position, page) != kOk) continue;
    copy_page_files(ws, page, target);
  }
  copy_profile_page(ws, target);
  return kOk;
}

StatusWord copy_to_disk_page(Workspace& ws, int position, const std::string& target) {
  CopyWork work(ws.ui);
  PageEntry page;
  // Reads from the lesson already held in the workspace, so one must be open before this call.
  StatusWord status = read_page(ws.lpdb, ws.lesson, position, page);
  if (status != kOk) return shown(ws, status);
  copy_page_files(ws, page, target);
  copy_profile_page(ws, target);
  return kOk;
}

}  // namespace lp
