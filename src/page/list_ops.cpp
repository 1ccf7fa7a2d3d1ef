/*
 * Edits the chains of selections, criteria and automatic sequence items of the step being edited.
 * Object codes are first turned into a list kind, which finds the chain; the chain owns its items.
 * Pasting goes through insert_item, so it follows the same rules on duplicates and limits as
 * inserting, while cutting and deleting share take_item. ws.last_inserted points into a chain
 * without owning, so it is cleared whenever its item is taken out.
 */
#include "page/list_ops.h"

#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"
#include "page/edit_clipboard.h"
#include "page/record_chain.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Shares node_form with the index of a replaced item, which is stored there in 8 bits.
constexpr std::uint8_t kAppended = 255;

// Two different entries still match when they have the same name. A missing entry matches nothing,
// not even another missing one, and neither do two entries with empty names.
bool same_label(const EntryRef& a, const EntryRef& b) {
  if (!a || !b) return false;
  if (a == b) return true;
  std::string_view name = entry_name(*a);
  return !name.empty() && name == entry_name(*b);
}

// The chain of the list kind; insert makes the current set's trigger.
std::unique_ptr<SELECTION>* chain_for_insert(Workspace& ws, std::uint8_t list) {
  StepList& steps = ws.page().step_list;
  // The automatic sequence belongs to the step itself and needs no trigger. The other two chains
  // hang on the trigger, so it has to exist before chain_of is asked. The edit step must be open,
  // which insert_item checks first.
  if (list != list_kind::kAutoSequence && !current_trigger(ws)) {
    auto& slot = steps.edit_step->slots[static_cast<std::size_t>(steps.current_slot)];
    slot = new_trigger();
    // The slot owns the trigger; this is only a pointer to it.
    steps.current_trigger = slot.get();
  }
  return chain_of(ws, list);
}

// Copies fields one by one so that the item keeps its links and its place in the chain. The delay
// is not taken over either.
void replace_in_place(SELECTION& item, const SELECTION& record, std::uint8_t list) {
  item.entry = record.entry;
  item.value = record.value;
  if (list == list_kind::kSelection) return;
  item.relation = record.relation;
  item.relative = record.relative;
  // The head has no item before it to be connected with, so its connective stays.
  if (item.prev) item.connective = record.connective;
}

// Unlinks the item at `index`; a new criteria or automatic sequence head
// takes connective 0.
std::unique_ptr<SELECTION> unlink_at(std::unique_ptr<SELECTION>& head, int index,
                                     std::uint8_t list) {
  SELECTION* item = chain_at(head.get(), index);
  if (!item) return nullptr;
  std::unique_ptr<SELECTION> taken = unlink_element(head, *item);
  // The item that was second now leads the chain. With 0, 1, 1 as connectives, taking out the
  // first leaves 0, 1.
  if (index == 0 && head && list != list_kind::kSelection) head->connective = 0;
  return taken;
}

// An automatic sequence also takes criteria; any other list takes just its own kind.
bool pasteable(ObjectKind object, int kind) {
  if (object == object_kind::kAutoSequence) {
    return kind == object_kind::kCriteria || kind == object_kind::kAutoSequence;
  }
  return kind == object;
}

// The item at `index` of the list, taken out of it; null when there is none.
std::unique_ptr<SELECTION> take_item(Workspace& ws, std::uint8_t list, int index) {
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  std::unique_ptr<SELECTION> taken = chain ? unlink_at(*chain, index, list) : nullptr;
  // The caller may release the item at once, which would leave this pointer dangling.
  if (taken && ws.last_inserted == taken.get()) ws.last_inserted = nullptr;
  return taken;
}

}  // namespace

// Objects other than criteria and automatic sequence all fall to the selections.
std::uint8_t list_of_object(ObjectKind object) {
  if (object == object_kind::kCriteria) return list_kind::kCriterion;
  if (object == object_kind::kAutoSequence) return list_kind::kAutoSequence;
  return list_kind::kSelection;
}

// The reverse of list_of_object for the three list kinds.
ObjectKind clip_kind_of_list(std::uint8_t list) {
  if (list == list_kind::kCriterion) return object_kind::kCriteria;
  if (list == list_kind::kAutoSequence) return object_kind::kAutoSequence;
  return object_kind::kSelection;
}

// The record stays the caller's: the chain gets a copy, and only node_form is written back. A null
// record is accepted and does nothing.
StatusWord insert_item(Workspace& ws, int position, SELECTION* record) {
  // Cleared first, so after a refusal it does not point to an earlier insertion.
  ws.last_inserted = nullptr;
  if (!record) return kOk;
  if (!ws.page().step_list.edit_step || !ws.page().context.current_box)
    return msg::kCannotPasteInWindow;
  std::uint8_t list = record->list_kind;
  std::unique_ptr<SELECTION>& head = *chain_for_insert(ws, list);
  record->node_form = kAppended;
  int index = 0;
  // The whole chain is searched before anything is added, whatever the position. Without a match
  // `index` ends as the number of items.
  for (SELECTION* item = head.get(); item; item = item->next.get(), ++index) {
    if (same_label(item->entry, record->entry)) {
      record->node_form = static_cast<std::uint8_t>(index);
      replace_in_place(*item, *record, list);
      ws.last_inserted = item;
      return kOk;
    }
  }
  // Tested after the search, so a full chain still allows a replacement. With MAX_CRITERIA 4 a
  // fifth label is refused; selections have no such limit.
  if (list != list_kind::kSelection && index >= ws.settings.MAX_CRITERIA) {
    show_error(ws.ui, msg::kSelectionsExceedMaxcrit, "Operation aborted");
    return msg::kSelectionsExceedMaxcrit;
  }
  std::unique_ptr<SELECTION> copy = copy_selection(*record);
  SELECTION* before = chain_at(head.get(), position);
  // The old head becomes the second item and now needs a connective to the one before it, so it
  // takes that of the new item.
  if (before && before == head.get()) before->connective = copy->connective;
  ws.last_inserted = &link_before(head, before, std::move(copy));
  return kOk;
}

StatusWord get_item(Workspace& ws, int index, SELECTION& record) {
  // The list kind must be read before copy_fields writes to the record.
  SELECTION* item = list_item(ws, index, record.list_kind);
  if (!item) return msg::kLessonDoesNotExist;
  copy_fields(record, *item);
  return kOk;
}

// Writes over the item without looking for another one with the same label. Selections take the
// data type and delay, the other two lists the connective and relation fields.
StatusWord modify_item(Workspace& ws, ObjectKind object, int index, const SELECTION& record) {
  std::uint8_t list = list_of_object(object);
  SELECTION* item = list_item(ws, index, list);
  if (!item) return msg::kLessonDoesNotExist;
  item->entry = record.entry;
  item->value = record.value;
  if (list == list_kind::kSelection) {
    item->data_type = record.data_type;
    item->delay = record.delay;
  } else {
    item->connective = record.connective;
    item->relation = record.relation;
    item->relative = record.relative;
  }
  return kOk;
}

StatusWord delete_item(Workspace& ws, ObjectKind object, int index) {
  // The item is released here, as the returned pointer is not kept.
  return take_item(ws, list_of_object(object), index) ? kOk : msg::kSelectItemToDelete;
}

StatusWord cut_item(Workspace& ws, ObjectKind object, int index) {
  std::uint8_t list = list_of_object(object);
  std::unique_ptr<SELECTION> taken = take_item(ws, list, index);
  if (!taken) return msg::kSelectItemToCut;
  // The held item is marked with the chain it came from, because insert_item later picks the chain
  // by this field.
  taken->list_kind = list;
  hold_item(ws, clip_kind_of_list(list), std::move(taken));
  return kOk;
}

StatusWord copy_item(Workspace& ws, ObjectKind object, int index) {
  std::uint8_t list = list_of_object(object);
  SELECTION* item = list_item(ws, index, list);
  // With nothing at the index the clipboard keeps what it held.
  if (!item) return kOk;
  hold_item(ws, clip_kind_of_list(list), copy_selection(*item));
  return kOk;
}

StatusWord paste_item(Workspace& ws, ObjectKind object, int position, SELECTION* record) {
  if (clipboard_empty(ws)) return msg::kClipboardEmpty;
  if (!ws.clip.item || !pasteable(object, held_kind(ws))) return msg::kClipboardItemNotValid;
  SELECTION work;
  SELECTION& target = record ? *record : work;
  // Works on a copy, so the held item can be pasted again. A given record also receives node_form
  // from insert_item.
  copy_fields(target, *ws.clip.item);
  // A held criterion would otherwise go into the criteria chain.
  if (object == object_kind::kAutoSequence) target.list_kind = list_kind::kAutoSequence;
  return insert_item(ws, position, &target);
}

StatusWord set_connective(Workspace& ws, std::uint8_t list, std::uint8_t connective) {
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  if (!chain) return kOk;
  // The head is set as well, unlike in unlink_at, where it gets 0.
  for (SELECTION* item = chain->get(); item; item = item->next.get()) {
    item->connective = connective;
  }
  return kOk;
}

// The item is known by address only, so its chain is found from the head: the walk back gives the
// first item, which is compared with the heads of the automatic sequence and of each slot, not
// just the current one.
StatusWord remove_item(Workspace& ws, SELECTION& item) {
  EXERCISE* step = ws.page().step_list.edit_step;
  if (!step) return msg::kSelectItemToDelete;
  SELECTION* first = &item;
  while (first->prev) first = first->prev;
  std::unique_ptr<SELECTION>* head = nullptr;
  if (step->auto_sequence.get() == first) head = &step->auto_sequence;
  for (auto& slot : step->slots) {
    if (head || !slot) continue;
    if (slot->selections.get() == first) head = &slot->selections;
    if (slot->criteria.get() == first) head = &slot->criteria;
  }
  // The item is in none of the step's chains and is left untouched.
  if (!head) return msg::kSelectItemToDelete;
  if (ws.last_inserted == &item) ws.last_inserted = nullptr;
  unlink_element(*head, item);
  return kOk;
}

}  // namespace lp
