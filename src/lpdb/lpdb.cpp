/*
 * Implements the guarded file access beneath the record templates and keeps the tables in memory
 * in step with the file. Records pass through read_bytes and write_bytes, which refuse offsets
 * outside the record area, and new ones go to the end through append_bytes. Directory entries and
 * popup slots are written to the file first and changed in memory only on success. The header and
 * bitmap writers instead store what the caller has already changed in memory.
 */
#include "lpdb/lpdb.h"

#include <algorithm>
#include <limits>

#include "shell/message_numbers.h"

namespace lp {

// The hooks point at this object's own fault_. A database given these hooks by set_write_hooks
// reports into it, so this object must outlive that one's writes.
Lpdb::Lpdb(DatabaseLocker& locker) : locker_(locker) {
  hooks_.fault = &fault_;
}

Lpdb::~Lpdb() {
  close();
}

// The lock goes last, so that nobody else can obtain it while the files are still open here.
void Lpdb::close() {
  file_.close();
  history_.close_history();
  lock_.reset();
}

// Directory entries take four bytes each: an offset of 1000 with 200 slots puts the first record
// at 1800.
std::int64_t Lpdb::records_start() const {
  return static_cast<std::int64_t>(header_.directory_offset) +
         4 * static_cast<std::int64_t>(directory_.size());
}

StatusWord Lpdb::write_header() {
  if (!file_.is_open()) return msg::kFileNotOpen;
  return file_.write_at(0, encode(header_)) ? kOk : msg::kCannotWriteFile;
}

// A record may end exactly at the end of the file. With records from 1800 in a file of 2000 bytes,
// 200 bytes fit at 1800 but not at 1801.
bool Lpdb::record_fits(std::int64_t offset, std::size_t size) const {
  return offset >= records_start() && offset + static_cast<std::int64_t>(size) <= file_.size();
}

StatusWord Lpdb::read_bytes(std::int64_t offset, ByteSpan out) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  if (!record_fits(offset, out.size())) return msg::kSeekError;
  return file_.read_at(offset, out) ? kOk : msg::kSeekError;
}

StatusWord Lpdb::write_bytes(std::int64_t offset, ConstByteSpan data) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  if (!record_fits(offset, data.size())) return msg::kSeekError;
  return file_.write_at(offset, data) ? kOk : msg::kCannotWriteFile;
}

StatusWord Lpdb::append_bytes(ConstByteSpan data, std::int32_t& offset) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  std::int64_t end = file_.size();
  // Offsets are stored as signed 32-bit values, so the file may not grow beyond what they can
  // hold. A file that ends inside its tables is refused, as the record would land among them.
  if (end < records_start() ||
      end + static_cast<std::int64_t>(data.size()) > std::numeric_limits<std::int32_t>::max())
    return msg::kSeekError;
  std::int64_t at = 0;
  if (!file_.append(data, at)) return msg::kCannotWriteFile;
  offset = static_cast<std::int32_t>(at);
  return kOk;
}

StatusWord Lpdb::append_zeros(std::size_t size, std::int32_t& offset) {
  std::vector<std::uint8_t> zeros(size);
  return append_bytes(zeros, offset);
}

// A slot out of range gives 0, which has no in-use bit and so reads as an empty slot.
std::int32_t Lpdb::directory_entry(int slot) const {
  if (slot < 0 || slot >= slot_count()) return 0;
  return directory_[static_cast<std::size_t>(slot)];
}

StatusWord Lpdb::set_directory_entries(int first, const std::vector<std::int32_t>& values) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  if (first < 0 || first + static_cast<int>(values.size()) > slot_count()) return msg::kSeekError;
  std::vector<std::uint8_t> bytes(4 * values.size());
  for (std::size_t i = 0; i < values.size(); ++i) put_i32(bytes, 4 * i, values[i]);
  std::int64_t offset = header_.directory_offset + 4 * static_cast<std::int64_t>(first);
  if (!file_.write_at(offset, bytes)) return msg::kCannotWriteFile;
  std::copy(values.begin(), values.end(), directory_.begin() + first);
  return kOk;
}

StatusWord Lpdb::write_bitmap_word(PageBitmap& bitmap, std::size_t index) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  if (index >= bitmap.words.size()) return msg::kSeekError;
  std::array<std::uint8_t, 4> bytes{};
  put_i32(bytes, 0, static_cast<std::int32_t>(bitmap.words[index]));
  return file_.write_at(bitmap.word_offset(index), bytes) ? kOk : msg::kCannotWriteFile;
}

StatusWord Lpdb::write_bitmap(PageBitmap& bitmap) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  std::vector<std::uint8_t> bytes(4 * bitmap.words.size());
  for (std::size_t i = 0; i < bitmap.words.size(); ++i)
    put_i32(bytes, 4 * i, static_cast<std::int32_t>(bitmap.words[i]));
  return file_.write_at(bitmap.file_offset, bytes) ? kOk : msg::kCannotWriteFile;
}

// The count comes from the file, so it is limited to the table really loaded before anyone loops
// over it.
int Lpdb::popups_in_use() const {
  return std::clamp<int>(header_.popup_count, 0, popup_capacity());
}

StatusWord Lpdb::set_popup_slot(int index, const PopupSlot& slot) {
  if (!file_.is_open()) return msg::kFileNotOpen;
  if (index < 0 || index >= popup_capacity()) return msg::kSeekError;
  // Slot 3 lies 3 * kSlotSize bytes into the table. The table is appended like a record, so
  // write_bytes and its bounds apply; popup_count is left to the caller.
  std::int64_t offset = header_.popup_table_offset + static_cast<std::int64_t>(kSlotSize) * index;
  if (StatusWord status = write_bytes(offset, encode(slot)); status != kOk) return status;
  popup_slots_[static_cast<std::size_t>(index)] = slot;
  return kOk;
}

StatusWord Lpdb::make_popup_table() {
  if (header_.popup_table_offset != 0) return kOk;
  // Both ends of the range count: 900 to 999 gives 100 slots. A reversed range still gives one,
  // and the upper limit is what the header's 16-bit field can hold.
  int capacity = static_cast<int>(header_.popup_high) - static_cast<int>(header_.popup_low) + 1;
  capacity =
      std::min(std::max(capacity, 1), static_cast<int>(std::numeric_limits<std::int16_t>::max()));
  std::int32_t offset = 0;
  if (StatusWord status = append_zeros(kSlotSize * static_cast<std::size_t>(capacity), offset);
      status != kOk)
    return status;
  // The header names the table only once its bytes are in the file; after a failed append the
  // offset stays 0 and a later call tries again.
  header_.popup_table_offset = offset;
  header_.popup_capacity = static_cast<std::int16_t>(capacity);
  header_.popup_count = 0;
  popup_slots_.assign(static_cast<std::size_t>(capacity), PopupSlot{});
  return write_header();
}

}  // namespace lp
