#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"
#include "shell/init_settings.h"

namespace lp {

// The pieces both source layouts build selection items from.

struct Delay {
  int seconds = -1;
  bool reset = false;
};

// The delay of a catalogue item: the user's with USER_DELAYSET, else the
// node's DELAYSET (none when 0).
Delay node_delay(const InitSettings& settings, const SELECTION& item, std::int16_t delayset,
                 std::uint8_t delayreset);

// ",DELAYSET=n" when the delay is positive; ",DELAYRESET" after it on the
// `last` piece of an item whose node resets.
void append_delay_text(std::string& out, const Delay& delay, bool last);
std::string delay_text(const Delay& delay, bool last);

// "ITEM=(LABEL=label,VALUE=value", the item's end to follow.
std::string item_text(std::string_view label, std::string_view value);

// A computation item: its label and value, then its MIN and MAX if given.
std::string computation_item_text(const ComputationItem& element);

// The label of the piece `offset` characters into a text value: LABEL(5),
// LABEL(9) ...; a label that carries an index (k) counts on from k. The
// index is written as the 16-bit value the file format holds.
void append_piece_label(std::string& out, std::string_view label, int offset);
std::string piece_label(std::string_view label, int offset);

}  // namespace lp
