/*
 * Holds the working state of the step edit dialog from opening to closing. open_step_edit copies
 * the step's text, phase fields and operators into a session; the other functions change the
 * session, the step's chains, or both. Item changes are dispatched at once, whereas the text and
 * the profile fields reach the step only in close_step_edit. The lists and the criteria operator
 * belong to the current set, so they are read again whenever move_step_set changes it.
 */
#include "flows/step_edit_session.h"

#include "flows/step_edit_lists.h"
#include "flows/step_edit_phase.h"
#include "page/list_ops.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::size_t kStepTextLimit = 5000;

bool button_step(const EXERCISE& step) {
  return step.kind == step_kind::kButton;
}

// The area holding the author's text: a button's left area, else the right.
const TEXTAREA* text_area(const EXERCISE& step) {
  if (!step.box) return nullptr;
  return button_step(step) ? step.box->left.get() : step.box->right.get();
}

// The author's lines of the step (not the generated ones), CR LF between.
std::string user_text(const EXERCISE& step) {
  const TEXTAREA* area = text_area(step);
  std::string text;
  int count = 0;
  // An area may hold more lines than the author wrote; user_lines is where the author's part ends.
  for (const TEXTLINE* line = area ? area->lines.get() : nullptr; line && count < area->user_lines;
       line = line->next.get(), ++count) {
    if (count > 0) text += "\r\n";
    text += line_text(*line);
  }
  return text;
}

std::string number_column(const EXERCISE& step) {
  if (button_step(step) || !step.box || !step.box->left || !step.box->left->lines) return {};
  return std::string(line_text(*step.box->left->lines));
}

// The first connective given in the chain, else AND.
std::uint8_t chain_operator(Workspace& ws, std::uint8_t list) {
  for (const SELECTION* item : step_list_items(ws, list)) {
    // Other values are passed over: a chain with 0, 2, 1 answers 2.
    if (item->connective == 1 || item->connective == 2) return item->connective;
  }
  return 1;
}

bool shows_profile(const Workspace& ws) {
  return page_kind(ws) == PageKind::Profile && !ws.settings.flags.AUTO_PROFILE_OFF;
}

// The check of a profile step's fields on closing, then its time, phase and
// lock handed to the box.
StatusWord hand_profile_fields(Workspace& ws, StepEditSession& session, TEXTBOX& box) {
  int minutes = typed_step_time(ws, session);
  // This catches empty fields and the unknown mark. The box has not been touched yet, so a refusal
  // leaves its time, phase and lock as they were.
  if (minutes < 0) {
    show_error(ws.ui, msg::kFieldEmpty, "Time/Altitude");
    return msg::kFieldEmpty;
  }
  if (session.phase == kNoPhase && ws.settings.PROF_ATTRIB.TIME_ALT_REMIND) {
    // Just a reminder: closing goes on after it.
    show_message(ws.ui, "No Phase specified");
  }
  box.step_time = static_cast<std::int16_t>(minutes);
  box.step_phase = session.phase;
  if (session.lock) {
    box.flags |= box_flag::kLocked;
  } else {
    box.flags &= static_cast<std::uint8_t>(~box_flag::kLocked);
  }
  return kOk;
}

}  // namespace

std::string step_edit_caption(const Workspace&, const EXERCISE& step) {
  std::string title = user_text(step);
  // Only the first line can be the caption. Without a CR, find answers npos and substr keeps the
  // whole text.
  title = title.substr(0, title.find('\r'));
  if (title.find_first_not_of(' ') != std::string::npos) return title;
  return button_step(step) ? "Button Edit" : "Step Edit";
}

StepEditSession open_step_edit(Workspace& ws) {
  StepEditSession session;
  EXERCISE* step = ws.page().step_list.edit_step;
  // With no step being edited the session goes back without a step, which close_step_edit refuses.
  if (!step) return session;
  session.step = step;
  session.caption = step_edit_caption(ws, *step);
  session.text = user_text(*step);
  session.number_text = number_column(*step);
  bool popup = page_kind(ws) == PageKind::Popup;
  session.auto_controls = !ws.settings.flags.NO_AUTO_SEQ && !popup;
  session.set_buttons = !popup;
  session.show_on_page_default = ws.settings.flags.GEN_AUTO_TEXT && !button_step(*step) ? 1 : 0;
  session.profile_controls = shows_profile(ws);
  // The box is tested as well, since the phase, lock and time are all read from it.
  if (session.profile_controls && step->box) {
    session.phase = step->box->step_phase;
    session.lock = (step->box->flags & box_flag::kLocked) != 0;
    show_step_time(ws, session, step->box->step_time);
  }
  // The set is chosen before the operators and lists are read, because those come from the current
  // set's chains.
  dispatch(ws, action::kSet, object_kind::kTrigger, 0, static_cast<TRIGGER**>(nullptr));
  session.set_number = 1;
  session.criteria_operator = chain_operator(ws, list_kind::kCriterion);
  session.auto_operator = chain_operator(ws, list_kind::kAutoSequence);
  reload_step_lists(ws, session);
  return session;
}

bool step_text_accepts(const Workspace& ws, char c) {
  if (c == '@' || c == ';' || c == '!') return false;
  return !(c == '/' && ws.settings.flags.SLASH_DISABLE);
}

void set_step_text(StepEditSession& session, const std::string& text) {
  // Equal text returns early, so refilling the field does not mark the lesson as changed.
  if (text == session.text) return;
  // Text beyond the limit is dropped from the end: of 5200 characters the first 5000 stay.
  session.text = text.substr(0, kStepTextLimit);
  session.text_changed = true;
}

StatusWord apply_step_item(Workspace& ws, StepEditSession& session, ActionCode action,
                           ObjectKind object, SELECTION& item) {
  std::uint8_t list = item.list_kind;
  // The item takes the operator now chosen in the dialog, whatever connective it came with.
  // Selections have none set here.
  if (list == list_kind::kCriterion) item.connective = session.criteria_operator;
  if (list == list_kind::kAutoSequence) item.connective = session.auto_operator;
  StepListView& view = session.lists[list < session.lists.size() ? list : 0];
  // The position is saved before the dispatch, as the reload below may move it.
  int highlighted = view.highlighted;
  int top = view.top;
  StatusWord status = dispatch(ws, action, object, static_cast<std::int16_t>(highlighted), &item);
  if (status != kOk) {
    show_error(ws.ui, status);
    return status;
  }
  reload_step_lists(ws, session);
  view.top = top;
  // The last row is the blank one, so the highlight returns only if its row still holds an item.
  if (highlighted >= 0 && highlighted < view.rows - 1) view.highlighted = highlighted;
  return kOk;
}

StatusWord set_step_operator(Workspace& ws, StepEditSession& session, std::uint8_t list,
                             std::uint8_t op) {
  bool automatic = list == list_kind::kAutoSequence;
  (automatic ? session.auto_operator : session.criteria_operator) = op;
  // The criteria operator is sent under the selection kind, not the criterion kind;
  // close_step_edit does the same.
  ObjectKind object = automatic ? object_kind::kAutoSequence : object_kind::kSelection;
  return dispatch(ws, action::kSet, object, op);
}

// The dialog has no next-set field, so the set keeps the next-set number it
// holds: storing a 0 there would erase the numbers a page was read with.
StatusWord move_step_set(Workspace& ws, StepEditSession& session, int direction) {
  TRIGGER* trigger = nullptr;
  StatusWord status = dispatch(ws, action::kSet, object_kind::kTrigger,
                               static_cast<std::int16_t>(direction), &trigger);
  if (status != kOk) return status;
  // Slots count from 0 and the dialog's sets from 1. A failed move has returned before this, with
  // the session unchanged.
  session.set_number = ws.page().step_list.current_slot + 1;
  // Highlights and tops of the set just left mean nothing in the new one, so the views start empty
  // and the reload counts their rows.
  for (StepListView& view : session.lists) view = StepListView{};
  session.criteria_operator = chain_operator(ws, list_kind::kCriterion);
  reload_step_lists(ws, session);
  return kOk;
}

StatusWord close_step_edit(Workspace& ws, StepEditSession& session, ChangeReport& report) {
  if (!session.step || !session.step->box) return msg::kLessonDoesNotExist;
  dispatch(ws, action::kSet, object_kind::kSelection, session.criteria_operator);
  dispatch(ws, action::kSet, object_kind::kAutoSequence, session.auto_operator);
  // This must come before the session is reset below, which also clears both marks.
  if (session.text_changed || session.auto_text_changed) ws.state.PageChanged = 1;
  if (page_kind(ws) != PageKind::Popup) {
    if (session.profile_controls) {
      if (StatusWord status = hand_profile_fields(ws, session, *session.step->box); status != kOk) {
        // Returning here keeps the session and its typed text, so the fields can be corrected and
        // closing tried again.
        return status;
      }
    }
  }
  // The update request does not carry the text as an argument, so it is placed in the workspace
  // first.
  ws.step_text = session.text;
  StatusWord status = dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report);
  // The session ends even if the update fails; callers must not expect its step or text
  // afterwards.
  session = StepEditSession{};
  return status;
}

}  // namespace lp
