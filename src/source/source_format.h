#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace lp {

// printf-style formatting of integers and texts, appended straight into a
// string that grows to fit: no formatter of the writer can run past a
// buffer, and no C library formatter (or its locale) is involved. The
// conversions are those the page files use: d and c with the h and l
// sizes, flags "-", "0", "+" and blank, width and precision; s with width
// and precision; and "%%". "%hd" fields take any integer and write it as
// the 16-bit value the file format holds. Reals go through real_text.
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

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count);

}  // namespace format_detail

// Appends the formatted text to `out`.
template <class... Args>
void sfmt_to(std::string& out, const char* format, const Args&... args) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::append_formatted(out, format, list, sizeof...(Args));
}

template <class... Args>
std::string sfmt(const char* format, const Args&... args) {
  std::string out;
  // Room for most lines at once: the format and a few characters per field.
  out.reserve(std::char_traits<char>::length(format) + 8 * sizeof...(Args));
  sfmt_to(out, format, args...);
  return out;
}

// "%.Nf" in the C locale.
std::string real_text(double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5).
std::string trimmed_real(double value);

}  // namespace lp
