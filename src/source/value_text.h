#pragma once
#include <string>
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"
#include "shell/init_settings.h"
#include "shell/ui_port.h"

namespace lp {

// How a TIME value is written: HH:MM:SS, or as a real in node records,
// criterion records and value-input items.
enum class TimeForm { Clock, Real };

// A text value with its trailing blanks removed; the first character stays.
std::string_view trimmed_view(std::string_view text);
std::string trimmed_text(std::string_view text);

// The value of an item written by its data type. Any other type shows
// message 99 and gives an empty text.
void append_value_text_of(std::string& out, const SELECTION& item, int data_type, TimeForm time,
                          const InitSettings& settings, UiPort& ui);
std::string value_text_of(const SELECTION& item, int data_type, TimeForm time,
                          const InitSettings& settings, UiPort& ui);

// The value of a value-input item in simulator units: multiplied by the
// node's SCALE and increased by its TRANSLATE. Types 1 and 8 are written
// unconverted (TIME as a real).
// The value input's simulator value is its held value as the record writes
// it (a text, a TIME, or no SCALE nor TRANSLATE but for degrees) and writing
// it shows no message: the record's value text can stand for it.
bool converted_equals_record(const ValinpBody& node);
void append_converted_value_text(std::string& out, const SELECTION& item, const ValinpBody& node,
                                 const InitSettings& settings, UiPort& ui);
std::string converted_value_text(const SELECTION& item, const ValinpBody& node,
                                 const InitSettings& settings, UiPort& ui);

}  // namespace lp
