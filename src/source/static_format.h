#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "source/format_fields.h"
#include "source/text_buffer.h"

namespace lp {

// A format known when the program is compiled, written by code made for
// its pieces.
namespace format_detail {

// The text of a format given as a template argument.
template <std::size_t N>
struct FormatText {
  char text[N] = {};
  consteval FormatText(const char (&format)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) text[i] = format[i];
  }
};

// The format followed by `tail`: a line format with its line end.
template <std::size_t N, std::size_t M>
consteval FormatText<N + M - 1> joined(const FormatText<N>& format, const char (&tail)[M]) {
  char text[N + M - 1] = {};
  for (std::size_t i = 0; i + 1 < N; ++i) text[i] = format.text[i];
  for (std::size_t i = 0; i < M; ++i) text[N - 1 + i] = tail[i];
  return FormatText<N + M - 1>(text);
}

// Whether the text a format writes can hold a line feed: one of its own,
// or one of a text or character it is given (told, roughly, by the letters
// of their conversions anywhere in the format).
template <std::size_t N>
consteval bool may_hold_line_feed(const FormatText<N>& format) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    char c = format.text[i];
    if (c == '\n' || c == 's' || c == 'c') return true;
  }
  return false;
}

// A format given as a template argument, read for `Count` arguments: its
// pieces are constants, so each literal is a copy of constant length and
// each field the writer of its own flags and width.
template <FormatText F, std::size_t Count>
struct StaticFormat {
  static constexpr CompiledFormat<Count> kFormat{F.text};

  // The argument of each piece that converts.
  static constexpr std::size_t argument_of(std::size_t piece) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < piece; ++i) index += kFormat.pieces[i].converts ? 1 : 0;
    return index;
  }

  template <std::size_t I>
  [[gnu::always_inline]] static std::size_t bound_of(const Arg* args) {
    constexpr Piece piece = kFormat.pieces[I];
    if constexpr (piece.converts) {
      return field_bound(piece.spec, args[argument_of(I)]);
    } else {
      return 0;
    }
  }

  template <std::size_t I>
  [[gnu::always_inline]] static char* put_piece(char* p, const Arg* args) {
    constexpr Piece piece = kFormat.pieces[I];
    if constexpr (piece.length > 0) std::memcpy(p, piece.literal, piece.length);
    p += piece.length;
    if constexpr (piece.converts) p = put_field(p, piece.spec, args[argument_of(I)]);
    return p;
  }

  static constexpr auto kPieces = std::make_index_sequence<kFormat.count>{};

  template <std::size_t... I>
  static std::size_t bound(const Arg* args, std::index_sequence<I...>) {
    return kFormat.literal_length + (std::size_t{0} + ... + bound_of<I>(args));
  }

  template <std::size_t... I>
  static char* put(char* p, const Arg* args, std::index_sequence<I...>) {
    ((p = put_piece<I>(p, args)), ...);
    return p;
  }

  static void append(std::string& out, const Arg* args) {
    std::size_t start = out.size();
    out.resize(start + bound(args, kPieces));
    char* end = put(out.data() + start, args, kPieces);
    out.resize(static_cast<std::size_t>(end - out.data()));
  }

  static void append(TextBuffer& out, const Arg* args) {
    out.keep(put(out.room(bound(args, kPieces)), args, kPieces));
  }

  static std::string made(const Arg* args) {
    if (bound(args, kPieces) <= kShortText) {
      char room[kShortText];
      return std::string(room, put(room, args, kPieces));
    }
    std::string out;
    append(out, args);
    return out;
  }
};

}  // namespace format_detail
}  // namespace lp
