#pragma once
#include <cstddef>
#include <cstdint>

namespace lp {

// Type of a value input node (the FORMAT of its statement). The codes are
// written into page source files and must not change.
enum class DataType : std::int16_t {
  UNDEFINED = 0,
  ALPHANUMERIC = 1,
  DEGREES = 2,
  BOOLEAN = 3,
  INTEGER = 4,
  LATITUDE = 5,
  LONGITUDE = 6,
  REAL = 7,
  TIME = 8,
  OCTAL = 9,
  Z_FORMAT = 10,
};

// How a value of each type is held in a selection's value cell.
enum class ValueForm { Integer, Real, Text };

constexpr ValueForm value_form(DataType type) {
  switch (type) {
    case DataType::ALPHANUMERIC:
      return ValueForm::Text;
    case DataType::DEGREES:
    case DataType::LATITUDE:
    case DataType::LONGITUDE:
    case DataType::REAL:
    case DataType::TIME:
      return ValueForm::Real;
    default:
      return ValueForm::Integer;
  }
}

// The value cell holds at most 81 characters of text and a terminator.
inline constexpr std::size_t kValueTextCapacity = 81;

}  // namespace lp
