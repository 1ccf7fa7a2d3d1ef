/*
 * Turns the value held by a selection item into its text in the source file, by data type. One
 * path writes the value as it is held; the other first applies the node's SCALE and TRANSLATE, and
 * falls back to the first when there is nothing to convert. Both append to the caller's string and
 * share append_number_text for the numeric types. A data type outside 1 to 9 is shown as an error
 * and appends nothing.
 */
#include "source/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "cdb/time_text.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/fixed_point_text.h"

namespace lp {
namespace {

// Compared exactly, case included: "on" is kept as written, while "On" is not in the list and is
// replaced according to the value.
constexpr std::array<std::string_view, 6> kBooleanTexts = {"1", "ON", "on", "OFF", "off", "0"};

double held_value(const SELECTION& item, DataType type) {
  return value_form(type) == ValueForm::Real ? static_cast<double>(value_real(item))
                                             : static_cast<double>(value_int(item));
}

// A known spelling wins over the number, so a stored "1" stays "1" and does not become "ON". Any
// other text, an empty one included, is decided by the value.
std::string_view boolean_text(std::string_view stored, double value) {
  for (std::string_view text : kBooleanTexts) {
    if (stored == text) return stored;
  }
  return value != 0 ? "ON" : "OFF";
}

void append_integer(std::string& out, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters. to_chars writes no terminating zero,
  // hence the length passed to append.
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string latlon_text(int data_type, double seconds, const InitSettings& settings) {
  LatLonKind kind = data_type == 5 ? LatLonKind::Latitude : LatLonKind::Longitude;
  return format_latlon(kind, seconds, settings.flags.LATLON_FORMAT);
}

// A number written by its type; `stored` is the cell's text for BOOLEAN.
void append_number_text(std::string& out, int data_type, double value, std::string_view stored,
                        TimeForm time, const InitSettings& settings, UiPort& ui) {
  switch (data_type) {
    case 2:
      return append_fixed(out, value, 1);
    case 3:
      out.append(boolean_text(stored, value));
      return;
    case 4:
    case 9:
      return append_integer(out, truncate_to_int32(value));
    case 5:
    case 6:
      out.append(latlon_text(data_type, value, settings));
      return;
    case 7:
      return append_trimmed_real(out, value);
    case 8:
      // Only type 8 looks at the time form: as a plain real, or as time text.
      if (time == TimeForm::Real) return append_trimmed_real(out, value);
      out.append(format_time_text(value));
      return;
    default:
      show_error(ui, msg::kInvalidDataType);
      return;
  }
}

void append_degrees(std::string& out, const SELECTION& item, const ValinpBody& node) {
  double value = value_real(item);
  // Angles above 180 become negative: 350 turns into -10, while 180 itself stays.
  if (value > 180) value -= 360;
  if (!node.SCALE.given()) return append_fixed(out, value, 1);
  // For degrees, SCALE counts only by being given: it selects radians with 10 decimals, and its
  // own number is not read. 350 gives -0.1745329252.
  append_fixed(out, value * std::numbers::pi / 180, 10);
}

// A missing SCALE counts as 1 and a missing TRANSLATE as 0. Value 7 with SCALE 10 and TRANSLATE 5
// gives 75. The sum is formed in 64 bits and narrowed to 32 only at the end.
void append_integer_converted(std::string& out, const SELECTION& item, const ValinpBody& node) {
  std::int64_t scale = node.SCALE.given() ? leading_integer(node.SCALE.view()) : 1;
  std::int64_t translate = node.TRANSLATE.given() ? leading_integer(node.TRANSLATE.view()) : 0;
  append_integer(out, static_cast<std::int32_t>(value_int(item) * scale + translate));
}

// The held value is written as it stands: a text, a TIME, or a node with
// neither SCALE nor TRANSLATE (but for degrees).
bool written_unconverted(const ValinpBody& node) {
  int type = static_cast<int>(node.data_type);
  // Type 2 is never unconverted, because append_degrees brings angles above 180 into range even
  // without a SCALE.
  return type == 1 || type == 8 || (type != 2 && !node.SCALE.given() && !node.TRANSLATE.given());
}

}  // namespace

// Only trailing spaces are cut. A text of nothing but spaces keeps one of them, and an empty text
// stays empty. The result points into the caller's text and is valid only as long as that is.
std::string_view trimmed_view(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return text.substr(0, 1);
  return text.substr(0, end + 1);
}

std::string trimmed_text(std::string_view text) {
  return std::string(trimmed_view(text));
}

void append_value_text_of(std::string& out, const SELECTION& item, int data_type, TimeForm time,
                          const InitSettings& settings, UiPort& ui) {
  // Text has no numeric value, so it is handled before held_value is asked for one.
  if (data_type == 1) {
    out.append(trimmed_view(value_text(item)));
    return;
  }
  if (data_type < 2 || data_type > 9) {
    show_error(ui, msg::kInvalidDataType);
    return;
  }
  double value = held_value(item, static_cast<DataType>(data_type));
  // Only a BOOLEAN needs the stored text beside its number, to keep the user's spelling.
  std::string_view stored = data_type == 3 ? value_text(item) : std::string_view{};
  append_number_text(out, data_type, value, stored, time, settings, ui);
}

std::string value_text_of(const SELECTION& item, int data_type, TimeForm time,
                          const InitSettings& settings, UiPort& ui) {
  std::string text;
  append_value_text_of(text, item, data_type, time, settings, ui);
  return text;
}

// Tells in advance that append_converted_value_text would write the same as append_value_text_of
// with TimeForm::Real. The range check keeps out types that yield an error instead of a text.
bool converted_equals_record(const ValinpBody& node) {
  int type = static_cast<int>(node.data_type);
  return type >= 1 && type <= 9 && written_unconverted(node);
}

void append_converted_value_text(std::string& out, const SELECTION& item, const ValinpBody& node,
                                 const InitSettings& settings, UiPort& ui) {
  int type = static_cast<int>(node.data_type);
  // Has to come first: it takes out texts and times, so the steps below never scale them, whatever
  // the node gives.
  if (written_unconverted(node))
    return append_value_text_of(out, item, type, TimeForm::Real, settings, ui);
  if (type == 2) return append_degrees(out, item, node);
  if (type == 4) return append_integer_converted(out, item, node);
  // Reached by types 3, 5, 6, 7 and 9 with a SCALE or TRANSLATE. A value of 2.5 with SCALE 2 and
  // TRANSLATE 1 becomes 6.
  double scale = node.SCALE.given() ? real_or_zero(node.SCALE.view()) : 1.0;
  double translate = node.TRANSLATE.given() ? real_or_zero(node.TRANSLATE.view()) : 0.0;
  double value = held_value(item, node.data_type) * scale + translate;
  // A scaled latitude or longitude is written as a plain number with 10 decimals; with TRANSLATE
  // alone it keeps its latitude or longitude format.
  if ((type == 5 || type == 6) && node.SCALE.given()) return append_fixed(out, value, 10);
  // No stored text is passed, so a converted BOOLEAN is written as ON or OFF from the computed
  // value.
  append_number_text(out, type, value, {}, TimeForm::Real, settings, ui);
}

std::string converted_value_text(const SELECTION& item, const ValinpBody& node,
                                 const InitSettings& settings, UiPort& ui) {
  std::string text;
  append_converted_value_text(text, item, node, settings, ui);
  return text;
}

}  // namespace lp
