#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "shell/ui_port.h"
#include "source/text_buffer.h"

namespace lp {

// The line end of a source file.
inline constexpr std::string_view kFileLineEnd = "\r\n";

// The one line-output operation of a source file. Every line feed of the
// text goes out as carriage return and line feed, whatever the platform, so
// the stream must be binary. The bytes are gathered and handed to the
// stream in large pieces; a failed write shows message 94 once per file and
// writing goes on.
class SourceFile {
 public:
  SourceFile(std::ostream& out, UiPort& ui) : out_(out), ui_(ui), buffer_(kStart) {}
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile() { flush(); }

  // The bytes of `text`, line feeds expanded; 1 once a write has failed.
  int write(std::string_view text);
  // The text and a line end.
  int line(std::string_view text);
  // A line that `make` appends to the text buffer it is given: the file's
  // own, so that the line is made where it goes out.
  template <class Make>
  int line_made(Make make) {
    std::size_t start = buffer_.size();
    make(buffer_);
    return end_line(start);
  }
  // The same for a line that `make` appends with its line end, kFileLineEnd;
  // `may_break` when its texts can hold line feeds of their own.
  template <class Make>
  int ended_line_made(Make make, bool may_break) {
    std::size_t start = buffer_.size();
    make(buffer_);
    return may_break ? end_ended_line(start) : gathered();
  }
  // Hands what is gathered to the stream; 1 when that failed.
  int flush();

  bool failed() const { return failed_; }

 private:
  // Ends the line made in the buffer from `start` on.
  int end_line(std::size_t start);
  int end_ended_line(std::size_t start);
  // A line from `start` on whose text holds a line feed of its own: written
  // again through write().
  int rewrite_line(std::size_t start, std::size_t length);
  // Hands the bytes on once a large piece is gathered.
  int gathered();

  static constexpr std::size_t kPiece = 256 * 1024;
  // Room for a usual page at once, less than the C library maps on its
  // own (fresh pages for each file).
  static constexpr std::size_t kStart = 96 * 1024;
  std::ostream& out_;
  UiPort& ui_;
  TextBuffer buffer_;
  bool failed_ = false;
};

}  // namespace lp
