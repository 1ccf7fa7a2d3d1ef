#include "lpdb/page_numbers.h"

#include <algorithm>
#include <filesystem>

#include "lpdb/page_files.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::uint32_t kAllSet = 0xFFFFFFFFu;

bool in_ranges(const PageRangeList& list, int count, int number) {
  count = std::clamp(count, 0, kRangeSlots);
  return std::any_of(list.ranges.begin(), list.ranges.begin() + count,
                     [number](const PageRange& r) { return number >= r.low && number <= r.high; });
}

// What a search looks for: where it starts, the last number it may hand
// out, the ranges the number must lie in, and the warning when it runs past.
struct Search {
  int start = 0;
  int limit = 0;
  const PageRangeList* ranges = nullptr;
  int range_count = 0;
  const char* limit_warning = nullptr;
};

// A stale source file under the number is moved aside before the number is
// handed out again.
bool move_stale_file(UiPort& ui, const std::string& source, const std::string& old) {
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return true;
  show_warning(ui, msg::kPageFileExistRenamedOld, source);
  std::filesystem::rename(source, old, error);
  if (!error) return true;
  show_error(ui, msg::kErrorOpeningFile, source);
  return false;
}

int take_number(Lpdb& db, PageBitmap& bitmap, UiPort& ui, int number, const std::string& source,
                const std::string& old) {
  if (!move_stale_file(ui, source, old)) return -1;
  bitmap.set(number, true);
  if (db.write_bitmap_word(bitmap, bitmap.index_of(number)) != kOk) {
    bitmap.set(number, false);
    return -1;
  }
  return number;
}

// Word by word from the start; a full word skips 32 numbers. Returns the
// first free number of the ranges up to the limit, or -1.
template <class Take>
int search_bitmap(PageBitmap& bitmap, UiPort& ui, const Search& search, bool test_only, Take take) {
  int number = std::max(search.start, bitmap.low);
  while (number <= bitmap.high) {
    std::size_t index = bitmap.index_of(number);
    if (index >= bitmap.words.size()) break;
    std::uint32_t word = bitmap.words[index];
    int bit = (number - bitmap.low) % 32;
    if (word == kAllSet) {
      number += 32 - bit;
      continue;
    }
    for (; bit < 32; ++bit, ++number) {
      bool used = (word & PageBitmap::mask_of(bit)) != 0;
      // The test asks only whether any number is free: the limit of a split
      // range is the real allocation's, with its warning.
      bool allowed = test_only || number <= search.limit;
      if (!used && allowed && in_ranges(*search.ranges, search.range_count, number))
        return test_only ? number : take(number);
      if (!test_only && number > search.limit && search.limit_warning != nullptr) {
        show_warning(ui, msg::kDetailOnly, search.limit_warning);
        return -1;
      }
    }
  }
  return -1;
}

// The number is free again in the bitmap; its source file goes once the
// change is committed, and with it the checkpoint and the backup, which a
// page given the number later would otherwise take for its own.
StatusWord release_number(Lpdb& db, PageBitmap& bitmap, int number) {
  number = static_cast<std::uint16_t>(number);
  StatusWord status = kOk;
  if (bitmap.covers(number) && bitmap.test(number)) {
    bitmap.set(number, false);
    status = db.write_bitmap_word(bitmap, bitmap.index_of(number));
  }
  const InitSettings& s = db.settings();
  for (std::string path :
       {page_source_name(s, number), page_checkpoint_name(s, number), page_backup_name(s, number)})
    db.journal().delete_after_commit(std::move(path));
  return status;
}

}  // namespace

int allocate_page_number(Lpdb& db, UiPort& ui, EditorFlags flags, bool test_only) {
  const InitSettings& s = db.settings();
  PageBitmap& bitmap = db.lesson_bitmap();
  bool profile = (flags & editor_flag::kProfilePage) != 0;
  Search search{bitmap.low, bitmap.high, &s.LessonRangeList, s.LessonRangeList.count,
                profile ? "Page range limit is reached for profile"
                        : "Page range limit is reached for text lesson"};
  if (s.flags.SPLIT_RANGES) {
    const PageRange& range = s.LessonRangeList.ranges[profile ? 1 : 2];
    search.start = range.low;
    search.limit = std::min<int>(range.high, bitmap.high);
  }
  return search_bitmap(bitmap, ui, search, test_only, [&](int number) {
    return take_number(db, bitmap, ui, number, page_source_name(s, number),
                       page_old_name(s, number));
  });
}

StatusWord release_page_number(Lpdb& db, int number) {
  return release_number(db, db.lesson_bitmap(), number);
}

int allocate_popup_number(Lpdb& db, UiPort& ui, bool test_only) {
  const InitSettings& s = db.settings();
  PageBitmap& bitmap = db.popup_bitmap();
  Search search{bitmap.low, bitmap.high, &s.PopupRangeList, std::min(s.PopupRangeList.count, 1),
                nullptr};
  return search_bitmap(bitmap, ui, search, test_only, [&](int number) {
    return take_number(db, bitmap, ui, number, page_source_name(s, number),
                       popup_old_name(s, number));
  });
}

StatusWord release_popup_number(Lpdb& db, int number) {
  return release_number(db, db.popup_bitmap(), number);
}

}  // namespace lp
