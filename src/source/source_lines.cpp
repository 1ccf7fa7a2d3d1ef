#include "source/source_lines.h"

#include <fstream>
#include <iterator>

namespace lp {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  in.seekg(0);
  if (size <= 0 || !in) {
    // Not a plain file whose size is known: read what comes.
    in.clear();
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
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
