// The step statement of the export layout: an optional auto-sequence
// statement, then one SETVALUE statement per used trigger slot; only the
// first carries the step's area, colours, input and position.
#include "source/export_parts.h"
#include "source/item_count.h"
#include "source/source_format.h"
#include "source/step_writer.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// Writes one step as a series of SETVALUE statements. write_export_step builds an ExportStep,
// writes the auto-sequence statement if there is one and then calls write_slot for the slots in
// order until one fails. The ExportStep carries the state between them: write_slot sets the help
// flag and the pending preselect number, and write_export_items uses them. A slot's statement is
// put together as items, area, criteria, first-slot clauses and text, and the text line holds the
// closing "/".
struct Colors {
  std::string active;
  std::string inactive;
};

Colors statement_colors(const WriteContext& c) {
  const InitSettings& s = c.settings;
  // Popup pages take both colours from their own attributes. On other pages each default colour
  // that is empty falls back separately, so one may be given without the other.
  if (c.popup_page()) return {s.POPUP_ATTRIB.ACTIVE, s.POPUP_ATTRIB.INACTIVE};
  return {s.DEFAULT_ACT.empty() ? default_active_color(s) : s.DEFAULT_ACT,
          s.DEFAULT_INA.empty() ? s.STEP_ATTRIB.INACTIVE : s.DEFAULT_INA};
}

void write_colors(WriteContext& c) {
  Colors colors = statement_colors(c);
  c.line(",COLOR=(ACTIVE=" + colors.active + ", " + "INACTIVE=" + colors.inactive + ")");
}

// The step's rectangle: its rows and the left area's columns.
struct StepArea {
  int row = 0;
  int end_row = 0;
  int column = 0;
  int end_column = 0;
};

StepArea step_area(const TEXTBOX& box) {
  int last = box.left ? box.left->last_line : 0;
  int width = box.left ? box.left->width : 0;
  return {box.row + 1, box.row + last + 1, box.col + 1, box.col + width};
}

StatusWord write_auto_sequence(ExportStep& s) {
  WriteContext& c = s.context;
  const StepAttrib& attrib = s.settings().STEP_ATTRIB;
  const TEXTBOX& box = *s.step.box;
  const TRIGGER* first = s.step.slots[0].get();
  // Value 4 is the state that write_conditions pairs with the preselect colour. It is used only if
  // that colour is set and slot 0 has criteria; otherwise the value is 2, the active state.
  bool preselect_state = !attrib.PRESELECT.empty() && first != nullptr && first->criteria;
  c.out.write("/SETVALUE ");
  ExportStatement statement(c);
  statement.item("ITEM=(LABEL=" + attrib.ACT_LABEL + ",VALUE=ON)");
  statement.item(sfmt<"ITEM=(LABEL=%s(%hd),VALUE=%hd)">(attrib.CONDITION.c_str(), s.number,
                                                        preselect_state ? 4 : 2));
  c.linef<",AREA=(STROW=%hd,ENDROW=%hd,STCOL=%hd,ENDCOL=%hd)">(box.row + 1, box.row + 1,
                                                               box.col + 1, box.col + 1);
  // With false for has_selections the criteria limit does not apply to an automatic sequence.
  StatusWord status = write_export_criteria(s, s.step.auto_sequence.get(), false);
  if (status != kOk) return status;
  write_colors(c);
  c.line(",VOLPOS=(ROW=0,COLUMN=0)");
  c.line(",TEXT=' '/");
  return kOk;
}

void write_conditions(ExportStep& s) {
  const StepAttrib& attrib = s.settings().STEP_ATTRIB;
  // For condition COND, step 7 and state 3 the expression reads COND(7).EQ.3. The first three
  // states depend on bits of given_mask, the preselect state on its colour not being empty.
  auto condition = [&](const std::string& color, int state) {
    s.context.linef<",CONDITION=(COLOR=%s,EXPRESSION='%s(%hd).EQ.%hd')">(
        color.c_str(), attrib.CONDITION.c_str(), s.number, state);
  };
  if (attrib.given_mask & kStepInactiveGiven) condition(attrib.INACTIVE, 1);
  if (attrib.given_mask & kStepActiveGiven) condition(attrib.ACTIVE, 2);
  if (attrib.given_mask & kStepCurrentGiven) condition(attrib.CURRENT, 3);
  if (!attrib.PRESELECT.empty()) condition(attrib.PRESELECT, 4);
}

void write_first_slot_tail(ExportStep& s, const StepArea& area) {
  WriteContext& c = s.context;
  const InitSettings& settings = s.settings();
  write_colors(c);
  if (!c.popup_page() && !settings.flags.NO_CONDITION) write_conditions(s);
  if (c.popup_page()) {
    c.line(",INPUT ");
  } else {
    c.linef<",INPUT=%hd%s">(s.number, s.step.auto_sequence ? ", AUTO" : "");
    c.line(settings.flags.DISPLAY_SET ? ",TRUE='SET',FALSE=' '" : ",DISPCODE=21");
  }
  if (c.sim_touch && !c.popup_page()) {
    c.line(sfmt<",TBLOCK=(STROW=%hd,ENDROW=%hd,">(area.row, area.end_row) +
           sfmt<"STCOL=%hd,ENDCOL=%hd)">(area.column, area.end_column));
  }
  // Called before touch_type is read for the next line.
  require_touch_type(c);
  c.linef<",TTYPE=%hd">(c.touch_type);
  c.linef<",VOLPOS=(ROW=%hd,COLUMN=%hd)">(area.end_row, area.end_column);
}

void write_next_set(ExportStep& s, ExportStatement& statement, const TRIGGER& trigger) {
  const char* label = s.settings().NEWSTEP_LABEL.c_str();
  // The set number is written as two decimals: in lesson 3, set 7 becomes 3.07 and set 12 becomes
  // 3.12. Without the extra zero, set 7 would read the same as 3.70.
  statement.item(trigger.next_set < 10 ? sfmt<"ITEM=(LABEL=%s,VALUE=%hd.0%hd)">(
                                             label, s.context.request.lesson, trigger.next_set)
                                       : sfmt<"ITEM=(LABEL=%s,VALUE=%hd.%hd)">(
                                             label, s.context.request.lesson, trigger.next_set));
}

void write_statement_end(ExportStep& s) {
  WriteContext& c = s.context;
  if (c.popup_page()) {
    c.line(",TEXT='" + joined_export_lines(s.step.box->left.get()) + "'/");
  } else {
    c.linef<",TEXT='%hd'/">(s.number);
  }
}

StatusWord write_slot(ExportStep& s, int slot) {
  WriteContext& c = s.context;
  const TRIGGER* trigger = s.step.slots[static_cast<std::size_t>(slot)].get();
  bool preselect = !s.settings().STEP_ATTRIB.PRESELECT.empty();
  // Slot 0 is written even when it is empty, because it carries the step's area and input. With a
  // preselect colour it is the only slot written.
  if (slot > 0 && (!slot_holds_something(trigger) || preselect)) return kOk;
  s.help = slot == 0 && s.step.help_text != nullptr;
  // Stays pending until write_closing_items writes the item and resets the number.
  if (preselect && slot == 0 && trigger != nullptr && trigger->criteria) s.preselect = s.number;
  c.out.write(slot == 0 ? "SETVALUE " : "!\n!\n/SETVALUE ");
  ExportStatement statement(c);
  // Comes before the selections' items and is not counted in items_written, so the dummy item can
  // still follow it.
  if (trigger != nullptr && has_next_set(*trigger)) write_next_set(s, statement, *trigger);
  StatusWord status = write_export_items(s, statement, trigger);
  if (status != kOk) return status;
  if (s.kind == step_kind::kToggle || s.kind == kToggleButtonKind) c.line(",TOGGLE");
  StepArea area = step_area(*s.step.box);
  if (slot == 0) {
    c.linef<",AREA=(STROW=%hd,ENDROW=%hd,STCOL=%hd,ENDCOL=%hd)">(area.row, area.end_row,
                                                                 area.column, area.end_column);
    if (s.settings().SIZE != -1) c.linef<",SIZE=%hd">(s.settings().SIZE);
  }
  if (trigger != nullptr && trigger->criteria) {
    // The criteria limit applies only if this slot also has selections.
    status = write_export_criteria(s, trigger->criteria.get(), trigger->selections != nullptr);
    if (status != kOk) return status;
  }
  if (slot == 0) write_first_slot_tail(s, area);
  write_statement_end(s);
  return kOk;
}

}  // namespace

ExportStep::ExportStep(WriteContext& write_context, const EXERCISE& exercise)
    : context(write_context), step(exercise), number(exercise.number), kind(exercise.kind) {
  // Only this copy of the kind changes, not the exercise; write_slot then adds TOGGLE for such a
  // button as it does for a toggle step.
  if (kind == step_kind::kButton && exercise.button_toggle != 0) kind = kToggleButtonKind;
}

// A step cut short by an error sets the generation error flag, which keeps
// the backup of the previous file; its open statement is closed with "/" so
// that it does not run on into the statements after it.
void write_export_step(WriteContext& context, const EXERCISE& step) {
  if (step.box == nullptr) return;
  ExportStep s(context, step);
  context.out.write("!\n!\n");
  StatusWord status = step.auto_sequence ? write_auto_sequence(s) : kOk;
  // This "/" belongs to the "SETVALUE " that slot 0 writes; later slots bring their own. After a
  // failed auto sequence it is left out, since no slot follows.
  if (status == kOk) context.out.write("!\n!\n/");
  for (int slot = 0; slot < kTriggerSlots && status == kOk; ++slot) status = write_slot(s, slot);
  if (status == kOk) return;
  context.line("/");
  context.error = true;
}

}  // namespace lp
