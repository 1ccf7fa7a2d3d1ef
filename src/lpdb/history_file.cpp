/*
 * Keeps a table of chain heads followed by fixed-size records, each pointing to the next older one
 * of its slot. Writers open the file, change it inside a journal scope and close it again. Readers
 * call open_history, then read_first_history, then read_next_history until the user name is empty.
 * The two read calls share read_size_ and next_offset_, so only one chain can be walked at a time.
 */
#include "lpdb/history_file.h"

#include <array>
#include <filesystem>
#include <limits>

#include "lpdb/journal.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Each change of the file is one transaction of the journal (when there is one).
class JournalScope {
 public:
  explicit JournalScope(Journal* journal) : journal_(journal) {
    if (journal_ != nullptr) journal_->begin();
  }
  JournalScope(const JournalScope&) = delete;
  JournalScope& operator=(const JournalScope&) = delete;
  // The writers close the file before this runs, so a roll back can rewrite or cut it through a
  // handle of its own.
  ~JournalScope() {
    if (journal_ != nullptr) journal_->end();
  }

 private:
  Journal* journal_;
};

bool has_history(int slot) {
  return slot >= 0 && slot < kHistorySlots;
}

// The table follows a 4-byte start: slot 0 is at 4, slot 299 at 1200, and the first record can lie
// at 1204.
std::int64_t head_offset(int slot) {
  return 4 + 4 * static_cast<std::int64_t>(slot);
}

// Texts typed by users: printable ASCII and Latin-1 characters.
template <std::size_t N>
bool printable(const FixedText<N>& text) {
  for (char c : text.str()) {
    // char may be signed: without the cast a Latin-1 letter such as 0xE9 would be negative and
    // fail the test against 0x20.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) return false;
  }
  return true;
}

}  // namespace

HistoryRecord make_history_record(std::string_view user, std::string_view date,
                                  std::string_view text) {
  HistoryRecord record;
  record.user.assign(user);
  record.date.assign(date);
  // The field itself could hold 99 characters, so assign() alone would not keep the limit of 97.
  record.description.assign(text.substr(0, kHistoryTextLength));
  return record;
}

void HistoryFile::set_path(std::string path, Journal* journal, const WriteHooks* hooks) {
  // open_history keeps a file that is already open, so one left open would go on serving the old
  // path.
  file_.close();
  path_ = std::move(path);
  journal_ = journal;
  file_.attach(file_id::kHistory, journal, hooks);
}

StatusWord HistoryFile::create_fresh() {
  if (!file_.create(path_)) return msg::kCannotCreateNewFile;
  std::array<std::uint8_t, kHistoryTableEnd> bytes{};
  put_i16(bytes, 0, kHistorySlots);
  for (int slot = 0; slot < kHistorySlots; ++slot)
    put_i32(bytes, static_cast<std::size_t>(head_offset(slot)), -1);
  if (!file_.write_at(0, bytes)) {
    file_.close();
    return msg::kCannotCreateNewFile;
  }
  // Differs from kOk although the file is now open and usable, which is why the writers test
  // is_open() before they give up.
  return kHistoryCreated;
}

StatusWord HistoryFile::open_history() {
  if (file_.is_open()) return kOk;
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return create_fresh();
  if (!file_.open(path_)) return msg::kErrorOpeningFile;
  std::array<std::uint8_t, 4> start{};
  if (!file_.read_at(0, start) || get_i16(start, 0) != kHistorySlots) {
    file_.close();
    return msg::kDataUnrecognizable;
  }
  return kOk;
}

StatusWord HistoryFile::read_head(int slot, std::int32_t& head) {
  std::array<std::uint8_t, 4> bytes{};
  if (!file_.read_at(head_offset(slot), bytes)) return msg::kSeekError;
  head = get_i32(bytes, 0);
  return kOk;
}

StatusWord HistoryFile::write_head(int slot, std::int32_t head) {
  std::array<std::uint8_t, 4> bytes{};
  put_i32(bytes, 0, head);
  return file_.write_at(head_offset(slot), bytes) ? kOk : msg::kCannotWriteFile;
}

// The record is appended first and the head moved to it last, so the head never names a record
// that was not written. With the head at 1204 and a file of 1330 bytes, the new record lands at
// 1330, stores 1204 as its next, and the head becomes 1330. A slot outside the table writes no
// record and returns kOk.
StatusWord HistoryFile::write_history(int slot, const HistoryRecord& record) {
  JournalScope scope(journal_);
  StatusWord opened = open_history();
  if (!file_.is_open()) return opened == kOk ? msg::kFileNotOpen : opened;
  StatusWord status = kOk;
  std::int32_t head = -1;
  if (has_history(slot) && (status = read_head(slot, head)) == kOk) {
    std::array<std::uint8_t, kHistoryRecordSize> bytes{};
    put_bytes(bytes, 0, record.user.bytes);
    put_bytes(bytes, 10, record.date.bytes);
    put_bytes(bytes, 22, record.description.bytes);
    put_i32(bytes, 122, head);
    std::int64_t offset = 0;
    // Heads and links are 32-bit offsets, so the whole new record must end within that range.
    if (file_.size() >
        std::numeric_limits<std::int32_t>::max() - static_cast<std::int64_t>(kHistoryRecordSize))
      status = msg::kSeekError;
    else if (!file_.append(bytes, offset))
      status = msg::kCannotWriteFile;
    else
      status = write_head(slot, static_cast<std::int32_t>(offset));
  }
  file_.close();
  return status;
}

// An offset outside the records, a failed read or unprintable text ends the chain: `out` stays
// empty and the status is still kOk. Both callers have set next_offset_ to -1 before, so a further
// read finds the end again.
StatusWord HistoryFile::read_chain_record(std::int32_t offset, HistoryRecord& out) {
  out = HistoryRecord{};
  if (offset < kHistoryTableEnd ||
      offset + static_cast<std::int64_t>(kHistoryRecordSize) > read_size_)
    return kOk;
  std::array<std::uint8_t, kHistoryRecordSize> bytes{};
  if (!file_.read_at(offset, bytes)) return kOk;
  HistoryRecord record;
  get_bytes(bytes, 0, record.user.bytes);
  get_bytes(bytes, 10, record.date.bytes);
  get_bytes(bytes, 22, record.description.bytes);
  record.next = get_i32(bytes, 122);
  if (!printable(record.user) || !printable(record.description)) return kOk;
  // Records are appended, so an older one always lies before: anything
  // else is damage and would make the chain endless.
  next_offset_ = record.next < offset ? record.next : -1;
  out = record;
  return kOk;
}

StatusWord HistoryFile::read_first_history(int slot, HistoryRecord& out) {
  out = HistoryRecord{};
  next_offset_ = -1;
  if (!file_.is_open()) return msg::kFileNotOpen;
  // Taken once per chain; each later step checks its offset against this size.
  read_size_ = file_.size();
  if (!has_history(slot)) return kOk;
  std::int32_t head = -1;
  if (StatusWord status = read_head(slot, head); status != kOk) return status;
  return read_chain_record(head, out);
}

StatusWord HistoryFile::read_next_history(HistoryRecord& out) {
  out = HistoryRecord{};
  if (!file_.is_open()) return msg::kFileNotOpen;
  std::int32_t offset = next_offset_;
  // Cleared before the read, so that a record that cannot be used ends the walk instead of being
  // tried again.
  next_offset_ = -1;
  return read_chain_record(offset, out);
}

StatusWord HistoryFile::delete_history(int slot) {
  JournalScope scope(journal_);
  StatusWord opened = open_history();
  if (!file_.is_open()) return opened == kOk ? msg::kFileNotOpen : opened;
  // Only the head is reset; the old records stay in the file, but no chain reaches them.
  StatusWord status = has_history(slot) ? write_head(slot, -1) : kOk;
  file_.close();
  return status;
}

StatusWord HistoryFile::shift_history(int slot) {
  JournalScope scope(journal_);
  // A file made just now has only empty chains, so kHistoryCreated also leaves here with nothing
  // to move.
  if (open_history() != kOk) {
    file_.close();
    return kOk;
  }
  StatusWord status = kOk;
  if (has_history(slot)) {
    // The heads from `slot` on move one place up, the last one drops out and `slot` starts empty.
    // For slot 297 the three heads a, b, c become -1, a, b.
    std::vector<std::uint8_t> heads(4 * static_cast<std::size_t>(kHistorySlots - slot));
    if (!file_.read_at(head_offset(slot), heads)) {
      status = msg::kSeekError;
    } else {
      std::vector<std::uint8_t> moved(heads.size());
      put_i32(moved, 0, -1);
      std::copy(heads.begin(), heads.end() - 4, moved.begin() + 4);
      if (!file_.write_at(head_offset(slot), moved)) status = msg::kCannotWriteFile;
    }
  }
  file_.close();
  return status;
}

}  // namespace lp
