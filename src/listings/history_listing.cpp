/*
 * Collects the revision history of the chosen lessons through the dispatcher's first and next
 * calls and writes it as one text. The listing is opened before any history is read, so a bad path
 * ends the work early. One status runs through the lessons: after a read failure the later ones
 * get their heading but no records. The history file is closed before errors are shown and the
 * text is written.
 */
#include "listings/history_listing.h"

#include <vector>

#include "listings/listing_text.h"
#include "lpdb/history_file.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"

namespace lp {
namespace {

// The records of one slot, newest first; `status` keeps the first read
// failure, after which no history is read.
std::string slot_history(Workspace& ws, int slot, StatusWord& status) {
  std::string out;
  if (status != kOk) return out;
  HistoryRecord record;
  status =
      dispatch(ws, action::kFirst, object_kind::kHistory, static_cast<std::int16_t>(slot), &record);
  // A record with an empty user ends the list. The status is then still kOk, so the next lesson's
  // history is read as usual.
  while (status == kOk && !record.user.empty()) {
    out += "User : " + padded(record.user.str(), 15) + "  Date : " + padded(record.date.str(), 15) +
           "\n";
    out += "Description : " + record.description.str() + "\n\n";
    // The slot is named only in the kFirst call; here 0 is passed in its place.
    status = dispatch(ws, action::kNext, object_kind::kHistory, 0, &record);
  }
  return out;
}

std::string lesson_history(Workspace& ws, int number, StatusWord& status) {
  LessonEntry lesson;
  int slot = number - 1;
  // The range tests come first, so read_lesson is not called for a slot outside the table. Number
  // 0 gives slot -1, which lists as a heading with an empty title.
  bool occupied =
      slot >= 0 && slot < ws.lpdb.slot_count() && read_lesson(ws.lpdb, slot, lesson) == kOk;
  std::string out =
      sfmt<"\n\n\nLESSON #%-2d  : <">(number) + (occupied ? lesson.title.str() : "") + ">\n\n";
  if (occupied) out += slot_history(ws, slot, status);
  return out;
}

}  // namespace

StatusWord write_history_listing(Workspace& ws, const std::string& path,
                                 std::optional<int> lesson) {
  ListingFile file(path);
  if (!file.is_open()) {
    show_error(ws.ui, msg::kErrorOpeningFile, path);
    return msg::kErrorOpeningFile;
  }
  std::vector<int> numbers;
  if (lesson) {
    numbers.push_back(*lesson);
  } else {
    for (int slot = 0; slot < ws.lpdb.slot_count(); ++slot) numbers.push_back(slot + 1);
  }
  StatusWord status = kOk;
  std::string text;
  for (int number : numbers) text += lesson_history(ws, number, status);
  ws.lpdb.history().close_history();
  // A failure names the file it came from: history.dat read, or the listing written.
  if (status != kOk) show_error(ws.ui, status, ws.lpdb.history().path());
  // The text is written even after a history failure, since it still holds the headings. If this
  // write fails too, a second error is shown and 4 replaces the history status.
  if (!file.write(text)) {
    show_error(ws.ui, msg::kErrorOpeningFile, path);
    return msg::kErrorOpeningFile;
  }
  return status;
}

}  // namespace lp
