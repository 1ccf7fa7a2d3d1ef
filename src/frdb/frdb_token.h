#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lp {

// Tokens of the frame database language. Keywords are numbered 1 to 60 in
// the ASCII order of their texts, which the keyword lookup relies on.
enum class FrdbToken : std::uint16_t {
  EndOfFile = 0,
  ALPHANUMERIC,
  AUTO_TEXT,
  BOOLEAN,
  CATSEL,
  CAT_ID,
  COMPUTATION,
  CRIT_FRAME,
  CTIME,
  DECIMAL,
  DEFAULT,
  DEFNODE,
  DELAYRESET,
  DELAYSET,
  END_CAT,
  END_FRAME,
  END_MENU,
  FORMAT,
  FRAME_ID,
  FRDBPATH,
  HELP,
  IC_DISPLAY,
  IC_FRAME,
  INFILE,
  INFLPATH,
  INIT_FRAME,
  INTEGER,
  ITEM,
  LABEL,
  LATITUDE,
  LONGITUDE,
  MALF,
  MALF_FRAME,
  MAXIMUM,
  MINIMUM,
  MISC,
  NAME,
  NEW_FRAME,
  NEXT_FRAME,
  NO_DECIMAL,
  OBJECT,
  PRED_SET,
  REAL,
  REFERBACK,
  REFER_ID,
  SCALE,
  SETVALUE,
  START_CAT,
  START_FRAME,
  START_MENU,
  STORE_RADIAN,
  SYSTEM,
  TEXT,
  TIME,
  TITLE,
  TRANSLATE,
  TRANSLATION,
  TYPE,
  VALUE,
  VAL_INP,
  VAR_MALF,
  String = 200,
  Identifier = 201,
  Equals = 204,
  Comma = 205,
  Number = 206,
  LeftParen = 208,
  RightParen = 209,
  Semicolon = 210,
  Greater = 211,
  Less = 212,
  Slash = 213,
};

inline constexpr std::size_t kFrdbKeywordCount = 60;

// The keyword texts in token order (token code - 1).
inline constexpr std::array<std::string_view, kFrdbKeywordCount> kFrdbKeywords = {
    "ALPHANUMERIC", "AUTO_TEXT",    "BOOLEAN",    "CATSEL",   "CAT_ID",    "COMPUTATION",
    "CRIT_FRAME",   "CTIME",        "DECIMAL",    "DEFAULT",  "DEFNODE",   "DELAYRESET",
    "DELAYSET",     "END_CAT",      "END_FRAME",  "END_MENU", "FORMAT",    "FRAME_ID",
    "FRDBPATH",     "HELP",         "IC_DISPLAY", "IC_FRAME", "INFILE",    "INFLPATH",
    "INIT_FRAME",   "INTEGER",      "ITEM",       "LABEL",    "LATITUDE",  "LONGITUDE",
    "MALF",         "MALF_FRAME",   "MAXIMUM",    "MINIMUM",  "MISC",      "NAME",
    "NEW_FRAME",    "NEXT_FRAME",   "NO_DECIMAL", "OBJECT",   "PRED_SET",  "REAL",
    "REFERBACK",    "REFER_ID",     "SCALE",      "SETVALUE", "START_CAT", "START_FRAME",
    "START_MENU",   "STORE_RADIAN", "SYSTEM",     "TEXT",     "TIME",      "TITLE",
    "TRANSLATE",    "TRANSLATION",  "TYPE",       "VALUE",    "VAL_INP",   "VAR_MALF",
};

constexpr bool is_keyword(FrdbToken token) {
  auto code = static_cast<std::uint16_t>(token);
  return code >= 1 && code <= kFrdbKeywordCount;
}

// The keyword a word stands for: upper-cased, the keyword it equals, else
// the first keyword (in ASCII order) that it begins. None when there is none.
std::optional<FrdbToken> keyword_of(std::string_view word);

// The name used in "%s expected": the keyword, the punctuation character, or
// a single blank for strings, identifiers and numbers.
std::string_view token_name(FrdbToken token);

}  // namespace lp
