#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lpdb/fixed_text.h"
#include "shell/init_settings.h"

namespace lp {

// The records of lpdb.dat, in memory. Each is encoded and decoded field by
// field (lpdb_codec.h); the sizes below are the sizes on file.
//
// Page numbers are 16-bit fields on file. The page ranges are unsigned, so a
// number above 32767 is kept as its 16-bit pattern and read back with
// page_number_of(); -1 in a request means "allocate one".

inline constexpr std::size_t kHeaderSize = 532;
inline constexpr std::size_t kLessonEntrySize = 376;
inline constexpr std::size_t kPageEntrySize = 304;
inline constexpr std::size_t kProfileScaleSize = 248;
inline constexpr std::size_t kPopupRecordSize = 704;
inline constexpr std::size_t kSlotSize = 8;  // scale and popup slot tables

inline constexpr std::int32_t kLessonBitmapOffset = 532;
inline constexpr std::string_view kFormatMarker = "NewV2.3A";
inline constexpr std::int32_t kSlotInUse = 0x10000000;  // LessonDirectory bit 28
inline constexpr int kPagesPerLesson = 40;
inline constexpr int kPopupsPerPage = 60;
inline constexpr int kPopupReferences = 100;
inline constexpr int kScaleSlots = 50;
inline constexpr int kAllocateNumber = -1;

namespace lesson_flag {
inline constexpr std::int16_t kProtected = 0x0001;
inline constexpr std::int16_t kHasProfile = 0x0002;
inline constexpr std::int16_t kValidated = 0x0004;  // page sub-index validated
inline constexpr std::int16_t kProtectedForm = 0x0008;
}  // namespace lesson_flag

inline constexpr int page_number_of(std::int16_t field) {
  return static_cast<std::uint16_t>(field);
}
inline constexpr std::int16_t page_number_field(int number) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
}

struct LpdbHeader {
  std::int16_t slot_count = 0;
  std::int16_t max_pages = 0;
  std::uint16_t lowest = 0;
  std::uint16_t highest = 0;
  FixedText<10> marker;
  std::uint16_t directory_offset = 0;
  std::int16_t range_count = 0;
  std::array<PageRange, kRangeSlots> ranges{};
  std::int32_t scale_table_offset = 0;
  std::int16_t scale_capacity = 0;
  std::int16_t scale_count = 0;
  std::int32_t popup_table_offset = 0;
  std::int16_t popup_count = 0;
  std::int16_t popup_capacity = 0;
  std::uint16_t popup_low = 0;
  std::uint16_t popup_high = 0;
  std::int32_t popup_bitmap_offset = 0;
  std::array<std::uint8_t, 386> reserved{};  // zero in files made here; kept as read
};

struct LessonEntry {
  FixedText<52> title;
  FixedText<10> user;
  FixedText<12> date;  // "Mmm dd yyyy"
  std::int16_t flags = 0;
  std::array<std::uint8_t, 10> password{};
  std::int16_t page_count = 0;
  std::array<std::int32_t, kPagesPerLesson> page_offsets{};
  std::int32_t scale_offset = 0;
  std::int16_t profile_page = 0;  // a popup-range number; 0: none
  std::array<std::uint8_t, 122> spare{};
};

struct PageEntry {
  FixedText<52> title;
  std::int16_t number = kAllocateNumber;
  std::int16_t steps = 0;
  std::array<std::int16_t, kPopupsPerPage> popups{};
  std::int16_t popup_count = 0;
  double ctime = 0;
  std::array<std::uint8_t, 118> spare{};
};

// The axes of a profile page's graph; the profile model gives the meaning
// of the computed fields.
struct ProfileScaleRecord {
  std::int16_t kind = 0;
  std::int16_t flags = 0;  // bit 0: grid lines
  FixedText<52> time_label;
  std::int16_t time_start = 0;
  std::int16_t time_span = 0;
  std::int16_t time_step = 0;
  std::int16_t stored = 0;  // 1 once added
  FixedText<52> altitude_label;
  std::int32_t altitude_min = 0;
  std::int32_t altitude_max = 0;
  std::int32_t break_low = 0;   // kind 2: top of the lower range
  std::int32_t break_high = 0;  // kind 2: bottom of the upper range
  std::int16_t altitude_step = 0;
  std::int16_t label_step = 0;
  std::int32_t own_offset = 0;
  std::array<std::int16_t, 4> pixels{};
  std::int32_t normalised_start = 0;
  std::int16_t fine_steps = 0;
  std::array<std::uint8_t, 94> spare{};
};

struct ScaleSlot {
  std::int32_t offset = 0;
  std::array<std::uint8_t, 4> spare{};
};

struct PopupSlot {
  std::int32_t offset = 0;  // kept when the slot is emptied, for reuse
  std::int16_t spare = 0;
  std::int16_t number = 0;
};

struct PopupReference {
  std::int16_t lesson = 0;
  std::int16_t position = 0;
  std::int16_t page_number = 0;
};

struct PopupRecord {
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t number = 0;
  std::int32_t own_offset = 0;
  FixedText<28> title;
  std::int16_t reference_count = 0;
  std::array<PopupReference, kPopupReferences> references{};
  std::array<std::uint8_t, 60> tail{};
};

}  // namespace lp
