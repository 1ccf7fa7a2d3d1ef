#include "source/source_format.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "cdb/number_text.h"

namespace lp {

std::string format_text(const char* format, ...) {
  std::array<char, 256> buffer{};
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  std::string out;
  if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
    out.assign(buffer.data(), static_cast<std::size_t>(length));
  } else if (length > 0) {
    out.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return out;
}

std::string real_text(double value, int decimals) {
  return fixed_text(value, decimals);
}

std::string trimmed_real(double value) {
  std::string text = fixed_text(value, 6);
  if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
  for (int removed = 0; removed < 5 && !text.empty() && text.back() == '0'; ++removed) {
    text.pop_back();
  }
  return text;
}

}  // namespace lp
