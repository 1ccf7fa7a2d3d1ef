/*
 * Maps slider positions to value text and back by linear interpolation between a node's limits,
 * and decides whether a slider is offered. range_of reads the limits anew on each call, so no
 * state is kept between calls. The three public functions switch on the same data types, and a
 * type outside those cases has no slider.
 */
#include "cdb/slider.h"

#include <algorithm>
#include <cmath>

#include "cdb/number_text.h"
#include "cdb/time_text.h"

namespace lp {
namespace {

constexpr double kDegreesMax = 359.9;

struct Range {
  double min = 0;
  double max = 100;
};

// Limits read as the type reads them; absent limits are 0 and 100; none
// when a given limit does not parse.
std::optional<Range> range_of(const ValueNode& node) {
  // The whole-number reader gives 0 for text without a number, so INTEGER and OCTAL limits cannot
  // fail to parse, while the other types' limits can. An OCTAL node's limits are read in base 10.
  auto read = [&node](std::string_view text) -> std::optional<double> {
    switch (node.data_type) {
      case DataType::INTEGER:
      case DataType::OCTAL:
        return leading_integer(text);
      case DataType::TIME: {
        auto t = parse_time_text(text);
        return t ? std::optional<double>(*t) : std::nullopt;
      }
      default:
        return leading_real(text);
    }
  };
  Range range;
  if (node.MINIMUM) {
    auto low = read(*node.MINIMUM);
    if (!low) return std::nullopt;
    range.min = *low;
  }
  if (node.MAXIMUM) {
    auto high = read(*node.MAXIMUM);
    if (!high) return std::nullopt;
    range.max = *high;
  }
  return range;
}

// Saturates to 32 bits but returns 64, so the difference of two limits multiplied by 200 cannot
// overflow.
std::int64_t whole(double value) {
  return truncate_to_int32(value);
}

int clamp_position(double position) {
  // std::clamp lets a NaN through, and casting that to int would be undefined.
  if (std::isnan(position)) return 0;
  return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(kSliderMax)));
}

}  // namespace

std::optional<std::string> slider_value(const ValueNode& node, int position) {
  position = std::clamp(position, 0, kSliderMax);
  auto range = range_of(node);
  switch (node.data_type) {
    case DataType::DEGREES:
      // Each step is 1.8 degrees: position 50 gives 90.0, and position 200 gives 360, which is
      // held at 359.9.
      return fixed_text(std::clamp(position * 1.8, 0.0, kDegreesMax), 1);
    case DataType::INTEGER:
    case DataType::OCTAL: {
      Range r = range.value_or(Range{});
      // Multiplying before dividing keeps the precision of whole numbers: with limits 0 and 10,
      // position 50 gives 500 / 200 = 2, whereas 10 / 200 first would give 0 everywhere.
      std::int64_t value = position * (whole(r.max) - whole(r.min)) / kSliderMax + whole(r.min);
      if (node.data_type == DataType::OCTAL)
        return octal_text(truncate_to_int32(static_cast<double>(value)));
      return integer_text(value);
    }
    case DataType::REAL:
    case DataType::TIME: {
      if (!range) return std::nullopt;
      double value = range->min + position * (range->max - range->min) / kSliderMax;
      if (node.data_type == DataType::TIME) return format_time_text(value);
      return fixed_text(value, 3);
    }
    default:
      return std::nullopt;
  }
}

int slider_position(const ValueNode& node, const CdbValue& value) {
  auto range = range_of(node);
  switch (node.data_type) {
    case DataType::DEGREES: {
      double degrees = value_as_real(value);
      // A negative angle is moved into the positive turn: -90 becomes 270 and lands on position
      // 150.
      if (degrees < 0) degrees += 360;
      return clamp_position(degrees * kSliderMax / kDegreesMax);
    }
    case DataType::INTEGER:
    case DataType::OCTAL: {
      Range r = range.value_or(Range{});
      std::int64_t span = whole(r.max) - whole(r.min);
      if (span == 0) return 0;
      std::int64_t offset = value_as_integer(value) - whole(r.min);
      // The whole-number division drops fractions in this direction as well. With limits 0 and 10
      // the value 2 gives position 40, so a position does not always survive the trip through its
      // value.
      return clamp_position(static_cast<double>(offset * kSliderMax / span));
    }
    case DataType::REAL:
    case DataType::TIME: {
      if (!range || range->max == range->min) return 0;
      return clamp_position((value_as_real(value) - range->min) / (range->max - range->min) *
                            kSliderMax);
    }
    default:
      return 0;
  }
}

bool slider_usable(const ValueNode& node, SliderHost host) {
  const bool both = node.MINIMUM.has_value() && node.MAXIMUM.has_value();
  switch (node.data_type) {
    case DataType::DEGREES:
      return host == SliderHost::Dialog || both;
    case DataType::INTEGER:
    case DataType::OCTAL:
      // A dialog accepts a single limit, because the absent one falls back to 0 or 100.
      return host == SliderHost::Panel ? both
                                       : (node.MINIMUM.has_value() || node.MAXIMUM.has_value());
    case DataType::REAL:
    case DataType::TIME: {
      if (!both) return false;
      if (host == SliderHost::Panel) return true;
      auto range = range_of(node);
      // A dialog also needs limits that parse and lie more than 0.01 apart, whereas a panel has
      // accepted their mere presence above.
      return range && range->max - range->min > 0.01;
    }
    default:
      return false;
  }
}

}  // namespace lp
