// Reading any page file into the current page: lesson and page pasting, and
// the page editor's Import.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "lpdb/page_files.h"
#include "lpdb/popup_registry.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/pgsread.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

constexpr int kPopupsPerFile = 20;
constexpr const char* kPopupTitle = "Get popup";

TEXTBOX* first_box_of_kind(const PageRecord& page, ObjectKind kind) {
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.kind == kind) return &box;
  }
  return nullptr;
}

std::unique_ptr<TEXTBOX> copy_of_first(const PageRecord& page, ObjectKind kind) {
  TEXTBOX* box = first_box_of_kind(page, kind);
  return box ? copy_textbox(*box) : nullptr;
}

// The boxes of the page that stay when another file is read into it.
struct KeptBoxes {
  std::unique_ptr<TEXTBOX> source_number;
  std::unique_ptr<TEXTBOX> title;
};

KeptBoxes keep_own_boxes(const Workspace& ws) {
  KeptBoxes kept;
  kept.source_number = copy_of_first(ws.main_page, object_kind::kSourceNumber);
  if (ws.state.flags & editor_flag::kLessonPaste) {
    kept.title = copy_of_first(ws.main_page, object_kind::kTitle);
  }
  return kept;
}

// The popups the page shows before the read are taken off it by the read;
// saving then drops the page from those it no longer shows.
PopupPageList popups_taken_off(const PageRecord& page) {
  PopupPageList taken = page.removed_popups;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.kind == object_kind::kPopupLink && box.popup && box.popup->page > 0) {
      taken.add_unique(box.popup->page);
    }
  }
  return taken;
}

// A remembered title takes the read one's width when the next box starts
// within the title's rows and the read title is the narrower.
void fit_title(TEXTBOX& kept, const TEXTBOX& read) {
  const TEXTBOX* next = read.next.get();
  bool crowded = next && next->row <= read.row + read.height;
  if (!crowded || read.width >= kept.width) return;
  kept.width = read.width;
  if (kept.left && read.left) kept.left->width = read.left->width;
  if (kept.right && read.right) kept.right->width = read.right->width;
}

// The read page's box of that kind is dropped; the remembered one, if any,
// takes its place.
void put_back(Workspace& ws, std::unique_ptr<TEXTBOX> kept, ObjectKind kind) {
  TEXTBOX* read = first_box_of_kind(ws.main_page, kind);
  if (read && kept) {
    kept->col = read->col;
    kept->row = read->row;
    if (kind == object_kind::kTitle) fit_title(*kept, *read);
  }
  if (read) unlink_box(ws, *read, nullptr);
  if (kept) insert_box(ws, std::move(kept), nullptr);
}

std::string popup_file_beside(const std::string& path, int number) {
  return (fs::path(path).parent_path() / (page_base(number) + ".src")).string();
}

// A fresh popup page for popup `old_number` of the file read: registered
// with the box's window, its file a copy of the old popup's. 0 on failure.
int new_popup_for(Workspace& ws, const POPUP& popup, int old_number, const std::string& path) {
  PopupRecord record;
  record.title.assign(kPopupTitle);
  if (StatusWord status = new_popup(ws.lpdb, ws.ui, record); status != kOk) {
    show_error(ws.ui, status);
    return 0;
  }
  int number = page_number_of(record.number);
  PopupGeometry window{popup.x, popup.y, popup.width, popup.height};
  update_popup_record(ws.lpdb, ws.ui, number, kPopupTitle, &window);
  copy_file(ws.ui, ws.lpdb.disk(), popup_file_beside(path, old_number),
            page_source_name(ws.settings, number));
  return number;
}

void renew_popups(Workspace& ws, const std::string& path) {
  std::vector<std::pair<int, int>> renewed;  // old number, new number
  for (TEXTBOX& box : boxes_of(ws.main_page)) {
    if (box.kind != object_kind::kPopupLink || !box.popup || box.popup->page <= 0) continue;
    int old_number = page_number_of(box.popup->page);
    auto known = std::find_if(renewed.begin(), renewed.end(),
                              [old_number](const auto& pair) { return pair.first == old_number; });
    if (known == renewed.end()) {
      if (renewed.size() == static_cast<std::size_t>(kPopupsPerFile)) {
        show_error(ws.ui, msg::kUnexpectedResult);
        return;
      }
      int number = new_popup_for(ws, *box.popup, old_number, path);
      if (number == 0) return;
      known = renewed.insert(renewed.end(), {old_number, number});
    }
    box.popup->page = page_number_field(known->second);
  }
}

}  // namespace

StatusWord get_page_file(Workspace& ws, PageFileState& state, const std::string& path) {
  KeptBoxes kept = keep_own_boxes(ws);
  PopupPageList taken_off = popups_taken_off(ws.main_page);
  PopupPageList deleted = ws.main_page.deleted_popup_files;
  int read = read_page_source(ws, path, ws.main_page, state.main_info, state.popups);
  ws.main_page.removed_popups = taken_off;
  ws.main_page.deleted_popup_files = deleted;
  if (read != 0) return page_read_status(read);
  if (ws.state.flags & editor_flag::kPopupLoading) renew_popups(ws, path);
  put_back(ws, std::move(kept.source_number), object_kind::kSourceNumber);
  if (ws.state.flags & editor_flag::kLessonPaste)
    put_back(ws, std::move(kept.title), object_kind::kTitle);
  renumber_from(ws, ws.main_page.step_list.steps, nullptr);
  return kOk;
}

}  // namespace lp
