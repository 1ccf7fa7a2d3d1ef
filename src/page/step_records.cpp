/*
 * Reads, writes, creates and copies the records that make up a step. One value cell per SELECTION
 * holds an integer, a real, a text or four 16-bit numbers, and these accessors do not check which,
 * so a value must be read in the form it was written. Copies are built from the inside out:
 * fields, item, chain, trigger, then the exercise with its box. The attach functions tie a record
 * to its box in both directions.
 */
#include "page/step_records.h"

#include <algorithm>
#include <cstring>

#include "page/record_chain.h"

namespace lp {

// Built on an empty reference, the result points at the entry without owning it, so the entry must
// outlive it.
EntryRef catalog_ref(const CatalogEntry* entry) {
  return EntryRef(EntryRef{}, entry);
}

// The default destructor would free the chain recursively, one call level per item.
SELECTION::~SELECTION() {
  release_chain(next);
}

EXERCISE::EXERCISE() = default;
EXERCISE::~EXERCISE() = default;
POPUP::POPUP() = default;
POPUP::~POPUP() = default;

std::int32_t value_int(const SELECTION& item) {
  std::int32_t value = 0;
  // Copying bytes avoids the alignment and aliasing trouble of a pointer cast.
  std::memcpy(&value, item.value.data(), sizeof value);
  return value;
}

void set_value_int(SELECTION& item, std::int32_t value) {
  // Clears the whole cell first, so bytes of a longer earlier value do not remain behind the new
  // one.
  clear_value_cell(item.value);
  std::memcpy(item.value.data(), &value, sizeof value);
}

float value_real(const SELECTION& item) {
  float value = 0;
  std::memcpy(&value, item.value.data(), sizeof value);
  return value;
}

void set_value_real(SELECTION& item, float value) {
  clear_value_cell(item.value);
  std::memcpy(item.value.data(), &value, sizeof value);
}

// The view points into the item and is valid only while the item lives and its value is unchanged.
// A text that fills the capacity needs no terminating zero.
std::string_view value_text(const SELECTION& item) {
  const char* begin = item.value.data();
  const char* end = std::find(begin, begin + kValueTextCapacity, '\0');
  return {begin, static_cast<std::size_t>(end - begin)};
}

void set_value_text(SELECTION& item, std::string_view text) {
  clear_value_cell(item.value);
  // Text beyond kValueTextCapacity is cut off.
  std::copy_n(text.begin(), std::min(text.size(), kValueTextCapacity), item.value.begin());
}

std::array<std::int16_t, 4> malf_values(const SELECTION& item) {
  std::array<std::int16_t, 4> values{};
  std::memcpy(values.data(), item.value.data(), sizeof values);
  return values;
}

void set_malf_values(SELECTION& item, const std::array<std::int16_t, 4>& values) {
  clear_value_cell(item.value);
  std::memcpy(item.value.data(), values.data(), sizeof values);
}

std::unique_ptr<SELECTION> new_selection() {
  return std::make_unique<SELECTION>();
}
std::unique_ptr<TRIGGER> new_trigger() {
  return std::make_unique<TRIGGER>();
}
std::unique_ptr<EXERCISE> new_exercise() {
  return std::make_unique<EXERCISE>();
}
std::unique_ptr<POPUP> new_popup() {
  return std::make_unique<POPUP>();
}

std::unique_ptr<SELECTION> new_selection(RecordPool& pool) {
  // A plain unique_ptr is enough, since delete finds the pool through the header in front of the
  // record.
  return std::unique_ptr<SELECTION>(new (pool) SELECTION);
}
std::unique_ptr<TRIGGER> new_trigger(RecordPool& pool) {
  return std::unique_ptr<TRIGGER>(new (pool) TRIGGER());
}
std::unique_ptr<EXERCISE> new_exercise(RecordPool& pool) {
  return std::unique_ptr<EXERCISE>(new (pool) EXERCISE());
}

// Leaves out prev and next, so the target keeps its own place in a chain. A field added to
// SELECTION must be added here too, or copies will lack it.
void copy_fields(SELECTION& to, const SELECTION& from) {
  to.entry = from.entry;
  to.data_type = from.data_type;
  to.list_kind = from.list_kind;
  to.value = from.value;
  to.connective = from.connective;
  to.relation = from.relation;
  to.node_form = from.node_form;
  to.set_item = from.set_item;
  to.delay = from.delay;
  to.relative = from.relative;
  to.show_on_page = from.show_on_page;
}

std::unique_ptr<SELECTION> copy_selection(const SELECTION& item) {
  // The copy comes from the heap even if the source lies in a pool, so it does not keep that pool
  // alive.
  auto copy = std::make_unique<SELECTION>();
  copy_fields(*copy, item);
  return copy;
}

std::unique_ptr<SELECTION> copy_chain(const SELECTION* first) {
  std::unique_ptr<SELECTION> head;
  SELECTION* last = nullptr;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    auto copy = copy_selection(*item);
    copy->prev = last;
    // Saved because the move below empties `copy`. Appending at `last` keeps the order without
    // walking the chain again.
    SELECTION* raw = copy.get();
    (last ? last->next : head) = std::move(copy);
    last = raw;
  }
  return head;
}

std::unique_ptr<TRIGGER> copy_trigger(const TRIGGER& trigger) {
  auto copy = std::make_unique<TRIGGER>();
  copy->selections = copy_chain(trigger.selections.get());
  copy->criteria = copy_chain(trigger.criteria.get());
  copy->next_set = trigger.next_set;
  return copy;
}

std::unique_ptr<TEXTBOX> copy_exercise(const EXERCISE& step) {
  auto step_copy = std::make_unique<EXERCISE>();
  for (std::size_t i = 0; i < step.slots.size(); ++i) {
    // An empty slot stays empty, so the other triggers keep their indexes.
    if (step.slots[i]) step_copy->slots[i] = copy_trigger(*step.slots[i]);
  }
  step_copy->auto_sequence = copy_chain(step.auto_sequence.get());
  step_copy->kind = step.kind;
  // A step without a box gets a fresh one, since the returned box is what owns the copied step.
  std::unique_ptr<TEXTBOX> box = step.box ? copy_textbox(*step.box) : std::make_unique<TEXTBOX>();
  attach_exercise(*box, std::move(step_copy));
  return box;
}

std::unique_ptr<TEXTBOX> copy_popup_box(const TEXTBOX& box) {
  std::unique_ptr<TEXTBOX> copy = copy_textbox(box);
  if (box.popup) {
    auto popup = std::make_unique<POPUP>();
    popup->page = box.popup->page;
    popup->x = box.popup->x;
    popup->y = box.popup->y;
    popup->width = box.popup->width;
    popup->height = box.popup->height;
    popup->page_level = box.popup->page_level;
    popup->help_text = copy_lines(box.popup->help_text.get());
    attach_popup(*copy, std::move(popup));
  }
  return copy;
}

EXERCISE& attach_exercise(TEXTBOX& box, std::unique_ptr<EXERCISE> step) {
  // Sets the back pointer that copy_exercise reads. A step the box already held is destroyed by
  // the assignment that follows.
  step->box = &box;
  box.exercise = std::move(step);
  return *box.exercise;
}

POPUP& attach_popup(TEXTBOX& box, std::unique_ptr<POPUP> popup) {
  popup->box = &box;
  box.popup = std::move(popup);
  return *box.popup;
}

}  // namespace lp
