#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_records.h"
#include "source/item_count.h"
#include "source/node_entries.h"
#include "source/source_format.h"
#include "source/step_writer.h"
#include "source/value_text.h"

namespace lp {
namespace {

// One criterion ready to be written.
struct Criterion {
  std::string label;
  char relation = '=';
  int data_type = 1;
  std::string record_value;     // the CRIT record's value text
  std::string statement_value;  // the value after the relation
  std::string_view node_name;
};

enum class Outcome { Write, StopList, CutBlock };

// The label and value of a predefined set's only item.
Outcome only_item(StepWriter& w, const CatalogEntry& entry, Criterion& out) {
  const PredsetBody* set = body_of<PredsetBody>(entry);
  if (set == nullptr || set->items.empty()) return Outcome::Write;
  if (set->items.size() > 1) {
    show_error(w.context.ui, msg::kInvalidNodeType, "predset criteria should have only ONE item");
    return Outcome::StopList;
  }
  out.label = set->items.front().LABEL.str();
  out.record_value = set->items.front().VALUE.str();
  out.statement_value = out.record_value;
  return Outcome::Write;
}

Outcome valinp_criterion(StepWriter& w, const SELECTION& item, const CatalogEntry& entry,
                         Criterion& out) {
  const ValinpBody* node = body_of<ValinpBody>(entry);
  if (node == nullptr) return Outcome::Write;
  const WriteContext& c = w.context;
  int type = static_cast<int>(node->data_type);
  out.label = node->LABEL.str();
  out.relation = item.relation;
  out.data_type = type;
  out.record_value = value_text_of(item, type, TimeForm::Real, c.settings, c.ui);
  out.statement_value = type != 8 ? converted_value_text(item, *node, c.settings, c.ui)
                                  : value_text_of(item, type, TimeForm::Clock, c.settings, c.ui);
  return Outcome::Write;
}

Outcome direct_criterion(StepWriter& w, const SELECTION& item, Criterion& out) {
  const WriteContext& c = w.context;
  out.label = std::string(entry_label(*item.entry));
  out.relation = item.relation;
  if (node_kind_of(item) == node_kind::kDirectLabel) {
    out.record_value = direct_value_is_text(item)
                           ? trimmed_text(value_text(item))
                           : value_text_of(item, item.data_type, TimeForm::Real, c.settings, c.ui);
  }
  out.statement_value = out.record_value;
  return Outcome::Write;
}

Outcome category_criterion(StepWriter& w, const SELECTION& item, Criterion& out) {
  const CatalogEntry* element = category_element(item);
  if (element == nullptr) {
    show_error(w.context.ui, msg::kNodeBeyondCatNodes);
    return Outcome::CutBlock;
  }
  out.data_type = node_kind_of(element);
  out.node_name = element->name.view();
  const CatalogEntry* first = category_first(item);
  if (node_kind_of(first) != node_kind::kPredset) {
    show_error(w.context.ui, msg::kInvalidParserNodeType, "Criteria node error");
    return Outcome::Write;
  }
  if (node_kind_of(element) != node_kind::kPredset) return Outcome::Write;
  return only_item(w, *element, out);
}

Outcome criterion_of(StepWriter& w, const SELECTION& item, Criterion& out) {
  if (!item.entry) {
    show_error(w.context.ui, msg::kInvalidNodeType, ": Criterias must be valinp or predset type");
    return Outcome::CutBlock;
  }
  out.node_name = node_name(*item.entry);
  switch (node_kind_of(item)) {
    case node_kind::kValinp:
      return valinp_criterion(w, item, *item.entry, out);
    case node_kind::kDirectLabel:
    case node_kind::kVarMalfLabel:
      return direct_criterion(w, item, out);
    case node_kind::kPredset:
      out.data_type = node_kind::kPredset;
      return only_item(w, *item.entry, out);
    case node_kind::kMenu:
      return category_criterion(w, item, out);
    case node_kind::kComputation:
      return Outcome::StopList;
    default:
      show_error(w.context.ui, msg::kInvalidNodeType, ": Criterias must be valinp or predset type");
      return Outcome::CutBlock;
  }
}

int list_connective(const SELECTION* first) {
  for (const SELECTION* item = first; item; item = item->next.get()) {
    if (item->connective != 0) return item->connective;
  }
  return 0;
}

int criteria_limit(const InitSettings& settings) {
  return settings.MAXCRITEMS != -1 ? settings.MAX_CRITERIA : 5;
}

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
  w.line(format_crit_record(record));
  const char* format =
      item.relative != 0 ? "%s CRITERIA=(%s%c%s, RELATIVE)," : "%s CRITERIA=(%s%c%s),";
  w.line(sfmt(format, "      ", c.label.c_str(), c.relation, c.statement_value.c_str()));
}

}  // namespace

StatusWord write_criteria_list(StepWriter& w, const SELECTION* first, bool has_selections) {
  int connective = list_connective(first);
  int limit = criteria_limit(w.settings());
  int written = 0;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    if (has_selections && written == limit) {
      show_error(w.context.ui, msg::kSelectionsExceedMaxcrit);
      break;
    }
    Criterion criterion;
    Outcome outcome = criterion_of(w, *item, criterion);
    if (outcome == Outcome::CutBlock) return kStepBlockCut;
    if (outcome == Outcome::StopList) break;
    write_criterion(w, *item, criterion, written < 2 ? connective : 0);
    ++written;
    if (written == 2 && connective != 0) write_connective(w, connective);
  }
  return kOk;
}

StatusWord write_auto_sequence(StepWriter& w) {
  const StepAttrib& attrib = w.settings().STEP_ATTRIB;
  w.line(format_auto_seq_record(w.number));
  w.line("      /SETVALUE");
  StatusWord status = write_criteria_list(w, w.step.auto_sequence.get(), false);
  if (status != kOk) return status;
  const TRIGGER* first = w.step.slots[0].get();
  bool preselect_state = !attrib.PRESELECT.empty() && first != nullptr && first->criteria;
  w.line(sfmt("       ITEM=(LABEL=%s,VALUE=ON),", attrib.ACT_LABEL.c_str()));
  w.line(sfmt("       ITEM=(LABEL=%s(%hd),VALUE=%hd)/", attrib.CONDITION.c_str(), w.number,
              preselect_state ? 4 : 2));
  return kOk;
}

}  // namespace lp
