/*
 * Gathers the lines of a source file in one buffer, turns line feeds into the file's line end and
 * passes large pieces to the stream. Each way of adding text ends in gathered(), which flushes
 * only after the text is complete, so a line's start offset stays valid while it is made.
 */
#include "source/source_file.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/source_format.h"

namespace lp {

int SourceFile::write(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    append_texts(buffer_, text.substr(start, end - start), kFileLineEnd);
    start = end + 1;
  }
  // The rest after the last line feed gets no line end: "A\nB" leaves the last line open after B.
  buffer_.append(text.substr(start));
  return gathered();
}

int SourceFile::line(std::string_view text) {
  if (text.find('\n') != std::string_view::npos) {
    write(text);
    return write("\n");
  }
  // Most lines hold no line feed of their own: the text and its end at once.
  append_texts(buffer_, text, kFileLineEnd);
  return gathered();
}

int SourceFile::end_line(std::size_t start) {
  std::size_t length = buffer_.size() - start;
  if (buffer_.view().substr(start).find('\n') != std::string_view::npos) {
    return rewrite_line(start, length);
  }
  append_texts(buffer_, kFileLineEnd);
  return gathered();
}

int SourceFile::end_ended_line(std::size_t start) {
  // The line's own end is left out of the search, as its line feed would otherwise always be
  // found.
  std::size_t length = buffer_.size() - start - kFileLineEnd.size();
  if (buffer_.view().substr(start, length).find('\n') != std::string_view::npos) {
    return rewrite_line(start, length);
  }
  return gathered();
}

int SourceFile::rewrite_line(std::size_t start, std::size_t length) {
  // A copy is needed because the cut drops these bytes and line() appends to the same buffer.
  std::string text(buffer_.view().substr(start, length));
  buffer_.cut(start);
  return line(text);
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
      // Clearing the stream's error state lets later pieces be tried; failed_ stays set and keeps
      // reporting the failure.
      out_.clear();
    }
  }
  return failed_ ? 1 : 0;
}

}  // namespace lp
