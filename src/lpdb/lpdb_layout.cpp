/*
 * Names the files in LPDBPATH, plans the header of a new database and checks the header of an
 * existing one. On file the header is followed by the lesson bitmap, the popup bitmap and the
 * directory, and the planning and checking code size the bitmaps with the same word counts.
 * Lpdb::load runs layout_is_sound before it reads the tables; header_fits_settings then tells
 * whether a database that loaded still matches the settings.
 */
#include "lpdb/lpdb_layout.h"

#include <algorithm>

#include "lpdb/page_bitmap.h"

namespace lp {

// LPDBPATH is joined as it stands, so it must carry its own trailing separator.
std::string lpdb_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpdb.dat";
}
std::string lpdb_new_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpdb.new";
}
std::string lpdb_old_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpdb.old";
}
std::string lpdb_journal_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpdb.jnl";
}
std::string lpdb_lock_path(const InitSettings& settings) {
  return settings.LPDBPATH + "lpdb.lck";
}
std::string history_path(const InitSettings& settings) {
  return settings.LPDBPATH + "history.dat";
}

// Both ends are included: 1 to 32 gives 32 / 32 + 1 = 2 words.
int lesson_bitmap_words(const LpdbHeader& header) {
  return PageBitmap::word_count(header.lowest, header.highest);
}

int popup_bitmap_words(const LpdbHeader& header) {
  return PageBitmap::word_count(header.popup_low, header.popup_high);
}

LpdbHeader header_from_settings(const InitSettings& settings) {
  LpdbHeader h;
  const auto& lessons = settings.LessonRangeList;
  int count = std::clamp(lessons.count, 0, kRangeSlots);
  h.slot_count = std::max<std::int16_t>(settings.MAX_LESSON, 0);
  h.max_pages = settings.MAX_PAGE;
  h.range_count = static_cast<std::int16_t>(count);
  std::copy_n(lessons.ranges.begin(), count, h.ranges.begin());
  // The outer ends come from the first and last ranges, so the list must ascend. Ranges 100-199
  // and 300-399 give 100 to 399, and the bitmap covers the gap too.
  if (count > 0) {
    h.lowest = lessons.ranges[0].low;
    h.highest = lessons.ranges[static_cast<std::size_t>(count - 1)].high;
  }
  h.marker.assign(kFormatMarker);
  if (settings.PopupRangeList.count > 0) {
    h.popup_low = settings.PopupRangeList.ranges[0].low;
    h.popup_high = settings.PopupRangeList.ranges[0].high;
  }
  h.scale_capacity = kScaleSlots;
  int b = lesson_bitmap_words(h);
  int c = popup_bitmap_words(h);
  // For lessons 100 to 399 and popups 1000 to 1099, b is 10 and c is 4, which puts the popup
  // bitmap at 532 + 40 = 572 and the directory at 588. Even two full 16-bit ranges end at 16924,
  // so the offset fits its 16-bit field.
  h.popup_bitmap_offset = kLessonBitmapOffset + 4 * b;
  h.directory_offset = static_cast<std::uint16_t>(kLessonBitmapOffset + 4 * (b + c));
  return h;
}

bool header_fits_settings(const LpdbHeader& header, const InitSettings& settings) {
  LpdbHeader wanted = header_from_settings(settings);
  bool fits = header.lowest == wanted.lowest && header.highest == wanted.highest &&
              header.marker.str().substr(0, 8) == kFormatMarker &&
              header.slot_count == settings.MAX_LESSON && header.popup_low == wanted.popup_low;
  // The outer ends don't show a change inside: moving 300-399 to 250-399 alters neither lowest nor
  // highest.
  if (fits && settings.flags.SPLIT_RANGES)
    fits = header.ranges[1] == settings.LessonRangeList.ranges[1] &&
           header.ranges[2] == settings.LessonRangeList.ranges[2];
  return fits;
}

// Sums are made in 64 bits, so wild offsets from a damaged file can't overflow. Gaps between the
// tables are allowed, overlaps are not.
bool layout_is_sound(const LpdbHeader& h, std::int64_t file_size) {
  if (h.lowest > h.highest || h.popup_low > h.popup_high || h.slot_count < 0) return false;
  std::int64_t popup_bitmap =
      kLessonBitmapOffset + 4 * static_cast<std::int64_t>(lesson_bitmap_words(h));
  std::int64_t directory =
      h.popup_bitmap_offset + 4 * static_cast<std::int64_t>(popup_bitmap_words(h));
  std::int64_t records = h.directory_offset + 4 * static_cast<std::int64_t>(h.slot_count);
  if (h.popup_bitmap_offset < popup_bitmap || h.directory_offset < directory || file_size < records)
    return false;
  // Offset 0 means no table. A table of 50 slots at 1000 needs a file of at least 1400 bytes.
  auto table_fits = [&](std::int32_t offset, std::int64_t slots) {
    return offset == 0 || (offset >= records && offset + slots * 8 <= file_size);
  };
  return table_fits(h.scale_table_offset, kScaleSlots) &&
         table_fits(h.popup_table_offset, std::max<std::int16_t>(h.popup_capacity, 0));
}

}  // namespace lp
