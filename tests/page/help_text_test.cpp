// The help text of steps, buttons and popup boxes as the help text dialog
// stores it.
#include <gtest/gtest.h>

#include "page/help_text.h"
#include "page/page_edit.h"
#include "page/step_records.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

class HelpTextTest : public PageTest {
 protected:
  TEXTBOX& create(int request, int column, int row) {
    cursor_to(column, row);
    page().context.current_box = nullptr;
    EXPECT_EQ(exercise(action::kCreate, static_cast<std::int16_t>(request)), kOk);
    return *page().context.current_box;
  }
  static std::vector<int> line_lengths(const TEXTLINE* line) {
    std::vector<int> lengths;
    for (; line; line = line->next.get()) lengths.push_back(line->length);
    return lengths;
  }
};

struct HelpCase {
  const char* name;
  std::size_t length;      // characters given
  std::vector<int> lines;  // the lengths of the lines stored
};

// 1999 characters: 25 lines of 79 and one of 24.
const std::vector<int> kFullHelp = [] {
  std::vector<int> lines(25, 79);
  lines.push_back(24);
  return lines;
}();

class HelpTextLines : public HelpTextTest, public ::testing::WithParamInterface<HelpCase> {};

// The text is held in lines of at most 79 characters, as a page file is
// read back; what passes the dialog's buffer is cut.
TEST_P(HelpTextLines, AreCutAsThePageFileHoldsThem) {
  const HelpCase& c = GetParam();
  TEXTBOX& step = create(create_request::kStep, 0, 4);
  std::string text(c.length, 'h');
  if (c.length > 2) text.replace(1, 2, "\r\n");
  w().state.PageChanged = 0;
  ASSERT_TRUE(store_help_text(w(), step, text));
  EXPECT_EQ(line_lengths(step.exercise->help_text.get()), c.lines);
  EXPECT_EQ(help_text_of(step), text.substr(0, kHelpTextCapacity));
  EXPECT_EQ(w().state.PageChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HelpTextLines,
                         ::testing::Values(HelpCase{"Empty", 0, {}}, HelpCase{"Short", 12, {12}},
                                           HelpCase{"OneFullLine", 79, {79}},
                                           HelpCase{"OneMore", 80, {79, 1}},
                                           HelpCase{"Capacity", 1999, kFullHelp},
                                           HelpCase{"PastTheCapacity", 2100, kFullHelp}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HelpTextTest, PopupsAndButtonsHaveHelpTooPlainTextNot) {
  TEXTBOX& popup = create(create_request::kPopup, 20, 10);
  ASSERT_TRUE(store_help_text(w(), popup, "Checklist"));
  EXPECT_EQ(help_text_of(popup), "Checklist");
  ASSERT_TRUE(store_help_text(w(), popup, "Again"));  // replaces the old text
  EXPECT_EQ(help_text_of(popup), "Again");
  TEXTBOX& plain = place_text(5, 20, {"Note"});
  EXPECT_FALSE(store_help_text(w(), plain, "Why"));
  EXPECT_EQ(help_text_of(plain), "");
  EXPECT_EQ(box_texts(),
            std::vector<std::string>{"Error <0> : [tb type not suitable for helptext]"});
}

TEST(HelpTextCharacters, ASingleQuoteIsRefused) {
  EXPECT_FALSE(help_text_accepts('\''));
  for (char c : std::string("aZ09 \r\n\"!;@/")) EXPECT_TRUE(help_text_accepts(c)) << c;
}

}  // namespace
}  // namespace lp::test
