/*
 * Writes a list of selections as criteria, each a CRIT record followed by its CRITERIA statement,
 * and builds the automatic sequence around such a list. The list writer walks the linked
 * selections, has criterion_of turn each into a Criterion, and lets its outcome decide whether to
 * write, stop or give up the step block. One connective, found before the walk, serves the whole
 * list.
 */
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/criterion.h"
#include "source/directive_records.h"
#include "source/source_format.h"
#include "source/step_writer.h"

namespace lp {
namespace {

void write_connective(StepWriter& w, int connective) {
  if (connective == 1) {
    w.line("        AND,");
  } else if (connective == 2) {
    w.line("        OR,");
  } else {
    show_error(w.context.ui, msg::kInvalidObject, "ERROR: Unsupported relation op");
  }
}

void write_criterion(StepWriter& w, const SELECTION& item, const Criterion& c, int connective) {
  CritRecord record{c.label,
                    c.relation,
                    c.data_type,
                    c.record_value,
                    c.node_name,
                    connective,
                    item.relative != 0 ? 1 : 0};
  w.line_made([&](TextBuffer& text) { append_crit_record(text, record); });
  w.linef<"       CRITERIA=(%s%c%s%s),">(c.label.c_str(), c.relation, c.statement_value.c_str(),
                                         item.relative != 0 ? ", RELATIVE" : "");
}

}  // namespace

StatusWord write_criteria_list(StepWriter& w, const SELECTION* first, bool has_selections) {
  int connective = list_connective(first);
  int limit = criteria_limit(w.settings());
  int written = 0;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    // The limit counts written criteria and holds only for a slot with selections. With a limit of
    // 5 the sixth item shows the message and ends the list, but the result is still kOk.
    if (has_selections && written == limit) {
      show_error(w.context.ui, msg::kSelectionsExceedMaxcrit);
      break;
    }
    Criterion criterion;
    CriterionOutcome outcome = criterion_of(w.context, *item, true, criterion);
    if (outcome == CriterionOutcome::CutBlock) return kStepBlockCut;
    if (outcome == CriterionOutcome::StopList) break;
    // Only the first two records carry the connective: with OR (2) and three criteria they hold 2,
    // 2 and 0.
    write_criterion(w, *item, criterion, written < 2 ? connective : 0);
    ++written;
    // The connective line goes out once, after the second criterion, so a list of one never gets
    // it.
    if (written == 2 && connective != 0) write_connective(w, connective);
  }
  return kOk;
}

StatusWord write_auto_sequence(StepWriter& w) {
  const StepAttrib& attrib = w.settings().STEP_ATTRIB;
  w.line(format_auto_seq_record(w.number));
  w.line("      /SETVALUE");
  StatusWord status = write_criteria_list(w, w.step.auto_sequence.get(), false);
  // A cut block leaves the two ITEM lines below unwritten.
  if (status != kOk) return status;
  const TRIGGER* first = w.step.slots[0].get();
  bool preselect_state = !attrib.PRESELECT.empty() && first != nullptr && first->criteria;
  w.linef<"       ITEM=(LABEL=%s,VALUE=ON),">(attrib.ACT_LABEL.c_str());
  w.linef<"       ITEM=(LABEL=%s(%hd),VALUE=%hd)/">(attrib.CONDITION.c_str(), w.number,
                                                    preselect_state ? 4 : 2);
  return kOk;
}

}  // namespace lp
