#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lp {

// The bytes of a whole file, read in one go: the file is opened once and
// closed before the bytes are handed back. None when it cannot be opened or
// read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Lines of a page source held in memory. A line ends at a line feed; a
// carriage return before it is dropped, so "\r\n" and "\n" read alike. A line
// longer than the limit a read asks for is cut there and its tail comes back
// as the next line, as a fixed line buffer would read it.
class SourceLines {
 public:
  struct Line {
    std::string_view text;
    bool ended = false;  // the line end was read with it (not cut by the limit)
    // The "!" characters of the text, where a directive may start: the
    // first (npos: none) and whether there are more.
    std::size_t first_bang = std::string_view::npos;
    bool more_bangs = false;
  };

  explicit SourceLines(std::string bytes) : bytes_(std::move(bytes)) {}

  std::optional<Line> next(std::size_t limit) {
    Line line;
    if (!next(limit, line)) return std::nullopt;
    return line;
  }
  // The same into `line`; false at the end. The reader's loops use this
  // form: a line filled in place is read back field by field.
  bool next(std::size_t limit, Line& line);
  // Where the next read starts; seek goes back to such a place.
  std::size_t position() const { return position_; }
  void seek(std::size_t position) {
    position_ = position < bytes_.size() ? position : bytes_.size();
  }
  void rewind() { position_ = 0; }
  bool at_end() const { return position_ >= bytes_.size(); }

 private:
  // The first "!" at or after `from` (the size: none). One search finds
  // the next "!" however many lines on it stands, so a line without one
  // costs no search of its own.
  std::size_t bang_from(std::size_t from);
  void mark_bangs(Line& line, std::size_t start);

  std::string bytes_;
  std::size_t position_ = 0;
  // The first "!" at or after `searched_` stands at `bang_` (nothing is
  // known before the first search).
  std::size_t searched_ = std::string_view::npos;
  std::size_t bang_ = 0;
};

// Line limits of the sections of a page source file.
inline constexpr std::size_t kLongLine = 599;   // page header, rows, TEXT records
inline constexpr std::size_t kShortLine = 198;  // header comments, directive section

}  // namespace lp
