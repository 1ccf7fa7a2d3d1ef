#pragma once
#include <string>

#include "source/writer_context.h"

namespace lp {

// The step kind the step block writes: 28 with the button-toggle flag is 30.
inline constexpr int kToggleButtonKind = 30;

// Ends a step block early: the message (if any) has been shown.
inline constexpr StatusWord kStepBlockCut = 1;

// One step block being written, with the state of its current instruction.
struct StepWriter {
  WriteContext& context;
  const EXERCISE& step;
  int number = 0;
  int kind = 0;
  int items = 0;               // of the current instruction
  bool split_pending = false;  // the next item opens a continuation
  int preselect = -1;          // step number of the pending preselect item
  bool help = false;           // slot 0 of a step with help text

  StepWriter(WriteContext& write_context, const EXERCISE& exercise);
  const InitSettings& settings() const { return context.settings; }
  void line(std::string_view text) { context.line(text); }
  template <class Make>
  void line_made(Make make) {
    context.line_made(make);
  }
  template <class Make>
  void ended_line_made(Make make) {
    context.ended_line_made(make);
  }
  template <format_detail::FormatText F, class... Args>
  void linef(const Args&... args) {
    context.linef<F>(args...);
  }
};

// The step block of the normal layout.
void write_step_block(WriteContext& context, const EXERCISE& step);

// The pending preselect item, "       ITEM=(LABEL=cond(n),VALUE=2)" and `end`;
// it is then no longer pending.
void write_preselect_item(StepWriter& writer, std::string_view end);
// The dummy item (or the pending preselect item in its place); with the
// help flag followed by the help text.
void write_dummy_item(StepWriter& writer);
// "!VAD:HLP_TEXT", the help text and "/".
void write_step_help(StepWriter& writer);

// The criteria of a list (trigger slot or automatic sequence); the limit
// applies when the slot has selections. kStepBlockCut ends the block.
StatusWord write_criteria_list(StepWriter& writer, const SELECTION* first, bool has_selections);
StatusWord write_auto_sequence(StepWriter& writer);

// The selection items of a slot, the dummy item, the computation statement
// and "!VAD:NODEND"; the variable malfunctions after them.
StatusWord write_slot_items(StepWriter& writer, TRIGGER& trigger);

}  // namespace lp
