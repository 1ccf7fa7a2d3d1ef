#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "source/text_buffer.h"

namespace lp {

// printf-style formatting of integers and texts, appended straight into a
// string that grows to fit: no formatter of the writer can run past a
// buffer, and no C library formatter (or its locale) is involved. The
// conversions are those the page files use: d and c with the h and l
// sizes, flags "-", "0", "+" and blank, width and precision; s with width
// and precision; and "%%". "%hd" fields take any integer and write it as
// the 16-bit value the file format holds. Reals go through real_text.
//
// The format is a template argument, sfmt_to<"!VAD:LESX %hd">(out, x): it
// is read when the program is compiled, so every field is written by code
// made for its flags and width, and the line takes its room in one step.
namespace format_detail {

// One argument: an integer or a text. A text given as a string or a view
// ends, as a C string would, at its first NUL.
struct Arg {
  long number = 0;
  const char* text = nullptr;
  std::size_t length = 0;
};

inline Arg argument(const char* value) {
  return Arg{0, value, value != nullptr ? std::char_traits<char>::length(value) : 0};
}
inline Arg argument(char* value) {
  return argument(static_cast<const char*>(value));
}
inline Arg argument(std::string_view value) {
  std::size_t end = value.find('\0');
  const char* text = value.data() != nullptr ? value.data() : "";
  return Arg{0, text, end == std::string_view::npos ? value.size() : end};
}
inline Arg argument(const std::string& value) {
  return argument(std::string_view(value));
}

template <class T>
Arg argument(T value) requires std::is_integral_v<T> {
  if constexpr (sizeof(T) <= sizeof(int)) {
    return Arg{static_cast<int>(value), nullptr, 0};
  } else {
    return Arg{static_cast<long>(value), nullptr, 0};
  }
}

// One conversion after its "%": flags, width, precision, size, letter.
struct Spec {
  bool left = false;
  bool zero = false;
  bool plus = false;
  bool blank = false;
  int width = 0;
  int precision = -1;
  char size = 0;  // 'h', 'l' or none
  char conversion = 0;
};

// A stretch of the format written as it stands, then at most one conversion.
struct Piece {
  const char* literal = nullptr;
  std::size_t length = 0;
  bool converts = false;
  Spec spec;
};

constexpr int read_count(const char*& p) {
  int n = 0;
  while (*p >= '0' && *p <= '9') {
    if (n < 100000) n = n * 10 + (*p - '0');
    ++p;
  }
  return n;
}

constexpr const char* read_flags(const char* q, Spec& spec) {
  for (;; ++q) {
    if (*q == '-') {
      spec.left = true;
    } else if (*q == '0') {
      spec.zero = true;
    } else if (*q == '+') {
      spec.plus = true;
    } else if (*q == ' ') {
      spec.blank = true;
    } else {
      return q;
    }
  }
}

// Reads the conversion after "%"; false when it is not one of ours,
// `p` then still at its start.
constexpr bool read_spec(const char*& p, Spec& spec) {
  const char* q = read_flags(p, spec);
  spec.width = read_count(q);
  if (*q == '.') {
    ++q;
    spec.precision = read_count(q);
  }
  if (*q == 'h' || *q == 'l') spec.size = *q++;
  if (*q != 'd' && *q != 'c' && *q != 's') return false;
  spec.conversion = *q++;
  p = q;
  return true;
}

// Reads the piece starting at `p` and returns where the next one starts
// (at the format's NUL when this was the last). A conversion that is not
// one of ours, or lacks its argument (`arguments_left` false), is part of
// the literal; "%%" ends the literal with one "%".
constexpr const char* read_piece(const char* p, Piece& piece, bool arguments_left) {
  piece = Piece{p, 0, false, Spec{}};
  for (const char* q = p; *q != '\0'; ++q) {
    if (*q != '%') continue;
    if (q[1] == '%') {
      piece.length = static_cast<std::size_t>(q + 1 - p);
      return q + 2;
    }
    const char* start = q + 1;
    Spec spec;
    if (arguments_left && read_spec(start, spec)) {
      piece.length = static_cast<std::size_t>(q - p);
      piece.converts = true;
      piece.spec = spec;
      return start;
    }
  }
  piece.length = std::char_traits<char>::length(p);
  return p + piece.length;
}

// A format read once, when the program is compiled, for `Count` arguments.
template <std::size_t Count>
struct CompiledFormat {
  // Room for every conversion, the tail and a few "%%".
  static constexpr std::size_t kCapacity = Count + 5;
  Piece pieces[kCapacity] = {};
  std::size_t count = 0;
  std::size_t literal_length = 0;

  // Implicit, so that callers pass the format as they would to printf.
  consteval CompiledFormat(const char* format) {  // NOLINT(google-explicit-constructor)
    std::size_t used = 0;
    for (const char* p = format; *p != '\0';) {
      if (count == kCapacity) throw "too many \"%%\" in a format";
      p = read_piece(p, pieces[count], used < Count);
      if (pieces[count].converts) ++used;
      literal_length += pieces[count].length;
      ++count;
    }
  }
};

// The text of a "%s" field: "(null)" for a null text, cut to the precision.
[[gnu::always_inline]] inline std::string_view text_of(const Spec& spec, const Arg& arg) {
  std::string_view text =
      arg.text != nullptr ? std::string_view(arg.text, arg.length) : std::string_view("(null)");
  if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size()) {
    text = text.substr(0, static_cast<std::size_t>(spec.precision));
  }
  return text;
}

// The most characters the field can take: for an integer, a sign and
// the digits of the largest value of its size.
[[gnu::always_inline]] inline std::size_t field_bound(const Spec& spec, const Arg& arg) {
  std::size_t body = 1;
  if (spec.conversion == 's') {
    body = text_of(spec, arg).size();
  } else if (spec.conversion == 'd') {
    int digits = spec.size == 'h' ? 5 : spec.size == 'l' ? 20 : 10;
    body = 1 + static_cast<std::size_t>(std::max(digits, spec.precision));
  }
  return std::max(body, static_cast<std::size_t>(spec.width));
}

// Texts of up to this many characters are made on the stack, so that a
// new string takes no more room than they need.
inline constexpr std::size_t kShortText = 64;

[[gnu::always_inline]] inline int digit_count(unsigned long value) {
  int count = 1;
  for (;; value /= 10000, count += 4) {
    if (value < 10) return count;
    if (value < 100) return count + 1;
    if (value < 1000) return count + 2;
    if (value < 10000) return count + 3;
  }
}

// The digits of `value`, two at a time, ending at `end`.
[[gnu::always_inline]] inline void put_digits(char* end, unsigned long value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (; value >= 100; value /= 100) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (value % 100), 2);
  }
  if (value >= 10) {
    std::memcpy(end - 2, kPairs + 2 * value, 2);
  } else {
    end[-1] = static_cast<char>('0' + value);
  }
}

// The room of the field's width, filled: the body then goes at its start
// (left-justified or after the sign of a zero-filled field) or at its end.
// With the width a constant, the fill is a store of constant length.
[[gnu::always_inline]] inline std::size_t put_width(char* p, const Spec& spec, char fill,
                                                    std::size_t length) {
  auto width = static_cast<std::size_t>(spec.width);
  if (width > 0) std::memset(p, fill, width);
  return width > length ? width - length : 0;
}

// The integer with its sign, zeros and padding, as printf writes it.
[[gnu::always_inline]] inline char* put_integer(char* p, const Spec& spec, long value) {
  if (spec.size == 'h') {
    value = static_cast<short>(value);
  } else if (spec.size != 'l') {
    value = static_cast<int>(value);
  }
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  // An explicit precision of 0 writes no digits for the value 0.
  int digits = spec.precision == 0 && value == 0 ? 0 : digit_count(magnitude);
  int zeros = spec.precision > digits ? spec.precision - digits : 0;
  char sign = value < 0 ? '-' : spec.plus ? '+' : spec.blank ? ' ' : '\0';
  int length = digits + zeros + (sign != '\0' ? 1 : 0);
  bool zero_fill = !spec.left && spec.zero && spec.precision < 0;
  std::size_t fill = put_width(p, spec, zero_fill ? '0' : ' ', static_cast<std::size_t>(length));
  char* body = spec.left || zero_fill ? p : p + fill;
  if (sign != '\0') *body++ = sign;
  if (zero_fill) body += fill;
  if (zeros > 0) std::memset(body, '0', static_cast<std::size_t>(zeros));
  body += zeros + digits;
  if (digits > 0) put_digits(body, magnitude);
  return p + fill + static_cast<std::size_t>(length);
}

// Characters and texts are padded with blanks only.
[[gnu::always_inline]] inline char* put_text(char* p, const Spec& spec, std::string_view text) {
  std::size_t fill = put_width(p, spec, ' ', text.size());
  char* body = spec.left ? p : p + fill;
  if (!text.empty()) std::memcpy(body, text.data(), text.size());
  return p + fill + text.size();
}

// One field, in room of at least field_bound characters.
[[gnu::always_inline]] inline char* put_field(char* p, const Spec& spec, const Arg& arg) {
  if (spec.conversion == 'd') return put_integer(p, spec, arg.number);
  if (spec.conversion == 'c') {
    char c = static_cast<char>(arg.number);
    return put_text(p, spec, {&c, 1});
  }
  return put_text(p, spec, text_of(spec, arg));
}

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

void append_pieces(std::string& out, const Piece* pieces, std::size_t count, const Arg* args);
void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count);

}  // namespace format_detail

// Appends the formatted text to `out`, a string or a text buffer.
template <format_detail::FormatText F, class Out, class... Args>
void sfmt_to(Out& out, const Args&... args) requires(std::is_same_v<Out, std::string> ||
                                                     std::is_same_v<Out, TextBuffer>) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::StaticFormat<F, sizeof...(Args)>::append(out, list);
}

template <format_detail::FormatText F, class... Args>
std::string sfmt(const Args&... args) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  return format_detail::StaticFormat<F, sizeof...(Args)>::made(list);
}

namespace format_detail {

template <std::size_t N>
constexpr std::size_t text_size(const char (&)[N]) {
  return N - 1;
}
inline std::size_t text_size(std::string_view text) {
  return text.size();
}

// A literal is a copy of constant length.
template <std::size_t N>
char* put_raw(char* p, const char (&text)[N]) {
  std::memcpy(p, text, N - 1);
  return p + N - 1;
}
inline char* put_raw(char* p, std::string_view text) {
  if (!text.empty()) std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace format_detail

// Appends the texts one after another, taking their room once.
template <class... Texts>
void append_texts(TextBuffer& out, const Texts&... texts) {
  char* p = out.room((std::size_t{0} + ... + format_detail::text_size(texts)));
  ((p = format_detail::put_raw(p, texts)), ...);
  out.keep(p);
}

// The format as the compiler has read it, for the arguments given: the
// form of callers that pass the format as a function argument.
template <class... Args>
using Format = format_detail::CompiledFormat<sizeof...(Args)>;

template <class... Args>
void sfmt_to(std::string& out, Format<Args...> format, const Args&... args) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::append_pieces(out, format.pieces, format.count, list);
}

template <class... Args>
std::string sfmt(Format<Args...> format, const Args&... args) {
  std::string out;
  sfmt_to(out, format, args...);
  return out;
}

// The same for a format chosen while the program runs, read as it is used.
template <class... Args>
std::string sfmt_runtime(const char* format, const Args&... args) {
  std::string out;
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::append_formatted(out, format, list, sizeof...(Args));
  return out;
}

// "%.Nf" in the C locale.
std::string real_text(double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5).
std::string trimmed_real(double value);

}  // namespace lp
