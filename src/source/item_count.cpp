/*
 * Works out how many entries, instructions and variable malfunctions the selections of a trigger
 * will take, without writing them. slot_markers walks the selection list and adds up what
 * count_items answers for each one. count_items chooses by node kind, and a menu selection is
 * first resolved to its category element and then counted like a plain catalogue entry. The counts
 * have to agree with what is written for the same selections, so a change to how texts are split
 * must reach text_pieces too.
 */
#include "source/item_count.h"

#include "source/node_entries.h"
#include "source/value_text.h"

namespace lp {
namespace {

ItemCount count_valinp(const SELECTION& item, const ValinpBody& node) {
  ItemCount count;
  count.items = node.data_type == DataType::ALPHANUMERIC
                    ? text_pieces(trimmed_view(value_text(item)).size())
                    : 1;
  // The MISC item is one entry more, whatever its length.
  if (!misc_text(node).empty()) ++count.items;
  return count;
}

// An entry of the catalogue as a selection writes it (a category element
// is written as the element).
ItemCount count_entry(const SELECTION& item, const CatalogEntry& entry) {
  // Kinds without a case, and entries whose body is not found, keep a count of zero.
  ItemCount count;
  switch (node_kind_of(&entry)) {
    case node_kind::kValinp:
      if (const ValinpBody* node = body_of<ValinpBody>(entry)) count = count_valinp(item, *node);
      break;
    case node_kind::kPredset:
      if (const PredsetBody* set = body_of<PredsetBody>(entry)) {
        count.items = static_cast<int>(set->items.size());
      }
      break;
    case node_kind::kComputation:
      count.computation = true;
      break;
    default:
      break;
  }
  return count;
}

}  // namespace

bool direct_value_is_text(const SELECTION& item) {
  return item.data_type != 3 && item.data_type != 4 && item.data_type != 7;
}

std::string_view misc_text(const ValinpBody& node) {
  std::string_view text = node.MISC.view();
  // Blanks and commas inside the text stay: " ,A,B, " gives "A,B".
  std::size_t begin = text.find_first_not_of(" ,");
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(" ,");
  return text.substr(begin, end - begin + 1);
}

int text_pieces(std::size_t length) {
  // Four characters to a piece, rounded up: 9 gives (9 + 3) / 4 = 3.
  return length == 0 ? 1 : static_cast<int>((length + 3) / 4);
}

ItemCount count_items(const SELECTION& item) {
  ItemCount count;
  if (!item.entry) return count;
  switch (node_kind_of(item)) {
    case node_kind::kDirectLabel:
      count.items =
          direct_value_is_text(item) ? text_pieces(trimmed_view(value_text(item)).size()) : 1;
      return count;
    case node_kind::kVarMalf:
    case node_kind::kVarMalfLabel:
      count.var_malf = true;
      return count;
    case node_kind::kMenu: {
      const CatalogEntry* element = category_element(item);
      if (element == nullptr) {
        count.past_end = true;
        return count;
      }
      return count_entry(item, *element);
    }
    default:
      return count_entry(item, *item.entry);
  }
}

bool has_next_set(const TRIGGER& trigger) {
  return trigger.next_set >= 1 && trigger.next_set <= 99;
}

bool slot_holds_something(const TRIGGER* trigger) {
  return trigger != nullptr && (trigger->selections || trigger->criteria || has_next_set(*trigger));
}

SlotMarkers slot_markers(const TRIGGER& trigger) {
  SlotMarkers markers;
  int items = 0;
  bool computation = false;
  for (const SELECTION* item = trigger.selections.get(); item; item = item->next.get()) {
    ItemCount count = count_items(*item);
    if (count.past_end) {
      // The other counts are incomplete here, so callers must test past_end before using them.
      markers.past_end = true;
      return markers;
    }
    items += count.items;
    computation = computation || count.computation;
    if (count.var_malf) ++markers.var_malfs;
  }
  // 60 items give one instruction and 61 give two. With no items, -1 / 60 truncates to 0, so one
  // instruction remains. Several computations still add only one.
  markers.instructions = (items - 1) / kItemsPerInstruction + 1 + (computation ? 1 : 0);
  return markers;
}

}  // namespace lp
