#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lp {

// A NUL-terminated, NUL-padded text field of a binary record. The bytes are
// kept exactly as read, so that a record written back unchanged is the same
// on file; assign() cuts the text to N - 1 characters and pads with NULs.
template <std::size_t N>
struct FixedText {
  std::array<char, N> bytes{};

  static constexpr std::size_t capacity() { return N - 1; }

  std::string str() const {
    auto end = std::find(bytes.begin(), bytes.end(), '\0');
    return std::string(bytes.begin(), end);
  }
  void assign(std::string_view text) {
    bytes.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), bytes.begin());
  }
  bool empty() const { return bytes[0] == '\0'; }
  bool operator==(const FixedText&) const = default;
};

}  // namespace lp
