#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "lpdb/byte_codec.h"
#include "shell/status_word.h"

namespace lp {

class Journal;

// Which file a write went to, as the write observer sees it.
namespace file_id {
inline constexpr int kLpdb = 0;
inline constexpr int kHistory = 1;
inline constexpr int kJournal = 2;
inline constexpr int kWorkFile = 3;  // lpdb.new during a rebuild
}  // namespace file_id

// Called after every write that reached the operating system; tests use it
// to count writes and to stop the process at a chosen one.
using WriteObserver = std::function<void(int file, std::int64_t offset, std::size_t size)>;
// Asked before every write; false fails the write as a full disk would.
using WriteGate = std::function<bool(int file)>;

// The first file operation of a database that failed since it was last
// cleared: the message that says what failed (4 open, 6 create, 94 write)
// and the file's path, so that the box can name the file.
struct FileFault {
  StatusWord status = 0;
  std::string path;

  void note(StatusWord failed, const std::string& file) {
    if (status == 0) *this = FileFault{failed, file};
  }
};

struct WriteHooks {
  WriteObserver after;
  WriteGate before;
  FileFault* fault = nullptr;  // where the files note their failures
};

// A binary file read and written in place at explicit offsets. Every write
// is flushed to the operating system before it returns, and, while a
// transaction runs, the bytes it replaces are saved in the journal first.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() { close(); }

  // Journal and hooks are optional; they must outlive the file.
  void attach(int id, Journal* journal, const WriteHooks* hooks);

  bool open(const std::string& path);    // an existing file, read and write
  bool create(const std::string& path);  // made new (or emptied), read and write
  void close();
  bool is_open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  std::int64_t size() const { return size_; }

  // False when the bytes cannot all be read.
  bool read_at(std::int64_t offset, ByteSpan out);
  bool write_at(std::int64_t offset, ConstByteSpan data);
  bool append(ConstByteSpan data, std::int64_t& offset);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::int64_t size_ = 0;
  int id_ = 0;
  Journal* journal_ = nullptr;
  const WriteHooks* hooks_ = nullptr;

  bool seek(std::int64_t offset);
  bool failed();
  void note_fault(StatusWord status, const std::string& path) const;
};

}  // namespace lp
