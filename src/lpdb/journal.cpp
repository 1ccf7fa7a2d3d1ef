/*
 * Saves the old bytes of a file before they are overwritten and replays them backwards to undo a
 * transaction. An entry is appended and synced before the caller's write may follow. The outermost
 * end() then either syncs the data files and removes the journal, or rolls back from the journal
 * on the disk. The sizes and ranges kept in memory last for one transaction and spare a second
 * save of bytes already covered. roll_back() uses none of them, only the journal's contents and
 * the paths given, so it also serves a journal left by an earlier run.
 */
#include "lpdb/journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "lpdb/lpdb.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'L', 'P', 'D', 'B', 'J', 'N', 'L', '1'};
constexpr std::uint8_t kSizeEntry = 1;   // value: the file's size at the start, -1 none
constexpr std::uint8_t kBytesEntry = 2;  // value: offset of the saved bytes
constexpr std::uint8_t kMadeEntry = 3;   // bytes: the path of a file the transaction made
constexpr std::size_t kEntryHead = 14;   // kind, file, value, length
constexpr std::size_t kChecksumSize = 4;
constexpr std::uint32_t kMaxSaved = 1u << 24;

// Covers an entry's head and its saved bytes, so that read_entries can tell a complete entry from
// a torn one.
std::uint32_t checksum(ConstByteSpan bytes) {
  std::uint32_t hash = 2166136261u;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

struct Entry {
  std::uint8_t kind = 0;
  int file = 0;
  std::int64_t value = 0;
  std::vector<std::uint8_t> bytes;
};

std::int64_t get_i64(ConstByteSpan b, std::size_t offset) {
  // The low half must be unsigned before it is widened: a negative one would be sign-extended and
  // overwrite the high half with ones.
  auto low = static_cast<std::uint32_t>(get_i32(b, offset));
  auto high = static_cast<std::uint32_t>(get_i32(b, offset + 4));
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

void put_i64(ByteSpan b, std::size_t offset, std::int64_t value) {
  auto bits = static_cast<std::uint64_t>(value);
  put_i32(b, offset, static_cast<std::int32_t>(bits & 0xFFFFFFFFu));
  put_i32(b, offset + 4, static_cast<std::int32_t>(bits >> 32));
}

// The complete entries of a journal; a torn last entry was never followed
// by its write, so it is left out.
std::vector<Entry> read_entries(const std::vector<std::uint8_t>& data) {
  std::vector<Entry> entries;
  if (data.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), data.begin()))
    return entries;
  ConstByteSpan all(data);
  std::size_t at = kMagic.size();
  // `at` never passes the end of the data, so the unsigned subtraction cannot wrap. The smallest
  // entry, one without bytes, takes 14 + 4 = 18 bytes.
  while (data.size() - at >= kEntryHead + kChecksumSize) {
    auto length = static_cast<std::uint32_t>(get_i32(all, at + 10));
    // The length is checked against what is left before it is used, by subtraction so that no sum
    // can overflow. A bad entry ends the reading, since its length cannot be relied on to find the
    // next one.
    if (length > kMaxSaved || data.size() - at - kEntryHead - kChecksumSize < length) break;
    std::size_t body = kEntryHead + length;
    if (checksum(all.subspan(at, body)) != static_cast<std::uint32_t>(get_i32(all, at + body)))
      break;
    Entry entry{all[at], all[at + 1], get_i64(all, at + 2), {}};
    entry.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(at + kEntryHead),
                       data.begin() + static_cast<std::ptrdiff_t>(at + body));
    // The file number indexes the two paths in roll_back, so a larger one must not get through.
    if (entry.file > 1 || entry.kind < kSizeEntry || entry.kind > kMadeEntry) break;
    entries.push_back(std::move(entry));
    at += body + kChecksumSize;
  }
  return entries;
}

// A negative size marks a file that did not exist at the start, so it is removed. A missing file
// with a real size counts as restored, as there is nothing to cut. The handle is closed first
// because both changes go by path.
bool restore_size(RecordFile& file, const std::string& path, std::int64_t size) {
  file.close();
  std::error_code error;
  if (size < 0) {
    std::filesystem::remove(path, error);
    return !error;
  }
  if (!std::filesystem::exists(path, error)) return true;
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size), error);
  return !error;
}

}  // namespace

void Journal::set_path(std::string path, const WriteHooks* hooks, DiskPort* disk) {
  path_ = std::move(path);
  hooks_ = hooks;
  disk_ = disk;
  // The journal's own file is attached without a journal, as its writes must not be journalled in
  // turn.
  file_.attach(file_id::kJournal, nullptr, hooks_);
}

bool Journal::end() {
  // An inner end only lowers the depth and reports true; a failure inside it stays in failed_
  // until the outermost end decides.
  if (depth_ == 0 || --depth_ > 0) return true;
  if (!failed_) {
    commit();
    return true;
  }
  roll_back_now();
  return false;
}

void Journal::commit() {
  // A transaction that saved nothing never opened the journal and goes straight to the queued
  // deletes.
  if (file_.is_open()) {
    file_.close();
    for (const auto& file : file_paths_)
      if (!file.empty() && disk_ != nullptr) disk_->sync_file(file);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    if (disk_ != nullptr) disk_->sync_directory(directory_of(path_));
  }
  // Comes after the journal's removal because a replay cannot bring back the contents of a deleted
  // file.
  for (const auto& path : deletes_) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  forget();
}

// The journal on the disk puts the files back; when that fails it stays
// for the next open to replay, and no later transaction may overwrite it.
void Journal::roll_back_now() {
  if (file_.is_open()) {
    file_.close();
    if (!roll_back(path_, file_paths_)) kept_for_replay_ = true;
  }
  forget();
}

// kept_for_replay_ is not reset here: it must outlast the transaction, so that ensure_open goes on
// refusing to create a new journal over the old one.
void Journal::forget() {
  saved_.clear();
  original_size_.clear();
  deletes_.clear();
  file_paths_ = {};
  failed_ = false;
  unsynced_ = false;
}

bool Journal::ensure_open() {
  if (file_.is_open()) return true;
  if (path_.empty() || kept_for_replay_ || !file_.create(path_)) return false;
  std::int64_t offset = 0;
  if (!file_.append(kMagic, offset)) return false;
  unsynced_ = true;
  // Syncing the journal's data does not make its name durable; without this a power loss could
  // lose the whole file.
  return disk_ == nullptr || disk_->sync_directory(directory_of(path_));
}

// One sync serves all entries since the last one, such as a size entry and the bytes entry after
// it. After a failure unsynced_ stays set, so the next call tries again.
bool Journal::make_durable() {
  if (!unsynced_) return true;
  if (disk_ != nullptr && !disk_->sync_file(path_)) {
    if (hooks_ != nullptr && hooks_->fault != nullptr)
      hooks_->fault->note(msg::kCannotWriteFile, path_);
    return false;
  }
  unsynced_ = false;
  return true;
}

bool Journal::write_entry(std::uint8_t kind, int id, std::int64_t value, ConstByteSpan bytes) {
  if (!ensure_open()) return false;
  // Layout: kind at 0, file at 1, value at 2, length at 10, bytes from 14, then the checksum.
  // Saving 126 bytes makes an entry of 14 + 126 + 4 = 144.
  std::vector<std::uint8_t> entry(kEntryHead + bytes.size() + kChecksumSize);
  ByteSpan out(entry);
  out[0] = kind;
  out[1] = static_cast<std::uint8_t>(id);
  put_i64(out, 2, value);
  put_i32(out, 10, static_cast<std::int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), entry.begin() + kEntryHead);
  put_i32(out, kEntryHead + bytes.size(),
          static_cast<std::int32_t>(checksum(out.first(kEntryHead + bytes.size()))));
  std::int64_t offset = 0;
  if (!file_.append(entry, offset)) return false;
  unsynced_ = true;
  return true;
}

bool Journal::covered(int id, std::int64_t offset, std::int64_t end) const {
  auto found = saved_.find(id);
  if (found == saved_.end()) return false;
  const auto& ranges = found->second;
  // The candidate is the last range that starts at or before `offset`, one step back from
  // upper_bound. With 100 to 226 saved, 150 to 200 is covered and 200 to 300 is not. Ranges are
  // not joined, so bytes covered only by two together are saved again; the backward replay still
  // writes the oldest copy last.
  auto after = ranges.upper_bound(offset);
  if (after == ranges.begin()) return false;
  return std::prev(after)->second >= end;
}

bool Journal::note_new_file(int id, const std::string& path) {
  if (original_size_.contains(id)) return true;
  if (!write_entry(kSizeEntry, id, -1, {}) || !make_durable()) return false;
  // Size 0 makes save_original clip every range to nothing: a new file is removed on roll back, so
  // its bytes need no saving.
  original_size_[id] = 0;
  file_paths_[static_cast<std::size_t>(id)] = path;
  return true;
}

bool Journal::save_original(RecordFile& file, int id, std::int64_t offset, std::size_t size) {
  if (!original_size_.contains(id)) {
    if (!write_entry(kSizeEntry, id, file.size(), {})) return false;
    original_size_[id] = file.size();
    file_paths_[static_cast<std::size_t>(id)] = file.path();
  }
  // Bytes beyond the size at the start are cut off again on roll back.
  std::int64_t end = std::min(offset + static_cast<std::int64_t>(size), original_size_[id]);
  // With 1330 bytes at the start, a write of 126 at 1300 saves only the 30 bytes up to 1330, and
  // an append at 1330 saves none. The sync is still needed then, as the size entry may be new.
  if (offset >= end || covered(id, offset, end)) return make_durable();
  std::vector<std::uint8_t> before(static_cast<std::size_t>(end - offset));
  if (!file.read_at(offset, before) || !write_entry(kBytesEntry, id, offset, before)) return false;
  auto& known = saved_[id][offset];
  known = std::max(known, end);
  return make_durable();
}

bool Journal::create_file(const std::string& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return true;
  ConstByteSpan name(reinterpret_cast<const std::uint8_t*>(path.data()), path.size());
  // The path is journalled before the file is made. Dying between the two leaves an entry for a
  // missing file, which roll back removes without error; the other order could leave a file nobody
  // knows of.
  if (active() && (!write_entry(kMadeEntry, 0, 0, name) || !make_durable())) {
    mark_failed();
    return false;
  }
  std::ofstream made(path, std::ios::binary);
  return static_cast<bool>(made);
}

void Journal::delete_after_commit(std::string path) {
  // Outside a transaction nothing can be rolled back, so the file goes at once.
  if (active()) {
    deletes_.push_back(std::move(path));
    return;
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Replays the newest entry first, so where saved ranges overlap the oldest bytes win. A file's
// size entry precedes its bytes entries in the journal and is therefore applied after them. A
// failed restore returns before the journal is removed, and a later replay can start over because
// each entry sets fixed contents.
bool Journal::roll_back(const std::string& journal_path,
                        const std::array<std::string, 2>& file_paths) {
  std::error_code missing;
  // An error while looking is not taken as proof that there is no journal.
  if (!std::filesystem::exists(journal_path, missing) && !missing) return true;
  std::ifstream in;
  if (!open_input_file(journal_path, in)) return false;
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  in.close();
  auto entries = read_entries(data);
  std::array<RecordFile, 2> files;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    auto index = static_cast<std::size_t>(it->file);
    const std::string& path = file_paths[index];
    if (it->kind == kMadeEntry) {
      std::error_code error;
      std::filesystem::remove(std::string(it->bytes.begin(), it->bytes.end()), error);
      if (error) return false;
      continue;
    }
    if (it->kind == kSizeEntry) {
      if (!restore_size(files[index], path, it->value)) return false;
      continue;
    }
    if (!files[index].is_open() && !files[index].open(path)) {
      std::error_code error;
      if (std::filesystem::exists(path, error)) return false;
      continue;  // the file is gone: there is nothing to restore into
    }
    if (!files[index].write_at(it->value, it->bytes)) return false;
  }
  for (auto& file : files) file.close();
  std::error_code ignored;
  std::filesystem::remove(journal_path, ignored);
  return true;
}

Transaction::Transaction(Lpdb& db) : db_(db) {
  // Only the outermost transaction clears the fault; an inner one would wipe out a fault noted
  // earlier in the same group.
  if (!db_.journal().active()) db_.clear_fault();
  db_.journal().begin();
}

Transaction::~Transaction() {
  // An inner end reports true, so the reload waits until the outermost one has put the files back.
  if (!db_.journal().end()) db_.reload();
}

}  // namespace lp
