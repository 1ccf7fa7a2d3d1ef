#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lpdb/fixed_text.h"
#include "lpdb/record_file.h"
#include "shell/status_word.h"

namespace lp {

inline constexpr int kHistorySlots = 300;
inline constexpr std::int32_t kHistoryTableEnd = 1204;
inline constexpr std::size_t kHistoryRecordSize = 126;
inline constexpr StatusWord kHistoryCreated = 5;  // open_history made a fresh file

// One revision history entry; an empty user name in a read result means
// the end of the chain.
struct HistoryRecord {
  FixedText<10> user;
  FixedText<12> date;
  FixedText<100> description;  // up to 97 characters are entered
  std::int32_t next = -1;      // the next older record of the slot
};

inline constexpr std::size_t kHistoryTextLength = 97;

// A record of the revision dialog: user, date and at most 97 characters.
HistoryRecord make_history_record(std::string_view user, std::string_view date,
                                  std::string_view text);

// history.dat beside lpdb.dat: per lesson slot 0 .. 299 the newest record
// of a chain of revision texts. It is opened on demand and closed after
// each write, as the listing reads it. Its writes join the database's
// journal, so that a change of both files is undone together.
class HistoryFile {
 public:
  void set_path(std::string path, Journal* journal, const WriteHooks* hooks);
  const std::string& path() const { return path_; }
  bool is_open() const { return file_.is_open(); }

  StatusWord open_history();
  void close_history() { file_.close(); }
  StatusWord write_history(int slot, const HistoryRecord& record);
  StatusWord read_first_history(int slot, HistoryRecord& out);
  StatusWord read_next_history(HistoryRecord& out);
  StatusWord delete_history(int slot);
  StatusWord shift_history(int slot);

 private:
  std::string path_;
  Journal* journal_ = nullptr;
  RecordFile file_;
  std::int64_t read_size_ = 0;
  std::int32_t next_offset_ = -1;

  StatusWord create_fresh();
  StatusWord read_head(int slot, std::int32_t& head);
  StatusWord write_head(int slot, std::int32_t head);
  StatusWord read_chain_record(std::int32_t offset, HistoryRecord& out);
};

}  // namespace lp
