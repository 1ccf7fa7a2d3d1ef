#include <algorithm>

#include "page/record_chain.h"
#include "source/directive_fields.h"
#include "source/directive_names.h"
#include "source/node_readers.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

// A step block: "!VAD:STEP", the records of its trigger slots separated by
// "!VAD:NEXTSET", then "!VAD:STEPEND".
namespace lp::pgsread {

namespace {

struct StepBlock {
  Reader& reader;
  EXERCISE& step;
  int slot = 0;
  bool computation = false;

  TRIGGER& trigger() {
    auto& held = step.slots[static_cast<std::size_t>(slot)];
    if (!held) held = new_trigger(reader.pool());
    return *held;
  }
};

void read_help(StepBlock& block) {
  if (auto text = read_help_text(block.reader)) block.step.help_text = std::move(*text);
}

// One directive line of the block; false after a failure.
bool read_block_line(StepBlock& block, std::string_view line, DirectiveSet names) {
  Reader& reader = block.reader;
  if (names.has(Directive::Computation)) {
    block.computation = true;
  } else if (names.has(Directive::Crit) && !block.computation) {
    if (!read_criterion(reader, line, list_kind::kCriterion, block.trigger().criteria))
      return false;
  } else if (names.has(Directive::NodeL)) {
    if (!read_direct_set(reader, line, block.trigger())) return false;
  } else if (names.has(Directive::NodeV)) {
    if (!read_value_selection(reader, line, ValueRecord::Value, block.trigger())) return false;
  } else if (names.has(Directive::NodeP)) {
    if (!read_value_selection(reader, line, ValueRecord::Predset, block.trigger())) return false;
  } else if (names.has(Directive::NodeC)) {
    if (!read_value_selection(reader, line, ValueRecord::Computation, block.trigger()))
      return false;
  } else if (names.has(Directive::NodeM)) {
    if (!read_varmalf(reader, line, block.trigger())) return false;
  } else if (names.has(Directive::NodeN)) {
    if (!read_next_set(reader, line, block.trigger())) return false;
  } else if (names.has(Directive::HlpText)) {
    read_help(block);
  } else if (names.has(Directive::NodEnd)) {
    // Only a slot that holds a TRIGGER is closed by NODEND, even an empty one.
    block.trigger();
  }
  if (names.has(Directive::NextSet)) {
    block.computation = false;
    if (++block.slot >= kTriggerSlots) return corrupt(reader, "More than 10 sets in a STEP");
  }
  return true;
}

// The step's text area keeps the lines the user typed; those after them
// are the generated lines.
void mark_user_lines(EXERCISE& step, std::int16_t count) {
  TEXTBOX& box = *step.box;
  auto& area = step.kind == step_kind::kButton ? box.left : box.right;
  if (!area) area = new_text_area(0);
  // An area of width 0 got no lines from the rows, but its typed lines are
  // lines all the same, if empty ones.
  int typed = std::min<int>(count, area->last_line + 1);
  while (chain_length(area->lines.get()) < typed) append_line(*area, new_text_line());
  area->user_lines = count;
  int index = 0;
  for (TEXTLINE* line = area->lines.get(); line; line = line->next.get(), ++index) {
    if (index >= count) line->flags |= kLineProtected;
  }
}

}  // namespace

bool read_step_records(Reader& reader, EXERCISE& step, std::int16_t user_lines) {
  StepBlock block{reader, step};
  for (;;) {
    const DirectiveLine* next = reader.next_named_directive_line(kShortLine);
    if (!next) return corrupt(reader, "Expected END of STEP");
    if (next->names.has(Directive::StepEnd)) break;
    if (!read_block_line(block, next->line.text, next->names)) return false;
  }
  mark_user_lines(step, user_lines);
  return true;
}

void place_pending_auto_sequence(Reader& reader) {
  if (!reader.pending_auto) return;
  EXERCISE* step = step_numbered(reader, reader.pending_auto_number);
  if (step) step->auto_sequence = std::move(reader.pending_auto);
  reader.pending_auto.reset();
}

bool read_step_block(Reader& reader, std::string_view line) {
  StepRecordFields f = parse_step_record(line);
  EXERCISE* step = step_numbered(reader, f.number, f.row, f.column);
  if (!step) return corrupt(reader, "Expected EXERCISE text box");
  if (reader.pending_auto && reader.pending_auto_number == f.number) {
    step->auto_sequence = std::move(reader.pending_auto);
  }
  place_pending_auto_sequence(reader);
  reader.steps_read.push_back(step);
  step->kind = f.kind;
  step->button_toggle = f.button_toggle ? 1 : 0;
  return read_step_records(reader, *step, f.user_lines);
}

// The block comes before the STEP record of its step, which tells the step
// apart from others of its number: the list waits for it.
bool read_auto_sequence(Reader& reader, std::string_view line) {
  place_pending_auto_sequence(reader);
  auto number = static_cast<std::int16_t>(number_at(line, "!VAD:AUTO_SEQ", 14));
  if (!step_numbered(reader, number)) return corrupt(reader, "Expected !VAD:AUTO_SEQ text");
  reader.pending_auto_number = number;
  std::unique_ptr<SELECTION>& chain = reader.pending_auto;
  for (;;) {
    const DirectiveLine* next = reader.next_named_directive_line(kShortLine);
    if (!next) return corrupt(reader, "Expected AUTO SEQ CRITERIA lines");
    if (next->names.has(Directive::Crit)) {
      auto step_follows = read_criterion(reader, next->line.text, list_kind::kAutoSequence, chain);
      if (!step_follows) return false;
      if (*step_follows) break;
    } else if (next->names.has(Directive::Step)) {
      reader.hold();
      break;
    }
  }
  return true;
}

}  // namespace lp::pgsread
