/*
 * Carries out the edit commands of an open page: create, delete, cut, copy, paste, lock, modify
 * and page level. Most work on the page's current box: they check it, send a request to the
 * dispatcher and show a failure in a box, while the ChangeReport tells the window what to repaint.
 * Pasted text takes another path and is fed through the text key handler one character at a time.
 * Copy and cut also set PageEditState::text_paste, which records whether the item taken was text.
 */
#include "flows/page_edit_commands.h"

#include <cstdlib>

#include "lpdb/fault_box.h"
#include "page/dispatch.h"
#include "page/text_edit.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/page_source_info.h"

namespace lp {
namespace {

// Shows a failed request's message; true when it succeeded.
bool shown(Workspace& ws, StatusWord status) {
  if (status != kOk) show_status(ws.ui, ws.lpdb, status);
  return status == kOk;
}

bool is_page_title(const TEXTBOX& box) {
  return box.kind == object_kind::kTitle || box.kind == object_kind::kPlanTitle;
}

std::string plain_text_of(const TEXTBOX& box) {
  std::string text;
  if (!box.left) return text;
  for (const TEXTLINE* line = box.left->lines.get(); line; line = line->next.get()) {
    // The separator goes between lines and not after the last: lines "a", "b" and "c" give
    // "a\rb\rc".
    if (line != box.left->lines.get()) text += '\r';
    text += line_text(*line);
  }
  return text;
}

}  // namespace

bool create_on_page(Workspace& ws, int request, ChangeReport& report) {
  return shown(ws, dispatch(ws, action::kCreate, object_kind::kExercise,
                            static_cast<std::int16_t>(request), &report));
}

std::string delete_name(const TEXTBOX& box) {
  if (box.kind == object_kind::kExercise) {
    // An exercise box without its exercise is called a "step".
    return box.exercise && box.exercise->kind == step_kind::kButton ? "button" : "step";
  }
  if (box.kind == object_kind::kAtcClear || box.kind == object_kind::kAtcItem) return "ATIS";
  return std::string(object_kind_name(box.kind));
}

namespace {

// Delete and Cut share their guards; only Delete asks first.
bool take_current_box(Workspace& ws, FlowQuestions* ask, ChangeReport& report) {
  // A null `ask` means Cut: no question is put and the kCut request is sent in place of kDelete.
  // Both requests carry 0 as their number, as the item is the page's current box.
  const TEXTBOX* box = ws.page().context.current_box;
  if (!box) {
    show_error(ws.ui, msg::kDetailOnly, "Select an item to perform operation");
    return false;
  }
  if (is_page_title(*box)) {
    show_error(ws.ui, msg::kCannotDeletePageTitle);
    return false;
  }
  if (ask && !ask->ask_yes_no("Delete", "Are you sure you want to delete " + delete_name(*box))) {
    return false;
  }
  return shown(
      ws, dispatch(ws, ask ? action::kDelete : action::kCut, object_kind::kExercise, 0, &report));
}

}  // namespace

bool delete_current_box_command(Workspace& ws, FlowQuestions& ask, ChangeReport& report) {
  return take_current_box(ws, &ask, report);
}

CopyOutcome copy_current_box_command(Workspace& ws, PageEditState& state) {
  CopyOutcome outcome;
  const TEXTBOX* box = ws.page().context.current_box;
  if (box && box->kind == object_kind::kText) outcome.text = plain_text_of(*box);
  outcome.done = shown(ws, dispatch(ws, action::kCopy, object_kind::kExercise, 0));
  // A failed copy hands out no text, which also makes text_paste false below. It ends up true only
  // for a text box that gave at least one character.
  if (!outcome.done) outcome.text.reset();
  state.text_paste = outcome.text && !outcome.text->empty();
  return outcome;
}

CopyOutcome cut_current_box_command(Workspace& ws, PageEditState& state, ChangeReport& report) {
  CopyOutcome outcome;
  const TEXTBOX* box = ws.page().context.current_box;
  // The text is collected before the cut takes the box off the page.
  if (box && box->kind == object_kind::kText) outcome.text = plain_text_of(*box);
  outcome.done = take_current_box(ws, nullptr, report);
  if (box && !is_page_title(*box)) state.text_paste = outcome.text && !outcome.text->empty();
  return outcome;
}

bool paste_on_page(Workspace& ws, ChangeReport& report) {
  if (ws.page().context.current_box) {
    show_error(ws.ui, msg::kDetailOnly, "Can not paste on top another object");
    return false;
  }
  return shown(ws, dispatch(ws, action::kPaste, object_kind::kExercise, 0, &report));
}

bool paste_text_on_page(Workspace& ws, std::string_view text, ChangeReport& report) {
  const PageView& view = ws.page().view;
  // The most characters that can be typed: the rows from the cursor down times the columns from
  // the cursor to the right. With 25 rows, 80 columns and the cursor at row 20, column 70, that is
  // 5 * 10 = 50.
  long room = static_cast<long>(view.page_rows - view.cursor_y) *
              static_cast<long>(view.page_columns - view.cursor_x);
  clear_edit_clipboard(ws);
  ws.state.PageChanged = 1;
  ChangeReport step;
  long typed = 0;
  for (std::size_t i = 0; i < text.size() && typed < room; ++i) {
    char c = text[i];
    // CR LF is one line end; a lone LF (text from other programs) is one too.
    if (c == '\n' && i > 0 && text[i - 1] == '\r') continue;
    // Counted after the skip above, so a CR LF pair uses up one place: "a\r\nb" counts as 3.
    ++typed;
    // Without the cast a byte above 127 would become a negative key number where char is signed.
    int character = c == '\n' ? key::kEnter : static_cast<unsigned char>(c);
    StatusWord status = handle_text_key(ws, character, step);
    // Characters typed before the failure stay on the page, so the repaint below is still asked
    // for and the answer is still true.
    if (status != kOk) {
      show_error(ws.ui, status);
      break;
    }
  }
  // Many requests: the window is repainted as a whole.
  clear_counts(report);
  report.scrolled = 1;
  return true;
}

// The setting is kept in `state` as well as in the boxes now on the page. Only the kLocked bit
// changes; the cast is needed because ~ widens the flag to int.
void lock_all_boxes(Workspace& ws, PageEditState& state, bool locked) {
  state.lock_all = locked;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (locked) {
      box.flags |= box_flag::kLocked;
    } else {
      box.flags &= static_cast<std::uint8_t>(~box_flag::kLocked);
    }
  }
  ws.state.PageChanged = 1;
}

ModifyTarget modify_on_page(Workspace& ws, ChangeReport& report) {
  TEXTBOX* box = ws.page().context.current_box;
  if (!box) {
    show_error(ws.ui, msg::kDetailOnly, "Select item to modify");
    return ModifyTarget::Nothing;
  }
  // A popup link is edited in a dialog of its own, so no modify request is sent and the caller is
  // told to open that dialog.
  if (box->kind == object_kind::kPopupLink) return ModifyTarget::PopupDialog;
  if (!shown(ws, dispatch(ws, action::kModify, object_kind::kExercise, 0, &report))) {
    return ModifyTarget::Nothing;
  }
  return ModifyTarget::StepEdit;
}

bool store_page_level(Workspace& ws, PageSourceInfo& info, std::string_view typed) {
  // strtol needs a terminated string, which a string_view does not promise.
  std::string text(typed);
  char* end = nullptr;
  long level = std::strtol(text.c_str(), &end, 10);
  // The whole field must be a number that fits 16 bits: "12a" stops at the "a" and is refused, and
  // so is 40000. A number too large for long comes back as its limit, which is out of range too.
  if (text.empty() || *end != '\0' || level < -32768 || level > 32767) {
    show_error(ws.ui, msg::kDetailOnly, "Invalide page level entry");
    return false;
  }
  info.page_level = static_cast<std::int16_t>(level);
  ws.state.PageChanged = 1;
  return true;
}

}  // namespace lp
