#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lpdb/disk_port.h"
#include "lpdb/record_file.h"

namespace lp {

// The rollback journal "lpdb.jnl" beside lpdb.dat. While a transaction runs,
// the bytes every write replaces in lpdb.dat or history.dat are saved here
// (and flushed) before the write, together with each file's size at the
// start. Removing the journal commits the transaction; a journal found at
// open means the program died inside one, and replaying it puts both files
// back exactly as they were before it. Transactions nest: only the outermost
// one commits. The journal is on the disk before the first in-place write
// it covers, and the files are on the disk before the journal is removed.
// A transaction in which a write failed is rolled back at its end instead,
// so that nothing of it stays and none of its queued deletes run.
class Journal {
 public:
  Journal() = default;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void set_path(std::string path, const WriteHooks* hooks, DiskPort* disk);
  const std::string& path() const { return path_; }

  void begin() { ++depth_; }
  // Ends one level; the outermost end commits and then deletes the files
  // handed to delete_after_commit, or rolls back after a failed write.
  // False when the transaction was rolled back: the files no longer hold
  // what was written, and whoever keeps copies of them must read them again.
  bool end();
  bool active() const { return depth_ > 0; }
  // A write of the running transaction failed.
  void mark_failed() { failed_ = true; }
  bool failed() const { return failed_; }

  // Saves what `file` holds at [offset, offset + size) before it is changed.
  bool save_original(RecordFile& file, int id, std::int64_t offset, std::size_t size);
  // `id` did not exist when the transaction began: roll back removes it.
  bool note_new_file(int id, const std::string& path);
  // Makes an empty file where none is; rolling back removes it again. True
  // when the file is there afterwards.
  bool create_file(const std::string& path);
  // Page files whose numbers were released: deleted once the change is
  // committed, so that a rolled-back change still finds them.
  void delete_after_commit(std::string path);

  // Puts the files back from a journal left behind; false when a file could
  // not be restored (the journal is then kept).
  static bool roll_back(const std::string& journal_path,
                        const std::array<std::string, 2>& file_paths);

 private:
  std::string path_;
  const WriteHooks* hooks_ = nullptr;
  DiskPort* disk_ = nullptr;
  RecordFile file_;
  int depth_ = 0;
  bool failed_ = false;
  bool kept_for_replay_ = false;           // a roll back failed: the journal on the disk must stay
  bool unsynced_ = false;                  // entries written since the last sync
  std::array<std::string, 2> file_paths_;  // by id, the files the transaction touched
  std::map<int, std::int64_t> original_size_;                  // id -> size at the start
  std::map<int, std::map<std::int64_t, std::int64_t>> saved_;  // id -> start -> end
  std::vector<std::string> deletes_;

  bool ensure_open();
  bool covered(int id, std::int64_t offset, std::int64_t end) const;
  bool write_entry(std::uint8_t kind, int id, std::int64_t value, ConstByteSpan bytes);
  bool make_durable();
  void commit();
  void roll_back_now();
  void forget();
};

// Begins a transaction for its lifetime: every operation that writes more
// than one record runs inside one, and callers group several operations
// into one by holding their own.
class Lpdb;
class Transaction {
 public:
  explicit Transaction(Lpdb& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

 private:
  Lpdb& db_;
};

}  // namespace lp
