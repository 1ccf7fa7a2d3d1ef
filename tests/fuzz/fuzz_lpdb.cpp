// Any bytes as lpdb.dat and history.dat: opened (or rebuilt), read and
// changed by a few operations. A status, never a crash or a hang, and no
// write ever lands in the header, bitmaps or directory except through
// their own fields.
//
// Input: two bytes giving the length L of lpdb.dat, a byte choosing the
// groups of operations, L bytes of lpdb.dat, the rest history.dat. The settings are taken from the
// header so that most inputs are opened as they are rather than rebuilt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "lpdb/byte_codec.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/lpdb_layout.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "lpdb/profile_scales.h"
#include "lpdb/rebuild.h"
#include "shell/recording_ui_port.h"

namespace {

// In memory where the system offers it: every input makes and removes a
// few files.
const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("fuzz_lpdb-" + std::to_string(std::random_device{}()));
  return dir;
}

void require(bool condition) {
  if (!condition) std::abort();
}

class NoLocker : public lp::DatabaseLocker {
 public:
  lp::LockResult lock(const std::string&, std::unique_ptr<lp::DatabaseLock>&) override {
    return lp::LockResult::Locked;
  }
};

void write(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

lp::InitSettings settings_for(const std::uint8_t* data, std::size_t size) {
  lp::InitSettings s;
  s.LPDBPATH = (scratch_dir() / "db").string() + "/";
  s.SRCPATH = (scratch_dir() / "src").string() + "/";
  s.MAX_LESSON = 20;
  s.LessonRangeList.count = 1;
  s.LessonRangeList.ranges[0] = {1, 999};
  s.PopupRangeList.count = 1;
  s.PopupRangeList.ranges[0] = {2000, 2999};
  if (size < lp::kHeaderSize) return s;
  // Headers beyond these sizes are rebuilt into the defaults, which keeps
  // every input quick.
  lp::ConstByteSpan header(data, lp::kHeaderSize);
  auto small_range = [](std::uint16_t low, std::uint16_t high) {
    return high >= low && high - low < 4096;
  };
  std::int16_t slots = lp::get_i16(header, 0);
  if (slots >= 0 && slots <= 320) s.MAX_LESSON = slots;
  s.MAX_PAGE = lp::get_i16(header, 2);
  if (small_range(lp::get_u16(header, 4), lp::get_u16(header, 6)))
    s.LessonRangeList.ranges[0] = {lp::get_u16(header, 4), lp::get_u16(header, 6)};
  if (small_range(lp::get_u16(header, 138), lp::get_u16(header, 140)))
    s.PopupRangeList.ranges[0] = {lp::get_u16(header, 138), lp::get_u16(header, 140)};
  s.USE_FREEPAGE = (lp::get_u16(header, 144) & 1) == 0;
  return s;
}

// Writes below the records must be the header itself, or lie inside the
// bitmaps or the directory.
void check_write(const lp::Lpdb& db, std::int64_t offset, std::size_t size) {
  const lp::LpdbHeader& h = db.header();
  std::int64_t end = offset + static_cast<std::int64_t>(size);
  if (offset >= db.records_start()) return;
  if (offset == 0) {
    require(size == lp::kHeaderSize);
    return;
  }
  auto inside = [&](std::int64_t from, std::int64_t words) {
    return offset >= from && end <= from + 4 * words;
  };
  require(inside(lp::kLessonBitmapOffset, lp::lesson_bitmap_words(h)) ||
          inside(h.popup_bitmap_offset, lp::popup_bitmap_words(h)) ||
          inside(h.directory_offset, h.slot_count));
}

void read_history(lp::HistoryFile& history) {
  if (history.open_history() != lp::kOk) return;
  for (int slot = 0; slot < 4; ++slot) {
    lp::HistoryRecord record;
    history.read_first_history(slot, record);
    for (int guard = 0; !record.user.empty(); ++guard) {
      require(guard < 100000);
      history.read_next_history(record);
    }
  }
  history.close_history();
}

// Bit i of `mask` runs group i, so that each input runs a few of them.
void exercise(lp::Lpdb& db, lp::LessonContext& context, lp::EditorFlags& flags,
              lp::RecordingUiPort& ui, unsigned mask) {
  if (mask & 0x01) {
    for (int slot = 0; slot < std::min(db.slot_count(), 6); ++slot) {
      if (lp::open_lesson(db, context, flags, slot) != lp::kOk) continue;
      for (int position = 0; position < 3; ++position) {
        lp::PageEntry page;
        lp::read_page(db, context, position, page);
      }
    }
  }
  if (mask & 0x02) {
    lp::insert_lesson(db, context, 0, lp::LessonEntry{});
    if (lp::open_lesson(db, context, flags, 0) == lp::kOk) {
      lp::insert_page(db, context, flags, ui, 0, lp::PageEntry{});
      lp::update_lesson(db, context, 0);
      lp::delete_page(db, context, ui, 1);
    }
  }
  if (mask & 0x04) {
    lp::PopupRecord popup;
    lp::get_popup_by_pgnum(db, ui, 2000, &popup);
    lp::read_popup(db, 0, popup);
    lp::new_popup(db, ui, popup);
    lp::delete_popup_record(db, 0);
  }
  if (mask & 0x08) {
    lp::ProfileScaleRecord scale;
    lp::read_profile_scale(db, 0, scale);
    lp::add_profile_scale(db, scale);
    lp::delete_profile_scale(db, 1);
  }
  if (mask & 0x10) {
    read_history(db.history());
    db.history().write_history(0, lp::make_history_record("fuzz", "Jan 01 2026", "entry"));
    db.history().shift_history(0);
    db.history().delete_history(1);
    read_history(db.history());
  }
  if (mask & 0x20) lp::delete_lesson(db, context, flags, ui, 1);
  if (mask & 0x40) lp::check_popup_registry(db, context, flags, ui);
  if (mask & 0x80) lp::check_lpdb(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  std::size_t split =
      std::min<std::size_t>(size - 3, static_cast<std::size_t>(data[0] | data[1] << 8));
  unsigned mask = data[2];
  const std::uint8_t* lpdb = data + 3;
  const std::uint8_t* history = lpdb + split;
  std::size_t history_size = size - 3 - split;

  std::error_code ignored;
  std::filesystem::remove_all(scratch_dir(), ignored);
  std::filesystem::create_directories(scratch_dir() / "db");
  std::filesystem::create_directories(scratch_dir() / "src");
  lp::InitSettings settings = settings_for(lpdb, split);
  if (split > 0) write(lp::lpdb_path(settings), lpdb, split);
  if (history_size > 0) write(lp::history_path(settings), history, history_size);

  NoLocker locker;
  lp::RecordingUiPort ui;
  lp::LessonContext context;
  lp::EditorFlags flags = 0;
  {
    lp::Lpdb db(locker);
    db.set_write_observer([&db](int file, std::int64_t offset, std::size_t written) {
      if (file == lp::file_id::kLpdb) check_write(db, offset, written);
    });
    if (lp::open_lpdb(db, context, flags, ui, settings) == lp::kOk)
      exercise(db, context, flags, ui, mask);
  }
  std::filesystem::remove_all(scratch_dir(), ignored);
  return 0;
}
