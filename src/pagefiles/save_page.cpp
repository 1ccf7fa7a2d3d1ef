// Saving the current page: the database side, the source file, and the
// step numbers of the pages that follow it.
#include <algorithm>
#include <vector>

#include "lpdb/journal.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_writer.h"

namespace lp {
namespace {

constexpr std::size_t kTitleLength = 51;

int count_step_boxes(const PageRecord& page) {
  int count = 0;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.kind == object_kind::kExercise) ++count;
  }
  return count;
}

std::string first_line(const TEXTBOX& box) {
  if (!box.left || !box.left->lines) return {};
  return std::string(line_text(*box.left->lines).substr(0, kTitleLength));
}

void take_off(PopupPageList& list, std::int16_t page) {
  auto end = list.pages.begin() + std::clamp<int>(list.count, 0, kPopupListCapacity);
  auto found = std::find(list.pages.begin(), end, page);
  if (found == end) return;
  std::copy(found + 1, end, found);
  --list.count;
}

std::vector<int> numbers_of(const PopupPageList& list) {
  std::vector<int> numbers;
  for (int i = 0; i < std::clamp<int>(list.count, 0, kPopupListCapacity); ++i) {
    numbers.push_back(page_number_of(list.pages[static_cast<std::size_t>(i)]));
  }
  return numbers;
}

// The page shows the popup: it is in the page's popup list once and in the
// popup's references.
void note_popup(Workspace& ws, const TEXTBOX& box) {
  if (!box.popup) {
    show_error(ws.ui, msg::kDetailOnly, "NULL popup");
    return;
  }
  std::int16_t number = box.popup->page;
  PageEntry& entry = ws.lesson.page;
  auto end = entry.popups.begin() + std::clamp<int>(entry.popup_count, 0, kPopupsPerPage);
  if (std::find(entry.popups.begin(), end, number) != end) return;
  if (entry.popup_count < kPopupsPerPage && number > 0) {
    entry.popups[static_cast<std::size_t>(entry.popup_count++)] = number;
  }
  if (StatusWord status = add_popup_reference(ws.lpdb, ws.lesson, ws.ui, page_number_of(number));
      status != kOk) {
    show_error(ws.ui, status);
  }
  take_off(ws.main_page.removed_popups, number);
}

// Titles and popups of the page go into its entry and the registry.
void note_boxes(Workspace& ws) {
  PageEntry& entry = ws.lesson.page;
  entry.popups.fill(0);
  entry.popup_count = 0;
  bool title_seen = false;
  bool plan_title_seen = false;
  for (const TEXTBOX& box : boxes_of(ws.main_page)) {
    if (box.kind == object_kind::kTitle && !title_seen) {
      ws.lesson.lesson.title.assign(first_line(box));
      title_seen = true;
    } else if (box.kind == object_kind::kPlanTitle && !plan_title_seen) {
      entry.title.assign(first_line(box));
      plan_title_seen = true;
    } else if (box.kind == object_kind::kPopupLink) {
      note_popup(ws, box);
    }
  }
}

// Popups deleted with their files while editing go from the registry; a
// number the page shows again is kept.
void delete_dropped_popups(Workspace& ws) {
  PopupPageList& deleted = ws.main_page.deleted_popup_files;
  const PageEntry& entry = ws.lesson.page;
  auto shown_end = entry.popups.begin() + std::clamp<int>(entry.popup_count, 0, kPopupsPerPage);
  for (int number : numbers_of(deleted)) {
    if (std::find(entry.popups.begin(), shown_end, page_number_field(number)) != shown_end)
      continue;
    int index = get_popup_by_pgnum(ws.lpdb, ws.ui, number);
    if (index >= 0) delete_popup_record(ws.lpdb, index);
  }
  deleted.count = 0;
}

void drop_removed_references(Workspace& ws) {
  std::vector<int> removed = numbers_of(ws.main_page.removed_popups);
  drop_page_references(ws.lpdb, ws.ui, ws.lesson.CurrentPageNumber(), removed);
  ws.main_page.removed_popups.count = 0;
}

StatusWord save_records(Workspace& ws) {
  Transaction transaction(ws.lpdb);
  note_boxes(ws);
  StatusWord status = save_page_entry(ws.lpdb, ws.lesson, ws.state.flags);
  // A checkpoint is a copy to recover from: what the user removed from the
  // registry stays until the page is really saved.
  if (!ws.lesson.writing_checkpoint) {
    delete_dropped_popups(ws);
    drop_removed_references(ws);
  }
  return status;
}

StatusWord write_source(Workspace& ws, PageFileState& state, int offset, const std::string& name) {
  const LessonContext& lesson = ws.lesson;
  SourceWriteRequest request = current_page_request(lesson);
  request.renumber_base = offset;
  request.file_name = name;
  request.checkpoint = lesson.writing_checkpoint;
  return write_page_source(ws, state.main_info, request);
}

// The later pages are renumbered only by a real save of a text page outside
// the step editor; otherwise a changed count waits for that save.
bool renumbers_now(const Workspace& ws, const PageFileState& state) {
  return steps_across_pages(ws) && !ws.lesson.writing_checkpoint && !state.step_editor_open;
}

StatusWord renumber_following(Workspace& ws, PageFileState& state, int offset) {
  int saved = ws.lesson.CurrentPageIndex;
  int steps = ws.lesson.page.steps;
  StatusWord status = renumber_pages_from(ws, state, saved + 1, offset + steps, [](int position) {
    return "Reprocessing page subindex " + std::to_string(position + 1);
  });
  // The saved page is opened again from the file just written; its
  // checkpoint, if any, is not offered, as the page was saved after it.
  StatusWord reopened = open_page_entry(ws.lpdb, ws.lesson, saved);
  std::string blank = " ";
  if (reopened == kOk) reopened = load_page(ws, state, ws.lesson.CurrentPageNumber(), &blank);
  return status != kOk ? status : reopened;
}

}  // namespace

SourceWriteRequest current_page_request(const LessonContext& lesson) {
  SourceWriteRequest request;
  request.file_page = static_cast<std::int16_t>(lesson.CurrentPageNumber());
  request.lesson = static_cast<std::int16_t>(lesson.CurrentLesson + 1);
  request.header_page = static_cast<std::int16_t>(lesson.CurrentPageIndex + 1);
  return request;
}

StatusWord save_page(Workspace& ws, PageFileState& state, const std::string& output_name) {
  EditorFlags& flags = ws.state.flags;
  bool text_lesson = (flags & editor_flag::kProfilePage) == 0;
  int offset = 0;
  if (text_lesson) {
    int steps = count_step_boxes(ws.main_page);
    if (steps != ws.lesson.page.steps) {
      flags |= editor_flag::kStepCountChanged;
      ws.lesson.page.steps = static_cast<std::int16_t>(steps);
    }
    // The numbers shown in the steps' text follow those the file gets.
    if (steps_across_pages(ws)) {
      offset = steps_before_page(ws.lpdb, ws.lesson, ws.lesson.CurrentPageIndex);
      renumber_from(ws, ws.main_page.step_list.steps, nullptr);
    }
  }
  StatusWord status = save_records(ws);
  StatusWord written = write_source(ws, state, offset, output_name);
  if (status == kOk) status = written;

  bool changed = (flags & editor_flag::kStepCountChanged) != 0;
  flags &= static_cast<EditorFlags>(~editor_flag::kStepCountChanged);
  if (!steps_across_pages(ws)) return status;
  if (!renumbers_now(ws, state)) {
    if (changed) state.RenumberPending = true;
    return status;
  }
  if (!changed && !state.RenumberPending) return status;
  StatusWord renumbered = renumber_following(ws, state, offset);
  state.RenumberPending = false;
  return status != kOk ? status : renumbered;
}

}  // namespace lp
