/*
 * Numbered errors and warnings become one line of text, made of a prefix with the number, the
 * catalogue's message and an optional detail in brackets, and are then handed to a UI port. The
 * text tests call the formatting functions and the catalogue directly. The last two use a
 * recording port, which keeps what was shown and answers questions from a prepared list.
 */
#include "shell/boxes.h"

#include <gtest/gtest.h>

#include "shell/message_catalog.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

struct BoxCase {
  const char* name;
  bool warning;
  int number;
  Detail detail;
  std::string expected;
  // Lets gtest print a failing case by its name instead of dumping the bytes of the struct.
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class BoxTextTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxTextTest, FormatsPrefixTextAndDetail) {
  const auto& c = GetParam();
  EXPECT_EQ(c.warning ? warning_box_text(c.number, c.detail) : error_box_text(c.number, c.detail),
            c.expected);
}

// An absent detail and an empty one differ: the first adds no brackets, the second adds "[]". A
// number without a message still gets its prefix. 0x1222 is shown as its low byte 0x22, which is
// 34, and that number also selects the message, whereas 301 is shown whole. The final lambda turns
// each name into part of a test name, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BoxTextTest,
    ::testing::Values(
        BoxCase{"NoDetail", false, 37, std::nullopt, "Error <37> : Out of memory !!!"},
        BoxCase{"DetailInBrackets", false, 4, "/x/lpdb.dat",
                "Error <4> : Error opening file[/x/lpdb.dat]"},
        BoxCase{"WarningFreeText", true, 0, "Refer to user guide to setup Vorovo Dedu Zedodi",
                "Warning <0> : [Refer to user guide to setup Vorovo Dedu Zedodi]"},
        BoxCase{"EmptyRecord", false, 45, "x", "Error <45> : [x]"},
        BoxCase{"BeyondCatalogue", false, 301, std::nullopt, "Error <301> : "},
        BoxCase{"TrailingBlanksKept", false, 49, std::nullopt,
                "Error <49> : Maximum number of criteria (MAX_CRITERIA) exceeded "},
        BoxCase{"ModuleCodeShowsLowByte", false, 0x1222, std::nullopt,
                "Error <34> : Frame database panel is full"},
        BoxCase{"EmptyDetailStillBracketed", true, 200, "",
                "Warning <200> : Valid page ranges overlap in the init file[]"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BoxText, IsCutAt199Characters) {
  std::string long_detail(300, 'x');
  std::string text = error_box_text(4, long_detail);
  // The prefix, message and opening bracket take 31 characters, leaving 168 for the detail. The
  // closing bracket is lost in the cut.
  ASSERT_EQ(text.size(), 199u);
  EXPECT_EQ(text.substr(0, 31), "Error <4> : Error opening file[");
  EXPECT_EQ(text.back(), 'x');
}

TEST(Catalogue, EmptyRecordsAndTextsAtTheEdges) {
  // Includes both sides of the gaps: 44 to 46 lie between used numbers, 123 and 199 border the
  // long gap, and 209 follows the last text.
  for (int n : {0, 44, 45, 46, 123, 150, 199, 209, 210}) EXPECT_TRUE(message_text(n).empty()) << n;
  EXPECT_EQ(message_text(1), "Invalid object");
  EXPECT_EQ(message_text(122), "Checkpoint file still exists");
  EXPECT_EQ(message_text(200), "Valid page ranges overlap in the init file");
  EXPECT_EQ(message_text(208), "PROFILE/POPUP_PAGE RANGE is changed in LPUINIT.DAT");
  EXPECT_EQ(message_text(70),
            "Longitue format is W or E follow by XXX:XX:XX.XX or XXX:XX:XX         ");
  // Numbers outside the catalogue, negative ones too, give an empty text rather than reading past
  // its ends.
  EXPECT_TRUE(message_text(-1).empty());
  EXPECT_TRUE(message_text(211).empty());
}

TEST(Catalogue, EveryTextFitsItsRecord) {
  int with_text = 0;
  for (int n = 0; n < kMessageCount; ++n) {
    EXPECT_LE(message_text(n).size(), 79u) << n;
    if (!message_text(n).empty()) ++with_text;
  }
  // 122 less 3 is 119, and 200 to 208 add 9.
  EXPECT_EQ(with_text, 128);  // 1..122 less 44..46, and 200..208
}

TEST(Boxes, ReachThePortWithTheirKind) {
  RecordingUiPort ui;
  show_error(ui, 4, "f");
  show_warning(ui, 202);
  show_message(ui, "hello");
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0],
            (RecordingUiPort::Box{BoxKind::Error, "Error <4> : Error opening file[f]"}));
  EXPECT_EQ(ui.boxes[1], (RecordingUiPort::Box{BoxKind::Warning,
                                               "Warning <202> : Page file exist, rename to .old"}));
  // A plain message has no prefix or number.
  EXPECT_EQ(ui.boxes[2], (RecordingUiPort::Box{BoxKind::Message, "hello"}));
}

TEST(Boxes, ConfirmReturnsTheAnswer) {
  RecordingUiPort ui;
  // Used up from the front, one for each question.
  ui.answers = {true, false};
  EXPECT_TRUE(confirm(ui, "Delete?"));
  EXPECT_FALSE(confirm(ui, "Again?"));
  EXPECT_EQ(ui.questions, (std::vector<std::string>{"Delete?", "Again?"}));
}

}  // namespace
}  // namespace lp
