#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace lp {

// Narrowing into record fields. to16 keeps the low 16 bits, as a plain cast
// does; saturate16 and saturate32 limit a value to the type's range (pixels,
// minutes and feet of the profile records).
inline constexpr std::int16_t to16(int value) {
  return static_cast<std::int16_t>(value);
}

inline constexpr std::int16_t saturate16(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

inline constexpr std::int32_t saturate32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace lp
