#include "source/source_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "source/fixed_point_text.h"

namespace lp {
namespace format_detail {
namespace {

void pad(std::string& out, int count, char fill) {
  if (count > 0) out.append(static_cast<std::size_t>(count), fill);
}

// The sign is most often empty: no string call for it then.
void append_sign(std::string& out, std::string_view sign) {
  if (!sign.empty()) out.push_back(sign.front());
}

// `body` with its sign, padded to the width.
void append_field(std::string& out, const Spec& spec, std::string_view sign, std::string_view body,
                  int zeros) {
  int length = static_cast<int>(sign.size() + body.size()) + zeros;
  int fill = spec.width - length;
  if (spec.left) {
    append_sign(out, sign);
    pad(out, zeros, '0');
    out.append(body);
    pad(out, fill, ' ');
    return;
  }
  if (spec.zero && spec.precision < 0) {
    append_sign(out, sign);
    pad(out, fill + zeros, '0');
  } else {
    pad(out, fill, ' ');
    append_sign(out, sign);
    pad(out, zeros, '0');
  }
  out.append(body);
}

void append_integer(std::string& out, const Spec& spec, long value) {
  if (spec.size == 'h') {
    value = static_cast<short>(value);
  } else if (spec.size != 'l') {
    value = static_cast<int>(value);
  }
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  std::string_view body(digits, static_cast<std::size_t>(end - digits));
  // An explicit precision of 0 writes no digits for the value 0.
  if (spec.precision == 0 && value == 0) body = {};
  int zeros = spec.precision > static_cast<int>(body.size())
                  ? spec.precision - static_cast<int>(body.size())
                  : 0;
  std::string_view sign = value < 0 ? "-" : spec.plus ? "+" : spec.blank ? " " : "";
  append_field(out, spec, sign, body, zeros);
}

// Characters and texts are padded with blanks only.
void append_text(std::string& out, const Spec& spec, std::string_view text) {
  int fill = spec.width - static_cast<int>(text.size());
  if (!spec.left) pad(out, fill, ' ');
  out.append(text);
  if (spec.left) pad(out, fill, ' ');
}

}  // namespace

void append_spec(std::string& out, const Spec& spec, const Arg& arg) {
  if (spec.conversion == 'd') {
    append_integer(out, spec, arg.number);
  } else if (spec.conversion == 'c') {
    char c = static_cast<char>(arg.number);
    append_text(out, spec, {&c, 1});
  } else {
    std::string_view text =
        arg.text != nullptr ? std::string_view(arg.text, arg.length) : std::string_view("(null)");
    if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size()) {
      text = text.substr(0, static_cast<std::size_t>(spec.precision));
    }
    append_text(out, spec, text);
  }
}

void append_pieces(std::string& out, const Piece* pieces, std::size_t count, const Arg* args) {
  for (std::size_t i = 0; i < count; ++i) {
    const Piece& piece = pieces[i];
    // Most literals between fields are one separator.
    if (piece.length == 1) {
      out.push_back(*piece.literal);
    } else {
      out.append(piece.literal, piece.length);
    }
    if (piece.converts) append_spec(out, piece.spec, *args++);
  }
}

void append_formatted(std::string& out, const char* format, const Arg* args, std::size_t count) {
  std::size_t next = 0;
  Piece piece;
  for (const char* p = format; *p != '\0';) {
    p = read_piece(p, piece, next < count);
    out.append(piece.literal, piece.length);
    if (piece.converts) append_spec(out, piece.spec, args[next++]);
  }
}

}  // namespace format_detail

std::string real_text(double value, int decimals) {
  return std::string(FixedText(value, decimals).view());
}

std::string trimmed_real(double value) {
  std::string text;
  append_trimmed_real(text, value);
  return text;
}

}  // namespace lp
