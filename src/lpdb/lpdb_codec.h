/*
 * Converts each lpdb.dat record between its in-memory struct and a byte array of fixed length,
 * with overloads chosen by record type. An encode overload returns its length as part of the array
 * type, while decode fills a record the caller owns from a span. RecordSize gives templates the
 * same length from the type alone, so one generic reader can size its buffer and then call the
 * matching decode.
 */
#pragma once
#include <array>
#include <cstdint>

#include "lpdb/byte_codec.h"
#include "lpdb/lpdb_records.h"

namespace lp {

// Field-by-field little-endian encoding of the lpdb.dat records.
std::array<std::uint8_t, kHeaderSize> encode(const LpdbHeader& header);
std::array<std::uint8_t, kLessonEntrySize> encode(const LessonEntry& entry);
std::array<std::uint8_t, kPageEntrySize> encode(const PageEntry& entry);
std::array<std::uint8_t, kProfileScaleSize> encode(const ProfileScaleRecord& scale);
std::array<std::uint8_t, kPopupRecordSize> encode(const PopupRecord& record);
// Both slot kinds take 8 bytes, so slot i of either table starts 8 * i bytes in: slot 3 at byte
// 24.
std::array<std::uint8_t, kSlotSize> encode(const ScaleSlot& slot);
std::array<std::uint8_t, kSlotSize> encode(const PopupSlot& slot);

// `bytes` holds at least the record's size.
void decode(ConstByteSpan bytes, LpdbHeader& header);
void decode(ConstByteSpan bytes, LessonEntry& entry);
void decode(ConstByteSpan bytes, PageEntry& entry);
void decode(ConstByteSpan bytes, ProfileScaleRecord& scale);
void decode(ConstByteSpan bytes, PopupRecord& record);
void decode(ConstByteSpan bytes, ScaleSlot& slot);
void decode(ConstByteSpan bytes, PopupSlot& slot);

// Left undefined here, so asking for the size of a type with no specialization below fails to
// compile.
template <class Record>
struct RecordSize;
template <>
struct RecordSize<LpdbHeader> {
  static constexpr std::size_t value = kHeaderSize;
};
template <>
struct RecordSize<LessonEntry> {
  static constexpr std::size_t value = kLessonEntrySize;
};
template <>
struct RecordSize<PageEntry> {
  static constexpr std::size_t value = kPageEntrySize;
};
template <>
struct RecordSize<ProfileScaleRecord> {
  static constexpr std::size_t value = kProfileScaleSize;
};
template <>
struct RecordSize<PopupRecord> {
  static constexpr std::size_t value = kPopupRecordSize;
};
template <>
struct RecordSize<ScaleSlot> {
  static constexpr std::size_t value = kSlotSize;
};
template <>
struct RecordSize<PopupSlot> {
  static constexpr std::size_t value = kSlotSize;
};

}  // namespace lp
