// The criteria of a slot or an automatic sequence in the export layout.
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/criterion.h"
#include "source/export_parts.h"
#include "source/source_format.h"
#include "source/step_writer.h"

namespace lp {
namespace {

// Writes the criteria of one selection list as CRITERIA lines, followed by one connective line for
// the whole list. The walk has criterion_of turn each selection into label, relation and value and
// counts the lines written; the connective comes only after the walk. A cut block returns at once,
// so lines already written stay in the output and the caller has to close the statement.
void write_connective(ExportStep& s, int connective) {
  if (connective == 1) {
    s.context.line(",AND");
  } else if (connective == 2) {
    s.context.line(",OR");
  } else {
    show_error(s.context.ui, msg::kInvalidObject, "ERROR: Unsupported relation op");
  }
}

}  // namespace

StatusWord write_export_criteria(ExportStep& s, const SELECTION* first, bool has_selections) {
  int limit = criteria_limit(s.settings());
  int written = 0;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    // The test runs before the next criterion is converted: with a limit of 5, a sixth selection
    // raises the message, five lines stay and the status is still kOk.
    if (has_selections && written == limit) {
      show_error(s.context.ui, msg::kSelectionsExceedMaxcrit);
      break;
    }
    Criterion criterion;
    CriterionOutcome outcome = criterion_of(s.context, *item, false, criterion);
    if (outcome == CriterionOutcome::CutBlock) return kStepBlockCut;
    // Unlike a cut, a stop keeps the criteria written so far and goes on to their connective.
    if (outcome == CriterionOutcome::StopList) break;
    s.context.linef<",CRITERIA=(%s%c%s%s)">(criterion.label.c_str(), criterion.relation,
                                            criterion.statement_value.c_str(),
                                            item->relative != 0 ? ", RELATIVE" : "");
    ++written;
  }
  int connective = list_connective(first);
  if (written > 1 && connective != 0) write_connective(s, connective);
  return kOk;
}

}  // namespace lp
