#pragma once
#include <string>

namespace lp {

// printf-style formatting into a string that grows to fit: no formatter of
// the writer can run past a buffer. Integers and texts only; reals go
// through real_text so that no C locale can change a decimal point.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string sfmt(const char* format, ...);

// "%.Nf" in the C locale.
std::string real_text(double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5).
std::string trimmed_real(double value);

}  // namespace lp
