/*
 * Turns one selection into the label, relation, type and value texts of a criterion. criterion_of
 * picks a helper by node kind; the helper fills the caller's Criterion and returns whether to
 * write it, end the list or cut the step block. Errors are shown here, so the caller only has to
 * act on the outcome. Fields a helper does not set keep what the caller passed in, so each
 * selection needs a fresh Criterion.
 */
#include "source/criterion.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/item_count.h"
#include "source/node_entries.h"
#include "source/value_text.h"

namespace lp {
namespace {

using Outcome = CriterionOutcome;

// The label and value of a predefined set's only item.
Outcome only_item(const WriteContext& c, const CatalogEntry& entry, Criterion& out) {
  const PredsetBody* set = body_of<PredsetBody>(entry);
  // A missing body or an empty set is still written, with label and values left as they came in.
  if (set == nullptr || set->items.empty()) return Outcome::Write;
  if (set->items.size() > 1) {
    show_error(c.ui, msg::kInvalidNodeType, "predset criteria should have only ONE item");
    return Outcome::StopList;
  }
  out.label.assign(set->items.front().LABEL.view());
  out.record_value.assign(set->items.front().VALUE.view());
  out.statement_value.assign(out.record_value);
  return Outcome::Write;
}

Outcome valinp_criterion(const WriteContext& c, const SELECTION& item, const CatalogEntry& entry,
                         bool with_record, Criterion& out) {
  const ValinpBody* node = body_of<ValinpBody>(entry);
  if (node == nullptr) return Outcome::Write;
  int type = static_cast<int>(node->data_type);
  out.label.assign(node->LABEL.view());
  out.relation = item.relation;
  out.data_type = type;
  if (with_record) {
    out.record_value.clear();
    append_value_text_of(out.record_value, item, type, TimeForm::Real, c.settings, c.ui);
  }
  out.statement_value.clear();
  // A TIME takes the clock form here while its record holds the real form. For other types the
  // record text is reused when converted_equals_record allows it, but only if with_record had it
  // built above; otherwise the converted text is made afresh.
  if (with_record && node->data_type != DataType::TIME && converted_equals_record(*node)) {
    out.statement_value.assign(out.record_value);
  } else if (node->data_type != DataType::TIME) {
    append_converted_value_text(out.statement_value, item, *node, c.settings, c.ui);
  } else {
    append_value_text_of(out.statement_value, item, type, TimeForm::Clock, c.settings, c.ui);
  }
  return Outcome::Write;
}

Outcome direct_criterion(const SELECTION& item, Criterion& out) {
  out.label.assign(entry_label(*item.entry));
  out.relation = item.relation;
  // A typed label's criterion value is the text as the author typed it,
  // whatever type the item carries.
  if (node_kind_of(item) == node_kind::kDirectLabel) {
    out.record_value.assign(trimmed_view(value_text(item)));
  }
  // For kVarMalfLabel nothing has set the record value, so with a fresh Criterion both values are
  // empty.
  out.statement_value.assign(out.record_value);
  return Outcome::Write;
}

Outcome category_criterion(const WriteContext& c, const SELECTION& item, Criterion& out) {
  const CatalogEntry* element = category_element(item);
  if (element == nullptr) {
    show_error(c.ui, msg::kNodeBeyondCatNodes);
    return Outcome::CutBlock;
  }
  out.data_type = node_kind_of(element);
  // Replaces the menu's name set by criterion_of with that of the chosen element. The field is
  // only a view, so the named entry must outlive the Criterion.
  out.node_name = element->name.view();
  if (node_kind_of(category_first(item)) != node_kind::kPredset) {
    show_error(c.ui, msg::kInvalidParserNodeType, "Criteria node error");
    return Outcome::Write;
  }
  // An element that is no predefined set is written with its type and node name only.
  if (node_kind_of(element) != node_kind::kPredset) return Outcome::Write;
  return only_item(c, *element, out);
}

}  // namespace

CriterionOutcome criterion_of(const WriteContext& c, const SELECTION& item, bool with_record,
                              Criterion& out) {
  if (!item.entry) {
    show_error(c.ui, msg::kInvalidNodeType, ": Criterias must be valinp or predset type");
    return Outcome::CutBlock;
  }
  out.node_name = node_name(*item.entry);
  switch (node_kind_of(item)) {
    case node_kind::kValinp:
      return valinp_criterion(c, item, *item.entry, with_record, out);
    case node_kind::kDirectLabel:
    case node_kind::kVarMalfLabel:
      return direct_criterion(item, out);
    case node_kind::kPredset:
      out.data_type = node_kind::kPredset;
      return only_item(c, *item.entry, out);
    case node_kind::kMenu:
      return category_criterion(c, item, out);
    case node_kind::kComputation:
      // Ends the list without a message, unlike the default case, which shows one and cuts the
      // block.
      return Outcome::StopList;
    default:
      show_error(c.ui, msg::kInvalidNodeType, ": Criterias must be valinp or predset type");
      return Outcome::CutBlock;
  }
}

// The first non-zero connective decides for the whole list: 0, 2, 1 gives 2, and an empty list
// gives 0.
int list_connective(const SELECTION* first) {
  for (const SELECTION* item = first; item; item = item->next.get()) {
    if (item->connective != 0) return item->connective;
  }
  return 0;
}

int criteria_limit(const InitSettings& settings) {
  // MAXCRITEMS only chooses here: at -1 the limit is 5, at any other value it is MAX_CRITERIA.
  return settings.MAXCRITEMS != -1 ? settings.MAX_CRITERIA : 5;
}

}  // namespace lp
