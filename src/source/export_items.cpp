// The items of a trigger slot in the export layout: one a line, no
// records, no splitting into instructions of 60 items, computation items
// in the same statement and no variable malfunctions.
#include <vector>

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_parts.h"
#include "source/item_count.h"
#include "source/item_pieces.h"
#include "source/node_entries.h"
#include "source/source_format.h"
#include "source/step_writer.h"
#include "source/value_text.h"

namespace lp {
namespace {

// The user's delay counts only with USER_DELAYSET.
int user_delay(const ExportStep& s, const SELECTION& item) {
  return s.settings().flags.USER_DELAYSET ? item.delay : -1;
}

// Cuts the text into pieces of four characters and writes one item for each. "ABCDEFGHIJ" in three
// pieces gives 'ABCD', 'EFGH' and 'IJ'; the first keeps the plain label, the others get theirs
// from piece_label with the offsets 4 and 8.
void write_text_items(ExportStatement& statement, std::string_view label, const std::string& text,
                      const Delay& delay) {
  int pieces = text_pieces(text.size());
  for (int i = 0; i < pieces; ++i) {
    // substr throws when its start lies past the end, so the start is held to the text's size; a
    // piece beyond the text then comes out as ''.
    std::string piece = text.substr(std::min(text.size(), static_cast<std::size_t>(4 * i)), 4);
    std::string piece_name = i == 0 ? std::string(label) : piece_label(label, 4 * i);
    // delay_text is told which piece is the last. The parenthesis is added after the delay, which
    // keeps the delay inside the item.
    statement.item(item_text(piece_name, "'" + piece + "'") + delay_text(delay, i == pieces - 1) +
                   ")");
  }
}

void write_value_item(ExportStatement& statement, std::string_view label, std::string_view value,
                      const Delay& delay) {
  // A value that is not split is its own last piece, hence the fixed true.
  statement.item(item_text(label, value) + delay_text(delay, true) + ")");
}

// A MISC text goes before the node's item when its label begins with "TV".
void write_valinp(ExportStep& s, ExportStatement& statement, const SELECTION& item,
                  const ValinpBody& node) {
  const WriteContext& c = s.context;
  std::string value = converted_value_text(item, node, c.settings, c.ui);
  Delay delay = node_delay(s.settings(), item, node.DELAYSET, node.DELAYRESET);
  std::string_view misc = misc_text(node);
  // A label shorter than two characters is compared as it is and simply fails the test. The two
  // MISC branches exclude each other, so the text is written at most once.
  bool misc_first = node.LABEL.view().substr(0, 2) == "TV";
  if (!misc.empty() && misc_first) statement.item(misc);
  if (node.data_type == DataType::ALPHANUMERIC) {
    write_text_items(statement, node.LABEL.view(), value, delay);
  } else {
    write_value_item(statement, node.LABEL.view(), value, delay);
  }
  if (!misc.empty() && !misc_first) statement.item(misc);
}

void write_predset(ExportStep& s, ExportStatement& statement, const SELECTION& item,
                   const PredsetBody& set) {
  for (const PredsetItem& element : set.items) {
    // Each element brings its own label, value and delay flags; the selection is the same for all
    // of them.
    write_value_item(statement, element.LABEL.view(), element.VALUE.view(),
                     node_delay(s.settings(), item, element.DELAYSET, element.DELAYRESET));
  }
}

void write_direct(ExportStep& s, ExportStatement& statement, const SELECTION& item) {
  const WriteContext& c = s.context;
  std::string_view label = entry_label(*item.entry);
  Delay delay{user_delay(s, item), false};
  // Text values are trimmed and split into pieces without conversion; other values go through
  // value_text_of with the real time form and stay one item.
  if (direct_value_is_text(item)) {
    write_text_items(statement, label, trimmed_text(value_text(item)), delay);
  } else {
    write_value_item(statement, label,
                     value_text_of(item, item.data_type, TimeForm::Real, c.settings, c.ui), delay);
  }
}

// What the slot's selections left for the end of the statement.
struct SlotRest {
  // Pointers to the catalogue's bodies, not copies, collected in selection order and used before
  // write_export_items returns.
  std::vector<const ComputationBody*> computations;
  // Decides whether the dummy item is needed; once true it stays true for the slot.
  bool items_written = false;
};

// One catalogue entry as a selection (a category element as itself).
StatusWord write_entry(ExportStep& s, ExportStatement& statement, SlotRest& rest,
                       const SELECTION& item, const CatalogEntry& entry) {
  switch (node_kind_of(&entry)) {
    case node_kind::kValinp:
      // An entry whose body does not match its kind writes nothing, but does not cut the step.
      if (const ValinpBody* node = body_of<ValinpBody>(entry))
        write_valinp(s, statement, item, *node);
      break;
    case node_kind::kPredset:
      if (const PredsetBody* set = body_of<PredsetBody>(entry))
        write_predset(s, statement, item, *set);
      break;
    case node_kind::kComputation:
      if (const ComputationBody* body = body_of<ComputationBody>(entry)) {
        rest.computations.push_back(body);
      }
      // Returns before items_written is updated, so a slot that holds only computations still gets
      // the dummy or preselect item ahead of them.
      return kOk;
    default:
      return kStepBlockCut;
  }
  rest.items_written = rest.items_written || count_items(item).items > 0;
  return kOk;
}

// Resolves a menu selection to its category element. A missing element shows a message and cuts
// the step, while an element of a kind that cannot be exported is skipped with kOk. The kind is
// tested here because write_entry would cut the step for it.
StatusWord write_category(ExportStep& s, ExportStatement& statement, SlotRest& rest,
                          const SELECTION& item) {
  const CatalogEntry* element = category_element(item);
  if (element == nullptr) {
    show_error(s.context.ui, msg::kNodeBeyondCatNodes);
    return kStepBlockCut;
  }
  int kind = node_kind_of(element);
  if (kind != node_kind::kValinp && kind != node_kind::kPredset &&
      kind != node_kind::kComputation) {
    return kOk;
  }
  return write_entry(s, statement, rest, item, *element);
}

StatusWord write_selection(ExportStep& s, ExportStatement& statement, SlotRest& rest,
                           const SELECTION& item) {
  switch (node_kind_of(item)) {
    case node_kind::kDirectLabel:
      write_direct(s, statement, item);
      rest.items_written = true;
      return kOk;
    case node_kind::kVarMalf:
    case node_kind::kVarMalfLabel:
      // Variable malfunctions write no item and leave items_written alone, so a slot with nothing
      // else falls back to the dummy item.
      return kOk;
    case node_kind::kMenu:
      return write_category(s, statement, rest, item);
    case node_kind::kNone:
      return kStepBlockCut;
    default:
      return write_entry(s, statement, rest, item, *item.entry);
  }
}

// With the condition name COND and step 7 pending this gives ITEM=(LABEL=COND(7),VALUE=2).
std::string preselect_item(const ExportStep& s) {
  return sfmt<"ITEM=(LABEL=%s(%hd),VALUE=2)">(s.settings().STEP_ATTRIB.CONDITION.c_str(),
                                              s.preselect);
}

// The dummy item stands in when no selection wrote one; a pending preselect
// item takes its place, or follows the selections' items.
void write_closing_items(ExportStep& s, ExportStatement& statement, bool items_written) {
  if (!items_written && s.preselect < 0) {
    statement.item("ITEM=(LABEL=" + s.settings().DUMMY_LABEL + ",VALUE=ON)");
  } else if (s.preselect >= 0) {
    statement.item(preselect_item(s));
    // Back to -1 so that the pending item is written only once.
    s.preselect = -1;
  }
  // The help line goes directly to the context and not through the statement, so it takes no part
  // in the comma handling between items.
  if (s.help) s.context.line(",HLP_TEXT = '" + export_help_text(s.step.help_text.get()) + "'");
}

void write_computations(ExportStatement& statement, const SlotRest& rest) {
  for (const ComputationBody* body : rest.computations) {
    for (const ComputationItem& element : body->items) {
      statement.item(computation_item_text(element) + ")");
    }
  }
}

}  // namespace

// Selections write their items as they are met, but computations are only collected and follow
// after the closing items and the help text. A null trigger counts as a slot without selections.
// When a selection fails, the function returns at once: the closing items are not written and the
// statement stays open for write_export_step to close.
StatusWord write_export_items(ExportStep& s, ExportStatement& statement, const TRIGGER* trigger) {
  SlotRest rest;
  const SELECTION* first = trigger != nullptr ? trigger->selections.get() : nullptr;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    StatusWord status = write_selection(s, statement, rest, *item);
    if (status != kOk) return status;
  }
  write_closing_items(s, statement, rest.items_written);
  write_computations(statement, rest);
  return kOk;
}

}  // namespace lp
