/*
 * Search and cutting helpers for the fields of a source line, working on views without copying, so
 * results live only as long as the line. A missing field is an ordinary outcome and comes back as
 * an empty view, no value or 0.
 */
#include "source/source_fields.h"

namespace lp {

std::string_view from_offset(std::string_view line, std::size_t offset) {
  return offset < line.size() ? line.substr(offset) : std::string_view{};
}

std::optional<std::string_view> after_search(std::string_view line, std::string_view needle) {
  std::size_t at = line.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  return line.substr(at + needle.size());
}

bool contains(std::string_view line, std::string_view needle) {
  return line.find(needle) != std::string_view::npos;
}

bool occurs_more_than(std::string_view text, char c, std::size_t n) {
  std::size_t found = 0;
  for (std::size_t at = find_near(text, c); at != std::string_view::npos;
       at = find_near(text, c, at + 1)) {
    if (++found > n) return true;
  }
  return false;
}

std::optional<std::string_view> next_quoted(std::string_view text, std::size_t& pos) {
  std::size_t open = find_near(text, '\'', pos);
  if (open == std::string_view::npos) return std::nullopt;
  std::size_t close = find_near(text, '\'', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  // Moving past the closing quote lets repeated calls walk a list: for 'AB','C' the first call
  // gives AB and sets pos to 4, the second gives C.
  pos = close + 1;
  return text.substr(open + 1, close - open - 1);
}

std::int32_t number_at(std::string_view line, std::string_view directive, std::size_t offset) {
  // Records begin with their directive: that case needs no search.
  std::size_t at = line.starts_with(directive) ? 0 : line.find(directive);
  if (at == std::string_view::npos) return 0;
  // The offset counts from the directive's first character: "!VAD:LESX 12" with offset 9 reads "
  // 12", which is 12.
  return field_number(from_offset(line, at + offset));
}

}  // namespace lp
