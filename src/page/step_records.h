#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "cdb/data_type.h"
#include "page/object_kind.h"
#include "page/text_records.h"

namespace lp {

struct CatalogEntry;

// What a list item refers to: an entry of the frame database catalogue (not
// owned) or a label typed by the user (owned jointly by every item that uses
// it, so it outlives the list it was made for). See catalog_ref.
using EntryRef = std::shared_ptr<const CatalogEntry>;

// A reference to a catalogue entry; the catalogue outlives every page.
EntryRef catalog_ref(const CatalogEntry* entry);

inline constexpr std::size_t kValueCell = 82;

// Zeroes a value cell. Split in two so that the compiler keeps the stores
// inline: one memset of all 82 bytes becomes a `rep stos` or a library call,
// which costs more than the rest of building an item.
inline void clear_value_cell(std::array<char, kValueCell>& cell) {
  constexpr std::size_t kHead = 80;
  std::memset(cell.data(), 0, kHead);
  std::memset(cell.data() + kHead, 0, kValueCell - kHead);
}

// One item of a selection, criteria or automatic sequence chain.
struct SELECTION : PooledRecord {
  EntryRef entry;
  std::uint8_t data_type = 0;
  std::uint8_t list_kind = list_kind::kSelection;
  std::array<char, kValueCell> value;  // zeroed by the constructor
  std::uint8_t connective = 0;         // 1 AND, 2 OR with the previous item
  char relation = 0;                   // '>', '<', '=' or '#'
  std::unique_ptr<SELECTION> next;
  SELECTION* prev = nullptr;
  std::uint8_t node_form = 0;
  std::uint8_t set_item = 0;
  std::int16_t delay = -1;
  std::int16_t relative = 0;
  std::int16_t show_on_page = 0;

  SELECTION() { clear_value_cell(value); }
  SELECTION(const SELECTION&) = delete;
  SELECTION& operator=(const SELECTION&) = delete;
  ~SELECTION();
};

// The value cell read and written by the data type of the item. Numbers
// are held in the cell's first bytes in the host's order: the cell never
// leaves memory as bytes.
std::int32_t value_int(const SELECTION& item);
void set_value_int(SELECTION& item, std::int32_t value);
float value_real(const SELECTION& item);
void set_value_real(SELECTION& item, float value);
std::string_view value_text(const SELECTION& item);
void set_value_text(SELECTION& item, std::string_view text);  // cut to 81
// Variable malfunction: magnitude, time, amplitude, period.
std::array<std::int16_t, 4> malf_values(const SELECTION& item);
void set_malf_values(SELECTION& item, const std::array<std::int16_t, 4>& values);

// One set (trigger slot) of a step.
struct TRIGGER : PooledRecord {
  std::unique_ptr<SELECTION> selections;
  std::unique_ptr<SELECTION> criteria;
  std::int16_t next_set = 0;  // 1 to 99; 0 none
};

// A step: attached to its kind 5 box, which owns it.
struct EXERCISE : PooledRecord {
  StepKind kind = step_kind::kToggle;
  std::uint8_t number = 0;  // 1 to 254; kUnnumbered as read from a page file
  std::unique_ptr<SELECTION> auto_sequence;
  std::array<std::unique_ptr<TRIGGER>, kTriggerSlots> slots;
  TEXTBOX* box = nullptr;
  std::unique_ptr<TEXTLINE> help_text;  // CR LF inside the text marks a line break
  EXERCISE* next = nullptr;             // step order
  EXERCISE* prev = nullptr;
  std::int16_t button_toggle = 0;  // BUTTON: 0 set button, 1 toggle button

  EXERCISE();
  EXERCISE(const EXERCISE&) = delete;
  EXERCISE& operator=(const EXERCISE&) = delete;
  ~EXERCISE();
};

// The link of a kind 27 box to its popup page.
struct POPUP : PooledRecord {
  std::int16_t page = 0;  // 0: not linked yet
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  TEXTBOX* box = nullptr;
  std::unique_ptr<TEXTLINE> help_text;
  std::int16_t page_level = 0;

  POPUP();
  POPUP(const POPUP&) = delete;
  POPUP& operator=(const POPUP&) = delete;
  ~POPUP();
};

std::unique_ptr<SELECTION> new_selection();
std::unique_ptr<TRIGGER> new_trigger();
std::unique_ptr<EXERCISE> new_exercise();
std::unique_ptr<POPUP> new_popup();
// The same records from a page's pool.
std::unique_ptr<SELECTION> new_selection(RecordPool& pool);
std::unique_ptr<TRIGGER> new_trigger(RecordPool& pool);
std::unique_ptr<EXERCISE> new_exercise(RecordPool& pool);

// Copy of every field, links cleared.
std::unique_ptr<SELECTION> copy_selection(const SELECTION& item);
// Every field but the links of `from` into `to`.
void copy_fields(SELECTION& to, const SELECTION& from);
// Copies of every item, in the same order.
std::unique_ptr<SELECTION> copy_chain(const SELECTION* first);
std::unique_ptr<TRIGGER> copy_trigger(const TRIGGER& trigger);
// A new step box: copy_textbox of the step's box whose exercise is a copy of
// the step (sets, automatic sequence, kind; no number, help text or button
// toggle).
std::unique_ptr<TEXTBOX> copy_exercise(const EXERCISE& step);
// copy_textbox of a popup box with a copy of its POPUP.
std::unique_ptr<TEXTBOX> copy_popup_box(const TEXTBOX& box);

// Attaches a step or popup to a box, linking both ways.
EXERCISE& attach_exercise(TEXTBOX& box, std::unique_ptr<EXERCISE> step);
POPUP& attach_popup(TEXTBOX& box, std::unique_ptr<POPUP> popup);

}  // namespace lp
