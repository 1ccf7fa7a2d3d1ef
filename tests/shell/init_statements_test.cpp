// Each statement of the initialization file, read through read_init_file and
// compared whole with the defaults changed by what the text says.
#include <gtest/gtest.h>

#include "init_file_helpers.h"

namespace lp {
namespace {

using test::area_warning;
using test::kOverlapWarning;
using test::parse_error;
using test::Texts;

// One text with the settings and messages it must give. The settings are described by their
// difference from the defaults, so a field that a case does not mention is still checked: it must
// have kept its default.
struct StatementCase {
  const char* name;
  // A std::string rather than a plain pointer, because some cases build their text, such as a path
  // of 100 letters.
  std::string text;
  // A plain function pointer, so the lambdas in the tables cannot capture anything and have to
  // repeat the values from their text.
  void (*change)(InitSettings&);  // turns the defaults into the expected settings
  Texts boxes;
  friend void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }
};

class StatementTest : public ::testing::TestWithParam<StatementCase> {};

// Runs one case from start to end: the text goes through a real file in a scratch directory, then
// the expected settings are built from fresh defaults and compared as a whole.
TEST_P(StatementTest, GivesTheExpectedSettingsAndMessages) {
  const StatementCase& c = GetParam();
  test::ScratchDir dir;
  auto result = test::read_config(dir, c.text);
  InitSettings expected;
  c.change(expected);
  // Errors in the text do not change the status. Cases that expect messages expect kOk as well.
  EXPECT_EQ(result.status, kOk);
  // A mismatch is reported as false without the differing field, so the case name is the guide to
  // what went wrong.
  EXPECT_TRUE(result.settings == expected);
  EXPECT_EQ(result.boxes, c.boxes);
}

// GoogleTest makes this part of the test name, so a case name must be unique within its table and
// consist of letters, digits and underscores.
std::string case_name(const ::testing::TestParamInfo<StatementCase>& info) {
  return info.param.name;
}

// Writes the bounds of one slot, counted from 0. The count and the overlap mark of the list stay
// as they are, so a case sets them itself where they change.
void set_range(PageRangeList& list, int slot, std::uint16_t low, std::uint16_t high) {
  list.ranges[static_cast<std::size_t>(slot)] = {low, high};
}

// The first path that is not empty wins. A slash is added unless the path ends in a separator, and
// a backslash counts as one: "src" becomes "src/", but "c:\frdb\" stays. An empty path gets no
// slash and leaves the field open for a later statement, so "" followed by "s/" gives "s/". Quotes
// of either kind are taken off, and a path without quotes is reported and not stored. There is no
// cut at a field length: 100 letters come through whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, StatementTest,
    ::testing::Values(StatementCase{"FirstPathWins",
                                    "LPDBPATH \"a/\";\nLPDBPATH \"b/\";",
                                    [](InitSettings& s) { s.LPDBPATH = "a/"; },
                                    {}},
                      StatementCase{"SeparatorAppended",
                                    "SRCPATH \"src\";",
                                    [](InitSettings& s) { s.SRCPATH = "src/"; },
                                    {}},
                      StatementCase{"BackslashKept",
                                    "FRDBPATH \"c:\\frdb\\\";",
                                    [](InitSettings& s) { s.FRDBPATH = "c:\\frdb\\"; },
                                    {}},
                      StatementCase{"SingleQuotes",
                                    "TELVO2_SRCPATH 'out dir';",
                                    [](InitSettings& s) { s.TELVO2_SRCPATH = "out dir/"; },
                                    {}},
                      StatementCase{"UnquotedNotStored",
                                    "SRCPATH src;\nLPDBPATH \"a/\";",
                                    [](InitSettings& s) { s.LPDBPATH = "a/"; },
                                    {parse_error("  expected (line 1)")}},
                      // "" is the current directory, not the root; a later path still counts.
                      StatementCase{"EmptyStaysEmpty",
                                    "SRCPATH \"\";\nSRCPATH \"s/\";",
                                    [](InitSettings& s) { s.SRCPATH = "s/"; },
                                    {}},
                      StatementCase{
                          "LongPathKeptWhole",
                          "LPDBPATH \"" + std::string(100, 'p') + "\";",
                          [](InitSettings& s) { s.LPDBPATH = std::string(100, 'p') + "/"; },
                          {}}),
    case_name);

// Unlike a path, a NEWSTEP label is replaced by a later one. It is cut to 16 characters, so the 20
// letters A to T end at P. When LABEL is missing, the failed expectation leaves the equals sign in
// place, so the statement still finds its X after the message.
INSTANTIATE_TEST_SUITE_P(
    SimpleStatements, StatementTest,
    ::testing::Values(StatementCase{"NewstepLastWins",
                                    "NEWSTEP LABEL = A1;\nNEWSTEP LABEL = B2;",
                                    [](InitSettings& s) { s.NEWSTEP_LABEL = "B2"; },
                                    {}},
                      StatementCase{"NewstepCutTo16",
                                    "NEWSTEP LABEL = ABCDEFGHIJKLMNOPQRST;",
                                    [](InitSettings& s) { s.NEWSTEP_LABEL = "ABCDEFGHIJKLMNOP"; },
                                    {}},
                      StatementCase{"NewstepRecoversAfterMissingLabel",
                                    "NEWSTEP = X;",
                                    [](InitSettings& s) { s.NEWSTEP_LABEL = "X"; },
                                    {parse_error("LABEL expected (line 1)")}},
                      StatementCase{"NoUseFreepage",
                                    "NO_USE_FREEPAGE;",
                                    [](InitSettings& s) { s.USE_FREEPAGE = false; },
                                    {}},
                      StatementCase{"MalfFrameList",
                                    "MALF_FRAME = 3, 1, 2;",
                                    [](InitSettings& s) {
                                      // The numbers stay in the order written, 3, 1, 2, and are
                                      // not sorted.
                                      s.MALF_FRAME[0] = 3;
                                      s.MALF_FRAME[1] = 1;
                                      s.MALF_FRAME[2] = 2;
                                      // The count tells how many of the slots were filled by the
                                      // statement.
                                      s.malf_frame_count = 3;
                                    },
                                    {}},
                      StatementCase{"MalfFrameKeepsTen",
                                    "MALF_FRAME = 1,2,3,4,5,6,7,8,9,10,11,12;",
                                    [](InitSettings& s) {
                                      // Twelve numbers are given and the first ten kept: slot 0
                                      // holds 1 and slot 9 holds 10. The 11 and 12 are dropped
                                      // without a message. The casts are needed because i + 1 is
                                      // an int.
                                      for (std::int16_t i = 0; i < 10; ++i)
                                        s.MALF_FRAME[static_cast<std::size_t>(i)] =
                                            static_cast<std::int16_t>(i + 1);
                                      s.malf_frame_count = 10;
                                    },
                                    {}},
                      StatementCase{"MalfFrameEndsAtANonNumber",
                                    "MALF_FRAME = 7, x;\nNO_USE_FREEPAGE;",
                                    [](InitSettings& s) {
                                      // The x ends the list with a message, but the 7 read before
                                      // it stays.
                                      s.MALF_FRAME[0] = 7;
                                      s.malf_frame_count = 1;
                                      // The statement on the next line is still carried out, so
                                      // the error does not spread beyond its own statement.
                                      s.USE_FREEPAGE = false;
                                    },
                                    {parse_error("  expected (line 1)")}}),
    case_name);

// PAGE_ATTRIB takes a list of options divided by commas, which may run over several lines. Only
// the first such statement counts: after ROW = 30, a second one with ROW = 50 and further options
// changes nothing. A number must consist of digits alone, so 0042 gives 42, while 42A is reported
// and ROW keeps its default. An option with a missing value leaves the semicolon in place, so the
// next statement is read as usual.
INSTANTIATE_TEST_SUITE_P(
    PageAttrib, StatementTest,
    ::testing::Values(
        StatementCase{"EveryValueOption",
                      "PAGE_ATTRIB ROW = 30, COLUMN = 80, MAX_CRITERIA = 5, MAXCRITEMS = 4,\n"
                      " MAX_LESSON = 50, MAX_PAGE = 20, HEADER = 2, CHARSIZE = 1,\n"
                      " CHARWIDTH = 8, CHARHEIGHT = 16, SIZE = 3, AUTOSAVE = 40000,\n"
                      " MAX_AUTO_TEXT = 4, STATIC_COLOR = CYAN, TITLE_COLOR = RED,\n"
                      " TEXT_COLOR = BLUE, DEFAULT_ACT = A, DEFAULT_INA = I, PREFIX = VG;",
                      [](InitSettings& s) {
                        // The text uses the full keywords and breaks its lines between options,
                        // which has no effect on the result.
                        s.ROW = 30;
                        s.COLUMN = 80;
                        s.MAX_CRITERIA = 5;
                        s.MAXCRITEMS = 4;
                        s.MAX_LESSON = 50;
                        s.MAX_PAGE = 20;
                        s.HEADER = 2;
                        s.CHARSIZE = 1;
                        s.CHARWIDTH = 8;
                        s.CHARHEIGHT = 16;
                        s.SIZE = 3;
                        // Above 32767, the limit of a signed 16-bit number, and still kept as
                        // written. The AREA values further down turn negative at the same input.
                        s.AUTOSAVE = 40000;
                        s.MAX_AUTO_TEXT = 4;
                        // Colours are kept as text. They are not checked against a list of known
                        // names, as the bracketed value in a later case shows.
                        s.STATIC_COLOR = "CYAN";
                        s.TITLE_COLOR = "RED";
                        s.TEXT_COLOR = "BLUE";
                        s.DEFAULT_ACT = "A";
                        s.DEFAULT_INA = "I";
                        s.PREFIX = "VG";
                      },
                      {}},
        StatementCase{"NamesCutToTheirFields",
                      "PAGE_ATTRIB STATIC_COLOR = S234567890123456789,\n"
                      " TEXT_COLOR = T234567890123456789, PREFIX = ABCDEF;",
                      [](InitSettings& s) {
                        // The limits differ by field: from 19 characters this one keeps 16, while
                        // TEXT_COLOR keeps 17.
                        s.STATIC_COLOR = "S234567890123456";
                        s.TEXT_COLOR = "T2345678901234567";
                        // PREFIX has the shortest limit here, four characters. Cutting gives no
                        // message.
                        s.PREFIX = "ABCD";
                      },
                      {}},
        StatementCase{"NamesAsWritten",
                      "PAGE_ATTRIB STATIC_COLOR = \"GREEN\", TITLE_COLOR = C (1, 2);",
                      [](InitSettings& s) {
                        // The quotes stay part of a name, whereas the path statements take them
                        // off.
                        s.STATIC_COLOR = "\"GREEN\"";
                        // The blank before the bracket goes and the one inside it stays, just as
                        // read_value returns it.
                        s.TITLE_COLOR = "C(1, 2)";
                      },
                      {}},
        StatementCase{"FlagsAndSerialPort",
                      "PAGE_ATTRIB SIM_TOUCH, SERIAL_PORT = COM1, AUTO_PROFILE_OFF,\n"
                      " SERIAL_PORT = 2, CENTERING, NO_LESSON;",
                      [](InitSettings& s) {
                        // SERIAL_PORT accepts a word as well as a number and may come twice. It
                        // leaves no trace in the settings, so just the four flags differ from the
                        // defaults.
                        s.flags.SIM_TOUCH = true;
                        s.flags.AUTO_PROFILE_OFF = true;
                        s.flags.CENTERING = true;
                        s.flags.NO_LESSON = true;
                      },
                      {}},
        StatementCase{"SecondStatementChangesNothing",
                      "PAGE_ATTRIB ROW = 30;\n"
                      "PAGE_ATTRIB ROW = 50, MULTI_PAGE, STD_PROFILE, STATIC_COLOR = RED;",
                      [](InitSettings& s) { s.ROW = 30; },
                      {}},
        StatementCase{"StdProfileClearsMultiPageAndDisplaySet",
                      "PAGE_ATTRIB STD_PROFILE, MULTI_PAGE, DISPLAY_SET;",
                      [](InitSettings& s) { s.profile_mode = 1; },
                      {}},
        StatementCase{"ProfilePopupKeepsMultiPage",
                      "PAGE_ATTRIB VERTICAL_PROFILE, PROFILE_POPUP, MULTI_PAGE, DISPLAY_SET;",
                      [](InitSettings& s) {
                        // VERTICAL_PROFILE gives mode 2 and STD_PROFILE mode 1. If both are given,
                        // the later one counts.
                        s.profile_mode = 2;
                        s.flags.PROFILE_POPUP = true;
                        // PROFILE_POPUP rescues MULTI_PAGE but not DISPLAY_SET, which is missing
                        // here although the text gives it. In the case before, without
                        // PROFILE_POPUP, the profile mode clears both flags, even though they are
                        // written after STD_PROFILE.
                        s.flags.MULTI_PAGE = true;
                      },
                      {}},
        StatementCase{"LaterProfileOptionWins",
                      "PAGE_ATTRIB VERTICAL_PROFILE, STD_PROFILE;",
                      [](InitSettings& s) { s.profile_mode = 1; },
                      {}},
        StatementCase{"WithoutProfileModeFlagsStay",
                      "PAGE_ATTRIB MULTI_PAGE, DISPLAY_SET;",
                      [](InitSettings& s) {
                        // With no profile option in the list there is nothing to clear these two
                        // flags.
                        s.flags.MULTI_PAGE = true;
                        s.flags.DISPLAY_SET = true;
                      },
                      {}},
        StatementCase{"NumberAfterMissingEquals",
                      "PAGE_ATTRIB ROW 30;",
                      [](InitSettings& s) { s.ROW = 30; },
                      {parse_error("= expected (line 1)")}},
        StatementCase{"WordWithDigitsIsNoNumber",
                      "PAGE_ATTRIB ROW = 42A;\nLPDBPATH \"a/\";",
                      [](InitSettings& s) { s.LPDBPATH = "a/"; },
                      {parse_error("  expected (line 1)")}},
        StatementCase{"DigitsOnlyIsANumber",
                      "PAGE_ATTRIB ROW = 0042;",
                      [](InitSettings& s) { s.ROW = 42; },
                      {}},
        StatementCase{"MissingValueLeavesTheNextStatement",
                      "PAGE_ATTRIB STATIC_COLOR = ;\nLPDBPATH \"a/\";",
                      [](InitSettings& s) { s.LPDBPATH = "a/"; },
                      {parse_error("IDENTIFIER expected (line 1)")}},
        StatementCase{"MissingSemicolonEndsBeforeTheNextStatement",
                      "PAGE_ATTRIB ROW = 30\nLPDBPATH \"a/\";",
                      [](InitSettings& s) {
                        s.ROW = 30;
                        s.LPDBPATH = "a/";
                      },
                      {parse_error("; expected (line 2)")}},
        StatementCase{"TrailingCommaEndsBeforeTheNextStatement",
                      "PAGE_ATTRIB ROW = 30,\nLPDBPATH \"a/\";",
                      [](InitSettings& s) {
                        // After the comma an option is due, but a word that begins a statement
                        // ends the list instead of being reported as an unknown option. Both
                        // settings are therefore read, and the semicolon is what the message
                        // misses.
                        s.ROW = 30;
                        s.LPDBPATH = "a/";
                      },
                      {parse_error("; expected (line 2)")}},
        StatementCase{"EmptyOptionList",
                      "PAGE_ATTRIB ;\nNO_USE_FREEPAGE;",
                      [](InitSettings& s) { s.USE_FREEPAGE = false; },
                      {parse_error("unregconize keyword ; (line 1)")}},
        StatementCase{"MissingCommaBetweenOptions",
                      "PAGE_ATTRIB ROW = 30 COLUMN = 70;",
                      [](InitSettings& s) {
                        // The failed search for a comma leaves COLUMN in place, so it is read as
                        // the next option and neither value is lost.
                        s.ROW = 30;
                        s.COLUMN = 70;
                      },
                      {parse_error(", expected (line 1)")}},
        StatementCase{"SerialPortNeedsAnArgument",
                      "PAGE_ATTRIB SERIAL_PORT, ROW = 30;",
                      [](InitSettings& s) { s.ROW = 30; },
                      {parse_error("= expected (line 1)")}}),
    case_name);

// These statements differ in what a repeat does. Names are taken from the first statement of a
// kind, while the sizes of POPUP_ATTRIB and HELP_ATTRIB are taken from later ones too. A field
// that the first statement left out is not filled in by a second one if it is a name.
INSTANTIATE_TEST_SUITE_P(
    AttribStatements, StatementTest,
    ::testing::Values(
        StatementCase{"StepNamesFirstStatementMaskAccumulates",
                      "STEP_ATTRIB ACTIVE = BLUE;\nSTEP_ATTRIB CURRENT = CYAN;",
                      [](InitSettings& s) {
                        // CURRENT = CYAN stands in the second statement, so its name is not
                        // stored.
                        s.STEP_ATTRIB.ACTIVE = "BLUE";
                        // The mask does take note of the second statement: 1 for ACTIVE plus 4 for
                        // CURRENT gives 5. A bit can therefore be set for a name that still has
                        // its default.
                        s.STEP_ATTRIB.given_mask = 0x0005;
                      },
                      {}},
        StatementCase{"StepEveryOption",
                      "STEP_ATTRIB ACTIVE = A, INACTIVE = I, CURRENT = C, CONDITION = TLC,\n"
                      " ACT_LABEL = TLA, PRESELECT = P2345678901234567;",
                      [](InitSettings& s) {
                        // The values follow the order of the fields: ACTIVE, INACTIVE, CURRENT,
                        // CONDITION, ACT_LABEL, PRESELECT and the mask. PRESELECT is cut from 17
                        // to 16 characters. The mask is 1 + 2 + 4 = 7, as the last three names add
                        // no bit.
                        s.STEP_ATTRIB = {"A", "I", "C", "TLC", "TLA", "P234567890123456", 7};
                      },
                      {}},
        StatementCase{"StepOtherNamesSetNoMask",
                      "STEP_ATTRIB CONDITION = X, INACTIVE = G;",
                      [](InitSettings& s) {
                        s.STEP_ATTRIB.CONDITION = "X";
                        s.STEP_ATTRIB.INACTIVE = "G";
                        // INACTIVE alone accounts for the mask; CONDITION is stored but has no
                        // bit.
                        s.STEP_ATTRIB.given_mask = 0x0002;
                      },
                      {}},
        StatementCase{"AtisFirstWins",
                      "ATIS_ATTRIB COLOR = RED, LABEL = L23456789012345678;\n"
                      "ATIS_ATTRIB COLOR = BLUE, LABEL = OTHER;",
                      [](InitSettings& s) {
                        // Both values come from the first statement. The label is cut from 18 to
                        // 17 characters, one more than the step names keep.
                        s.ATIS_ATTRIB = {"RED", "L2345678901234567"};
                      },
                      {}},
        StatementCase{"PopupColoursFirstSizesEvery",
                      "POPUP_ATTRIB ACTIVE = A, WIDTH = 5;\n"
                      "POPUP_ATTRIB ACTIVE = B, INACTIVE = C, HEIGHT = 7, TYPE = 3000;",
                      [](InitSettings& s) {
                        // The second statement can neither replace this name nor add INACTIVE,
                        // although the first one did not give it.
                        s.POPUP_ATTRIB.ACTIVE = "A";
                        s.POPUP_ATTRIB.WIDTH = 5;
                        // Sizes and the type are taken from the second statement, and the width of
                        // the first is kept beside them.
                        s.POPUP_ATTRIB.HEIGHT = 7;
                        s.POPUP_ATTRIB.TYPE = 3000;
                      },
                      {}},
        StatementCase{"HelpEveryStatement",
                      "HELP_ATTRIB WIDTH = 40;\nHELP_ATTRIB HEIGHT = 9;",
                      [](InitSettings& s) {
                        // In the order width, height. Two statements fill one field each, and the
                        // second does not reset the first.
                        s.HELP_ATTRIB = {40, 9};
                      },
                      {}}),
    case_name);

// The four values are WIDTH, HEIGHT, STCOL and TYPE. The width is held between 3 and 20 and the
// height between 2 and 20, without a message when a value is moved to a limit. STCOL is 2 and TYPE
// is -1 when not given.
INSTANTIATE_TEST_SUITE_P(
    TouchBlock, StatementTest,
    ::testing::Values(StatementCase{"Clamped",
                                    "TOUCH_BLOCK WIDTH = 50, HEIGHT = 1;",
                                    [](InitSettings& s) {
                                      // 50 comes down to 20 and 1 goes up to 2.
                                      s.TOUCH_BLOCK = {20, 2, 2, -1};
                                    },
                                    {}},
                      StatementCase{"ClampedTheOtherWay",
                                    "TOUCH_BLOCK WIDTH = 0, HEIGHT = 21, STCOL = 9, TYPE = 2010;",
                                    [](InitSettings& s) {
                                      // The opposite limits: 0 goes up to 3 and 21 comes down to
                                      // 20. STCOL and TYPE are taken as given.
                                      s.TOUCH_BLOCK = {3, 20, 9, 2010};
                                    },
                                    {}},
                      StatementCase{"WithinLimits",
                                    "TOUCH_BLOCK W = 20, HEI = 2;",
                                    [](InitSettings& s) {
                                      // The limits themselves are allowed values. W and HEI also
                                      // show that option keywords can be shortened.
                                      s.TOUCH_BLOCK = {20, 2, 2, -1};
                                    },
                                    {}},
                      StatementCase{"HugeNumbersClampToo",
                                    "TOUCH_BLOCK WIDTH = 65535, HEIGHT = 300;",
                                    [](InitSettings& s) {
                                      // 65535 must be limited before it is turned into a signed
                                      // 16-bit number. There it would be -1, and the width would
                                      // end at 3 instead of 20.
                                      s.TOUCH_BLOCK = {20, 20, 2, -1};
                                    },
                                    {}},
                      StatementCase{
                          "LastStatementWinsWhole",
                          "TOUCH_BLOCK TYPE = 5, STCOL = 7, WIDTH = 9;\nTOUCH_BLOCK WIDTH = 4;",
                          [](InitSettings& s) {
                            // A later statement starts afresh: STCOL and TYPE are back at 2 and
                            // -1, not at the 7 and 5 of the first statement. HELP_ATTRIB, by
                            // contrast, keeps what an earlier statement set.
                            s.TOUCH_BLOCK = {4, 2, 2, -1};
                          },
                          {}}),
    case_name);

// As with PAGE_ATTRIB, the first statement counts and a second one is ignored, its AREA included.
// AREA is an option with a bracketed list of its own. Its four values default to STCOL 6, STROW 3,
// ENDCOL 89 and ENDROW 45, and they are checked after reading; a failed check shows a warning but
// does not change them. The labels have a longer limit than the colour names elsewhere, 49
// characters.
INSTANTIATE_TEST_SUITE_P(
    ProfAttrib, StatementTest,
    ::testing::Values(
        StatementCase{"EveryOption",
                      "PROF_ATTRIB BCKGRD_COLOR = B, LINE_COLOR = L, ARROW_COLOR = A,\n"
                      " BORDER_COLOR = O, GRID_COLOR = G, TIME_BAR, TIME_BAR2,\n"
                      " TIME_BAR_COLOR = T1, TIME_BAR_COLOR2 = T2, TIME_BAR_LABEL = TL1,\n"
                      " TIME_BAR_LABEL2 = TL2, TIME_BAR_WIDTH = 3, AC_ICON = PLANE,\n"
                      " ALTITUDE_LABEL = ALT, LINE_WIDTH = 2, ARROW_WIDTH = 4,\n"
                      " TIME_ALT_REMIND, USE_FLVL,\n"
                      " AREA = (ENDROW = 40, STCOL = 2, ENDCOL = 73, STROW = 4);",
                      [](InitSettings& s) {
                        // Positional, so the order must be that of the fields, not that of the
                        // text. The inner braces hold STCOL, STROW, ENDCOL and ENDROW, while the
                        // text starts with ENDROW to show that the items may come in any order.
                        // TIME_ALT_REMIND and USE_FLVL are the two flags after the area.
                        s.PROF_ATTRIB = {
                            "B",   "L",   "A", "O",     "G",   true, true, "T1",           "T2",
                            "TL1", "TL2", 3,   "PLANE", "ALT", 2,    4,    {2, 4, 73, 40}, true,
                            true};
                      },
                      {}},
        StatementCase{"LabelsCutTo49",
                      "PROF_ATTRIB AC_ICON = " + std::string(60, 'i') + ";",
                      [](InitSettings& s) { s.PROF_ATTRIB.AC_ICON = std::string(49, 'i'); },
                      {}},
        StatementCase{
            "FirstStatementWins",
            "PROF_ATTRIB LINE_WIDTH = 2;\nPROF_ATTRIB LINE_WIDTH = 3, AREA = (STCOL = 1);",
            [](InitSettings& s) { s.PROF_ATTRIB.LINE_WIDTH = 2; },
            {}},
        StatementCase{"AreaPartlyGivenKeepsTheRest",
                      "PROF_ATTRIB AREA = (ENDCOL = 77);",
                      [](InitSettings& s) { s.PROF_ATTRIB.AREA.ENDCOL = 77; },
                      {}},
        StatementCase{"AreaEndColumnBeforeStart",
                      "PROF_ATTRIB AREA = ( STCOL = 50, ENDCOL = 10 );",
                      [](InitSettings& s) {
                        // The end column lies before the start column and both are stored as
                        // given. The rows 3 and 45 are the defaults.
                        s.PROF_ATTRIB.AREA = {50, 3, 10, 45};
                      },
                      {area_warning("ENDCOL > STCOL")}},
        StatementCase{"AreaEndRowBeforeStart",
                      "PROF_ATTRIB AREA = (STROW = 50, ENDROW = 10);",
                      [](InitSettings& s) {
                        // The same check for rows: 50 and 10 stay as written, and the columns keep
                        // their defaults 6 and 89.
                        s.PROF_ATTRIB.AREA = {6, 50, 89, 10};
                      },
                      {area_warning("ENDROW > STROW")}},
        StatementCase{
            "AreaNegativeValuesAreMissing",
            "PROF_ATTRIB AREA = (STCOL = 40000, STROW = 40000, ENDCOL = 40000, ENDROW = 40000);",
            [](InitSettings& s) {
              // 40000 does not fit a signed 16-bit number and becomes 40000 - 65536 = -25536. A
              // negative value is treated as missing but stays in the settings. Four warnings
              // appear for a single line, so the limit of one message per line does not apply to
              // them. ENDROW is reported before ENDCOL, and the order of the expected boxes
              // matters.
              s.PROF_ATTRIB.AREA = {-25536, -25536, -25536, -25536};
            },
            {area_warning("missing STCOL"), area_warning("missing STROW"),
             area_warning("missing ENDROW"), area_warning("missing ENDCOL")}},
        StatementCase{"AreaUnknownItem",
                      "PROF_ATTRIB AREA = (STCOL = 5, FOO = 1, ENDROW = 40), LINE_WIDTH = 2;",
                      [](InitSettings& s) {
                        // The skip from FOO stops at the comma, so ENDROW is read after it.
                        s.PROF_ATTRIB.AREA = {5, 3, 89, 40};
                        // The bracket is closed properly, so the options behind AREA are read too.
                        s.PROF_ATTRIB.LINE_WIDTH = 2;
                      },
                      {parse_error("unregconize keyword FOO (line 1)")}},
        StatementCase{"AreaUnclosed",
                      "PROF_ATTRIB AREA = (STCOL = 5;\nNO_USE_FREEPAGE;",
                      [](InitSettings& s) {
                        // The semicolon is met where the closing bracket is due. The value read so
                        // far is kept.
                        s.PROF_ATTRIB.AREA.STCOL = 5;
                        // The semicolon still ends the statement, so the next line is read
                        // normally.
                        s.USE_FREEPAGE = false;
                      },
                      {parse_error(") expected (line 1)")}}),
    case_name);

// VALIDPAGE, PROFILE_PAGE and TEXT_PAGE share LessonRangeList, while POPUP_PAGE and
// PROF_POPUP_PAGE fill lists of their own. PROFILE_PAGE writes to slot 1 and TEXT_PAGE to slot 2,
// whatever is there; VALIDPAGE takes the next slot by its own running number. The finished lists
// are in ascending order of the low bound and are checked for pages that two ranges share.
INSTANTIATE_TEST_SUITE_P(
    Ranges, StatementTest,
    ::testing::Values(StatementCase{"SwappedWhenGivenTheWrongWayRound",
                                    "VALIDPAGE RANGE = 2000 : 1000;",
                                    [](InitSettings& s) {
                                      // The smaller number becomes the low bound, without a
                                      // message.
                                      set_range(s.LessonRangeList, 0, 1000, 2000);
                                      s.LessonRangeList.count = 1;
                                    },
                                    {}},
                      StatementCase{"UsualOrderFillsThreeSlots",
                                    "VALIDPAGE RANGE = 1 : 99;\nPROFILE_PAGE RANGE = 100 : 199;\n"
                                    "TEXT_PAGE RANGE = 200 : 299;",
                                    [](InitSettings& s) {
                                      set_range(s.LessonRangeList, 0, 1, 99);
                                      set_range(s.LessonRangeList, 1, 100, 199);
                                      set_range(s.LessonRangeList, 2, 200, 299);
                                      // TEXT_PAGE was read last, and its slot 2 makes the count 3.
                                      s.LessonRangeList.count = 3;
                                    },
                                    {}},
                      StatementCase{"SecondValidpageWritesSlot1",
                                    "VALIDPAGE RANGE = 1 : 10;\nVALIDPAGE RANGE = 20 : 30;\n"
                                    "PROFILE_PAGE RANGE = 40 : 50;",
                                    [](InitSettings& s) {
                                      set_range(s.LessonRangeList, 0, 1, 10);
                                      // The second VALIDPAGE had put 20 to 30 here, and
                                      // PROFILE_PAGE has replaced it. That range is lost without a
                                      // message.
                                      set_range(s.LessonRangeList, 1, 40, 50);
                                      s.LessonRangeList.count = 2;
                                    },
                                    {}},
                      StatementCase{"OnlyTextPageCountsThree",
                                    "TEXT_PAGE RANGE = 300 : 399;",
                                    [](InitSettings& s) {
                                      set_range(s.LessonRangeList, 2, 300, 399);
                                      // The count includes slots 0 and 1, which no statement has
                                      // filled. These two do not lead to an overlap warning.
                                      s.LessonRangeList.count = 3;
                                    },
                                    {}},
                      StatementCase{"CountOfTheStatementReadLast",
                                    "TEXT_PAGE RANGE = 300 : 399;\nVALIDPAGE RANGE = 1 : 50;",
                                    [](InitSettings& s) {
                                      // VALIDPAGE starts at slot 0 although the count was already
                                      // 3, so its position does not depend on the count.
                                      set_range(s.LessonRangeList, 0, 1, 50);
                                      set_range(s.LessonRangeList, 2, 300, 399);
                                      // The count follows the last statement and can go down. The
                                      // range in slot 2 is still stored but lies beyond the count.
                                      s.LessonRangeList.count = 1;
                                    },
                                    {}},
                      StatementCase{"SortedByLowBound",
                                    "VALIDPAGE RANGE = 500 : 600;\nVALIDPAGE RANGE = 1 : 100;\n"
                                    "VALIDPAGE RANGE = 200 : 300;",
                                    [](InitSettings& s) {
                                      // Read second but lowest, so it moves to the front; the
                                      // range read first, 500 to 600, ends up last.
                                      set_range(s.LessonRangeList, 0, 1, 100);
                                      set_range(s.LessonRangeList, 1, 200, 300);
                                      set_range(s.LessonRangeList, 2, 500, 600);
                                      s.LessonRangeList.count = 3;
                                    },
                                    {}},
                      StatementCase{"EqualLowBoundsKeepTheirOrder",
                                    "POPUP_PAGE RANGE = 10 : 20;\nPOPUP_PAGE RANGE = 5 : 6;\n"
                                    "POPUP_PAGE RANGE = 10 : 15;",
                                    [](InitSettings& s) {
                                      set_range(s.PopupRangeList, 0, 5, 6);
                                      // Both remaining ranges start at 10. They keep the order in
                                      // which they were read, although this one ends later.
                                      set_range(s.PopupRangeList, 1, 10, 20);
                                      set_range(s.PopupRangeList, 2, 10, 15);
                                      s.PopupRangeList.count = 3;
                                      // The ranges from 10 to 20 and from 10 to 15 have pages in
                                      // common.
                                      s.PopupRangeList.overlap = true;
                                    },
                                    {kOverlapWarning}},
                      StatementCase{
                          "SharedPageOverlapsOnce",
                          "VALIDPAGE RANGE = 1 : 100;\nVALIDPAGE RANGE = 100 : 200;\n"
                          "PROF_POPUP_PAGE RANGE = 5 : 9;\nPROF_POPUP_PAGE RANGE = 1 : 5;",
                          [](InitSettings& s) {
                            // Both bounds belong to a range, so page 100 is in this one and in the
                            // next.
                            set_range(s.LessonRangeList, 0, 1, 100);
                            set_range(s.LessonRangeList, 1, 100, 200);
                            // In the order count, overlap, ranges. The right side is built before
                            // the assignment, so the ranges set just above are carried over.
                            s.LessonRangeList = {2, true, s.LessonRangeList.ranges};
                            // Given second in the text and sorted to the front. It shares page 5
                            // with its neighbour.
                            set_range(s.ProfilePopupRangeList, 0, 1, 5);
                            set_range(s.ProfilePopupRangeList, 1, 5, 9);
                            s.ProfilePopupRangeList.count = 2;
                            // Two lists are marked, yet the expected boxes hold one warning: it is
                            // shown once for the file, not once for a list.
                            s.ProfilePopupRangeList.overlap = true;
                          },
                          {kOverlapWarning}},
                      StatementCase{"OneRangeInsideAnother",
                                    "POPUP_PAGE RANGE = 1 : 100;\nPOPUP_PAGE RANGE = 10 : 20;",
                                    [](InitSettings& s) {
                                      set_range(s.PopupRangeList, 0, 1, 100);
                                      set_range(s.PopupRangeList, 1, 10, 20);
                                      // The second range lies wholly inside the first. Sorted by
                                      // low bound, 10 is not above the first range's end of 100,
                                      // so the two overlap.
                                      s.PopupRangeList = {2, true, s.PopupRangeList.ranges};
                                    },
                                    {kOverlapWarning}},
                      StatementCase{"AdjacentRangesDoNotOverlap",
                                    "POPUP_PAGE RANGE = 1 : 9;\nPOPUP_PAGE RANGE = 10 : 20;",
                                    [](InitSettings& s) {
                                      // Ends at 9 where the next range starts at 10. Without a
                                      // common page there is neither a mark nor a warning.
                                      set_range(s.PopupRangeList, 0, 1, 9);
                                      set_range(s.PopupRangeList, 1, 10, 20);
                                      s.PopupRangeList.count = 2;
                                    },
                                    {}},
                      StatementCase{"MissingNumberStoresNothing",
                                    "VALIDPAGE RANGE = 1 : ;\nVALIDPAGE RANGE = 5 : 6;",
                                    [](InitSettings& s) {
                                      // The incomplete statement before it uses up no slot, so
                                      // this range is still the first.
                                      set_range(s.LessonRangeList, 0, 5, 6);
                                      s.LessonRangeList.count = 1;
                                    },
                                    {parse_error("  expected (line 1)")}},
                      StatementCase{"RecoversFromMissingEquals",
                                    "POPUP_PAGE RANGE 1000 : 1999;",
                                    [](InitSettings& s) {
                                      // The number stays current after the missing equals sign is
                                      // reported and is then read as the low bound.
                                      set_range(s.PopupRangeList, 0, 1000, 1999);
                                      s.PopupRangeList.count = 1;
                                    },
                                    {parse_error("= expected (line 1)")}}),
    case_name);

// Fills a list beyond its size, with the ranges in descending order so that sorting has to move
// them.
TEST(RangeStatements, TwentyFiveSlotsAtMost) {
  std::string text;
  // Gives 300 to 305, then 290 to 295 and so on down to 10 to 15. The gaps between them keep the
  // overlap check quiet.
  for (int i = 30; i > 0; --i) {
    text +=
        "VALIDPAGE RANGE = " + std::to_string(i * 10) + " : " + std::to_string(i * 10 + 5) + ";\n";
  }
  test::ScratchDir dir;
  auto result = test::read_config(dir, text);
  const PageRangeList& list = result.settings.LessonRangeList;
  // Thirty statements were read. The five that found no slot are not counted, and they cause no
  // message.
  EXPECT_EQ(list.count, 25);
  EXPECT_FALSE(list.overlap);
  EXPECT_TRUE(result.boxes.empty());
  // The 25 read first (300 down to 60) in ascending order; 50 .. 10 dropped.
  for (int slot = 0; slot < 25; ++slot) {
    // Slot 0 starts at 60 and slot 24 at 60 + 240 = 300. Had the limit been applied after sorting,
    // slot 0 would hold 10.
    auto low = static_cast<std::uint16_t>(60 + slot * 10);
    EXPECT_EQ(list.ranges[static_cast<std::size_t>(slot)],
              (PageRange{low, static_cast<std::uint16_t>(low + 5)}));
  }
}

}  // namespace
}  // namespace lp
