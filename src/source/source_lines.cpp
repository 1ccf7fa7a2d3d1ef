#include "source/source_lines.h"

#include <cstring>

#include "shell/input_file.h"

namespace lp {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::string bytes;
  if (!read_input_file(path, bytes)) return std::nullopt;
  return bytes;
}

std::size_t SourceLines::bang_from(std::size_t from) {
  if (from < searched_ || from > bang_) {
    const void* found = std::memchr(bytes_.data() + from, '!', bytes_.size() - from);
    searched_ = from;
    bang_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data())
                  : bytes_.size();
  }
  return bang_;
}

void SourceLines::mark_bangs(Line& line, std::size_t start) {
  std::size_t end = start + line.text.size();
  std::size_t bang = bang_from(start);
  if (bang >= end) return;
  line.first_bang = bang - start;
  line.more_bangs = bang_from(bang + 1) < end;
}

bool SourceLines::next(std::size_t limit, Line& line) {
  if (at_end()) return false;
  std::size_t start_at = position_;
  const char* start = bytes_.data() + position_;
  std::size_t left = bytes_.size() - position_;
  // The line end is looked for only as far as a line within the limit
  // reaches (its text, a carriage return, the line feed): a longer line is
  // cut at the limit wherever it ends.
  std::size_t reach = limit < left - 1 ? limit + 2 : left;
  const void* feed = std::memchr(start, '\n', reach);
  std::size_t length =
      feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : left;
  std::size_t text = feed && length > 0 && start[length - 1] == '\r' ? length - 1 : length;
  if (text > limit) {
    position_ += limit;
    line = Line{std::string_view(start, limit), false};
  } else {
    position_ += feed ? length + 1 : left;
    line = Line{std::string_view(start, text), feed != nullptr};
  }
  mark_bangs(line, start_at);
  return true;
}

}  // namespace lp
