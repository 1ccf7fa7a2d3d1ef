#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "source/static_format.h"
#include "source/text_buffer.h"

namespace lp {

// printf-style formatting of integers and texts, appended straight into a
// string that grows to fit: no formatter of the writer can run past a
// buffer, and no C library formatter (or its locale) is involved. The
// conversions are those the page files use: d and c with the h and l
// sizes, flags "-", "0", "+" and blank, width and precision; s with width
// and precision; and "%%". "%hd" fields take any integer and write it as
// the 16-bit value the file format holds. Reals go through real_text.
//
// The format is a template argument, sfmt_to<"!VAD:LESX %hd">(out, x): it
// is read when the program is compiled, so every field is written by code
// made for its flags and width, and the line takes its room in one step.
namespace format_detail {

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count);

}  // namespace format_detail

// Appends the formatted text to `out`, a string or a text buffer.
template <format_detail::FormatText F, class Out, class... Args>
void sfmt_to(Out& out, const Args&... args) requires(std::is_same_v<Out, std::string> ||
                                                     std::is_same_v<Out, TextBuffer>) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::StaticFormat<F, sizeof...(Args)>::append(out, list);
}

template <format_detail::FormatText F, class... Args>
std::string sfmt(const Args&... args) {
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  return format_detail::StaticFormat<F, sizeof...(Args)>::made(list);
}

namespace format_detail {

template <std::size_t N>
constexpr std::size_t text_size(const char (&)[N]) {
  return N - 1;
}
inline std::size_t text_size(std::string_view text) {
  return text.size();
}

// A literal is a copy of constant length.
template <std::size_t N>
char* put_raw(char* p, const char (&text)[N]) {
  std::memcpy(p, text, N - 1);
  return p + N - 1;
}
inline char* put_raw(char* p, std::string_view text) {
  if (!text.empty()) std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace format_detail

// Appends the texts one after another, taking their room once.
template <class... Texts>
void append_texts(TextBuffer& out, const Texts&... texts) {
  char* p = out.room((std::size_t{0} + ... + format_detail::text_size(texts)));
  ((p = format_detail::put_raw(p, texts)), ...);
  out.keep(p);
}

// The same for a format chosen while the program runs, read as it is used.
template <class... Args>
std::string sfmt_runtime(const char* format, const Args&... args) {
  std::string out;
  const format_detail::Arg list[] = {format_detail::argument(args)..., format_detail::Arg{}};
  format_detail::append_formatted(out, format, list, sizeof...(Args));
  return out;
}

// "%.Nf" in the C locale.
std::string real_text(double value, int decimals);

// "%10.6f" with up to five trailing zeros removed (" 12.5" for 12.5).
std::string trimmed_real(double value);

}  // namespace lp
