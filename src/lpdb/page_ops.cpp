/*
 * Edits the list of pages in the current lesson, which is an array of file offsets in page order.
 * The first page_count offsets belong to live pages; the place just past them can hold the offset
 * of a deleted record, which delete_page leaves there and insert_page writes over. Copy, cut and
 * paste work on top of insertion and deletion, with the clipboard carrying a page number instead
 * of a record. A change of positions resets CurrentPageIndex to -1, so a page loaded earlier is
 * not saved into another page's record.
 */
#include "lpdb/page_ops.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "lpdb/page_files.h"
#include "lpdb/page_numbers.h"
#include "lpdb/popup_registry.h"
#include "lpdb/shared_numbers.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The stored count comes from a record, so it is clamped before it bounds loops and indexes: -3
// reads as 0, and a count above kPagesPerLesson reads as kPagesPerLesson.
int pages_of(const LessonEntry& lesson) {
  return std::clamp<int>(lesson.page_count, 0, kPagesPerLesson);
}

// The position is not checked here; callers must keep it from 0 to kPagesPerLesson - 1. It may
// equal the page count, which insert_page uses to reach the spare offset.
std::int32_t& page_offset(LessonContext& context, int position) {
  return context.lesson.page_offsets[static_cast<std::size_t>(position)];
}

// The number a new page gets: the first free one, or, without USE_FREEPAGE,
// the lesson's own. `allocated` tells whether a bit was taken for it.
int number_for_new_page(Lpdb& db, LessonContext& context, EditorFlags flags, UiPort& ui,
                        bool& allocated) {
  allocated = db.settings().USE_FREEPAGE;
  if (allocated) return allocate_page_number(db, ui, flags, false);
  // With lowest 100 and CurrentLesson 4 the number is 104 for any page of that lesson, so several
  // pages can share one number and no bitmap bit stands for the new page.
  return db.header().lowest + context.CurrentLesson;
}

// An offset of 0 means there is no old record to write over. When writing at the old place fails,
// the record is appended instead, and `offset` tells the caller where it ended up.
StatusWord write_page_record(Lpdb& db, std::int32_t reuse, const PageEntry& entry,
                             std::int32_t& offset) {
  if (reuse != 0 && db.write_record(reuse, entry) == kOk) {
    offset = reuse;
    return kOk;
  }
  return db.append_record(entry, offset);
}

}  // namespace

double creation_stamp() {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
  std::string text = std::to_string(millis / 1000) + "." + std::to_string(millis % 1000);
  return std::strtod(text.c_str(), nullptr);
}

StatusWord insert_page(Lpdb& db, LessonContext& context, EditorFlags flags, UiPort& ui,
                       int position, PageEntry entry) {
  if (!db.is_open()) return msg::kFileNotOpen;
  if (context.CurrentLesson < 0) return msg::kLessonDoesNotExist;
  int count = pages_of(context.lesson);
  // A position equal to the count appends; a greater one would leave a gap in the list.
  if (position < 0 || position > count) return msg::kBlankPageInBetween;
  int most = std::min<int>(db.header().max_pages, kPagesPerLesson);
  // With PROFILE_POPUP set and MAX_PAGE 10, a lesson of 9 pages takes no tenth. The first test
  // also keeps count below kPagesPerLesson, which the shift of the offsets below needs for its
  // extra place.
  if (count >= most || (db.settings().flags.PROFILE_POPUP && count + 1 == db.settings().MAX_PAGE))
    return msg::kLessonFull;
  Transaction transaction(db);
  bool allocated = false;
  // A number given by the caller is used as it is. `allocated` then stays false, so a later
  // failure does not free a number that was not taken here.
  if (entry.number == kAllocateNumber) {
    int number = number_for_new_page(db, context, flags, ui, allocated);
    // A number that could not be written down is no sign of a full range.
    if (number < 0) return db.journal().failed() ? msg::kCannotWriteFile : msg::kNoMoreFreePages;
    entry.number = page_number_field(number);
  }
  // The page's file exists before any record lists the page: empty, it
  // reads as a new page; rolled back, it goes with the records.
  std::string source = page_source_name(db.settings(), page_number_of(entry.number));
  if (!db.journal().create_file(source)) {
    show_error(ui, msg::kCannotOpenSourceFile, source);
    if (allocated) release_page_number(db, page_number_of(entry.number));
    return msg::kCannotCreateNewFile;
  }
  // The caller's title and number are kept, but a new page starts without steps or popup links,
  // even if the entry was filled from another page.
  entry.steps = 0;
  entry.popups.fill(0);
  entry.popup_count = 0;
  entry.spare.fill(0);
  entry.ctime = creation_stamp();

  std::int32_t offset = 0;
  // The place at `count` is the first one past the live pages. If delete_page left an offset
  // there, its record is overwritten and the file does not grow.
  if (StatusWord status = write_page_record(db, page_offset(context, count), entry, offset);
      status != kOk) {
    if (allocated) release_page_number(db, page_number_of(entry.number));
    return status;
  }
  auto& offsets = context.lesson.page_offsets;
  // The ranges overlap, so the copy runs from the back. With 4 pages and position 1, offsets 1 to
  // 3 move to 2 to 4 and place 1 is free for the new page. The spare offset at 4 is overwritten
  // after its chance of reuse above.
  std::copy_backward(offsets.begin() + position, offsets.begin() + count,
                     offsets.begin() + count + 1);
  offsets[static_cast<std::size_t>(position)] = offset;
  context.lesson.page_count = static_cast<std::int16_t>(count + 1);
  context.CurrentPageIndex = -1;
  return kOk;
}

StatusWord read_page(Lpdb& db, LessonContext& context, int position, PageEntry& out) {
  if (!db.is_open()) return msg::kFileNotOpen;
  if (context.CurrentLesson < 0 || position < 0 || position >= pages_of(context.lesson))
    return msg::kLessonDoesNotExist;
  // The current page comes from memory, with changes not yet saved. A CurrentPageIndex of -1
  // cannot match, since the position is not negative here.
  if (position == context.CurrentPageIndex) {
    out = context.page;
    return kOk;
  }
  std::int32_t offset = page_offset(context, position);
  out = PageEntry{};
  out.number = 0;
  // A page without a record is no error: the caller gets an empty entry with number 0.
  if (offset == 0) return kOk;
  return db.read_record(offset, out);
}

StatusWord open_page_entry(Lpdb& db, LessonContext& context, int position) {
  if (!db.is_open()) return msg::kFileNotOpen;
  if (context.CurrentLesson < 0 || position < 0 || position >= pages_of(context.lesson))
    return msg::kLessonDoesNotExist;
  // Read into a local entry first, so a failed read leaves the current page and its index as they
  // were.
  PageEntry page;
  if (db.read_record(page_offset(context, position), page) != kOk) return msg::kSeekError;
  context.page = page;
  context.CurrentPageIndex = position;
  return kOk;
}

StatusWord save_page_entry(Lpdb& db, LessonContext& context, EditorFlags& flags) {
  // The flag is raised before any writing, so it stays set even when a write fails.
  if (!context.writing_checkpoint) flags |= editor_flag::kDatabaseWritten;
  Transaction transaction(db);
  // Without a current page, as after an insert or delete, just the lesson record is written.
  // Otherwise the page goes first, and if that fails the lesson is not written.
  if (context.CurrentPageIndex >= 0 && context.CurrentPageIndex < pages_of(context.lesson)) {
    StatusWord status =
        db.write_record(page_offset(context, context.CurrentPageIndex), context.page);
    if (status != kOk) return status;
  }
  return update_lesson(db, context, context.CurrentLesson);
}

StatusWord delete_page(Lpdb& db, LessonContext& context, UiPort& ui, int position) {
  if (!db.is_open()) return msg::kFileNotOpen;
  int count = pages_of(context.lesson);
  if (context.CurrentLesson < 0 || position < 0 || position >= count)
    return msg::kBlankPageInBetween;
  Transaction transaction(db);
  PageEntry page;
  std::int32_t deleted = page_offset(context, position);
  // A record that cannot be read still leaves the lesson.
  if (deleted != 0 && db.read_record(deleted, page) == kOk) {
    // Both calls come before the offsets move, while `position` still names this page in the
    // lesson.
    release_unless_shared(db, context, page_number_of(page.number), context.CurrentLesson,
                          position);
    remove_page_from_popups(db, ui, page);
  }
  auto& offsets = context.lesson.page_offsets;
  // With 4 pages and position 1, offsets 2 and 3 move to 1 and 2. The deleted offset goes to place
  // 3, which is just past the new count of 3, where the next insert_page looks for a record to
  // reuse.
  std::copy(offsets.begin() + position + 1, offsets.begin() + count, offsets.begin() + position);
  offsets[static_cast<std::size_t>(count - 1)] = deleted;
  context.lesson.page_count = static_cast<std::int16_t>(count - 1);
  context.CurrentPageIndex = -1;
  return kOk;
}

StatusWord copy_page(Lpdb& db, LessonContext& context, UiPort& ui, int position) {
  PageEntry page;
  if (StatusWord status = read_page(db, context, position, page); status != kOk) return status;
  LessonClipboard& clip = context.clipboard;
  // The clipboard is cleared after the page was read, so a failed read keeps its earlier content.
  // It then holds the page's number, while the page's content is kept as a file copy.
  clip.clear();
  clip.kind = clip_kind::kPage;
  clip.source_lesson = context.CurrentLesson;
  clip.page_count = 1;
  clip.page_numbers[0] = page.number;
  copy_to_clipboard_copy(ui, db.disk(), db.settings(), page_number_of(page.number));
  return kOk;
}

StatusWord cut_page(Lpdb& db, LessonContext& context, UiPort& ui, int position) {
  Transaction transaction(db);
  // The copy comes first, so a page that cannot be read is not deleted. The outer transaction
  // spans both steps.
  if (StatusWord status = copy_page(db, context, ui, position); status != kOk) return status;
  return delete_page(db, context, ui, position);
}

StatusWord paste_page(Lpdb& db, LessonContext& context, EditorFlags flags, UiPort& ui, int position,
                      const PastedPageFiller& fill_page) {
  if (context.clipboard.kind != clip_kind::kPage) return msg::kClipboardItemNotValid;
  static constexpr const char* kTitle = "Paste lesson";
  PageEntry page;
  page.title.assign(kTitle);
  page.number = kAllocateNumber;
  Transaction transaction(db);
  // Pasting makes a new page with a number chosen by insert_page, not a second link to the copied
  // one. The filler runs once the page is in the list, and gets the copied page's number to find
  // the content. Without a filler the page stays empty under the title.
  if (StatusWord status = insert_page(db, context, flags, ui, position, page); status != kOk)
    return status;
  if (fill_page) fill_page(position, page_number_of(context.clipboard.page_numbers[0]), kTitle);
  return kOk;
}

// Pages with 3, 5 and 2 steps give 8 for position 2. A position past the end sums the whole
// lesson, a page that cannot be read adds nothing, and the current page counts with its unsaved
// steps.
int steps_before_page(Lpdb& db, LessonContext& context, int position) {
  int steps = 0;
  for (int i = 0; i < std::min(position, pages_of(context.lesson)); ++i) {
    PageEntry page;
    if (read_page(db, context, i, page) == kOk) steps += page.steps;
  }
  return steps;
}

}  // namespace lp
