#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cdb/data_type.h"
#include "shell/init_settings.h"
#include "shell/message_numbers.h"
#include "shell/ui_port.h"

namespace lp {

// A value as a selection holds it: a 32-bit whole number, a 32-bit real or a
// text, by the node's data type (see value_form).
using CdbValue = std::variant<std::int32_t, float, std::string>;

// What the conversions need to know of a value input node: its type and its
// limits as written in the frame database (absent limits impose nothing).
struct ValueNode {
  DataType data_type = DataType::UNDEFINED;
  std::optional<std::string_view> MINIMUM;
  std::optional<std::string_view> MAXIMUM;
};

// A refused value: a catalogue message number, or number 0 with a free text.
struct Refusal {
  int number = 0;
  std::string_view text;
  bool operator==(const Refusal&) const = default;
};

inline constexpr Refusal kOutOfRange{msg::kInputOutOfRange, {}};
inline constexpr Refusal kLongitudeFormat{msg::kLongitudeFormat, {}};
inline constexpr Refusal kLatitudeFormat{msg::kLatitudeFormat, {}};
inline constexpr Refusal kTimeFormat{msg::kDetailOnly, "Time must be of format HH:MM:SS or HH:MM"};
inline constexpr Refusal kOctalInput{msg::kDetailOnly, "invalid input for octal field"};

// The error box of a refusal.
void show_refusal(UiPort& ui, const Refusal& refusal);

// The value as a number or a text whatever form it is held in.
std::int32_t value_as_integer(const CdbValue& value);
double value_as_real(const CdbValue& value);
std::string value_as_text(const CdbValue& value);

// The display form of a value: "%ld", "%.1f", ON/OFF, latitude and longitude
// texts (decimal minutes with LATLON_FORMAT), "%.3f", time text, "%o".
std::string format_cdb_value(DataType type, const CdbValue& value, const InitSettings& settings);

}  // namespace lp
