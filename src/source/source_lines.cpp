#include "source/source_lines.h"

#include <cstring>

#include "shell/input_file.h"

namespace lp {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::string bytes;
  if (!read_input_file(path, bytes)) return std::nullopt;
  return bytes;
}

std::size_t SourceLines::search_bang(std::size_t from) {
  const void* found = std::memchr(bytes_.data() + from, '!', bytes_.size() - from);
  searched_ = from;
  bang_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data())
                : bytes_.size();
  return bang_;
}

void SourceLines::skip_to_bang() {
  std::size_t bang = bang_from(position_);
  // A line begins after every line feed, however lines before it were cut:
  // the one with the "!" begins after the last feed before it, or is
  // reached from there.
  std::size_t start = bang;
  while (start > position_ && bytes_[start - 1] != '\n') --start;
  position_ = start;
}

}  // namespace lp
