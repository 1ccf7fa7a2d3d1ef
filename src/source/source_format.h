#pragma once
#include <cstddef>
#include <string>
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

// One argument: an integer or a text.
struct Arg {
  long number = 0;
  const char* text = nullptr;
};

template <class T>
Arg argument(T value) {
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return Arg{0, value};
  } else {
    static_assert(std::is_integral_v<T>, "sfmt takes integers and C strings");
    if constexpr (sizeof(T) <= sizeof(int)) {
      return Arg{static_cast<int>(value), nullptr};
    } else {
      return Arg{static_cast<long>(value), nullptr};
    }
  }
}

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count);

}  // namespace format_detail

// Appends the formatted text to `out`.
template <class... Args>
void sfmt_to(std::string& out, const char* format, Args... args) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::append_formatted(out, format, list, sizeof...(Args));
}

template <class... Args>
std::string sfmt(const char* format, Args... args) {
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
