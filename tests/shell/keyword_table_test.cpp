#include "shell/keyword_table.h"

#include <gtest/gtest.h>

namespace lp {
namespace {

struct LookupCase {
  const char* word;
  std::optional<Keyword> expected;
};

class KeywordLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(KeywordLookupTest, FollowsTheAbbreviationRule) {
  EXPECT_EQ(find_keyword(GetParam().word), GetParam().expected) << GetParam().word;
}

// The first entry in table order that begins with the word decides; when the
// word is shorter than that entry's minimum, no later entry is tried.
INSTANTIATE_TEST_SUITE_P(
    Table, KeywordLookupTest,
    ::testing::Values(
        LookupCase{"AR", std::nullopt},                                     // AREA needs 3
        LookupCase{"ARE", Keyword::AREA}, LookupCase{"ARR", std::nullopt},  // ARROW_COLOR needs 7
        LookupCase{"ARROW_", std::nullopt}, LookupCase{"ARROW_W", Keyword::ARROW_WIDTH},
        LookupCase{"TIME_BAR", Keyword::TIME_BAR}, LookupCase{"TIME_BAR2", Keyword::TIME_BAR2},
        LookupCase{"TIME_", std::nullopt},       // TIME_ALT_REMIND needs 6
        LookupCase{"TIME_BAR_C", std::nullopt},  // TIME_BAR_COLOR needs 14
        LookupCase{"W", Keyword::WIDTH}, LookupCase{"w", Keyword::WIDTH},
        LookupCase{"L", std::nullopt},  // LABEL needs 3
        LookupCase{"LPDB", Keyword::LPDBPATH}, LookupCase{"lpdbpath", Keyword::LPDBPATH},
        LookupCase{"LpDbPaTh", Keyword::LPDBPATH}, LookupCase{"F", Keyword::FRDBPATH},
        LookupCase{"PRE", std::nullopt},  // PREFIX needs 6, PRESELECT is not tried
        LookupCase{"PRES", Keyword::PRESELECT},
        LookupCase{"PAGE", Keyword::PAGE_ATTRIB},  // not PAGE_LEVEL
        LookupCase{"PAGE_L", std::nullopt},        // PAGE_LEVEL needs 8
        LookupCase{"POPUP_", std::nullopt},        // POPUP_ATTRIB needs 7
        LookupCase{"POPUP_P", Keyword::POPUP_PAGE},
        LookupCase{"PROFILE_P", std::nullopt},  // PROFILE_PAGE needs 12
        LookupCase{"PROF_", std::nullopt},      // PROF_ATTRIB needs 6
        LookupCase{"PROF_P", Keyword::PROF_POPUP_PAGE},
        LookupCase{"AUTO", std::nullopt},  // AUTOSAVE needs 8
        LookupCase{"AUTO_PR", Keyword::AUTO_PROFILE_OFF}, LookupCase{"STC", Keyword::STCOL},
        LookupCase{"ST", std::nullopt},  // STATIC_COLOR needs 3
        LookupCase{"NO_USE", Keyword::NO_USE_FREEPAGE},
        LookupCase{"ACTIVEX", std::nullopt},                // longer than every name it could begin
        LookupCase{"TIME_BAR_LABEL2XXXXXX", std::nullopt},  // 21 characters
        LookupCase{"\xC9TAT", std::nullopt}));

TEST(KeywordTable, EveryFullNameNamesItsOwnEntry) {
  ASSERT_EQ(kKeywordTable.size(), 104u);
  for (const KeywordEntry& entry : kKeywordTable) {
    EXPECT_EQ(find_keyword(entry.name), entry.keyword) << entry.name;
  }
  EXPECT_EQ(kKeywordTable.front().name, "ACTIVE");
  EXPECT_EQ(keyword_name(Keyword::TELVO2_SRCPATH), "TELVO2_SRCPATH");
  EXPECT_EQ(static_cast<int>(Keyword::NO_USE_FREEPAGE), 104);
}

}  // namespace
}  // namespace lp
