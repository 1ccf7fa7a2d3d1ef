#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace lp {

// The parts of a printf-style format, read once: literals and conversions,
// and the arguments they take.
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

}  // namespace format_detail
}  // namespace lp
