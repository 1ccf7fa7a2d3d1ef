// Byte layouts of the lpdb.dat records, offset by offset.
#include "lpdb/lpdb_codec.h"

namespace lp {
namespace {

template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

// Hands over the whole field, not just the text up to its end, so the field keeps its fixed width
// in the record.
template <std::size_t N>
void put_text(ByteSpan bytes, std::size_t offset, const FixedText<N>& text) {
  put_bytes(bytes, offset, text.bytes);
}

template <std::size_t N>
void get_text(ConstByteSpan bytes, std::size_t offset, FixedText<N>& text) {
  get_bytes(bytes, offset, text.bytes);
}

}  // namespace

// The offsets are the file format and must agree with decode below; a change to one needs the same
// change in the other. Fields are packed without padding: the marker takes bytes 8 to 17 and
// directory_offset follows at 18. That offset has only 16 bits, so the directory must begin below
// 65536.
Bytes<kHeaderSize> encode(const LpdbHeader& h) {
  Bytes<kHeaderSize> b{};
  put_i16(b, 0, h.slot_count);
  put_i16(b, 2, h.max_pages);
  put_u16(b, 4, h.lowest);
  put_u16(b, 6, h.highest);
  put_text(b, 8, h.marker);
  put_u16(b, 18, h.directory_offset);
  put_i16(b, 20, h.range_count);
  // Each range takes four bytes, low before high. Range 0 sits at 22 and 24, range 24 at 118 and
  // 120, which ends just where the scale table offset begins at 122.
  for (std::size_t i = 0; i < h.ranges.size(); ++i) {
    put_u16(b, 22 + 4 * i, h.ranges[i].low);
    put_u16(b, 24 + 4 * i, h.ranges[i].high);
  }
  put_i32(b, 122, h.scale_table_offset);
  put_i16(b, 126, h.scale_capacity);
  put_i16(b, 128, h.scale_count);
  put_i32(b, 130, h.popup_table_offset);
  put_i16(b, 134, h.popup_count);
  put_i16(b, 136, h.popup_capacity);
  put_u16(b, 138, h.popup_low);
  put_u16(b, 140, h.popup_high);
  put_i32(b, 142, h.popup_bitmap_offset);
  // Bytes without a meaning here are carried along, so that reading and rewriting a header does
  // not lose them.
  put_bytes(b, 146, h.reserved);
  return b;
}

// Takes the values as they are, without checking them. Users of the counts must limit them, as
// popups_in_use and the checker do.
void decode(ConstByteSpan b, LpdbHeader& h) {
  h.slot_count = get_i16(b, 0);
  h.max_pages = get_i16(b, 2);
  h.lowest = get_u16(b, 4);
  h.highest = get_u16(b, 6);
  get_text(b, 8, h.marker);
  h.directory_offset = get_u16(b, 18);
  h.range_count = get_i16(b, 20);
  for (std::size_t i = 0; i < h.ranges.size(); ++i) {
    h.ranges[i].low = get_u16(b, 22 + 4 * i);
    h.ranges[i].high = get_u16(b, 24 + 4 * i);
  }
  h.scale_table_offset = get_i32(b, 122);
  h.scale_capacity = get_i16(b, 126);
  h.scale_count = get_i16(b, 128);
  h.popup_table_offset = get_i32(b, 130);
  h.popup_count = get_i16(b, 134);
  h.popup_capacity = get_i16(b, 136);
  h.popup_low = get_u16(b, 138);
  h.popup_high = get_u16(b, 140);
  h.popup_bitmap_offset = get_i32(b, 142);
  get_bytes(b, 146, h.reserved);
}

Bytes<kLessonEntrySize> encode(const LessonEntry& e) {
  Bytes<kLessonEntrySize> b{};
  put_text(b, 0, e.title);
  put_text(b, 52, e.user);
  put_text(b, 62, e.date);
  put_i16(b, 74, e.flags);
  // The ten bytes hold either clear text or the hash; the flags at 74 tell which, so the two
  // fields must be written together.
  put_bytes(b, 76, e.password);
  put_i16(b, 86, e.page_count);
  // Every offset is written, including those beyond page_count. The forty entries fill bytes 88 to
  // 247: position 0 is at 88 and position 39 at 244.
  for (std::size_t i = 0; i < e.page_offsets.size(); ++i) put_i32(b, 88 + 4 * i, e.page_offsets[i]);
  put_i32(b, 248, e.scale_offset);
  put_i16(b, 252, e.profile_page);
  put_bytes(b, 254, e.spare);
  return b;
}

void decode(ConstByteSpan b, LessonEntry& e) {
  get_text(b, 0, e.title);
  get_text(b, 52, e.user);
  get_text(b, 62, e.date);
  e.flags = get_i16(b, 74);
  get_bytes(b, 76, e.password);
  e.page_count = get_i16(b, 86);
  for (std::size_t i = 0; i < e.page_offsets.size(); ++i)
    e.page_offsets[i] = get_i32(b, 88 + 4 * i);
  e.scale_offset = get_i32(b, 248);
  e.profile_page = get_i16(b, 252);
  get_bytes(b, 254, e.spare);
}

Bytes<kPageEntrySize> encode(const PageEntry& e) {
  Bytes<kPageEntrySize> b{};
  put_text(b, 0, e.title);
  put_i16(b, 52, e.number);
  // A signed 16-bit field; the checker turns it into a page number with page_number_of instead of
  // using it raw.
  put_i16(b, 54, e.steps);
  // Sixty popup entries of two bytes fill 56 to 175, the last at 174, so the count that belongs to
  // them comes after them at 176.
  for (std::size_t i = 0; i < e.popups.size(); ++i) put_i16(b, 56 + 2 * i, e.popups[i]);
  put_i16(b, 176, e.popup_count);
  // An eight-byte value at 178 is not aligned for a double, one reason why records are built byte
  // by byte and not by copying a struct.
  put_f64(b, 178, e.ctime);
  put_bytes(b, 186, e.spare);
  return b;
}

void decode(ConstByteSpan b, PageEntry& e) {
  get_text(b, 0, e.title);
  e.number = get_i16(b, 52);
  e.steps = get_i16(b, 54);
  for (std::size_t i = 0; i < e.popups.size(); ++i) e.popups[i] = get_i16(b, 56 + 2 * i);
  e.popup_count = get_i16(b, 176);
  e.ctime = get_f64(b, 178);
  get_bytes(b, 186, e.spare);
}

Bytes<kProfileScaleSize> encode(const ProfileScaleRecord& s) {
  Bytes<kProfileScaleSize> b{};
  put_i16(b, 0, s.kind);
  put_i16(b, 2, s.flags);
  put_text(b, 4, s.time_label);
  put_i16(b, 56, s.time_start);
  put_i16(b, 58, s.time_span);
  put_i16(b, 60, s.time_step);
  put_i16(b, 62, s.stored);
  put_text(b, 64, s.altitude_label);
  put_i32(b, 116, s.altitude_min);
  put_i32(b, 120, s.altitude_max);
  put_i32(b, 124, s.break_low);
  put_i32(b, 128, s.break_high);
  put_i16(b, 132, s.altitude_step);
  put_i16(b, 134, s.label_step);
  // The record carries its own place in the file. attach_lesson_profile copies this value into the
  // lesson, so it must be right before the record is written.
  put_i32(b, 136, s.own_offset);
  // Four 16-bit values at 140, 142, 144 and 146, directly before the 32-bit start at 148.
  for (std::size_t i = 0; i < s.pixels.size(); ++i) put_i16(b, 140 + 2 * i, s.pixels[i]);
  put_i32(b, 148, s.normalised_start);
  put_i16(b, 152, s.fine_steps);
  put_bytes(b, 154, s.spare);
  return b;
}

void decode(ConstByteSpan b, ProfileScaleRecord& s) {
  s.kind = get_i16(b, 0);
  s.flags = get_i16(b, 2);
  get_text(b, 4, s.time_label);
  s.time_start = get_i16(b, 56);
  s.time_span = get_i16(b, 58);
  s.time_step = get_i16(b, 60);
  s.stored = get_i16(b, 62);
  get_text(b, 64, s.altitude_label);
  s.altitude_min = get_i32(b, 116);
  s.altitude_max = get_i32(b, 120);
  s.break_low = get_i32(b, 124);
  s.break_high = get_i32(b, 128);
  s.altitude_step = get_i16(b, 132);
  s.label_step = get_i16(b, 134);
  s.own_offset = get_i32(b, 136);
  for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = get_i16(b, 140 + 2 * i);
  s.normalised_start = get_i32(b, 148);
  s.fine_steps = get_i16(b, 152);
  get_bytes(b, 154, s.spare);
}

Bytes<kPopupRecordSize> encode(const PopupRecord& r) {
  Bytes<kPopupRecordSize> b{};
  put_i16(b, 0, r.column);
  put_i16(b, 2, r.row);
  put_i16(b, 4, r.width);
  put_i16(b, 6, r.height);
  put_i16(b, 8, r.number);
  // The number at 8 and this offset must match the popup slot that leads here; check_popups
  // compares both.
  put_i32(b, 10, r.own_offset);
  put_text(b, 14, r.title);
  put_i16(b, 42, r.reference_count);
  // A reference takes six bytes: lesson, position and page number. Reference 0 starts at 44 and
  // reference 99 at 638, so the hundred of them end where the tail begins at 644.
  for (std::size_t i = 0; i < r.references.size(); ++i) {
    put_i16(b, 44 + 6 * i, r.references[i].lesson);
    put_i16(b, 46 + 6 * i, r.references[i].position);
    put_i16(b, 48 + 6 * i, r.references[i].page_number);
  }
  put_bytes(b, 644, r.tail);
  return b;
}

void decode(ConstByteSpan b, PopupRecord& r) {
  r.column = get_i16(b, 0);
  r.row = get_i16(b, 2);
  r.width = get_i16(b, 4);
  r.height = get_i16(b, 6);
  r.number = get_i16(b, 8);
  r.own_offset = get_i32(b, 10);
  get_text(b, 14, r.title);
  r.reference_count = get_i16(b, 42);
  // All references are read whatever reference_count says, so a wrong count cannot push the loop
  // past the array; code that uses the count has to limit it.
  for (std::size_t i = 0; i < r.references.size(); ++i) {
    r.references[i].lesson = get_i16(b, 44 + 6 * i);
    r.references[i].position = get_i16(b, 46 + 6 * i);
    r.references[i].page_number = get_i16(b, 48 + 6 * i);
  }
  get_bytes(b, 644, r.tail);
}

// Scale and popup slots share kSlotSize and begin with the record offset, but the rest differs:
// here it is spare bytes, in a popup slot it includes the number.
Bytes<kSlotSize> encode(const ScaleSlot& s) {
  Bytes<kSlotSize> b{};
  put_i32(b, 0, s.offset);
  put_bytes(b, 4, s.spare);
  return b;
}

void decode(ConstByteSpan b, ScaleSlot& s) {
  s.offset = get_i32(b, 0);
  get_bytes(b, 4, s.spare);
}

Bytes<kSlotSize> encode(const PopupSlot& s) {
  Bytes<kSlotSize> b{};
  put_i32(b, 0, s.offset);
  put_i16(b, 4, s.spare);
  put_i16(b, 6, s.number);
  return b;
}

// Zero bytes decode to offset 0 and number 0, which is what the slots of a table appended by
// make_popup_table contain until they are set.
void decode(ConstByteSpan b, PopupSlot& s) {
  s.offset = get_i32(b, 0);
  s.spare = get_i16(b, 4);
  s.number = get_i16(b, 6);
}

}  // namespace lp
