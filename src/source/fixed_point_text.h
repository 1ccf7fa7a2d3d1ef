#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lp {

// "%.Nf" in the C locale: the value rounded exactly, halves to even, as the
// C library rounds. Values whose digits fit in 64 bits (every value a page
// holds) are rounded with integers and written into a buffer of the
// object's own; the others take the general conversion.
class FixedText {
 public:
  FixedText(double value, int decimals);
  FixedText(const FixedText&) = delete;
  FixedText& operator=(const FixedText&) = delete;

  std::string_view view() const { return text_; }
  // Blanks in front up to `width` characters, as "%W.Nf" writes them.
  void pad_to(std::size_t width);

 private:
  // A sign, 20 digits and the point, or a field padded to this width.
  static constexpr std::size_t kRoom = 24;
  char buffer_[kRoom];
  std::string general_;
  std::string_view text_;
};

// The same appended to `out`.
void append_fixed(std::string& out, double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5),
// appended to `out`.
void append_trimmed_real(std::string& out, double value);

}  // namespace lp
