#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace lp {

// Little-endian fields at explicit offsets of a record's bytes. The callers
// pass offsets inside the record; the record sizes are fixed constants.
using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

std::uint16_t get_u16(ConstByteSpan bytes, std::size_t offset);
std::int16_t get_i16(ConstByteSpan bytes, std::size_t offset);
std::int32_t get_i32(ConstByteSpan bytes, std::size_t offset);
double get_f64(ConstByteSpan bytes, std::size_t offset);

void put_u16(ByteSpan bytes, std::size_t offset, std::uint16_t value);
void put_i16(ByteSpan bytes, std::size_t offset, std::int16_t value);
void put_i32(ByteSpan bytes, std::size_t offset, std::int32_t value);
void put_f64(ByteSpan bytes, std::size_t offset, double value);

// Raw byte fields (text fields, spare areas) of one-byte elements.
template <class Array>
void get_bytes(ConstByteSpan bytes, std::size_t offset, Array& out) {
  static_assert(sizeof(typename Array::value_type) == 1);
  std::memcpy(out.data(), bytes.subspan(offset, out.size()).data(), out.size());
}
template <class Array>
void put_bytes(ByteSpan bytes, std::size_t offset, const Array& in) {
  static_assert(sizeof(typename Array::value_type) == 1);
  std::memcpy(bytes.subspan(offset, in.size()).data(), in.data(), in.size());
}

}  // namespace lp
