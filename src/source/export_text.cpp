// Texts and items as the export layout writes them.
#include "source/export_parts.h"

namespace lp {

std::string export_text(std::string_view text) {
  // Only trailing blanks go; leading ones stay. A text of nothing but blanks comes out as one
  // blank, so the result is never empty.
  std::size_t end = text.find_last_not_of(' ');
  text = end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
  if (text.empty()) return " ";
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    // A quote gets a backslash in front: it's becomes it\'s.
    if (c == '\'') out += '\\';
    out += c;
  }
  return out;
}

std::string joined_export_lines(const TEXTAREA* area) {
  std::string out;
  for (const TEXTLINE* line = area ? area->lines.get() : nullptr; line; line = line->next.get()) {
    // Backslash and n, two characters rather than a line break, added after export_text so that
    // they pass unchanged.
    if (line != area->lines.get()) out += "\\n";
    out += export_text(line_text(*line));
  }
  return out;
}

std::string export_help_text(const TEXTLINE* help) {
  std::string out;
  for (const TEXTLINE* line = help; line; line = line->next.get()) {
    for (char c : line_text(*line)) {
      if (c != '\r') out += c;
    }
  }
  return out;
}

void ExportStatement::item(std::string_view text) {
  // The comma leads each item after the first, so no item needs to know whether another follows.
  std::string line = first_ ? std::string() : std::string(",");
  line += text;
  first_ = false;
  context_.line(line);
}

}  // namespace lp
