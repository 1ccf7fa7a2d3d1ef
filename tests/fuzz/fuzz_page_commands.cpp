// Any bytes as a session of page window commands: typing, clicks, Alt and
// drag moves, delete, cut, copy, paste, Paste Text of any clipboard text,
// Lock All Step, and undo and redo of all of it, through the page edit
// flows. Nothing may crash, and the page must stay whole after every
// command.
//
// Input: one byte of settings (bit 0 SIM_TOUCH, bit 1 AUTO_PROFILE_OFF,
// bit 2 typeover), then commands of three bytes: what, and two arguments;
// Paste Text takes the first argument as the length of the text after it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fixed_questions.h"
#include "flows/page_edit_commands.h"
#include "flows/page_edit_keys.h"
#include "flows/page_undo.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/page_source_info.h"

namespace {

void check(bool condition, int line) {
  if (condition) return;
  std::fprintf(stderr, "page check failed at line %d\n", line);
  std::abort();
}

// Links both ways, every step's box on the page and in the step chain.
void check_page(const lp::PageRecord& page) {
  const lp::TEXTBOX* previous = nullptr;
  int step_boxes = 0;
  for (const lp::TEXTBOX& box : lp::boxes_of(page)) {
    check(box.prev == previous, __LINE__);
    previous = &box;
    if (box.exercise) {
      check(box.exercise->box == &box, __LINE__);
      ++step_boxes;
    }
  }
  int steps = 0;
  const lp::EXERCISE* before = nullptr;
  for (const lp::EXERCISE* step = page.step_list.steps; step; step = step->next) {
    check(step->prev == before, __LINE__);
    before = step;
    ++steps;
  }
  check(steps == step_boxes, __LINE__);
}

struct Session {
  explicit Session(lp::InitSettings settings) : ws(std::move(settings), ui, locker) {
    lp::size_main_view(ws, 40, 64);
  }
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws;
  lp::ChangeReport report;
  lp::PageEditState state;
  lp::BoxMove move;
  lp::PageUndoHistory undo;
  lp::PageSourceInfo info;
  lp::test::FixedQuestions ask;
};

void run(Session& s, std::uint8_t what, std::uint8_t a, std::uint8_t b, const std::string& text) {
  lp::Workspace& ws = s.ws;
  switch (what % 14) {
    case 0:
      s.undo.before_change(ws, s.info, true);
      lp::type_on_page(ws, a, s.report);
      break;
    case 1:
      lp::move_on_page(ws, 37 + a % 4, s.report);
      break;
    case 2:
      lp::click_on_page(ws, a % 64, b % 40, s.report);
      break;
    case 3:
      s.undo.before_change(ws, s.info);
      lp::create_on_page(ws, 13 + a % 16, s.report);
      break;
    case 4:
      s.ask.yes = (b & 1) != 0;
      s.undo.before_change(ws, s.info);
      lp::delete_current_box_command(ws, s.ask, s.report);
      break;
    case 5:
      s.undo.before_change(ws, s.info);
      lp::cut_current_box_command(ws, s.state, s.report);
      break;
    case 6:
      lp::copy_current_box_command(ws, s.state);
      break;
    case 7:
      s.undo.before_change(ws, s.info);
      lp::paste_on_page(ws, s.report);
      break;
    case 8:
      s.undo.before_change(ws, s.info);
      lp::paste_text_on_page(ws, text, s.report);
      break;
    case 9:
      s.undo.before_change(ws, s.info);
      lp::lock_all_boxes(ws, s.state, (a & 1) != 0);
      break;
    case 10:
      lp::step_box_move(ws, s.move, static_cast<int>(a % 3) - 1, static_cast<int>(b % 3) - 1,
                        s.report);
      break;
    case 11:
      lp::drag_box_move(ws, s.move, a % 64, b % 40, s.report);
      break;
    case 12:
      s.undo.before_change(ws, s.info);
      lp::drop_box_move(ws, s.move, s.report);
      break;
    default:
      (a & 1) ? s.undo.redo(ws, s.info) : s.undo.undo(ws, s.info);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  lp::InitSettings settings;
  settings.flags.SIM_TOUCH = (data[0] & 1) != 0;
  settings.flags.AUTO_PROFILE_OFF = (data[0] & 2) != 0;
  Session s(settings);
  if (data[0] & 4) s.ws.state.flags |= lp::editor_flag::kTypeover;
  for (std::size_t i = 1; i + 3 <= size;) {
    std::uint8_t what = data[i];
    std::uint8_t a = data[i + 1];
    std::uint8_t b = data[i + 2];
    i += 3;
    std::string text;
    if (what % 14 == 8) {
      std::size_t length = std::min<std::size_t>(a, size - i);
      text.assign(reinterpret_cast<const char*>(data + i), length);
      i += length;
    }
    run(s, what, a, b, text);
    s.ui.boxes.clear();
    check_page(s.ws.page());
  }
  return 0;
}
