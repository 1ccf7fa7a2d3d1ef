#include "source/source_lines.h"

#include <cstring>

#include "shell/input_file.h"

namespace lp {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::string bytes;
  if (!read_input_file(path, bytes)) return std::nullopt;
  return bytes;
}

std::optional<SourceLines::Line> SourceLines::next(std::size_t limit) {
  if (at_end()) return std::nullopt;
  const char* start = bytes_.data() + position_;
  std::size_t left = bytes_.size() - position_;
  // The line end is looked for only as far as a line within the limit
  // reaches (its text, a carriage return, the line feed): a longer line is
  // cut at the limit wherever it ends.
  std::size_t reach = limit < left - 1 ? limit + 2 : left;
  const void* feed = std::memchr(start, '\n', reach);
  if (!feed) {
    if (left > limit) {
      position_ += limit;
      return Line{{start, limit}, false};
    }
    position_ = bytes_.size();
    return Line{{start, left}, false};
  }
  auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
  std::size_t text = length > 0 && start[length - 1] == '\r' ? length - 1 : length;
  if (text > limit) {
    position_ += limit;
    return Line{{start, limit}, false};
  }
  position_ += length + 1;
  return Line{{start, text}, true};
}

}  // namespace lp
