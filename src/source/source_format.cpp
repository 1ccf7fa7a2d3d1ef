/*
 * Formatting for formats known only at run time, and the string forms of the real number writers.
 * The format is read piece by piece, each a literal and perhaps one conversion.
 */
#include "source/source_format.h"

#include <cstring>

#include "source/fixed_point_text.h"

namespace lp {
namespace format_detail {
namespace {

char* put_piece(char* p, const Piece& piece, const Arg* arg) {
  if (piece.length > 0) std::memcpy(p, piece.literal, piece.length);
  p += piece.length;
  return piece.converts ? put_field(p, piece.spec, *arg) : p;
}

std::size_t piece_bound(const Piece& piece, const Arg* arg) {
  return piece.length + (piece.converts ? field_bound(piece.spec, *arg) : 0);
}

}  // namespace

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count) {
  std::size_t next = 0;
  Piece piece;
  for (const char* p = format; *p != '\0';) {
    p = read_piece(p, piece, next < count);
    std::size_t start = out.size();
    // Room is made for the longest possible result, then cut back to what was written. The
    // header's sfmt_runtime ends its list with an empty Arg, so args + next still points at an
    // element when all arguments are used.
    out.resize(start + piece_bound(piece, args + next));
    char* end = put_piece(out.data() + start, piece, args + next);
    out.resize(static_cast<std::size_t>(end - out.data()));
    if (piece.converts) ++next;
  }
}

}  // namespace format_detail

std::string real_text(double value, int decimals) {
  return std::string(FixedText(value, decimals).view());
}

std::string trimmed_real(double value) {
  std::string text;
  append_trimmed_real(text, value);
  return text;
}

}  // namespace lp
