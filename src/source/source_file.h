#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "shell/ui_port.h"

namespace lp {

// The one line-output operation of a source file. Every line feed of the
// text goes out as carriage return and line feed, whatever the platform, so
// the stream must be binary. The bytes are gathered and handed to the
// stream in large pieces; a failed write shows message 94 once per file and
// writing goes on.
class SourceFile {
 public:
  SourceFile(std::ostream& out, UiPort& ui) : out_(out), ui_(ui) {}
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile() { flush(); }

  // The bytes of `text`, line feeds expanded; 1 once a write has failed.
  int write(std::string_view text);
  // The text and a line end.
  int line(std::string_view text);
  // Hands what is gathered to the stream; 1 when that failed.
  int flush();

  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kPiece = 256 * 1024;
  std::ostream& out_;
  UiPort& ui_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace lp
