#include "source/source_file.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {

int SourceFile::write(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    buffer_.append(text.substr(start, end - start));
    buffer_.append("\r\n");
    start = end + 1;
  }
  buffer_.append(text.substr(start));
  return gathered();
}

int SourceFile::line(std::string_view text) {
  if (text.find('\n') != std::string_view::npos) {
    write(text);
    return write("\n");
  }
  // Most lines hold no line feed of their own: one append each.
  buffer_.append(text);
  buffer_.append("\r\n");
  return gathered();
}

int SourceFile::end_line(std::size_t start) {
  std::string_view made(buffer_.data() + start, buffer_.size() - start);
  if (made.find('\n') != std::string_view::npos) {
    // A line feed of the line's own: written again with its line ends.
    std::string text(made);
    buffer_.resize(start);
    return line(text);
  }
  buffer_.append("\r\n");
  return gathered();
}

int SourceFile::gathered() {
  if (buffer_.size() >= kPiece) flush();
  return failed_ ? 1 : 0;
}

int SourceFile::flush() {
  if (!buffer_.empty()) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (!out_) {
      if (!failed_) show_error(ui_, msg::kCannotWriteFile);
      failed_ = true;
      out_.clear();
    }
  }
  return failed_ ? 1 : 0;
}

}  // namespace lp
