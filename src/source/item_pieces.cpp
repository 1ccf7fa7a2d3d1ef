/*
 * Builds the text fragments of selection items: delays, label and value pairs, and the numbered
 * labels of split texts. The append functions add to a string the caller owns, and delay_text and
 * piece_label wrap them for callers that want a new one. Numbers in delays and label indexes go
 * through append_short, so both wrap at 16 bits in the same way.
 */
#include "source/item_pieces.h"

#include <charconv>

namespace lp {
namespace {

// A number as the 16-bit field of the file format holds it: wrapped, the
// way "%hd" writes any int.
void append_short(std::string& out, unsigned value) {
  // Room enough, as the longest result, -32768, has six characters. A value of 40000 is written as
  // -25536.
  char digits[8];
  char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int16_t>(value)).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

Delay node_delay(const InitSettings& settings, const SELECTION& item, std::int16_t delayset,
                 std::uint8_t delayreset) {
  Delay delay{delayset == 0 ? -1 : delayset, delayreset != 0};
  // The user's delay replaces only the seconds; the reset still comes from the node. A user delay
  // of 0 or less leaves the node's value.
  if (settings.flags.USER_DELAYSET && item.delay > 0) delay.seconds = item.delay;
  return delay;
}

void append_delay_text(std::string& out, const Delay& delay, bool last) {
  if (delay.seconds > 0) {
    out.append(",DELAYSET=");
    append_short(out, static_cast<unsigned>(delay.seconds));
  }
  if (last && delay.reset) out.append(",DELAYRESET");
}

std::string delay_text(const Delay& delay, bool last) {
  std::string text;
  append_delay_text(text, delay, last);
  return text;
}

std::string item_text(std::string_view label, std::string_view value) {
  std::string text = "ITEM=(LABEL=";
  text += label;
  text += ",VALUE=";
  text += value;
  // The parenthesis stays open so that limits, delays and the like can still be added.
  return text;
}

std::string computation_item_text(const ComputationItem& element) {
  std::string text = item_text(element.LABEL.view(), element.VALUE.view());
  if (element.MINIMUM.given()) text += ",MIN=" + element.MINIMUM.str();
  if (element.MAXIMUM.given()) text += ",MAX=" + element.MAXIMUM.str();
  return text;
}

void append_piece_label(std::string& out, std::string_view label, int offset) {
  std::size_t open = label.find('(');
  // Unsigned, so that an index of any length wraps as the 16-bit field does.
  unsigned index = 1;
  std::string_view rest;
  if (open != std::string_view::npos) {
    // Digits are read up to the first other character. With offset 4, "A(3)B" becomes "A(7)B", and
    // a plain "A" becomes "A(5)" from the default index 1.
    index = 0;
    for (std::size_t i = open + 1; i < label.size() && label[i] >= '0' && label[i] <= '9'; ++i) {
      index = index * 10 + static_cast<unsigned>(label[i] - '0');
    }
    std::size_t close = label.find(')', open);
    if (close != std::string_view::npos) rest = label.substr(close + 1);
  }
  // Without a parenthesis open is npos, and substr then takes the whole label.
  out.append(label.substr(0, open)).push_back('(');
  append_short(out, index + static_cast<unsigned>(offset));
  out.push_back(')');
  out.append(rest);
}

std::string piece_label(std::string_view label, int offset) {
  std::string text;
  append_piece_label(text, label, offset);
  return text;
}

}  // namespace lp
