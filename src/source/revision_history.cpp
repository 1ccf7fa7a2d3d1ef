/*
 * Writes the revision history block of a page from the history kept in the context. Any return
 * before the heading leaves the stored lines as they are; a pending entry becomes two stored lines
 * at the front, so the next write repeats it as ordinary history.
 */
#include <string>

#include "source/writer_parts.h"

namespace lp {
namespace {

constexpr std::size_t kHistoryLineLimit = 99;  // line feed included

// A history line as the page keeps it: at most 99 characters, ending with
// its line feed.
std::string history_line(std::string text) {
  if (text.size() > kHistoryLineLimit - 1) text.resize(kHistoryLineLimit - 1);
  return text + "\n";
}

}  // namespace

void write_revision_history(WriteContext& context) {
  RevisionHistory& history = context.info.history;
  if (history.skip_once) {
    history.skip_once = false;
    return;
  }
  if (context.popup_page() && history.scm_lines.size() == 2) {
    context.line(history.scm_lines[0]);
    context.line(history.scm_lines[1]);
    context.line("!");
  }
  if (history.lines.empty() && !history.pending) return;
  context.line("!'Revision_history");
  // At a checkpoint the pending entry stays pending and only the stored lines go out.
  if (history.pending && !context.request.checkpoint) {
    const RevisionEntry& entry = *history.pending;
    std::string date =
        history_line("!\n! Date:" + entry.date + " " + entry.time + "   User:" + entry.user);
    std::string comment = history_line("! " + entry.comment);
    context.out.write(date);
    context.out.write(comment);
    history.lines.insert(history.lines.begin(), {date, comment});
    history.pending.reset();
    // Elements 0 and 1 are the two just inserted and already written, so the older history starts
    // at 2.
    for (std::size_t i = 2; i < history.lines.size(); ++i) context.out.write(history.lines[i]);
    return;
  }
  for (const std::string& line : history.lines) context.out.write(line);
}

}  // namespace lp
