/*
 * Fills the command tables of the two index screens. Each row pairs a handler, which passes the
 * selected row to a flow, with a state function that decides whether the menu entry is enabled.
 * The states are worked out anew on each call from the workspace, the clipboard and, for lesson
 * slots, a lookup through dispatch, so they follow changes made by earlier flows. Both screens
 * share the grid and closing rows but test their selection differently: lesson rows may be empty
 * slots, page rows are bounded by the page count.
 */
#include <string>

#include "flows/close_flow.h"
#include "flows/command_table.h"
#include "page/dispatch.h"
#include "page/object_kind.h"
#include "page/workspace.h"
#include "shell/command_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

namespace c = command;

Workspace& ws_of(const CommandContext& context) {
  return context.flows.ws;
}

CommandState enabled_if(bool enabled) {
  CommandState state;
  state.enabled = enabled;
  return state;
}

// After Copy or Cut the Paste entry names what the clipboard holds.
CommandState paste_state(const CommandContext& context, bool enabled) {
  // The text is set even when the entry is disabled, so a grayed Paste still names the clipboard's
  // kind.
  CommandState state = enabled_if(enabled);
  int kind = ws_of(context).lesson.clipboard.kind;
  if (kind != clip_kind::kNone) state.text = "&Paste " + std::string(object_kind_name(kind));
  return state;
}

// A slot counts as used when the lookup returns kOk. Without a selection nothing is looked up and
// out is not written.
bool slot_used(const CommandContext& context, LessonEntry* out = nullptr) {
  if (context.selected < 0) return false;
  LessonEntry entry;
  bool used = dispatch(ws_of(context), action::kGet, object_kind::kLesson, to16(context.selected),
                       &entry) == kOk;
  if (out) *out = entry;
  return used;
}

bool slot_free(const CommandContext& context) {
  // The selection needs its own test, because slot_used is also false for -1 and would make no
  // selection look like a free slot.
  return context.selected >= 0 && !slot_used(context);
}

bool has_profile(const CommandContext& context) {
  LessonEntry entry;
  // slot_used must run first, since it fills the entry whose profile_page is read next.
  return slot_used(context, &entry) && entry.profile_page != 0;
}

bool page_row(const CommandContext& context) {
  return context.selected >= 0 && context.selected < ws_of(context).lesson.lesson.page_count;
}

void add_closing(CommandTable& table, ClosingScreen screen) {
  for (int number : {c::kExit, c::kClose}) {
    // One handler serves both numbers, and only kExit asks for the program to end. Screen and
    // number are captured by value because the handler runs long after this loop is over.
    table.add({number,
               [screen, number](CommandContext& x) {
                 return close_screen_flow(x.flows, screen, number == c::kExit);
               },
               nullptr});
  }
}

// The stored grids can be worked on wherever the editor makes profiles.
void add_modify_grids(CommandTable& table) {
  table.add({c::kModifyGrid, [](CommandContext& x) { return modify_grids_flow(x.flows); },
             [](const CommandContext& x) {
               const InitSettings& settings = ws_of(x).settings;
               return enabled_if(settings.profile_mode != 0 || settings.flags.PROFILE_POPUP);
             }});
}

void add_lesson_index(CommandTable& t) {
  t.add({c::kCreateLp,
         [](CommandContext& x) { return create_lesson_flow(x.flows, x.selected, false); },
         [](const CommandContext& x) { return enabled_if(slot_free(x)); }});
  t.add({c::kPaste, [](CommandContext& x) { return create_lesson_flow(x.flows, x.selected, true); },
         [](const CommandContext& x) {
           bool held = ws_of(x).lesson.clipboard.kind == clip_kind::kLesson;
           return paste_state(x, held && slot_free(x));
         }});
  auto used = [](const CommandContext& x) { return enabled_if(slot_used(x)); };
  t.add({c::kDelete,
         [](CommandContext& x) { return remove_lesson_flow(x.flows, x.selected, false); }, used});
  t.add({c::kCut, [](CommandContext& x) { return remove_lesson_flow(x.flows, x.selected, true); },
         used});
  t.add({c::kCopy, [](CommandContext& x) { return copy_lesson_flow(x.flows, x.selected); }, used});
  t.add({c::kOpen, [](CommandContext& x) { return open_lesson_flow(x.flows, x.selected); }, used});
  t.add({c::kLessonPassword,
         [](CommandContext& x) { return change_password_flow(x.flows, x.selected); }, used});
  t.add({c::kDeleteProfile,
         [](CommandContext& x) {
           // No selection ends here as a plain Done. The -1 must not reach the flow, since the
           // Sub-Index passes that same value on purpose.
           return x.selected < 0 ? FlowResult{} : delete_profile_flow(x.flows, x.selected);
         },
         [](const CommandContext& x) { return enabled_if(has_profile(x)); }});
  t.add({c::kUpdateAll, [](CommandContext& x) { return update_all_flow(x.flows); }, nullptr});
  add_modify_grids(t);
  add_closing(t, ClosingScreen::LessonIndex);
}

void add_sub_index(CommandTable& t) {
  t.add({c::kCreateLp,
         [](CommandContext& x) { return create_page_flow(x.flows, x.selected, false); },
         [](const CommandContext& x) {
           // The row just past the last page is allowed too: with 3 pages, rows 0 to 3 can create,
           // while page_row accepts only 0 to 2.
           return enabled_if(x.selected >= 0 && x.selected <= ws_of(x).lesson.lesson.page_count);
         }});
  t.add({c::kPaste, [](CommandContext& x) { return create_page_flow(x.flows, x.selected, true); },
         [](const CommandContext& x) {
           return paste_state(x, ws_of(x).lesson.clipboard.kind == clip_kind::kPage);
         }});
  auto page = [](const CommandContext& x) { return enabled_if(page_row(x)); };
  t.add({c::kDelete, [](CommandContext& x) { return remove_page_flow(x.flows, x.selected, false); },
         page});
  t.add({c::kCut, [](CommandContext& x) { return remove_page_flow(x.flows, x.selected, true); },
         page});
  t.add({c::kCopy, [](CommandContext& x) { return copy_page_flow(x.flows, x.selected); }, page});
  t.add({c::kOpen, [](CommandContext& x) { return open_page_flow(x.flows, x.selected); }, page});
  // Works without a selected row; its state depends on the current lesson's profile_page instead.
  t.add({c::kDeleteProfile, [](CommandContext& x) { return delete_profile_flow(x.flows, -1); },
         [](const CommandContext& x) {
           return enabled_if(ws_of(x).lesson.lesson.profile_page != 0);
         }});
  add_modify_grids(t);
  add_closing(t, ClosingScreen::SubIndex);
}

}  // namespace

// The non-const screen() creates each table on first use, and a repeated call would only replace
// the rows with equal ones.
void add_index_screen_commands(ScreenCommands& commands) {
  add_lesson_index(commands.screen(MenuScreen::LessonIndex));
  add_sub_index(commands.screen(MenuScreen::SubIndex));
}

}  // namespace lp
