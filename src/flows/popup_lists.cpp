/*
 * Lists the entries of the popup registry for the dialogs and decides which popups, or which popup
 * source files, may be deleted. Use is judged from two places: the references stored in an entry's
 * record and the link boxes on the lesson page in memory. The delete functions work from those
 * counts, and the rows are built from a record read afresh on each call.
 */
#include "flows/popup_lists.h"

#include <algorithm>
#include <cstdio>

#include "lpdb/popup_registry.h"
#include "page/change_report.h"
#include "page/dispatch.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// How many boxes of the lesson page link to popup `number`.
int links_on_page(const Workspace& ws, int number) {
  int links = 0;
  for (const TEXTBOX& box : boxes_of(ws.main_page)) {
    if (box.kind == object_kind::kPopupLink && box.popup && box.popup->page == number) ++links;
  }
  return links;
}

// The count comes from a stored record, so it is held to 0 .. kPopupReferences before it bounds a
// loop over the references; a stored -1 gives no rows.
int reference_count(const PopupRecord& record) {
  return std::clamp<int>(record.reference_count, 0, kPopupReferences);
}

}  // namespace

// A title "Gear" with number 7 gives "Gear (P0007)".
std::string popup_row_text(const PopupRecord& record) {
  char number[16];
  std::snprintf(number, sizeof number, "%4.4d", record.number);
  return record.title.str() + " (P" + number + ")";
}

// Only the lesson is stored from 0: lesson 0 with page number 12 gives "Lesson1(Page 12)".
std::string dependant_row_text(const PopupReference& reference) {
  return "Lesson" + std::to_string(reference.lesson + 1) + "(Page " +
         std::to_string(reference.page_number) + ")";
}

std::vector<int> offered_popups(Workspace& ws) {
  std::vector<int> offered;
  for (int i = 0; i < popup_count(ws.lpdb); ++i) {
    PopupRecord record;
    // An unreadable entry is skipped, so a position in the result can differ from the registry
    // index it holds; callers must pass on the stored value.
    if (read_popup(ws.lpdb, i, record) != kOk) continue;
    if (!ws.main_page.deleted_popup_files.contains(record.number)) offered.push_back(i);
  }
  return offered;
}

std::string popup_row(Workspace& ws, int index) {
  PopupRecord record;
  return read_popup(ws.lpdb, index, record) == kOk ? popup_row_text(record) : std::string{};
}

StatusWord delete_unused_popup(Workspace& ws, int index) {
  // The check is made here again, whatever the dialog allowed. It also fails for an entry that
  // can't be read, so such an index never reaches the delete.
  if (!popup_deletable(ws, index)) return msg::kUnexpectedResult;
  return delete_popup_record(ws.lpdb, index);
}

std::vector<std::string> dependant_rows(Workspace& ws, int index) {
  PopupRecord record;
  if (read_popup(ws.lpdb, index, record) != kOk) return {};
  std::vector<std::string> rows;
  for (int i = 0; i < reference_count(record); ++i) {
    rows.push_back(dependant_row_text(record.references[static_cast<std::size_t>(i)]));
  }
  return rows;
}

bool popup_deletable(Workspace& ws, int index) {
  PopupRecord record;
  if (read_popup(ws.lpdb, index, record) != kOk) return false;
  return reference_count(record) == 0 && links_on_page(ws, record.number) == 0;
}

bool popup_file_deletable(Workspace& ws, const TEXTBOX& box) {
  if (!box.popup || box.popup->page <= 0) return false;
  PopupRecord record;
  if (get_popup_by_pgnum(ws.lpdb, ws.ui, box.popup->page, &record) < 0) return false;
  int references = reference_count(record);
  // The first reference is looked at only when the count is exactly 1; with none it holds nothing
  // to compare.
  bool only_this_page = references == 0 || (references == 1 && record.references[0].page_number ==
                                                                   ws.lesson.CurrentPageNumber());
  // The box being deleted is itself one link, so 1 is allowed here where popup_deletable demands
  // 0.
  return only_this_page && links_on_page(ws, box.popup->page) <= 1;
}

bool popup_box_current(const Workspace& ws) {
  const TEXTBOX* box = ws.page().context.current_box;
  return box && box->kind == object_kind::kPopupLink;
}

StatusWord delete_popup_box(Workspace& ws, TEXTBOX& box, bool with_file, ChangeReport& report) {
  // The mark is set while the box is still on the page; the delete that follows works on the
  // current box.
  if (with_file) mark_box(ws, box, box_mark::kDeletePopup, &report);
  ws.page().context.current_box = &box;
  return dispatch(ws, action::kDelete, object_kind::kExercise, 0, &report);
}

}  // namespace lp
