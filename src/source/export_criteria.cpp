// The criteria of a slot or an automatic sequence in the export layout.
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_parts.h"
#include "source/item_count.h"
#include "source/node_entries.h"
#include "source/source_format.h"
#include "source/step_writer.h"
#include "source/value_text.h"

namespace lp {
namespace {

struct Criterion {
  std::string label;
  char relation = '=';
  std::string value;
};

enum class Outcome { Write, StopList, CutStep };

Outcome only_item(ExportStep& s, const CatalogEntry& entry, Criterion& out) {
  const PredsetBody* set = body_of<PredsetBody>(entry);
  if (set == nullptr || set->items.empty()) return Outcome::Write;
  if (set->items.size() > 1) {
    show_error(s.context.ui, msg::kInvalidNodeType, "predset criteria should have only ONE item");
    return Outcome::StopList;
  }
  out.label = set->items.front().LABEL.str();
  out.value = set->items.front().VALUE.str();
  return Outcome::Write;
}

Outcome valinp_criterion(ExportStep& s, const SELECTION& item, Criterion& out) {
  const ValinpBody* node = body_of<ValinpBody>(*item.entry);
  if (node == nullptr) return Outcome::Write;
  const WriteContext& c = s.context;
  out.label = node->LABEL.str();
  out.relation = item.relation;
  out.value = node->data_type != DataType::TIME
                  ? converted_value_text(item, *node, c.settings, c.ui)
                  : value_text_of(item, 8, TimeForm::Clock, c.settings, c.ui);
  return Outcome::Write;
}

Outcome direct_criterion(ExportStep& s, const SELECTION& item, Criterion& out) {
  const WriteContext& c = s.context;
  out.label = std::string(entry_label(*item.entry));
  out.relation = item.relation;
  if (node_kind_of(item) == node_kind::kDirectLabel) {
    out.value = direct_value_is_text(item)
                    ? trimmed_text(value_text(item))
                    : value_text_of(item, item.data_type, TimeForm::Real, c.settings, c.ui);
  }
  return Outcome::Write;
}

Outcome category_criterion(ExportStep& s, const SELECTION& item, Criterion& out) {
  const CatalogEntry* element = category_element(item);
  if (element == nullptr) {
    show_error(s.context.ui, msg::kNodeBeyondCatNodes);
    return Outcome::CutStep;
  }
  if (node_kind_of(category_first(item)) != node_kind::kPredset) {
    show_error(s.context.ui, msg::kInvalidParserNodeType, "Criteria node error");
    return Outcome::Write;
  }
  if (node_kind_of(element) != node_kind::kPredset) return Outcome::Write;
  return only_item(s, *element, out);
}

Outcome criterion_of(ExportStep& s, const SELECTION& item, Criterion& out) {
  switch (node_kind_of(item)) {
    case node_kind::kValinp:
      return valinp_criterion(s, item, out);
    case node_kind::kDirectLabel:
    case node_kind::kVarMalfLabel:
      return direct_criterion(s, item, out);
    case node_kind::kPredset:
      return only_item(s, *item.entry, out);
    case node_kind::kMenu:
      return category_criterion(s, item, out);
    case node_kind::kComputation:
      return Outcome::StopList;
    default:
      show_error(s.context.ui, msg::kInvalidNodeType, ": Criterias must be valinp or predset type");
      return Outcome::CutStep;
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
    if (has_selections && written == limit) {
      show_error(s.context.ui, msg::kSelectionsExceedMaxcrit);
      break;
    }
    Criterion criterion;
    Outcome outcome = criterion_of(s, *item, criterion);
    if (outcome == Outcome::CutStep) return kStepBlockCut;
    if (outcome == Outcome::StopList) break;
    const char* format =
        item->relative != 0 ? ",CRITERIA=(%s%c%s, RELATIVE)" : ",CRITERIA=(%s%c%s)";
    s.context.line(
        sfmt(format, criterion.label.c_str(), criterion.relation, criterion.value.c_str()));
    ++written;
  }
  int connective = list_connective(first);
  if (written > 1 && connective != 0) write_connective(s, connective);
  return kOk;
}

}  // namespace lp
