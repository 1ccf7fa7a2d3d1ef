#pragma once
#include <cstddef>
#include <cstdint>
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

// Raw byte fields (text fields, spare areas).
template <class Array>
void get_bytes(ConstByteSpan bytes, std::size_t offset, Array& out) {
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<typename Array::value_type>(bytes[offset + i]);
}
template <class Array>
void put_bytes(ByteSpan bytes, std::size_t offset, const Array& in) {
  for (std::size_t i = 0; i < in.size(); ++i) bytes[offset + i] = static_cast<std::uint8_t>(in[i]);
}

}  // namespace lp
