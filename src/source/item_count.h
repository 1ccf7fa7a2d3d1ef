#pragma once
#include "frdb/cdb_catalog.h"
#include "page/step_records.h"

namespace lp {

inline constexpr int kItemsPerInstruction = 60;

// What one item of a trigger slot writes, counted as the step block writes
// it: ITEM entries (every text piece and MISC item counted), and whether it
// adds a computation or a variable malfunction to the slot.
struct ItemCount {
  int items = 0;
  bool computation = false;
  bool var_malf = false;
  bool past_end = false;  // a category position past the end of its list
};

ItemCount count_items(const SELECTION& item);

// The text of a direct label's value when it is held as text (every type
// but Boolean, Integer and Real).
bool direct_value_is_text(const SELECTION& item);
// The MISC item of a value input: its text without leading and trailing
// blanks and commas; empty when there is none.
std::string_view misc_text(const ValinpBody& node);
// ITEM entries a text value of this length is split into (at least one).
int text_pieces(std::size_t length);

// Marker count of a trigger slot: its setvalue instructions (one more for a
// computation) and its variable malfunctions.
struct SlotMarkers {
  int instructions = 1;
  int var_malfs = 0;
  bool past_end = false;
};
SlotMarkers slot_markers(const TRIGGER& trigger);

// The slot has selections, criteria or a next set.
bool slot_holds_something(const TRIGGER* trigger);
bool has_next_set(const TRIGGER& trigger);

}  // namespace lp
