// PAGE_ATTRIB option, option, ... ; Only the first statement takes effect.
#include <array>

#include "shell/init_statements.h"

namespace lp {
namespace {

// Pairs a keyword with a pointer to the member it sets, so one loop serves all plain number
// options and a new one needs just a row. The pointer is applied to whichever InitSettings the
// caller passes in.
struct NumberOption {
  Keyword keyword;
  std::int16_t InitSettings::*field;
};

// The capacity travels with the row because the text fields differ in length; store_text cuts the
// value to it.
struct NameOption {
  Keyword keyword;
  std::string InitSettings::*field;
  std::size_t capacity;
};

// Points into PageFlags rather than InitSettings, so it is applied to the `flags` member of the
// target.
struct FlagOption {
  Keyword keyword;
  bool PageFlags::*field;
};

// The count must match the rows: one too many does not compile, while one too few leaves a row
// with keyword 0 and a null member pointer.
constexpr std::array<NumberOption, 12> kNumberOptions = {{
    {Keyword::ROW, &InitSettings::ROW},
    {Keyword::COLUMN, &InitSettings::COLUMN},
    {Keyword::MAX_CRITERIA, &InitSettings::MAX_CRITERIA},
    {Keyword::MAXCRITEMS, &InitSettings::MAXCRITEMS},
    {Keyword::MAX_LESSON, &InitSettings::MAX_LESSON},
    {Keyword::MAX_PAGE, &InitSettings::MAX_PAGE},
    {Keyword::HEADER, &InitSettings::HEADER},
    {Keyword::CHARSIZE, &InitSettings::CHARSIZE},
    {Keyword::CHARWIDTH, &InitSettings::CHARWIDTH},
    {Keyword::CHARHEIGHT, &InitSettings::CHARHEIGHT},
    {Keyword::SIZE, &InitSettings::SIZE},
    {Keyword::MAX_AUTO_TEXT, &InitSettings::MAX_AUTO_TEXT},
}};

constexpr std::array<NameOption, 6> kNameOptions = {{
    {Keyword::STATIC_COLOR, &InitSettings::STATIC_COLOR, kNameCapacity16},
    {Keyword::TITLE_COLOR, &InitSettings::TITLE_COLOR, kNameCapacity16},
    {Keyword::TEXT_COLOR, &InitSettings::TEXT_COLOR, kNameCapacity17},
    {Keyword::DEFAULT_ACT, &InitSettings::DEFAULT_ACT, kNameCapacity17},
    {Keyword::DEFAULT_INA, &InitSettings::DEFAULT_INA, kNameCapacity17},
    {Keyword::PREFIX, &InitSettings::PREFIX, kPrefixCapacity},
}};

// Naming a flag sets it to true, and no option here sets one back to false.
constexpr std::array<FlagOption, 26> kFlagOptions = {{
    {Keyword::PROFILE_POPUP, &PageFlags::PROFILE_POPUP},
    {Keyword::MULTI_PAGE, &PageFlags::MULTI_PAGE},
    {Keyword::DISPLAY_SET, &PageFlags::DISPLAY_SET},
    {Keyword::SRC_NUMBER, &PageFlags::SRC_NUMBER},
    {Keyword::ALLOW_RELATIVE, &PageFlags::ALLOW_RELATIVE},
    {Keyword::USER_DELAYSET, &PageFlags::USER_DELAYSET},
    {Keyword::SIM_TOUCH, &PageFlags::SIM_TOUCH},
    {Keyword::AUTO_PROFILE_OFF, &PageFlags::AUTO_PROFILE_OFF},
    {Keyword::NO_CONDITION, &PageFlags::NO_CONDITION},
    {Keyword::DEFAULT_SET, &PageFlags::DEFAULT_SET},
    {Keyword::NO_AUTO_SEQ, &PageFlags::NO_AUTO_SEQ},
    {Keyword::NO_VARMALF, &PageFlags::NO_VARMALF},
    {Keyword::NO_LESSON, &PageFlags::NO_LESSON},
    {Keyword::ONE_ROW_AREA, &PageFlags::ONE_ROW_AREA},
    {Keyword::GEN_AUTO_TEXT, &PageFlags::GEN_AUTO_TEXT},
    {Keyword::USE_DEF_COLOR, &PageFlags::USE_DEF_COLOR},
    {Keyword::CRIT_NOTEQUAL, &PageFlags::CRIT_NOTEQUAL},
    {Keyword::SHOW_NEXTSTEP, &PageFlags::SHOW_NEXTSTEP},
    {Keyword::DISPLAY_DATE, &PageFlags::DISPLAY_DATE},
    {Keyword::LATLON_FORMAT, &PageFlags::LATLON_FORMAT},
    {Keyword::SLASH_DISABLE, &PageFlags::SLASH_DISABLE},
    {Keyword::SINGLE_COLUMN, &PageFlags::SINGLE_COLUMN},
    {Keyword::PAGE_LEVEL, &PageFlags::PAGE_LEVEL},
    {Keyword::SPLIT_RANGES, &PageFlags::SPLIT_RANGES},
    {Keyword::VG45_PAGES, &PageFlags::VG45_PAGES},
    {Keyword::CENTERING, &PageFlags::CENTERING},
}};

// The settings of a later statement go to a scratch copy, so they are parsed
// the same way and dropped.
bool try_table_option(InitParser& parser, InitSettings& target) {
  for (const NumberOption& option : kNumberOptions) {
    // The search relies on accept leaving a token that does not match in place for the next row to
    // try.
    if (!parser.accept(option.keyword)) continue;
    // The 16 bits are reinterpreted as signed, so 40000 is stored as -25536. If no number follows,
    // the field keeps its value, yet the option still counts as recognized.
    if (auto n = number_argument(parser)) target.*option.field = static_cast<std::int16_t>(*n);
    return true;
  }
  for (const NameOption& option : kNameOptions) {
    if (!parser.accept(option.keyword)) continue;
    if (auto v = name_argument(parser)) store_text(target.*option.field, *v, option.capacity);
    return true;
  }
  for (const FlagOption& option : kFlagOptions) {
    if (!parser.accept(option.keyword)) continue;
    target.flags.*option.field = true;
    return true;
  }
  return false;
}

// SERIAL_PORT takes "= name" or "= number"; no part of the system uses it.
// Without "=" there is no argument to pass over.
void skip_serial_port_argument(InitParser& parser) {
  if (!parser.expect(TokenKind::Equals)) return;
  if (!parser.accept(TokenKind::Number)) parser.read_value();
}

// The tables are tried first; the branches below are the options whose effect does not fit a table
// row. A false return makes read_option_list report the option as unknown and skip it.
bool try_page_option(InitParser& parser, InitSettings& target) {
  if (try_table_option(parser, target)) return true;
  if (parser.accept(Keyword::AUTOSAVE)) {
    // The number keeps its 16 bits unsigned, so up to 65535 seconds.
    if (auto n = number_argument(parser)) target.AUTOSAVE = *n;
  } else if (parser.accept(Keyword::STD_PROFILE)) {
    // Shares one field with VERTICAL_PROFILE, so the later of the two in a list wins: STD_PROFILE,
    // VERTICAL_PROFILE ends with 2. A mode of 0 makes trim_main_menu drop Modify Grid.
    target.profile_mode = 1;
  } else if (parser.accept(Keyword::VERTICAL_PROFILE)) {
    target.profile_mode = 2;
  } else if (parser.accept(Keyword::SERIAL_PORT)) {
    skip_serial_port_argument(parser);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void read_page_attrib(InitReadContext& context) {
  // Must be read before the mark is set on the next line. The mark is set before parsing, so a
  // first statement with mistakes in it still counts as the first.
  bool first = !context.marks.page_attrib_seen;
  context.marks.page_attrib_seen = true;
  InitSettings scratch;
  // Both operands are lvalues of the same type, so this binds to the chosen object without copying
  // it. In a second PAGE_ATTRIB, ROW = 30 lands in scratch and disappears on return.
  InitSettings& target = first ? context.settings : scratch;
  // The lambda runs once for each option in the list and keeps writing to the same target, so a
  // repeated number or name option overwrites the earlier value.
  read_option_list(context.parser, [&] { return try_page_option(context.parser, target); });
}

}  // namespace lp
