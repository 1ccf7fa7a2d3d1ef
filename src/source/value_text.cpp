#include "source/value_text.h"

#include <array>
#include <cmath>
#include <numbers>

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "cdb/time_text.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"

namespace lp {
namespace {

constexpr std::array<std::string_view, 6> kBooleanTexts = {"1", "ON", "on", "OFF", "off", "0"};

double held_value(const SELECTION& item, DataType type) {
  return value_form(type) == ValueForm::Real ? static_cast<double>(value_real(item))
                                             : static_cast<double>(value_int(item));
}

std::string boolean_text(std::string_view stored, double value) {
  for (std::string_view text : kBooleanTexts) {
    if (stored == text) return std::string(stored);
  }
  return value != 0 ? "ON" : "OFF";
}

std::string latlon_text(int data_type, double seconds, const InitSettings& settings) {
  LatLonKind kind = data_type == 5 ? LatLonKind::Latitude : LatLonKind::Longitude;
  return format_latlon(kind, seconds, settings.flags.LATLON_FORMAT);
}

// A number written by its type; `stored` is the cell's text for BOOLEAN.
std::string number_text(int data_type, double value, std::string_view stored, TimeForm time,
                        const InitSettings& settings, UiPort& ui) {
  switch (data_type) {
    case 2:
      return real_text(value, 1);
    case 3:
      return boolean_text(stored, value);
    case 4:
    case 9:
      return integer_text(truncate_to_int32(value));
    case 5:
    case 6:
      return latlon_text(data_type, value, settings);
    case 7:
      return trimmed_real(value);
    case 8:
      return time == TimeForm::Real ? trimmed_real(value) : format_time_text(value);
    default:
      show_error(ui, msg::kInvalidDataType);
      return {};
  }
}

std::string degrees_text(const SELECTION& item, const ValinpBody& node) {
  double value = value_real(item);
  if (value > 180) value -= 360;
  if (!node.SCALE.given()) return real_text(value, 1);
  return real_text(value * std::numbers::pi / 180, 10);
}

std::string integer_converted(const SELECTION& item, const ValinpBody& node) {
  std::int64_t scale = node.SCALE.given() ? leading_integer(node.SCALE.view()) : 1;
  std::int64_t translate = node.TRANSLATE.given() ? leading_integer(node.TRANSLATE.view()) : 0;
  auto value = static_cast<std::int32_t>(value_int(item) * scale + translate);
  return integer_text(value);
}

}  // namespace

std::string trimmed_text(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return std::string(text.substr(0, 1));
  return std::string(text.substr(0, end + 1));
}

std::string value_text_of(const SELECTION& item, int data_type, TimeForm time,
                          const InitSettings& settings, UiPort& ui) {
  if (data_type == 1) return trimmed_text(value_text(item));
  if (data_type < 2 || data_type > 9) {
    show_error(ui, msg::kInvalidDataType);
    return {};
  }
  double value = held_value(item, static_cast<DataType>(data_type));
  return number_text(data_type, value, value_text(item), time, settings, ui);
}

std::string converted_value_text(const SELECTION& item, const ValinpBody& node,
                                 const InitSettings& settings, UiPort& ui) {
  int type = static_cast<int>(node.data_type);
  if (type == 1 || type == 8) return value_text_of(item, type, TimeForm::Real, settings, ui);
  if (type == 2) return degrees_text(item, node);
  if (!node.SCALE.given() && !node.TRANSLATE.given()) {
    return value_text_of(item, type, TimeForm::Real, settings, ui);
  }
  if (type == 4) return integer_converted(item, node);
  double scale = node.SCALE.given() ? real_or_zero(node.SCALE.view()) : 1.0;
  double translate = node.TRANSLATE.given() ? real_or_zero(node.TRANSLATE.view()) : 0.0;
  double value = held_value(item, node.data_type) * scale + translate;
  if ((type == 5 || type == 6) && node.SCALE.given()) return real_text(value, 10);
  return number_text(type, value, {}, TimeForm::Real, settings, ui);
}

}  // namespace lp
