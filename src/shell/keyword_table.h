/*
 * Holds the vocabulary of the initialization file in one constexpr table that is used in both
 * directions. Text goes through find_keyword, which scans the rows from the top and accepts
 * abbreviations; a Keyword gets back to its full name by plain indexing. Indexing works because
 * the enumerators count from 1 in row order, which is checked at compile time. A new keyword needs
 * an enumerator and a row at the same position and a higher count, plus a place in the statement
 * list if it begins a statement. Its position also decides which abbreviations it takes from later
 * rows.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lp {

// The keywords of the initialization file, numbered by their table position.
enum class Keyword : std::uint8_t {
  // Counting starts at 1, so a value-initialized Keyword, as in a fresh InitToken, is 0 and
  // matches no entry.
  ACTIVE = 1,
  ACT_LABEL,
  AC_ICON,
  ALLOW_RELATIVE,
  ALTITUDE_LABEL,
  AREA,
  ARROW_COLOR,
  ARROW_WIDTH,
  ATIS_ATTRIB,
  AUTOSAVE,
  AUTO_PROFILE_OFF,
  BCKGRD_COLOR,
  BORDER_COLOR,
  CENTERING,
  CHARHEIGHT,
  CHARSIZE,
  CHARWIDTH,
  COLOR,
  COLUMN,
  CONDITION,
  CRIT_NOTEQUAL,
  CURRENT,
  DEFAULT_ACT,
  DEFAULT_INA,
  DEFAULT_SET,
  DISPLAY_DATE,
  DISPLAY_SET,
  DUM_LABEL,
  ENDCOL,
  ENDROW,
  FRDBPATH,
  GEN_AUTO_TEXT,
  GRID_COLOR,
  HEADER,
  HEIGHT,
  HELP_ATTRIB,
  IDENTIFIER,
  INACTIVE,
  LABEL,
  LATLON_FORMAT,
  LINE_COLOR,
  LINE_WIDTH,
  LPDBPATH,
  MALF_FRAME,
  MAXCRITEMS,
  MAX_AUTO_TEXT,
  MAX_CRITERIA,
  MAX_LESSON,
  MAX_PAGE,
  MULTI_PAGE,
  NEWSTEP,
  NO_AUTO_SEQ,
  NO_CONDITION,
  NO_LESSON,
  NO_VARMALF,
  ONE_ROW_AREA,
  PAGE_ATTRIB,
  PAGE_LEVEL,
  POPUP_ATTRIB,
  POPUP_PAGE,
  // PREFIX stands ahead of PRESELECT and must be written out in full, so PRE stops here and finds
  // nothing, although PRESELECT has a minimum of 3. PRES is the shortest form that reaches
  // PRESELECT.
  PREFIX,
  PRESELECT,
  // PROF meets PROFILE_PAGE first, which wants all 12 characters, and is rejected. PROF_A and
  // PROF_P fit neither PROFILE entry and go on to name PROF_ATTRIB and PROF_POPUP_PAGE.
  PROFILE_PAGE,
  PROFILE_POPUP,
  PROF_ATTRIB,
  PROF_POPUP_PAGE,
  RANGE,
  ROW,
  SERIAL_PORT,
  SHOW_NEXTSTEP,
  SIM_TOUCH,
  SINGLE_COLUMN,
  SIZE,
  SLASH_DISABLE,
  SPLIT_RANGES,
  SRCPATH,
  SRC_NUMBER,
  STATIC_COLOR,
  STCOL,
  STD_PROFILE,
  STEP_ATTRIB,
  STROW,
  TEXT_COLOR,
  TEXT_PAGE,
  TIME_ALT_REMIND,
  // TIME_BAR_ no longer fits TIME_BAR; it fits TIME_BAR_COLOR first, which asks for 14 characters,
  // so it names nothing. TIME_BAR_W, at 10 characters, names TIME_BAR_WIDTH.
  TIME_BAR,
  TIME_BAR2,
  TIME_BAR_COLOR,
  TIME_BAR_COLOR2,
  TIME_BAR_LABEL,
  TIME_BAR_LABEL2,
  TIME_BAR_WIDTH,
  TITLE_COLOR,
  TOUCH_BLOCK,
  TYPE,
  USER_DELAYSET,
  USE_DEF_COLOR,
  USE_FLVL,
  VALIDPAGE,
  VERTICAL_PROFILE,
  VG45_PAGES,
  TELVO2_SRCPATH,
  WIDTH,
  // Stands last, apart from the other NO_ names, with the value 104, equal to kKeywordCount. NO_U
  // fits this entry alone but is one character short of its minimum of 5.
  NO_USE_FREEPAGE,
};

// The minimum settles words that fit several names: COL fits COLOR first and is refused with 3 of
// 4 characters, COLO names COLOR, and COLU passes it by and names COLUMN.
struct KeywordEntry {
  Keyword keyword;
  std::string_view name;
  // An empty word is a prefix of every name, so it is the first row's minimum of 4 that turns it
  // away.
  std::size_t min_length;  // shortest abbreviation that still names the entry
};

// Fixes the array size: an extra row does not compile, and a missing one leaves a zero row at the
// end, which the order check rejects.
inline constexpr std::size_t kKeywordCount = 104;
// find_keyword refuses longer words before it copies them; the longest name in the table has 16
// characters.
inline constexpr std::size_t kKeywordNameLimit = 20;

// The order is part of the lookup rule: an abbreviation names the first
// entry it is a prefix of.
inline constexpr std::array<KeywordEntry, kKeywordCount> kKeywordTable = {{
    {Keyword::ACTIVE, "ACTIVE", 4},
    {Keyword::ACT_LABEL, "ACT_LABEL", 4},
    {Keyword::AC_ICON, "AC_ICON", 3},
    {Keyword::ALLOW_RELATIVE, "ALLOW_RELATIVE", 3},
    {Keyword::ALTITUDE_LABEL, "ALTITUDE_LABEL", 3},
    {Keyword::AREA, "AREA", 3},
    {Keyword::ARROW_COLOR, "ARROW_COLOR", 7},
    {Keyword::ARROW_WIDTH, "ARROW_WIDTH", 7},
    {Keyword::ATIS_ATTRIB, "ATIS_ATTRIB", 2},
    {Keyword::AUTOSAVE, "AUTOSAVE", 8},
    {Keyword::AUTO_PROFILE_OFF, "AUTO_PROFILE_OFF", 7},
    {Keyword::BCKGRD_COLOR, "BCKGRD_COLOR", 2},
    {Keyword::BORDER_COLOR, "BORDER_COLOR", 2},
    {Keyword::CENTERING, "CENTERING", 2},
    {Keyword::CHARHEIGHT, "CHARHEIGHT", 5},
    {Keyword::CHARSIZE, "CHARSIZE", 5},
    {Keyword::CHARWIDTH, "CHARWIDTH", 5},
    {Keyword::COLOR, "COLOR", 4},
    {Keyword::COLUMN, "COLUMN", 4},
    {Keyword::CONDITION, "CONDITION", 3},
    {Keyword::CRIT_NOTEQUAL, "CRIT_NOTEQUAL", 2},
    {Keyword::CURRENT, "CURRENT", 2},
    {Keyword::DEFAULT_ACT, "DEFAULT_ACT", 9},
    {Keyword::DEFAULT_INA, "DEFAULT_INA", 9},
    {Keyword::DEFAULT_SET, "DEFAULT_SET", 9},
    {Keyword::DISPLAY_DATE, "DISPLAY_DATE", 9},
    {Keyword::DISPLAY_SET, "DISPLAY_SET", 9},
    {Keyword::DUM_LABEL, "DUM_LABEL", 2},
    {Keyword::ENDCOL, "ENDCOL", 4},
    {Keyword::ENDROW, "ENDROW", 4},
    {Keyword::FRDBPATH, "FRDBPATH", 1},
    {Keyword::GEN_AUTO_TEXT, "GEN_AUTO_TEXT", 2},
    {Keyword::GRID_COLOR, "GRID_COLOR", 2},
    {Keyword::HEADER, "HEADER", 3},
    {Keyword::HEIGHT, "HEIGHT", 3},
    {Keyword::HELP_ATTRIB, "HELP_ATTRIB", 4},
    {Keyword::IDENTIFIER, "IDENTIFIER", 2},
    {Keyword::INACTIVE, "INACTIVE", 2},
    {Keyword::LABEL, "LABEL", 3},
    {Keyword::LATLON_FORMAT, "LATLON_FORMAT", 3},
    {Keyword::LINE_COLOR, "LINE_COLOR", 6},
    {Keyword::LINE_WIDTH, "LINE_WIDTH", 6},
    {Keyword::LPDBPATH, "LPDBPATH", 2},
    {Keyword::MALF_FRAME, "MALF_FRAME", 4},
    {Keyword::MAXCRITEMS, "MAXCRITEMS", 4},
    {Keyword::MAX_AUTO_TEXT, "MAX_AUTO_TEXT", 5},
    {Keyword::MAX_CRITERIA, "MAX_CRITERIA", 5},
    {Keyword::MAX_LESSON, "MAX_LESSON", 5},
    {Keyword::MAX_PAGE, "MAX_PAGE", 5},
    {Keyword::MULTI_PAGE, "MULTI_PAGE", 2},
    {Keyword::NEWSTEP, "NEWSTEP", 2},
    {Keyword::NO_AUTO_SEQ, "NO_AUTO_SEQ", 4},
    {Keyword::NO_CONDITION, "NO_CONDITION", 4},
    {Keyword::NO_LESSON, "NO_LESSON", 4},
    {Keyword::NO_VARMALF, "NO_VARMALF", 4},
    {Keyword::ONE_ROW_AREA, "ONE_ROW_AREA", 7},
    {Keyword::PAGE_ATTRIB, "PAGE_ATTRIB", 2},
    {Keyword::PAGE_LEVEL, "PAGE_LEVEL", 8},
    {Keyword::POPUP_ATTRIB, "POPUP_ATTRIB", 7},
    {Keyword::POPUP_PAGE, "POPUP_PAGE", 7},
    {Keyword::PREFIX, "PREFIX", 6},
    {Keyword::PRESELECT, "PRESELECT", 3},
    {Keyword::PROFILE_PAGE, "PROFILE_PAGE", 12},
    {Keyword::PROFILE_POPUP, "PROFILE_POPUP", 12},
    {Keyword::PROF_ATTRIB, "PROF_ATTRIB", 6},
    {Keyword::PROF_POPUP_PAGE, "PROF_POPUP_PAGE", 6},
    {Keyword::RANGE, "RANGE", 2},
    {Keyword::ROW, "ROW", 2},
    {Keyword::SERIAL_PORT, "SERIAL_PORT", 2},
    {Keyword::SHOW_NEXTSTEP, "SHOW_NEXTSTEP", 2},
    {Keyword::SIM_TOUCH, "SIM_TOUCH", 3},
    {Keyword::SINGLE_COLUMN, "SINGLE_COLUMN", 6},
    {Keyword::SIZE, "SIZE", 3},
    {Keyword::SLASH_DISABLE, "SLASH_DISABLE", 2},
    {Keyword::SPLIT_RANGES, "SPLIT_RANGES", 3},
    {Keyword::SRCPATH, "SRCPATH", 4},
    {Keyword::SRC_NUMBER, "SRC_NUMBER", 4},
    {Keyword::STATIC_COLOR, "STATIC_COLOR", 3},
    {Keyword::STCOL, "STCOL", 3},
    {Keyword::STD_PROFILE, "STD_PROFILE", 3},
    {Keyword::STEP_ATTRIB, "STEP_ATTRIB", 3},
    {Keyword::STROW, "STROW", 3},
    {Keyword::TEXT_COLOR, "TEXT_COLOR", 8},
    {Keyword::TEXT_PAGE, "TEXT_PAGE", 8},
    {Keyword::TIME_ALT_REMIND, "TIME_ALT_REMIND", 6},
    {Keyword::TIME_BAR, "TIME_BAR", 8},
    {Keyword::TIME_BAR2, "TIME_BAR2", 9},
    {Keyword::TIME_BAR_COLOR, "TIME_BAR_COLOR", 14},
    {Keyword::TIME_BAR_COLOR2, "TIME_BAR_COLOR2", 15},
    {Keyword::TIME_BAR_LABEL, "TIME_BAR_LABEL", 14},
    {Keyword::TIME_BAR_LABEL2, "TIME_BAR_LABEL2", 15},
    {Keyword::TIME_BAR_WIDTH, "TIME_BAR_WIDTH", 10},
    {Keyword::TITLE_COLOR, "TITLE_COLOR", 3},
    {Keyword::TOUCH_BLOCK, "TOUCH_BLOCK", 2},
    {Keyword::TYPE, "TYPE", 2},
    {Keyword::USER_DELAYSET, "USER_DELAYSET", 4},
    {Keyword::USE_DEF_COLOR, "USE_DEF_COLOR", 5},
    {Keyword::USE_FLVL, "USE_FLVL", 5},
    {Keyword::VALIDPAGE, "VALIDPAGE", 2},
    {Keyword::VERTICAL_PROFILE, "VERTICAL_PROFILE", 2},
    {Keyword::VG45_PAGES, "VG45_PAGES", 2},
    {Keyword::TELVO2_SRCPATH, "TELVO2_SRCPATH", 5},
    {Keyword::WIDTH, "WIDTH", 1},
    {Keyword::NO_USE_FREEPAGE, "NO_USE_FREEPAGE", 5},
}};

// The position of every entry matches its Keyword value, so the name of a
// keyword is found by indexing.
constexpr bool keyword_table_in_order() {
  for (std::size_t i = 0; i < kKeywordTable.size(); ++i) {
    // Row 0 must hold ACTIVE, which is 1, and row 103 must hold NO_USE_FREEPAGE, which is 104.
    if (static_cast<std::size_t>(kKeywordTable[i].keyword) != i + 1) return false;
    // A longer name could not be found when written in full, since find_keyword turns such words
    // away.
    if (kKeywordTable[i].name.size() > kKeywordNameLimit) return false;
  }
  return true;
}
static_assert(keyword_table_in_order());

// Needs a value from 1 to 104: ACTIVE becomes index 0, while a zero Keyword would wrap to an index
// far outside the table.
constexpr std::string_view keyword_name(Keyword keyword) {
  return kKeywordTable[static_cast<std::size_t>(keyword) - 1].name;
}

// The keywords that begin a statement, in the order the statement loop
// tries them.
inline constexpr std::array<Keyword, 19> kStatementKeywords = {
    Keyword::TELVO2_SRCPATH,  Keyword::SRCPATH,         Keyword::LPDBPATH,    Keyword::FRDBPATH,
    Keyword::NEWSTEP,         Keyword::NO_USE_FREEPAGE, Keyword::PAGE_ATTRIB, Keyword::STEP_ATTRIB,
    Keyword::ATIS_ATTRIB,     Keyword::TOUCH_BLOCK,     Keyword::VALIDPAGE,   Keyword::POPUP_PAGE,
    Keyword::PROF_POPUP_PAGE, Keyword::PROFILE_PAGE,    Keyword::TEXT_PAGE,   Keyword::PROF_ATTRIB,
    Keyword::POPUP_ATTRIB,    Keyword::HELP_ATTRIB,     Keyword::MALF_FRAME,
};

// Tests membership alone, so the order of the list plays no part here. PAGE_ATTRIB gives true; ROW
// and COLUMN, which are options inside that statement, give false.
constexpr bool is_statement_keyword(Keyword keyword) {
  for (Keyword k : kStatementKeywords) {
    if (k == keyword) return true;
  }
  return false;
}

// The abbreviation rule: case-insensitive; the word names the first entry in
// table order that begins with it, provided it is at least that entry's
// minimum length. No later entry is tried.
std::optional<Keyword> find_keyword(std::string_view word);

}  // namespace lp
