#include "source/source_lines.h"

#include "shell/input_file.h"

namespace lp {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::string bytes;
  if (!read_input_file(path, bytes)) return std::nullopt;
  return bytes;
}

std::optional<SourceLines::Line> SourceLines::next(std::size_t limit) {
  if (at_end()) return std::nullopt;
  std::string_view rest = std::string_view(bytes_).substr(position_);
  std::size_t feed = rest.find('\n');
  std::string_view whole = rest.substr(0, feed);
  if (!whole.empty() && whole.back() == '\r' && feed != std::string_view::npos) {
    whole.remove_suffix(1);
  }
  if (whole.size() <= limit) {
    position_ = feed == std::string_view::npos ? bytes_.size() : position_ + feed + 1;
    return Line{whole, feed != std::string_view::npos};
  }
  position_ += limit;
  return Line{whole.substr(0, limit), false};
}

}  // namespace lp
