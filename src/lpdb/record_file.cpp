/*
 * Reads and writes byte ranges of one open file and keeps its size in memory, which bounds the
 * reads and gives appends their offset. A write passes through the journal, then the gate, then
 * the file, and last the observer. A failure on that path goes through failed(), which marks a
 * running transaction as failed and notes the fault.
 */
#include "lpdb/record_file.h"

#include <algorithm>
#include <filesystem>

#include "lpdb/journal.h"
#include "shell/message_numbers.h"

namespace lp {

void RecordFile::attach(int id, Journal* journal, const WriteHooks* hooks) {
  id_ = id;
  journal_ = journal;
  hooks_ = hooks;
}

bool RecordFile::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "r+b");
  if (file_ == nullptr) {
    note_fault(msg::kErrorOpeningFile, path);
    return false;
  }
  path_ = path;
  // The size is measured once here and afterwards kept by write_at, so a change made to the file
  // by other means would go unseen.
  if (std::fseek(file_, 0, SEEK_END) != 0) {
    close();
    return false;
  }
  size_ = std::ftell(file_);
  return size_ >= 0;
}

bool RecordFile::create(const std::string& path) {
  close();
  // A journaled file is only ever made where none was: rolling back removes it.
  if (journal_ != nullptr && journal_->active() && !journal_->note_new_file(id_, path))
    return false;
  file_ = std::fopen(path.c_str(), "w+b");
  if (file_ == nullptr) {
    note_fault(msg::kCannotCreateNewFile, path);
    return false;
  }
  path_ = path;
  size_ = 0;
  std::error_code ignored;
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ignored);
  return true;
}

void RecordFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
}

bool RecordFile::seek(std::int64_t offset) {
  return file_ != nullptr && offset >= 0 &&
         std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

bool RecordFile::read_at(std::int64_t offset, ByteSpan out) {
  // A range that runs past the end is refused whole: with size 100, 20 bytes at 90 read nothing.
  if (offset < 0 || offset + static_cast<std::int64_t>(out.size()) > size_ || !seek(offset))
    return false;
  return std::fread(out.data(), 1, out.size(), file_) == out.size();
}

bool RecordFile::write_at(std::int64_t offset, ConstByteSpan data) {
  if (file_ == nullptr || offset < 0) return false;
  // The old bytes must be in the journal before they are overwritten, or a rollback could not
  // restore them. If saving fails, the file is not touched.
  if (journal_ != nullptr && journal_->active() &&
      !journal_->save_original(*this, id_, offset, data.size()))
    return failed();
  if (hooks_ != nullptr && hooks_->before && !hooks_->before(id_)) return failed();
  if (!seek(offset)) return failed();
  bool written = std::fwrite(data.data(), 1, data.size(), file_) == data.size();
  // The flush comes first in the expression so that it runs even after a short write.
  written = std::fflush(file_) == 0 && written;
  if (!written) return failed();
  // Overwriting inside the file leaves the size alone, and writing past the end extends it: with
  // size 100, 20 bytes at 90 give 110.
  size_ = std::max(size_, offset + static_cast<std::int64_t>(data.size()));
  if (hooks_ != nullptr && hooks_->after) hooks_->after(id_, offset, data.size());
  return true;
}

bool RecordFile::failed() {
  // Whatever a transaction wrote before this write must not be kept.
  if (journal_ != nullptr && journal_->active()) journal_->mark_failed();
  note_fault(msg::kCannotWriteFile, path_);
  return false;
}

void RecordFile::note_fault(StatusWord status, const std::string& path) const {
  if (hooks_ != nullptr && hooks_->fault != nullptr) hooks_->fault->note(status, path);
}

bool RecordFile::append(ConstByteSpan data, std::int64_t& offset) {
  offset = size_;
  return write_at(offset, data);
}

}  // namespace lp
