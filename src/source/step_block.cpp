/*
 * Writes the block of one step: its step record, the instruction head with conditions and areas,
 * then the trigger slots in order, and the step end. A StepWriter made for the block carries the
 * state the parts share, such as the help flag and the pending preselect item. An automatic
 * sequence is written before all of this. A status other than kOk from a part stops the rest, sets
 * the context's error flag and still lets the end line be written.
 */
#include "source/step_writer.h"

#include <algorithm>

#include "source/directive_records.h"
#include "source/item_count.h"
#include "source/source_format.h"

namespace lp {
namespace {

// A button has its text in the left area of its box, the other kinds in the right one. Null when
// the step has no box or the box lacks that area.
const TEXTAREA* step_text_area(const EXERCISE& step) {
  if (step.box == nullptr) return nullptr;
  return step.kind == step_kind::kButton ? step.box->left.get() : step.box->right.get();
}

// Lines of the step text the user typed: up to the first generated line.
// An area without width and with one line carries no line in the file (the
// reader makes none for it), so it counts none.
int user_lines(const EXERCISE& step) {
  const TEXTAREA* area = step_text_area(step);
  if (area != nullptr && area->width == 0 && area->last_line == 0) return 0;
  int count = 0;
  for (const TEXTLINE* line = area ? area->lines.get() : nullptr; line; line = line->next.get()) {
    // Counting stops at the first protected line, so unprotected lines after it are not counted
    // either.
    if (line->flags & kLineProtected) break;
    ++count;
  }
  return count;
}

// Needs a step with a box, which write_step_block checks. The kind comes from the step itself with
// the toggle flag beside it, not from w.kind, where the two are already merged.
void write_step_record(StepWriter& w) {
  const TEXTBOX& box = *w.step.box;
  w.line(format_step_record(w.number, step_kind_word(w.step.kind, w.step.button_toggle != 0),
                            box.row, box.col, box.height, box.width, user_lines(w.step)));
}

// The first three states are written when their bit in the mask is set, the preselect state when
// its colour is not empty. With CONDITION "SEL", step 7 and colour GREEN, state 2 gives
// COLOR=GREEN,EXPRESSION='SEL(7).EQ.2'.
void write_conditions(StepWriter& w) {
  const StepAttrib& attrib = w.settings().STEP_ATTRIB;
  auto condition = [&](const std::string& color, int state) {
    w.linef<"       CONDITION=(COLOR=%s,EXPRESSION='%s(%hd).EQ.%hd'),">(
        color.c_str(), attrib.CONDITION.c_str(), w.number, state);
  };
  if (attrib.given_mask & kStepInactiveGiven) condition(attrib.INACTIVE, 1);
  if (attrib.given_mask & kStepActiveGiven) condition(attrib.ACTIVE, 2);
  if (attrib.given_mask & kStepCurrentGiven) condition(attrib.CURRENT, 3);
  if (!attrib.PRESELECT.empty()) condition(attrib.PRESELECT, 4);
}

// The first half of the AREA line, left open for area_columns to complete. A box covers height + 1
// rows: for height 3 a profile page counts back, CURR-4 to CURR-1, and other pages count on, CURR
// to CURR+3.
std::string area_rows(const StepWriter& w) {
  const TEXTBOX& box = *w.step.box;
  bool profile = w.context.profile_page();
  if (w.settings().flags.ONE_ROW_AREA) {
    return profile ? "       AREA=(STROW=CURR-1,ENDROW=CURR-1,"
                   : "       AREA=(STROW=CURR,ENDROW=CURR,";
  }
  if (profile) return sfmt<"       AREA=(STROW=CURR-%hd,ENDROW=CURR-1,">(box.height + 1);
  return sfmt<"       AREA=(STROW=CURR,ENDROW=CURR+%hd,">(box.height);
}

// Box columns count from 0, the written ones from 1: column 10 and width 20 give 11 to 30. The
// order of the returns matters, as ONE_ROW_AREA overrides every page type. The computed end is
// written for profile pages only; the other forms end at CURR.
std::string area_columns(const StepWriter& w) {
  const TEXTBOX& box = *w.step.box;
  const WriteContext& c = w.context;
  int start = box.col + 1;
  int end = box.col + box.width;
  if (c.sim_touch) {
    // With simulated touch the area covers the right text only. Column 10 and a left width of 5
    // give start 17: the left text takes 11 to 15 and one column lies between. Without a right
    // area it is two columns wide.
    int left = box.left ? box.left->width : 0;
    start = box.col + left + 2;
    end = box.right ? start + box.right->width - 1 : start + 1;
  }
  end = std::min(end, c.geometry.columns);
  if (c.settings.flags.ONE_ROW_AREA) return "STCOL=CURR,ENDCOL=CURR),";
  if (c.popup_page()) return sfmt<"STCOL=%hd,ENDCOL=CURR),">(box.col + 1);
  if (c.profile_page()) return sfmt<"STCOL=%hd,ENDCOL=%hd),">(start, end);
  if (c.settings.flags.VG45_PAGES) return sfmt<"STCOL=%hd,ENDCOL=CURR),">(box.col + 1);
  return sfmt<"STCOL=%hd,ENDCOL=CURR),">(start);
}

// The touch block covers the left text alone, over its own last_line + 1 rows. For box height 3
// and last_line 1 a profile page gets CURR-4 to CURR-3, other pages CURR to CURR+1.
void write_touch_block(StepWriter& w) {
  const TEXTBOX& box = *w.step.box;
  int last = box.left ? box.left->last_line : 0;
  int width = box.left ? box.left->width : 0;
  std::string rows = w.context.profile_page()
                         ? sfmt<"       TBLOCK=(STROW=CURR-%hd,ENDROW=CURR-%hd,">(
                               box.height + 1, box.height + 1 - last)
                         : sfmt<"       TBLOCK=(STROW=CURR,ENDROW=CURR+%hd,">(last);
  w.line(rows + sfmt<"STCOL=%hd,ENDCOL=%hd),">(box.col + 1, box.col + width));
}

void write_head(StepWriter& w) {
  const WriteContext& c = w.context;
  if (c.popup_page()) {
    w.line("      /INPUT,");
  } else {
    w.linef<"      /INPUT=%hd,%s">(w.number, w.step.auto_sequence ? "AUTO," : "");
  }
  if (c.text_page() && c.settings.flags.DISPLAY_SET) w.line("       TRUE='SET',FALSE=' ',");
  if (!c.popup_page() && !c.settings.flags.NO_CONDITION) write_conditions(w);
  if (w.kind == step_kind::kToggle || w.kind == kToggleButtonKind) w.line("       TOGGLE,");
  // Both halves must go into one call, since each line call writes a line of its own.
  w.line(area_rows(w) + area_columns(w));
  if (c.sim_touch && !c.popup_page()) write_touch_block(w);
}

void write_next_set(StepWriter& w, const TRIGGER& trigger) {
  w.line(format_node_n(trigger.next_set));
  const char* label = w.settings().NEWSTEP_LABEL.c_str();
  // A set below 10 gets a leading zero, so that the value keeps two decimals: lesson 3 with set 7
  // is 3.07 and with set 12 is 3.12. Without it, sets 1 and 10 would be the same number.
  w.line(trigger.next_set < 10 ? sfmt<"       ITEM=(LABEL=%s,VALUE=%hd.0%hd),">(
                                     label, w.context.request.lesson, trigger.next_set)
                               : sfmt<"       ITEM=(LABEL=%s,VALUE=%hd.%hd),">(
                                     label, w.context.request.lesson, trigger.next_set));
}

StatusWord write_slot(StepWriter& w, int slot) {
  TRIGGER* trigger = w.step.slots[static_cast<std::size_t>(slot)].get();
  bool preselect = !w.settings().STEP_ATTRIB.PRESELECT.empty();
  // Set anew for each slot, so the help text goes with slot 0 only.
  w.help = slot == 0 && w.step.help_text != nullptr;
  if (slot == 0 && trigger == nullptr) {
    write_dummy_item(w);
    return kOk;
  }
  // Later slots are left out when empty. With a preselect colour they are all left out, and only
  // slot 0 is written.
  if (slot > 0 && (!slot_holds_something(trigger) || preselect)) return kOk;
  if (slot > 0) {
    w.line(kNextSet);
    w.line("      /!");
  }
  if (trigger->criteria) {
    // Only marks the item as pending; the item writers called later put it out. This has to be set
    // before the criteria are written.
    if (preselect && slot == 0) w.preselect = w.number;
    StatusWord status =
        write_criteria_list(w, trigger->criteria.get(), trigger->selections != nullptr);
    if (status != kOk) return status;
  }
  if (has_next_set(*trigger)) write_next_set(w, *trigger);
  return write_slot_items(w, *trigger);
}

}  // namespace

StepWriter::StepWriter(WriteContext& write_context, const EXERCISE& exercise)
    : context(write_context), step(exercise), number(exercise.number), kind(exercise.kind) {
  if (kind == step_kind::kButton && exercise.button_toggle != 0) kind = kToggleButtonKind;
}

// A step without a box writes nothing, not even the end line. If the automatic sequence fails, the
// record and head are skipped and only the end line follows.
void write_step_block(WriteContext& context, const EXERCISE& step) {
  if (step.box == nullptr) return;
  StepWriter w(context, step);
  StatusWord status = step.auto_sequence ? write_auto_sequence(w) : kOk;
  if (status == kOk) {
    write_step_record(w);
    write_head(w);
    for (int slot = 0; slot < kTriggerSlots && status == kOk; ++slot) status = write_slot(w, slot);
  }
  if (status != kOk) context.error = true;
  context.line(kStepEnd);
}

}  // namespace lp
