/*
 * Sends a carriage return ahead of each line feed; as no put area is set up, every character
 * written passes through overflow.
 */
#include "pagefiles/crlf_stream.h"

namespace lp {

CrlfStreamBuf::int_type CrlfStreamBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char ch = traits_type::to_char_type(c);
  if (ch == '\n' && traits_type::eq_int_type(target_.sputc('\r'), traits_type::eof())) {
    return traits_type::eof();
  }
  return traits_type::eq_int_type(target_.sputc(ch), traits_type::eof()) ? traits_type::eof() : c;
}

}  // namespace lp
