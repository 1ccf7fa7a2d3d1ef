#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "shell/ui_port.h"

namespace lp {

// The one line-output operation of a source file. Every line feed of the
// text goes out as carriage return and line feed, whatever the platform, so
// the stream must be binary. A failed write shows message 94 once per file;
// writing goes on.
class SourceFile {
 public:
  SourceFile(std::ostream& out, UiPort& ui) : out_(out), ui_(ui) {}
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // The bytes of `text`, line feeds expanded; 1 when the write failed.
  int write(std::string_view text);
  // The text and a line end.
  int line(std::string_view text);

  bool failed() const { return failed_; }

 private:
  std::ostream& out_;
  UiPort& ui_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace lp
