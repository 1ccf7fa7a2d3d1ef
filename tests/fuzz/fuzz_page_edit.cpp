// Any bytes as a session at the page editor: keys, clicks and the Exercise,
// Trigger and list requests a window makes through the dispatcher, help
// texts and the panels' removal of list items, in any order and with any
// arguments. Nothing may crash or write past a field, and the model must
// stay whole after every request.
//
// Input: one byte of settings (bit 0 SIM_TOUCH, bit 1 SLASH_DISABLE, bit 2
// DEFAULT_SET, bit 3 AUTO_PROFILE_OFF, bit 4 the popup page, bit 5 typeover,
// bit 6 a profile page), then requests of three bytes: what, and two
// arguments.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "lpdb/database_lock.h"
#include "page/direct_label.h"
#include "page/dispatch.h"
#include "page/help_text.h"
#include "page/list_ops.h"
#include "page/record_chain.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace {

void check(bool condition, int line) {
  if (condition) return;
  std::fprintf(stderr, "model check failed at line %d\n", line);
  std::abort();
}

// Compares addresses only and never reads through wanted, so a pointer to a box already freed can
// be passed in and is simply not found. Null is not found either.
bool on_page(const lp::PageRecord& page, const lp::TEXTBOX* wanted) {
  for (const lp::TEXTBOX& box : lp::boxes_of(page)) {
    if (&box == wanted) return true;
  }
  return false;
}

// Also a search by address. A null area has no lines, so the answer is then false.
bool line_in(const lp::TEXTAREA* area, const lp::TEXTLINE* wanted) {
  for (const lp::TEXTLINE* line = area ? area->lines.get() : nullptr; line;
       line = line->next.get()) {
    if (line == wanted) return true;
  }
  return false;
}

// Lines within their field, links both ways, every step on the page, the
// cursor inside the current box, the repaint table on live boxes.
void check_model(const lp::Workspace& ws, const lp::ChangeReport& report) {
  const lp::PageRecord& page = ws.page();
  int step_boxes = 0;
  const lp::TEXTBOX* previous = nullptr;
  for (const lp::TEXTBOX& box : lp::boxes_of(page)) {
    // The first box must have a null prev, and each later one must point back to the box just
    // visited.
    check(box.prev == previous, __LINE__);
    previous = &box;
    for (const lp::TEXTAREA* area : {box.left.get(), box.right.get()}) {
      const lp::TEXTLINE* before = nullptr;
      for (const lp::TEXTLINE* line = area ? area->lines.get() : nullptr; line;
           line = line->next.get()) {
        check(line->prev == before, __LINE__);
        check(line->length >= 0 && line->length <= lp::kLineCapacity, __LINE__);
        // The text has one place beyond kLineCapacity, which must stay zero even when the line is
        // full; a write past the field shows up here.
        check(line->text[lp::kLineCapacity] == '\0', __LINE__);
        before = line;
      }
    }
    if (box.exercise) {
      ++step_boxes;
      check(box.exercise->box == &box, __LINE__);
    }
    if (box.popup) check(box.popup->box == &box, __LINE__);
  }
  // Each chained step must lead to a box of this page. The count is then compared with the boxes
  // that own a step, which catches a box whose step was left out of the chain.
  int chained = 0;
  for (const lp::EXERCISE* step = page.step_list.steps; step; step = step->next) {
    check(step->box && on_page(page, step->box), __LINE__);
    check(!step->next || step->next->prev == step, __LINE__);
    ++chained;
  }
  check(chained == step_boxes, __LINE__);
  const lp::PageContext& context = page.context;
  // This must come before the cursor check, which reads through current_box: a stale pointer is
  // caught here by its address alone. A page with no current box is valid, but then it may have no
  // cursor line.
  check(!context.current_box || on_page(page, context.current_box), __LINE__);
  if (context.cursor_line) {
    check(context.current_box != nullptr, __LINE__);
    check(line_in(context.current_box->left.get(), context.cursor_line) ||
              line_in(context.current_box->right.get(), context.cursor_line),
          __LINE__);
  }
  // The first report.objects entries of the repaint table must be boxes still on the page; a null
  // entry fails too.
  for (int i = 0; i < report.objects; ++i) {
    check(on_page(page, ws.redraw.boxes[static_cast<std::size_t>(i)]), __LINE__);
  }
  check(!page.step_list.edit_step || on_page(page, page.step_list.edit_step->box), __LINE__);
}

// Sends one list request: what picks the action, a the list, and b the position and contents of
// the item. With b = 11 the label is "D" (11 % 4 = 3), the position 4 (11 % 6 - 1), the value 11,
// and show_on_page is set. Positions run from -1 to 4, so one before the start is tried too.
void list_request(lp::Workspace& ws, std::uint8_t what, std::uint8_t a, std::uint8_t b) {
  static constexpr lp::ObjectKind kLists[] = {
      lp::object_kind::kSelection, lp::object_kind::kCriteria, lp::object_kind::kAutoSequence};
  static constexpr lp::ActionCode kActions[] = {
      lp::action::kInsert, lp::action::kDelete, lp::action::kCut,    lp::action::kCopy,
      lp::action::kPaste,  lp::action::kSet,    lp::action::kModify, lp::action::kGet};
  lp::SELECTION item;
  std::string label(1, static_cast<char>('A' + b % 4));
  item.entry = lp::make_direct_label(lp::EntryKind::DIRECT_LABEL, label);
  // The same a % 3 indexes kLists below, so the item's kind always goes with the same list.
  item.list_kind = static_cast<std::uint8_t>(a % 3);
  item.data_type = 4;
  item.show_on_page = b & 1;
  lp::set_value_int(item, b);
  // The item is a local and is gone on return, so the model must not keep its address.
  lp::dispatch(ws, kActions[what % 8], kLists[a % 3], static_cast<std::int16_t>(b % 6 - 1), &item);
}

// Turns three bytes into one request. The report is shared by all requests: clicks and relocations
// put their coordinates in it before the dispatch, and check_model reads its object count
// afterwards.
void request(lp::Workspace& ws, lp::ChangeReport& report, std::uint8_t what, std::uint8_t a,
             std::uint8_t b) {
  using namespace lp;
  static constexpr std::int16_t kCreate[] = {13, 14, 19, 27, 28, 7};
  static constexpr int kKeys[] = {37, 38, 39, 40, 46};
  static constexpr int kControls[] = {8, 9, 13};
  switch (what % 14) {
    case 0:
    case 1:
    case 2:
      dispatch(ws, action::kInsert, object_kind::kText, a, &report);
      break;
    // Cases 0 to 2 pass any byte and so seldom hit these three codes; a case of their own makes
    // them frequent.
    case 3:
      dispatch(ws, action::kInsert, object_kind::kText, static_cast<std::int16_t>(kControls[a % 3]),
               &report);
      break;
    case 4:
      dispatch(ws, action::kMove, object_kind::kText, static_cast<std::int16_t>(kKeys[a % 5]),
               &report);
      break;
    case 5:
      // The remainder less 5 gives x from -5 to 64 and y from -5 to 44, so points before the
      // origin are tried: a = 3 gives x = -2.
      report.x = static_cast<std::int16_t>(a % 70 - 5);
      report.y = static_cast<std::int16_t>(b % 50 - 5);
      dispatch(ws, action::kMove, object_kind::kText, 0, &report);
      break;
    case 6:
      dispatch(ws, action::kCreate, object_kind::kExercise, kCreate[a % 6], &report);
      break;
    case 7: {
      static constexpr ActionCode kBoxActions[] = {action::kDelete, action::kCut,    action::kCopy,
                                                   action::kPaste,  action::kModify, action::kSet};
      dispatch(ws, kBoxActions[a % 6], object_kind::kExercise, 0, &report);
      break;
    }
    case 8:
      // A wider spread than for clicks, x from -10 to 69 and y from -10 to 49.
      report.x = static_cast<std::int16_t>(a % 80 - 10);
      report.y = static_cast<std::int16_t>(b % 60 - 10);
      dispatch(ws, action::kRelocate, object_kind::kExercise, 0, &report);
      break;
    case 9:
      // The new text goes through the workspace, so it must be set before the dispatch. It is up
      // to three x, a line break when b is odd, and up to 89 y: a = 6 and b = 95 give "xx", the
      // break and "yyyyy".
      ws.step_text = std::string(a % 4, 'x') + (b & 1 ? "\r\n" : "") + std::string(b % 90, 'y');
      dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report);
      break;
    case 10: {
      TRIGGER* out = nullptr;
      dispatch(ws, a & 1 ? action::kSet : action::kNext, object_kind::kTrigger,
               static_cast<std::int16_t>(b % 5 - 2), &out);
      break;
    }
    case 11:
      if (TEXTBOX* box = ws.page().context.current_box) {
        // The text is one character repeated up to 255 * 9 = 2295 times, and that character may be
        // zero.
        store_help_text(ws, *box,
                        std::string(static_cast<std::size_t>(a) * 9, static_cast<char>(b)));
        // The limit is required only of a box with a step or a popup; for other boxes the size is
        // not judged.
        check(help_text_of(*box).size() <= kHelpTextCapacity || (!box->exercise && !box->popup),
              __LINE__);
      }
      break;
    case 12:
      // Both lookups may give null, for a missing chain or a position past its end, and then
      // nothing is removed. The item must not be used after remove_item.
      if (std::unique_ptr<SELECTION>* chain = chain_of(ws, static_cast<std::uint8_t>(a % 3))) {
        if (SELECTION* item = chain_at(chain->get(), b % 4)) remove_item(ws, *item);
      }
      break;
    default:
      // Two bytes must supply three arguments, so the third is their exclusive or. With a = 9 and
      // b = 4 the action is kDelete (9 % 8 = 1), the list kCriteria (4 % 3 = 1), and the third
      // argument 13, which gives position 0.
      list_request(ws, a, b, static_cast<std::uint8_t>(a ^ b));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::uint8_t options = data[0];
  lp::InitSettings settings;
  settings.flags.SLASH_DISABLE = options & 0x02;
  settings.flags.DEFAULT_SET = options & 0x04;
  settings.flags.AUTO_PROFILE_OFF = options & 0x08;
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  // The port and the locker are declared before the workspace built on them, so they are destroyed
  // after it.
  lp::Workspace ws(settings, ui, locker);
  if (options & 0x01) ws.state.flags |= lp::editor_flag::kSimTouch;
  if (options & 0x20) ws.state.flags |= lp::editor_flag::kTypeover;
  if (options & 0x40) ws.state.flags |= lp::editor_flag::kProfilePage;
  if (options & 0x10) {
    ws.popup_current = true;
    ws.state.flags |= lp::editor_flag::kPopupPage;
    lp::PageView& view = ws.popup_page.view;
    view.visible_rows = view.page_rows = 10;
    view.visible_columns = view.page_columns = 20;
  }
  lp::ChangeReport report;
  // Runs whole requests only, at most 4000 of them, so a long input cannot pass for a hang. With
  // size 6 the request at 1 runs and the two bytes left over are ignored.
  for (std::size_t i = 1; i + 2 < size && i < 3 * 4000; i += 3) {
    request(ws, report, data[i], data[i + 1], data[i + 2]);
    // Checking after each request, not once at the end, stops the run at the request that broke
    // the model.
    check_model(ws, report);
    // Messages are dropped so that they do not pile up over a long session.
    ui.boxes.clear();
  }
  return 0;
}
