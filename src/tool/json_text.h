#pragma once
#include <string>
#include <string_view>

namespace lp::tool {

// Stored texts are 8-bit bytes read as Latin-1; JSON wants UTF-8, so every
// byte value comes out as the character of the same code.
inline std::string latin1_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

}  // namespace lp::tool
