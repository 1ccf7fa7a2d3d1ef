#include "source/source_file.h"

#include "shell/boxes.h"

namespace lp {

int SourceFile::write(std::string_view text) {
  buffer_.clear();
  for (char c : text) {
    if (c == '\n') buffer_ += '\r';
    buffer_ += c;
  }
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  if (out_) return 0;
  if (!failed_) show_error(ui_, 94);
  failed_ = true;
  out_.clear();
  return 1;
}

int SourceFile::line(std::string_view text) {
  int failed = write(text);
  return write("\n") | failed;
}

}  // namespace lp
