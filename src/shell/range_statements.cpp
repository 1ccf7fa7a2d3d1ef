// VALIDPAGE, PROFILE_PAGE, TEXT_PAGE, POPUP_PAGE and PROF_POPUP_PAGE:
// keyword RANGE = low : high ;
#include "shell/init_statements.h"
#include "shell/page_ranges.h"

namespace lp {
namespace {

struct RangeTarget {
  PageRangeList& list;
  int& next_slot;  // each statement has its own
};

RangeTarget range_target(InitReadContext& context, Keyword keyword) {
  InitSettings& s = context.settings;
  StatementMarks& m = context.marks;
  switch (keyword) {
    case Keyword::VALIDPAGE:
      return {s.LessonRangeList, m.validpage_next};
    case Keyword::PROFILE_PAGE:
      return {s.LessonRangeList, m.profile_page_next};
    case Keyword::TEXT_PAGE:
      return {s.LessonRangeList, m.text_page_next};
    case Keyword::POPUP_PAGE:
      return {s.PopupRangeList, m.popup_page_next};
    default:
      return {s.ProfilePopupRangeList, m.prof_popup_page_next};
  }
}

}  // namespace

// A range whose two numbers are not both there is not stored.
void read_range_statement(InitReadContext& context, Keyword keyword) {
  InitParser& parser = context.parser;
  parser.expect(Keyword::RANGE);
  parser.expect(TokenKind::Equals);
  auto low = parser.expect_number();
  parser.expect(TokenKind::Colon);
  auto high = parser.expect_number();
  RangeTarget target = range_target(context, keyword);
  if (low && high && target.next_slot < kRangeSlots) {
    store_range(target.list, target.next_slot, *low, *high);
    ++target.next_slot;
  }
  parser.expect(TokenKind::Semicolon);
}

}  // namespace lp
