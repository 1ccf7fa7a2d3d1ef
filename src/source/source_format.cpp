#include "source/source_format.h"

#include <algorithm>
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

char* put_pieces(char* p, const Piece* pieces, std::size_t count, const Arg* args) {
  for (std::size_t i = 0; i < count; ++i) {
    p = put_piece(p, pieces[i], args);
    if (pieces[i].converts) ++args;
  }
  return p;
}

}  // namespace

// Room for the whole text first, then the pieces written into it.
void append_pieces(std::string& out, const Piece* pieces, std::size_t count, const Arg* args) {
  std::size_t bound = 0;
  const Arg* arg = args;
  for (std::size_t i = 0; i < count; ++i) {
    bound += piece_bound(pieces[i], arg);
    if (pieces[i].converts) ++arg;
  }
  if (bound <= kShortText) {
    char room[kShortText];
    char* end = put_pieces(room, pieces, count, args);
    out.append(room, static_cast<std::size_t>(end - room));
    return;
  }
  std::size_t start = out.size();
  out.resize(start + bound);
  char* end = put_pieces(out.data() + start, pieces, count, args);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count) {
  std::size_t next = 0;
  Piece piece;
  for (const char* p = format; *p != '\0';) {
    p = read_piece(p, piece, next < count);
    std::size_t start = out.size();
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
