#pragma once
#include <cstddef>
#include <cstring>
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
  // Passes over the lines before the next one that holds a "!": they can
  // hold no directive, and are not read one by one. Reading goes on from
  // the start of that line, or of the line it was cut from.
  void skip_to_bang();
  bool at_end() const { return position_ >= bytes_.size(); }
  // The bytes between two places reads start from.
  std::string_view span(std::size_t from, std::size_t to) const {
    return std::string_view(bytes_).substr(from, to - from);
  }

 private:
  // The first "!" at or after `from` (the size: none). One search finds
  // the next "!" however many lines on it stands, so a line without one
  // costs no search of its own.
  std::size_t bang_from(std::size_t from) {
    return from >= searched_ && from <= bang_ ? bang_ : search_bang(from);
  }
  std::size_t search_bang(std::size_t from);
  void mark_bangs(Line& line, std::size_t start) {
    std::size_t end = start + line.text.size();
    std::size_t bang = bang_from(start);
    if (bang >= end) return;
    line.first_bang = bang - start;
    line.more_bangs = bang_from(bang + 1) < end;
  }

  std::string bytes_;
  std::size_t position_ = 0;
  // The first "!" at or after `searched_` stands at `bang_` (nothing is
  // known before the first search).
  std::size_t searched_ = std::string_view::npos;
  std::size_t bang_ = 0;
};

inline bool SourceLines::next(std::size_t limit, Line& line) {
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

// Line limits of the sections of a page source file.
inline constexpr std::size_t kLongLine = 599;   // page header, rows, TEXT records
inline constexpr std::size_t kShortLine = 198;  // header comments, directive section

}  // namespace lp
