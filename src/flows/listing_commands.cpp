// The listing commands of the two index screens: Directory, Preview,
// History and Copy to Disk.
#include "flows/command_table.h"
#include "flows/listing_flows.h"
#include "listings/copy_to_disk.h"
#include "lpdb/lesson_ops.h"
#include "page/workspace.h"
#include "shell/command_numbers.h"

namespace lp {
namespace {

namespace c = command;

using Questions = std::shared_ptr<ListingQuestions>;

CommandState enabled_if(bool enabled) {
  CommandState state;
  state.enabled = enabled;
  return state;
}

// The row is tested first, so a selection of -1 never reaches the lesson read.
bool slot_used(const CommandContext& x) {
  LessonEntry lesson;
  return x.selected >= 0 && read_lesson(x.flows.ws.lpdb, x.selected, lesson) == kOk;
}

// Rows count from 0: with page_count 3, rows 0 to 2 hold pages and row 3 does not.
bool page_row(const CommandContext& x) {
  return x.selected >= 0 && x.selected < x.flows.ws.lesson.lesson.page_count;
}

// The callback holds references to the local `rows` and to the workspace, so ask_preview must run
// it before returning and must not store it.
FlowResult preview(CommandContext& x, const Questions& ask, bool lessons) {
  // Without a selected lesson nothing is previewed.
  if (lessons && x.selected < 0) return {};
  Workspace& ws = x.flows.ws;
  PreviewRows rows = preview_rows(ws, lessons, x.selected);
  if (rows.rows.empty()) return {};
  ask->ask_preview(rows,
                   [&ws, &rows](const PreviewRequest& request) { run_preview(ws, rows, request); });
  return {};
}

// A slot of -1 is allowed and presets the full listing; any other presets that lesson alone.
FlowResult history(CommandContext& x, const Questions& ask, int slot) {
  Workspace& ws = x.flows.ws;
  ask->ask_history_listing(history_listing_preset(slot),
                           [&ws](const HistoryListingRequest& r) { run_history_listing(ws, r); });
  return {};
}

FlowResult directory(CommandContext& x, const Questions& ask) {
  Workspace& ws = x.flows.ws;
  // Unlike the other dialogs this one needs the status back: a refusal keeps it open so the name
  // can be corrected.
  ask->ask_directory([&ws](const DirectoryRequest& r) { return run_directory_listing(ws, r); });
  return {};
}

// `copy` runs only when a directory was chosen, and before this returns, so callers may capture
// their command context by reference. Cancelling gives the same default result as a finished copy.
template <typename Copy>
FlowResult copy_to_disk(const Questions& ask, Copy copy) {
  if (std::optional<std::string> target = ask->choose_target_directory()) copy(*target);
  return {};
}

// The handlers capture `ask` by value, so each shares ownership and the questions live as long as
// the table's entries. Directory and History have no state function because neither depends on a
// selected lesson.
void add_lesson_index(CommandTable& t, const Questions& ask) {
  auto used = [](const CommandContext& x) { return enabled_if(slot_used(x)); };
  t.add({c::kDirectory, [ask](CommandContext& x) { return directory(x, ask); }, nullptr});
  t.add({c::kPreview, [ask](CommandContext& x) { return preview(x, ask, true); },
         [](const CommandContext& x) { return enabled_if(x.selected >= 0); }});
  t.add({c::kHistory, [ask](CommandContext& x) { return history(x, ask, x.selected); }, nullptr});
  t.add({c::kCopyToDisk,
         [ask](CommandContext& x) {
           return copy_to_disk(ask, [&x](const std::string& target) {
             copy_to_disk_lesson(x.flows.ws, x.selected, target);
           });
         },
         used});
}

void add_sub_index(CommandTable& t, const Questions& ask) {
  auto page = [](const CommandContext& x) { return enabled_if(page_row(x)); };
  t.add({c::kPreview, [ask](CommandContext& x) { return preview(x, ask, false); },
         [](const CommandContext& x) {
           // Previewing pages needs no selected row, only a lesson with at least one page, whereas
           // the lesson index asks for a selection.
           return enabled_if(x.flows.ws.lesson.lesson.page_count > 0);
         }});
  // Here the selected row is a page, so the history is preset from the current lesson and not from
  // x.selected.
  t.add({c::kHistory,
         [ask](CommandContext& x) { return history(x, ask, x.flows.ws.lesson.CurrentLesson); },
         nullptr});
  t.add({c::kCopyToDisk,
         [ask](CommandContext& x) {
           return copy_to_disk(ask, [&x](const std::string& target) {
             copy_to_disk_page(x.flows.ws, x.selected, target);
           });
         },
         page});
}

}  // namespace

void add_listing_commands(ScreenCommands& commands, std::shared_ptr<ListingQuestions> questions) {
  add_lesson_index(commands.screen(MenuScreen::LessonIndex), questions);
  add_sub_index(commands.screen(MenuScreen::SubIndex), questions);
}

}  // namespace lp
