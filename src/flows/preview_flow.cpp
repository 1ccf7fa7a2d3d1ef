/*
 * Builds the list of lessons or pages offered for preview and writes one listing for each chosen
 * row, to be printed, viewed or both. preview_rows keeps the row texts and their item values in
 * step, and run_preview turns row positions back into items through them, so it must be given the
 * same rows the dialog showed. Lessons and pages share one path and are told apart by a listing
 * flag.
 */
#include <algorithm>
#include <charconv>

#include "flows/listing_flows.h"
#include "listings/page_preview.h"
#include "listings/viewer_launch.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/page_ops.h"
#include "page/dispatch.h"
#include "page/object_kind.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "source/source_format.h"

namespace lp {
namespace {

// Rows chosen beyond this many are dropped without a message.
constexpr std::size_t kMostRows = 100;
constexpr int kMostCopies = 999;

void add_lesson_rows(Workspace& ws, int selected, PreviewRows& rows) {
  rows.heading = "Lesson #\t\tTitle";
  rows.tab_stop = 20;
  for (int slot = 0; slot < ws.lpdb.slot_count(); ++slot) {
    LessonEntry lesson;
    if (read_lesson(ws.lpdb, slot, lesson) != kOk) continue;
    // The selected slot becomes a row position, taken before the row is added. If slots 0 and 2
    // are readable and 2 is selected, the row is 1.
    if (slot == selected) rows.selected = static_cast<int>(rows.rows.size());
    rows.rows.push_back(std::to_string(slot + 1) + "\t" + lesson.title.str());
    // Lessons are passed on counted from 1, whereas page items are positions counted from 0.
    rows.items.push_back(slot + 1);
  }
}

void add_page_rows(Workspace& ws, int selected, PreviewRows& rows) {
  rows.heading = "\tTitle\t\t\t\tPage#";
  rows.tab_stop = 160;
  // The stored count is held within the pages a lesson can have before it bounds the loop.
  int pages = std::clamp<int>(ws.lesson.lesson.page_count, 0, kPagesPerLesson);
  for (int position = 0; position < pages; ++position) {
    PageEntry page;
    if (read_page(ws.lpdb, ws.lesson, position, page) != kOk) continue;
    if (position == selected) rows.selected = static_cast<int>(rows.rows.size());
    rows.rows.push_back(page.title.str() + sfmt<"\t%4d">(page_number_of(page.number)));
    // The row shows the page number, but the item is the page's position in the lesson.
    rows.items.push_back(position);
  }
}

// The copies field as a number of 1 .. 999; 0 for anything else.
int copies_of(const std::string& text) {
  int copies = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), copies);
  // The whole text must be a number, so "12a", " 5" and an empty field give 0, as do 0 and 1000 by
  // the range check below.
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return copies >= 1 && copies <= kMostCopies ? copies : 0;
}

// The listing of one item; its path when a file was written.
std::optional<std::string> write_one(Workspace& ws, int item, int flags) {
  std::string path;
  // The item travels in the action argument, so the cast value is a lesson or position and not a
  // command. The handler returns the file's name through path.
  StatusWord status =
      dispatch(ws, static_cast<ActionCode>(item), object_kind::kMessage, to16(flags), &path);
  if (status == msg::kErrorOpeningFile) {
    show_error(ws.ui, status, path);
    return std::nullopt;
  }
  // For other outcomes the path alone decides: empty means there is no file to print or view.
  if (path.empty()) return std::nullopt;
  return path;
}

}  // namespace

PreviewRows preview_rows(Workspace& ws, bool lessons, int selected) {
  PreviewRows rows;
  rows.lessons = lessons;
  if (lessons) {
    add_lesson_rows(ws, selected, rows);
  } else {
    add_page_rows(ws, selected, rows);
  }
  return rows;
}

int preview_flags(PreviewContent content, bool lessons) {
  int flags = listing_flag::kPicture | listing_flag::kSteps;
  if (content == PreviewContent::TextOnly) flags = listing_flag::kPicture;
  if (content == PreviewContent::FunctionOnly) flags = listing_flag::kSteps;
  // The content picks picture, steps or both; the lesson flag is added on top and never replaces
  // them.
  return lessons ? flags | listing_flag::kLesson : flags;
}

void run_preview(Workspace& ws, const PreviewRows& rows, const PreviewRequest& request) {
  int copies = copies_of(request.copies);
  // The copies field matters only for printing; a preview on screen alone goes ahead with a bad
  // one.
  if (request.printer && copies == 0) {
    show_error(ws.ui, msg::kInputOutOfRange, "number of copies");
    return;
  }
  std::vector<int> chosen;
  for (int row : request.rows) {
    if (row >= 0 && row < static_cast<int>(rows.items.size()) && chosen.size() < kMostRows) {
      chosen.push_back(rows.items[static_cast<std::size_t>(row)]);
    }
  }
  if (chosen.empty()) return;
  int flags = preview_flags(request.content, rows.lessons);
  show_working(ws.ui);
  PrintList printing(ws.ui);
  if (request.printer) printing.begin();
  std::optional<std::string> last;
  for (int item : chosen) {
    std::optional<std::string> path = write_one(ws, item, flags);
    // An item without a file is passed over and the others still run.
    if (!path) continue;
    if (request.printer) printing.add(*path);
    last = path;
  }
  hide_working(ws.ui);
  if (request.printer) printing.end(copies);
  // Only the last file written is viewed: if three items are chosen and the third fails, the
  // second opens.
  if (request.screen && last) view_file(ws.ui, *last);
}

}  // namespace lp
