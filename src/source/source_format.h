#pragma once
#include <string>
#include <type_traits>

namespace lp {

// printf-style formatting into a string that grows to fit: no formatter of
// the writer can run past a buffer. "%hd" fields take any integer and write
// it as the 16-bit value the file format holds. Integers and texts only;
// reals go through real_text so that no C locale can change a decimal point.
std::string format_text(const char* format, ...);

namespace format_detail {
template <class T>
auto argument(T value) {
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value;
  } else {
    static_assert(std::is_integral_v<T>, "sfmt takes integers and C strings");
    if constexpr (sizeof(T) <= sizeof(int)) {
      return static_cast<int>(value);
    } else {
      return static_cast<long>(value);
    }
  }
}
}  // namespace format_detail

template <class... Args>
std::string sfmt(const char* format, Args... args) {
  return format_text(format, format_detail::argument(args)...);
}

// "%.Nf" in the C locale.
std::string real_text(double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5).
std::string trimmed_real(double value);

}  // namespace lp
