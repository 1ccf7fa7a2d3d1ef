/*
 * Moves integers and doubles in and out of record bytes, lowest byte first. Working by shifts
 * makes the result independent of the host's byte order and of alignment. Offsets are not checked
 * here: the whole field must lie inside the span.
 */
#include "lpdb/byte_codec.h"

#include <bit>

namespace lp {

std::uint16_t get_u16(ConstByteSpan bytes, std::size_t offset) {
  // The bytes 34 12 (hex) give 0x1234.
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int16_t get_i16(ConstByteSpan bytes, std::size_t offset) {
  return static_cast<std::int16_t>(get_u16(bytes, offset));
}

std::int32_t get_i32(ConstByteSpan bytes, std::size_t offset) {
  // Gathered unsigned, because a high byte of 0x80 or more would reach the sign bit of a signed
  // value.
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(value);
}

double get_f64(ConstByteSpan bytes, std::size_t offset) {
  // Each byte is widened to 64 bits before the shift, which goes up to 56.
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i)
    value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
  // The bit pattern is taken over unchanged, with no numeric conversion.
  return std::bit_cast<double>(value);
}

void put_u16(ByteSpan bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put_i16(ByteSpan bytes, std::size_t offset, std::int16_t value) {
  put_u16(bytes, offset, static_cast<std::uint16_t>(value));
}

void put_i32(ByteSpan bytes, std::size_t offset, std::int32_t value) {
  // Taken as unsigned, so -2 is stored as FE FF FF FF.
  auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void put_f64(ByteSpan bytes, std::size_t offset, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < 8; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace lp
