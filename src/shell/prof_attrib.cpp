// PROF_ATTRIB option, ... ; with its AREA = ( item, ... ). Only the first
// statement takes effect.
#include <array>

#include "shell/boxes.h"
#include "shell/init_statements.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Ties a keyword to the ProfAttrib string it fills, through a pointer to member, and to the
// capacity handed to name_option.
struct NameOption {
  Keyword keyword;
  std::string ProfAttrib::*field;
  std::size_t capacity;
};

constexpr std::array<NameOption, 11> kNameOptions = {{
    {Keyword::BCKGRD_COLOR, &ProfAttrib::BCKGRD_COLOR, kNameCapacity16},
    {Keyword::LINE_COLOR, &ProfAttrib::LINE_COLOR, kNameCapacity16},
    {Keyword::ARROW_COLOR, &ProfAttrib::ARROW_COLOR, kNameCapacity16},
    {Keyword::BORDER_COLOR, &ProfAttrib::BORDER_COLOR, kNameCapacity16},
    {Keyword::GRID_COLOR, &ProfAttrib::GRID_COLOR, kNameCapacity16},
    {Keyword::TIME_BAR_COLOR, &ProfAttrib::TIME_BAR_COLOR, kNameCapacity16},
    {Keyword::TIME_BAR_COLOR2, &ProfAttrib::TIME_BAR_COLOR2, kNameCapacity16},
    {Keyword::TIME_BAR_LABEL, &ProfAttrib::TIME_BAR_LABEL, kNameCapacity49},
    {Keyword::TIME_BAR_LABEL2, &ProfAttrib::TIME_BAR_LABEL2, kNameCapacity49},
    {Keyword::AC_ICON, &ProfAttrib::AC_ICON, kNameCapacity49},
    {Keyword::ALTITUDE_LABEL, &ProfAttrib::ALTITUDE_LABEL, kNameCapacity49},
}};

// The chain stops at the first call that returns true, so at most one coordinate is taken per
// call; false tells read_area to skip the item.
bool try_area_item(InitParser& parser, ProfileArea& area) {
  return number_option(parser, Keyword::STCOL, area.STCOL) ||
         number_option(parser, Keyword::STROW, area.STROW) ||
         number_option(parser, Keyword::ENDCOL, area.ENDCOL) ||
         number_option(parser, Keyword::ENDROW, area.ENDROW);
}

// The values stay as they were read; the warnings only tell.
void check_area(UiPort& ui, const ProfileArea& area) {
  // A negative value counts as missing, so 0 passes. The tests are independent and one area can
  // bring several warnings: STCOL 5 with ENDCOL -1 fails both the ENDCOL test and the column order
  // test.
  if (area.STCOL < 0) show_warning(ui, msg::kProfileAreaIncomplete, "missing STCOL");
  if (area.STROW < 0) show_warning(ui, msg::kProfileAreaIncomplete, "missing STROW");
  if (area.ENDROW < 0) show_warning(ui, msg::kProfileAreaIncomplete, "missing ENDROW");
  if (area.ENDCOL < 0) show_warning(ui, msg::kProfileAreaIncomplete, "missing ENDCOL");
  if (area.ENDCOL < area.STCOL) show_warning(ui, msg::kProfileAreaIncomplete, "ENDCOL > STCOL");
  if (area.ENDROW < area.STROW) show_warning(ui, msg::kProfileAreaIncomplete, "ENDROW > STROW");
}

void read_area(InitParser& parser, ProfileArea& area) {
  parser.expect(TokenKind::Equals);
  parser.expect(TokenKind::LeftParen);
  // The end-of-file test stops the loop on an unclosed list; the parenthesis test lets an empty
  // list or a comma before the closing parenthesis through.
  while (!parser.at_eof() && !parser.is(TokenKind::RightParen)) {
    if (!try_area_item(parser, area)) skip_unknown_option(parser);
    if (!parser.accept(TokenKind::Comma)) break;
  }
  parser.expect(TokenKind::RightParen);
  // Waits for the whole list, since the items may come in any order and some may be left out.
  check_area(parser.ui(), area);
}

// Tries the name table, then AREA, then the flags and numbers, and returns true as soon as one of
// them takes the option.
bool try_prof_option(InitParser& parser, ProfAttrib& prof) {
  for (const NameOption& option : kNameOptions) {
    if (name_option(parser, option.keyword, prof.*option.field, option.capacity)) return true;
  }
  if (parser.accept(Keyword::AREA)) {
    read_area(parser, prof.AREA);
    // Once AREA has been accepted the option counts as read, whatever its list held.
    return true;
  }
  return flag_option(parser, Keyword::TIME_BAR, prof.TIME_BAR) ||
         flag_option(parser, Keyword::TIME_BAR2, prof.TIME_BAR2) ||
         flag_option(parser, Keyword::TIME_ALT_REMIND, prof.TIME_ALT_REMIND) ||
         flag_option(parser, Keyword::USE_FLVL, prof.USE_FLVL) ||
         number_option(parser, Keyword::TIME_BAR_WIDTH, prof.TIME_BAR_WIDTH) ||
         number_option(parser, Keyword::LINE_WIDTH, prof.LINE_WIDTH) ||
         number_option(parser, Keyword::ARROW_WIDTH, prof.ARROW_WIDTH);
}

}  // namespace

void read_prof_attrib(InitReadContext& context) {
  // The mark is read before it is set; the other way round even the first statement would go to
  // scratch.
  bool first = !context.marks.prof_attrib_seen;
  context.marks.prof_attrib_seen = true;
  // A later statement is still parsed in full, with the same messages about its area, but its
  // values land here and are dropped on return.
  ProfAttrib scratch;
  ProfAttrib& prof = first ? context.settings.PROF_ATTRIB : scratch;
  read_option_list(context.parser, [&] { return try_prof_option(context.parser, prof); });
}

}  // namespace lp
