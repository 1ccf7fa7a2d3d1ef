// Record layouts against hand-built bytes: every field at its offset.
#include <gtest/gtest.h>

#include <bit>

#include "lpdb/lpdb_codec.h"
#include "lpdb/lpdb_fixture.h"

namespace lp::test {
namespace {

// Pins the byte layout of each record by comparing encode's output with bytes placed by hand at
// literal offsets. The expected buffers start as zeros, so a field that is set but not placed, or
// placed wrongly, shows up as a difference. Most tests then decode the same bytes, and either
// encode them again or look at single fields, so that both directions must agree. Values in the
// first and last elements of arrays fix where each array starts and how wide its elements are.
// as_bytes turns the fixed-size array from encode into the type of the expected buffer.
template <std::size_t N>
Bytes as_bytes(const std::array<std::uint8_t, N>& array) {
  return Bytes(array.begin(), array.end());
}

// The 16-bit fields differ in sign: highest must come back as 60000, which needs an unsigned
// field, while scale_count must come back as -2.
TEST(RecordLayout, Header) {
  LpdbHeader h;
  h.slot_count = 100;
  h.max_pages = 40;
  h.lowest = 1;
  h.highest = 60000;
  h.marker.assign("NewV2.3A");
  h.directory_offset = 0xABCD;
  h.range_count = 2;
  h.ranges[0] = {1, 500};
  // Each range takes two 16-bit values, so element 24 lies at 22 + 24 * 4 = 118 and ends just
  // before the 32-bit field at 122.
  h.ranges[24] = {40000, 60000};
  h.scale_table_offset = 0x01020304;
  h.scale_capacity = 50;
  h.scale_count = -2;
  h.popup_table_offset = 0x7FFFFFFF;
  h.popup_count = 7;
  h.popup_capacity = 500;
  h.popup_low = 500;
  h.popup_high = 999;
  h.popup_bitmap_offset = 660;
  // Reserved bytes start at 146, so index 385 lands on byte 531. They must be carried through, not
  // cleared.
  h.reserved[385] = 0x5A;

  Bytes want(kHeaderSize);
  put16(want, 0, 100);
  put16(want, 2, 40);
  put16(want, 4, 1);
  put16(want, 6, 60000);
  put_text(want, 8, "NewV2.3A");
  put16(want, 18, 0xABCD);
  put16(want, 20, 2);
  put16(want, 22, 1);
  put16(want, 24, 500);
  put16(want, 118, 40000);
  put16(want, 120, 60000);
  put32(want, 122, 0x01020304);
  put16(want, 126, 50);
  put16(want, 128, -2);
  put32(want, 130, 0x7FFFFFFF);
  put16(want, 134, 7);
  put16(want, 136, 500);
  put16(want, 138, 500);
  put16(want, 140, 999);
  put32(want, 142, 660);
  want[531] = 0x5A;
  EXPECT_EQ(as_bytes(encode(h)), want);

  LpdbHeader back;
  decode(want, back);
  EXPECT_EQ(as_bytes(encode(back)), want);
  EXPECT_EQ(back.highest, 60000);
  EXPECT_EQ(back.scale_count, -2);
}

TEST(RecordLayout, LessonEntry) {
  LessonEntry e;
  // The field has 52 bytes, 0 to 51; one is kept for the terminator, so 51 characters remain and
  // the user name starts at 52.
  e.title.assign(std::string(60, 'T'));  // cut to 51
  e.user.assign("designer");
  e.date.assign("Mar 07 2025");
  e.flags = 0x000B;
  e.password = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  e.page_count = 3;
  e.page_offsets[0] = 1000;
  // The last of 40 offsets lies at 88 + 39 * 4 = 244, directly before scale_offset at 248. The
  // negative value checks all four bytes.
  e.page_offsets[39] = -5;
  e.scale_offset = 4444;
  e.profile_page = page_number_field(40000);
  e.spare[0] = 0x11;
  e.spare[121] = 0x22;

  Bytes want(kLessonEntrySize);
  put_text(want, 0, std::string(51, 'T'));
  put_text(want, 52, "designer");
  put_text(want, 62, "Mar 07 2025");
  put16(want, 74, 0x000B);
  for (int i = 0; i < 10; ++i)
    want[76 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  put16(want, 86, 3);
  put32(want, 88, 1000);
  put32(want, 88 + 39 * 4, -5);
  put32(want, 248, 4444);
  put16(want, 252, 40000);
  want[254] = 0x11;
  want[375] = 0x22;
  EXPECT_EQ(as_bytes(encode(e)), want);

  LessonEntry back;
  decode(want, back);
  EXPECT_EQ(back.title.str(), std::string(51, 'T'));
  EXPECT_EQ(page_number_of(back.profile_page), 40000);
  EXPECT_EQ(as_bytes(encode(back)), want);
}

TEST(RecordLayout, PageEntry) {
  PageEntry e;
  e.title.assign("Engine start");
  // 65000 does not fit a signed 16-bit value, so page numbers go through page_number_field on the
  // way in and page_number_of on the way out.
  e.number = page_number_field(65000);
  e.steps = 12;
  e.popups[0] = 2001;
  e.popups[59] = 2999;
  e.popup_count = 2;
  e.ctime = 1767225600.7;
  e.spare[117] = 0x33;

  Bytes want(kPageEntrySize);
  put_text(want, 0, "Engine start");
  put16(want, 52, 65000);
  put16(want, 54, 12);
  put16(want, 56, 2001);
  put16(want, 56 + 59 * 2, 2999);
  put16(want, 176, 2);
  // The time is stored as the raw bits of the double, lowest byte first. Nothing is rounded, which
  // is why the exact comparison of 1767225600.7 below holds.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(1767225600.7);
  for (std::size_t i = 0; i < 8; ++i) want[178 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  want[303] = 0x33;
  EXPECT_EQ(as_bytes(encode(e)), want);

  PageEntry back;
  decode(want, back);
  EXPECT_EQ(back.ctime, 1767225600.7);
  EXPECT_EQ(page_number_of(back.number), 65000);
}

TEST(RecordLayout, ProfileScaleRecord) {
  ProfileScaleRecord s;
  s.kind = 2;
  s.flags = 1;
  s.time_label.assign("TIME");
  s.time_start = 5;
  s.time_span = 120;
  s.time_step = 10;
  s.stored = 1;
  s.altitude_label.assign("ALTITUDE");
  // Altitudes are 32-bit, since 40000 is beyond a signed 16-bit value; the steps at 132 and 134
  // take only 16 bits.
  s.altitude_min = -4000;
  s.altitude_max = 40000;
  s.break_low = 10000;
  s.break_high = 30000;
  s.altitude_step = 5000;
  s.label_step = 1000;
  s.own_offset = 0x12345678;
  s.pixels = {11, 22, 33, 44};
  s.normalised_start = -5000;
  s.fine_steps = 1;
  s.spare[93] = 0x44;

  Bytes want(kProfileScaleSize);
  put16(want, 0, 2);
  put16(want, 2, 1);
  put_text(want, 4, "TIME");
  put16(want, 56, 5);
  put16(want, 58, 120);
  put16(want, 60, 10);
  put16(want, 62, 1);
  put_text(want, 64, "ALTITUDE");
  put32(want, 116, -4000);
  put32(want, 120, 40000);
  put32(want, 124, 10000);
  put32(want, 128, 30000);
  put16(want, 132, 5000);
  put16(want, 134, 1000);
  put32(want, 136, 0x12345678);
  put16(want, 140, 11);
  put16(want, 142, 22);
  put16(want, 144, 33);
  put16(want, 146, 44);
  put32(want, 148, -5000);
  put16(want, 152, 1);
  want[247] = 0x44;
  EXPECT_EQ(as_bytes(encode(s)), want);

  ProfileScaleRecord back;
  decode(want, back);
  EXPECT_EQ(as_bytes(encode(back)), want);
}

TEST(RecordLayout, PopupRecordAndSlots) {
  PopupRecord r;
  r.column = 3;
  r.row = 4;
  r.width = 10;
  r.height = 8;
  r.number = 2500;
  // This 32-bit field sits at byte 10, which is not a multiple of four: the record has no padding,
  // so copying a plain struct would not give these bytes.
  r.own_offset = 9000;
  r.title.assign(std::string(40, 'P'));  // cut to 27
  r.reference_count = 2;
  r.references[0] = {1, 2, 17};
  // A reference is three 16-bit values, so element 99 starts at 44 + 99 * 6 = 638. Its middle
  // value is 0 and needs no put16, because the buffer is already zero there.
  r.references[99] = {-1, 0, 300};
  r.tail[59] = 0x55;

  Bytes want(kPopupRecordSize);
  put16(want, 0, 3);
  put16(want, 2, 4);
  put16(want, 4, 10);
  put16(want, 6, 8);
  put16(want, 8, 2500);
  put32(want, 10, 9000);
  put_text(want, 14, std::string(27, 'P'));
  put16(want, 42, 2);
  put16(want, 44, 1);
  put16(want, 46, 2);
  put16(want, 48, 17);
  put16(want, 44 + 99 * 6, -1);
  put16(want, 48 + 99 * 6, 300);
  want[703] = 0x55;
  EXPECT_EQ(as_bytes(encode(r)), want);
  PopupRecord back;
  decode(want, back);
  EXPECT_EQ(as_bytes(encode(back)), want);

  PopupSlot slot{7777, 0x0102, 2500};
  Bytes slot_bytes(kSlotSize);
  put32(slot_bytes, 0, 7777);
  put16(slot_bytes, 4, 0x0102);
  put16(slot_bytes, 6, 2500);
  EXPECT_EQ(as_bytes(encode(slot)), slot_bytes);

  // Same size as a popup slot, but the second half is four single bytes in array order, not two
  // 16-bit values.
  ScaleSlot scale{1234, {9, 8, 7, 6}};
  Bytes scale_bytes(kSlotSize);
  put32(scale_bytes, 0, 1234);
  scale_bytes[4] = 9;
  scale_bytes[5] = 8;
  scale_bytes[6] = 7;
  scale_bytes[7] = 6;
  EXPECT_EQ(as_bytes(encode(scale)), scale_bytes);
}

TEST(RecordLayout, TextFieldsKeepTheirBytesAfterTheTerminator) {
  Bytes raw(kPageEntrySize);
  put_text(raw, 0, "Short");
  // The text ends at byte 5, so byte 10 is past the terminator but still inside the title field.
  // str() must not show it, yet encode must write it back.
  raw[10] = 'x';  // junk after the NUL, as older files hold
  PageEntry entry;
  decode(raw, entry);
  EXPECT_EQ(entry.title.str(), "Short");
  EXPECT_EQ(as_bytes(encode(entry)), raw);
}

}  // namespace
}  // namespace lp::test
