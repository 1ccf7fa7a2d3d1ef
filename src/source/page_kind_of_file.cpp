#include "source/page_kind_of_file.h"

#include <fstream>
#include <string>

#include "page/object_kind.h"
#include "shell/input_file.h"

namespace lp {
namespace {

constexpr std::size_t kLineLimit = 599;

// The next line of at most 599 characters, as the reads of a source file
// take it: a longer line is cut and its tail read as a further line.
bool next_piece(std::istream& in, std::string& piece) {
  piece.clear();
  int c = 0;
  while (piece.size() < kLineLimit && (c = in.get()) != std::char_traits<char>::eof()) {
    if (c == '\n') return true;
    piece += static_cast<char>(c);
  }
  return !piece.empty() || c != std::char_traits<char>::eof();
}

}  // namespace

int page_kind_of_file(const std::filesystem::path& path) {
  std::ifstream in;
  if (!open_input_file(path, in)) return -1;
  return page_kind_of_stream(in);
}

int page_kind_of_stream(std::istream& in) {
  std::string piece;
  while (next_piece(in, piece)) {
    if (piece.find("REAL_VALUES") != std::string::npos) return object_kind::kProfilePopup;
    if (piece.find("NOMARKER") != std::string::npos) {
      return piece.front() == '!' ? object_kind::kPopupLink : object_kind::kLessonPage;
    }
  }
  return object_kind::kLessonPage;
}

}  // namespace lp
