#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lpdb/database_lock.h"
#include "lpdb/history_file.h"
#include "lpdb/journal.h"
#include "lpdb/lpdb_codec.h"
#include "lpdb/page_bitmap.h"
#include "lpdb/record_file.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

// The open lesson plan database: lpdb.dat with its header, bitmaps,
// directory and popup slot table held in memory (every change is written
// through at once), the settings it was opened with, its rollback journal,
// its lock and history.dat beside it.
//
// The primitives here guard the file: records are read and written only
// inside the file and behind the header, bitmaps and directory, which only
// their own primitives write. A bad offset gives 9, a closed file 8, a
// write the system refuses (a full disk, a read-only file) 94.
class Lpdb {
 public:
  explicit Lpdb(DatabaseLocker& locker);
  Lpdb(const Lpdb&) = delete;
  Lpdb& operator=(const Lpdb&) = delete;
  ~Lpdb();

  // Observes every write of this database's files; set it before opening.
  void set_write_observer(WriteObserver observer) { hooks_.after = std::move(observer); }
  // Asked before every write of this database's files; set it before opening.
  void set_write_gate(WriteGate gate) { hooks_.before = std::move(gate); }
  const WriteHooks& write_hooks() const { return hooks_; }
  // A work file made for this database (a rebuild's) shares its hooks, so
  // that its failures are noted here too.
  void set_write_hooks(const WriteHooks& hooks) { hooks_ = hooks; }

  // The first file operation that failed since the last clear, taken (and
  // cleared) for the box; cleared too when an outermost transaction begins.
  FileFault take_fault() { return std::exchange(fault_, FileFault{}); }
  void clear_fault() { fault_ = FileFault{}; }

  // Opens an existing file as it is (no lock, no check against the
  // settings); open_lpdb() is the start-up path. `journaled` is false for
  // the rebuild's work file.
  StatusWord attach(const std::string& path, const InitSettings& settings, bool journaled);
  // Makes a new, empty file from the settings (header, bitmaps, directory).
  StatusWord create_empty(const std::string& path, const InitSettings& settings, bool journaled);
  void close();
  // Reads the file again after a transaction was rolled back; when that
  // fails the database is closed (every operation then gives 8).
  void reload();

  bool is_open() const { return file_.is_open(); }
  const std::string& path() const { return file_.path(); }
  const InitSettings& settings() const { return settings_; }
  DatabaseLocker& locker() { return locker_; }
  DiskPort& disk() { return locker_.disk(); }
  void hold_lock(std::unique_ptr<DatabaseLock> lock) { lock_ = std::move(lock); }
  bool holds_lock() const { return lock_ != nullptr; }

  LpdbHeader& header() { return header_; }
  const LpdbHeader& header() const { return header_; }
  Journal& journal() { return journal_; }
  HistoryFile& history() { return history_; }
  RecordFile& file() { return file_; }
  std::int64_t file_size() const { return file_.size(); }
  // First byte after the header, bitmaps and directory.
  std::int64_t records_start() const;

  StatusWord write_header();

  template <class Record>
  StatusWord read_record(std::int64_t offset, Record& out);
  template <class Record>
  StatusWord write_record(std::int64_t offset, const Record& record);
  template <class Record>
  StatusWord append_record(const Record& record, std::int32_t& offset);
  StatusWord append_zeros(std::size_t size, std::int32_t& offset);

  // LessonDirectory.
  int slot_count() const { return static_cast<int>(directory_.size()); }
  std::int32_t directory_entry(int slot) const;
  StatusWord set_directory_entries(int first, const std::vector<std::int32_t>& values);

  PageBitmap& lesson_bitmap() { return lesson_bitmap_; }
  PageBitmap& popup_bitmap() { return popup_bitmap_; }
  const PageBitmap& lesson_bitmap() const { return lesson_bitmap_; }
  const PageBitmap& popup_bitmap() const { return popup_bitmap_; }
  // Writes word `index` of the bitmap back.
  StatusWord write_bitmap_word(PageBitmap& bitmap, std::size_t index);
  StatusWord write_bitmap(PageBitmap& bitmap);

  // Popup slot table: the first header().popup_count slots are in use.
  int popup_capacity() const { return static_cast<int>(popup_slots_.size()); }
  int popups_in_use() const;
  const PopupSlot& popup_slot(int index) const {
    return popup_slots_[static_cast<std::size_t>(index)];
  }
  StatusWord set_popup_slot(int index, const PopupSlot& slot);
  // Appends the table with its capacity of empty slots when it is missing.
  StatusWord make_popup_table();

 private:
  DatabaseLocker& locker_;
  std::unique_ptr<DatabaseLock> lock_;
  FileFault fault_;
  WriteHooks hooks_;
  InitSettings settings_;
  RecordFile file_;
  Journal journal_;
  HistoryFile history_;
  LpdbHeader header_;
  std::vector<std::int32_t> directory_;
  PageBitmap lesson_bitmap_;
  PageBitmap popup_bitmap_;
  std::vector<PopupSlot> popup_slots_;

  StatusWord load();
  StatusWord load_tables();
  bool record_fits(std::int64_t offset, std::size_t size) const;
  StatusWord read_bytes(std::int64_t offset, ByteSpan out);
  StatusWord write_bytes(std::int64_t offset, ConstByteSpan data);
  StatusWord append_bytes(ConstByteSpan data, std::int32_t& offset);
};

template <class Record>
StatusWord Lpdb::read_record(std::int64_t offset, Record& out) {
  std::array<std::uint8_t, RecordSize<Record>::value> bytes{};
  if (StatusWord status = read_bytes(offset, bytes); status != kOk) return status;
  decode(bytes, out);
  return kOk;
}

template <class Record>
StatusWord Lpdb::write_record(std::int64_t offset, const Record& record) {
  return write_bytes(offset, encode(record));
}

template <class Record>
StatusWord Lpdb::append_record(const Record& record, std::int32_t& offset) {
  return append_bytes(encode(record), offset);
}

}  // namespace lp
