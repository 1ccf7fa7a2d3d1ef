/*
 * Fixes the exact text of the directive records, down to padding and trailing blanks, because
 * other tests build their expected lines with the same formatters. The table calls the formatters
 * while the parameters are made, so the parameterised test just compares two finished strings. The
 * remaining tests cover the choice of a step's kind word and of the box fields that go into a text
 * record.
 */
#include <gtest/gtest.h>

#include "page/step_records.h"
#include "page/text_records.h"
#include "source/directive_records.h"

namespace lp {
namespace {

// Holds the finished text, not the arguments, since the formatters take different parameters.
struct RecordCase {
  std::string formatted;
  std::string expected;
};

class RecordFormat : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordFormat, IsExact) {
  EXPECT_EQ(GetParam().formatted, GetParam().expected);
}

// Fields left unset show their defaults in the expected text: zeros, and -1 in the step number's
// place.
TextRecord popup_record() {
  TextRecord r;
  r.kind = 27;
  r.column = 2;
  r.row = 8;
  r.width = 7;
  r.left = {4, 7, 0, 0};
  r.popup_page = 501;
  r.popup_column = 10;
  r.popup_row = 5;
  r.popup_width = 30;
  r.popup_height = 8;
  r.flags = 1;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Directives, RecordFormat,
    ::testing::Values(
        RecordCase{format_text_record(popup_record()),
                   "!VAD:TEXT  27,  2,  8,  7,  0,  4,  7,  0,  0,  0,  0,  0,  0, -1,"
                   "501,10,5,30,8$-100$  0$  1"},
        RecordCase{format_step_record(11, "T_BUTT", 18, 2, 0, 4, 1),
                   "!VAD:STEP 11, T_BUTT, 18, 2, 0, 4 $$1"},
        RecordCase{format_step_record(3, "", 1, 2, 3, 4, 0), "!VAD:STEP 3, , 1, 2, 3, 4 $$0"},
        RecordCase{format_auto_seq_record(11), "!VAD:AUTO_SEQ  11"},
        RecordCase{format_crit_record({"XZALT", '>', 4, "100", "N_INT", 1, 0}),
                   "!VAD:CRIT XZALT,>,4,100,3,'N_INT',1,0"},
        RecordCase{format_crit_record({"XZDOOR", '#', 1, "OPEN", "", 0, 1}),
                   "!VAD:CRIT XZDOOR,#,1,OPEN,4,'',0,1"},
        RecordCase{format_node_v("N_ALPHA", 1, "HELLO", 5, -1, 1),
                   "!VAD:NODE_V 'N_ALPHA', 1, HELLO, 5, -1 *"},
        RecordCase{format_node_v("N_INT", 4, "1500", 0, 12, 0),
                   "!VAD:NODE_V 'N_INT', 4, 1500, 0, 12  "},
        RecordCase{format_node_p("P_FLAPS", "'UP' AND DOWN", -1, 0),
                   "!VAD:NODE_P 'P_FLAPS', 0, 'UP', 0, -1  "},
        RecordCase{format_node_c("C_FUEL", "100", 1), "!VAD:NODE_C 'C_FUEL', 1, 100, 3 *"},
        RecordCase{format_node_l("XZDOOR", "OPEN", 1, 5, 0),
                   "!VAD:NODE_L           XZDOOR,             OPEN, 1, 4,5  "},
        RecordCase{format_node_l("XZLABEL_LONGER_THAN16", "  AB", 1, -1, 1),
                   "!VAD:NODE_L XZLABEL_LONGER_THAN16,               AB, 1, 4,-1 *"},
        RecordCase{format_node_n(7), "!VAD:NODE_N 7 "},
        RecordCase{format_node_m("XMVIB", "", 50, 10, -20, 3),
                   "!VAD:NODE_M XMVIB,'', 4, 50, 10, -20, 3"},
        RecordCase{format_popup_help(501), "!VAD:POPUP_HLP  501"},
        RecordCase{format_lesinfo("TIME", "ALTITUDE"), "!VAD:LESINFO 'TIME', 'ALTITUDE' "},
        RecordCase{format_lesy(-5000, 40000, 10000, 25000),
                   "!VAD:LESY -5000, 40000, 10000, 25000 "},
        RecordCase{format_lesx(0, 120, 10, 1), "!VAD:LESX 0, 120, 10, 1 "},
        RecordCase{format_lesm(5000, 1000, 1, 2), "!VAD:LESM 5000, 1000, 1, 2 "},
        RecordCase{format_lesp(688, 56, 40, 200), "!VAD:LESP 688, 56, 40, 200 "},
        RecordCase{format_linetype(1, "WHITE"), "!VAD:LINETYPE 1, WHITE"},
        RecordCase{format_arrtype(2, "REGULAR_INA"), "!VAD:ARRTYPE 0, 2, REGULAR_INA"},
        RecordCase{format_lines(600, 1000, 1200, 1000, -100),
                   "!VAD:LINES 600, 1000, 1200, 1000$ -100"},
        RecordCase{format_arrow(600, 1000, 900, 2000), "!VAD:ARROW 600, 1000, 900, 2000"},
        RecordCase{format_prof_text(1), "!VAD:PROF_TEXT 1"}));

// The flag turns a button into a toggle button. A number without a word gives an empty string, not
// an error, and the step record then has an empty place, as in the row for step 3 above.
TEST(StepKindWord, NamesEveryKindAndNothingElse) {
  EXPECT_EQ(step_kind_word(0, false), "TOGGLE");
  EXPECT_EQ(step_kind_word(1, false), "SET");
  EXPECT_EQ(step_kind_word(2, false), "IC");
  EXPECT_EQ(step_kind_word(28, false), "BUTTON");
  EXPECT_EQ(step_kind_word(28, true), "T_BUTT");
  EXPECT_EQ(step_kind_word(14, false), "");
}

// Only popup boxes carry popup numbers; every other kind carries zeros and
// only step boxes a step number.
TEST(TextRecordOf, TakesPopupAndStepFieldsOnlyFromTheirKinds) {
  auto box = new_text_box();
  box->kind = 0;
  auto popup = new_popup();
  popup->page = 77;
  // The box takes ownership, and the popup stays attached through the later changes of kind. The
  // zeros below therefore come from the kind, not from an absent popup.
  box->popup = std::move(popup);
  TextRecord text = text_record_of(*box, 5);
  EXPECT_EQ(text.popup_page, 0);
  EXPECT_EQ(text.step_number, -1);
  // The same box now counts as a popup, so its page number comes through.
  box->kind = 27;
  EXPECT_EQ(text_record_of(*box, 5).popup_page, 77);
  box->kind = 5;
  EXPECT_EQ(text_record_of(*box, 5).step_number, 5);
}

}  // namespace
}  // namespace lp
