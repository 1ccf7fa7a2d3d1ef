// Where reading would otherwise never end: an unexpected token where an
// attribute is looked for, the end of the file inside a statement, a menu or
// a frame, SYSTEM groups before the malfunction's NAME and TEXT, and texts
// longer than the token buffer.
#include <gtest/gtest.h>

#include "frdb_fixture.h"

namespace lp {
namespace {

using test::line_error;

class TerminatingRuleTest : public test::FrdbTest {
 protected:
  // A status of 0 here says nothing about single statements: the load succeeds even when one of
  // them is abandoned.
  StatusWord load_library(const std::string& statements) {
    write("refer.lib", statements);
    write("frame.dat", test::kCtime);
    return load();
  }
};

// The statement must define an entry A whose TEXT is "t" after the odd token; an empty list of
// boxes demands that nothing is reported.
struct AttributeCase {
  const char* name;
  const char* statement;
  std::vector<std::string> boxes;
  friend void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }
};

class UnexpectedAttributeTest : public TerminatingRuleTest,
                                public ::testing::WithParamInterface<AttributeCase> {};

// The token is reported once for its line and skipped; the statement goes on
// and is registered with what follows.
TEST_P(UnexpectedAttributeTest, IsSkippedAndTheStatementGoesOn) {
  const auto& c = GetParam();
  ASSERT_EQ(load_library(c.statement), 0);
  const CatalogEntry* entry = find_frdb_entry(catalog, "A");
  // Stops the test here, since the lines below read through the pointer.
  ASSERT_NE(entry, nullptr);
  // The body type depends on the statement word, so TEXT has to be fetched according to the kind;
  // what is neither VALINP nor PREDSET is a computation in these cases.
  const FrdbText& text = entry->kind == EntryKind::VALINP ? body_of<ValinpBody>(*entry)->TEXT
                         : entry->kind == EntryKind::PREDSET
                             ? body_of<PredsetBody>(*entry)->TEXT
                             : body_of<ComputationBody>(*entry)->TEXT;
  EXPECT_EQ(text.view(), "t");
  EXPECT_EQ(ui.texts(), c.boxes);
}

// "ITEM = x" is passed over with a single message, as its tokens share a line. A keyword is
// unexpected when its statement does not take it, such as HELP in a COMPUTATION. Spare commas are
// silent, and a slash straight after a comma still ends the statement normally.
INSTANTIATE_TEST_SUITE_P(
    Attributes, UnexpectedAttributeTest,
    ::testing::Values(
        AttributeCase{
            "Identifier", "/DECIMAL NAME = A, ZAP, TEXT = t /", {line_error(", expected", 1)}},
        AttributeCase{"Number", "/DECIMAL NAME = A,\n 5 TEXT = t /", {line_error(", expected", 2)}},
        AttributeCase{"KeywordOfAnotherStatement",
                      "/DECIMAL NAME = A, ITEM = x, TEXT = t /",
                      {line_error(", expected", 1)}},
        AttributeCase{"HelpInAComputation",
                      "/COMPUTATION NAME = A, HELP = h, TEXT = t /",
                      {line_error(", expected", 1)}},
        AttributeCase{"InsideAnItem",
                      "/SETVALUE NAME = A, ITEM = (LABEL = L, ZAP), TEXT = t /",
                      {line_error(", expected", 1)}},
        AttributeCase{"StrayCommaPassesSilently", "/DECIMAL NAME = A,, TEXT = t /", {}},
        AttributeCase{"FlagThenComma", "/SETVALUE DEFNODE, , NAME = A, TEXT = t /", {}},
        AttributeCase{"SlashAfterCommaEndsTheStatement", "/DECIMAL TEXT = t, NAME = A, /", {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TerminatingRuleTest, EndOfFileInsideAStatementAbandonsIt) {
  ASSERT_EQ(load_library("/DECIMAL NAME = A,"), 0);
  // The comma promises another attribute, so the statement is not complete and A is not
  // registered, even though its name was read.
  EXPECT_EQ(find_frdb_entry(catalog, "A"), nullptr);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(TerminatingRuleTest, UnexpectedTokenInAFrameHeaderIsSkipped) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, BOGUS TEXT = t /\nEND_FRAME /\n"), 0);
  EXPECT_EQ(frame("F").TEXT.view(), "t");
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error(", expected", 2)}));
}

TEST_F(TerminatingRuleTest, UnexpectedTokenInASystemGroupIsSkipped) {
  write("malf.lib",
        "/START_FRAME NAME = M, TEXT = t /\n"
        "MALF NAME = A, TEXT = B,\n"
        "  SYSTEM = (NAME = S, BOGUS, LABEL = L),\n"
        "  SYSTEM = (NAME = T, /\n"
        "END_FRAME /\n");
  ASSERT_EQ(load_frames(""), 0);
  // The entry name joins the malfunction's name and the group's: A and S give "AS".
  EXPECT_EQ(valinp("AS").LABEL.view(), "L");
  // A "/" inside a group ends the group unfinished and then the statement.
  ASSERT_EQ(frame("M").nodes.size(), 2u);
  // The unfinished group has already put its node into the frame, so a frame can hold a node
  // without a name. The slash itself causes no message.
  EXPECT_FALSE(frame("M").nodes[1]->name.given());
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error(", expected", 3)}));
}

TEST_F(TerminatingRuleTest, EndOfFileInsideAMenuEndsTheMenu) {
  write("catsel.lib", "/START_MENU NAME = M, TEXT = t /\nSETVALUE NAME = P /\n");
  ASSERT_EQ(load_frames(""), 0);
  // Items read before the end of the file stay in the menu, in contrast to a single statement that
  // is cut off.
  auto items = get_menu_items(entry("M"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0], &entry("P"));
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("END_MENU expected", 2)}));
}

TEST_F(TerminatingRuleTest, EndOfFileInsideAFrameEndsTheFrame) {
  ASSERT_EQ(load_frames("/START_FRAME NAME = F, TEXT = t /\nBOOLEAN NAME = B /\n"), 0);
  ASSERT_EQ(frame("F").nodes.size(), 1u);
  // The message names the last line of text, here the one with B.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("END_FRAME expected", 3)}));
}

TEST_F(TerminatingRuleTest, EndOfFileInsideAMalfunctionFrameEndsTheFrame) {
  write("malf.lib",
        "/START_FRAME NAME = M, TEXT = t /\nMALF NAME = A, TEXT = B, SYSTEM = (NAME = S)");
  ASSERT_EQ(load_frames(""), 0);
  // The node comes from the finished SYSTEM group; the MALF statement around it has no closing
  // slash.
  EXPECT_EQ(frame("M").nodes.size(), 1u);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("END_FRAME expected", 2)}));
}

TEST_F(TerminatingRuleTest, SystemGroupBeforeTheMalfunctionNameUsesEmptyTexts) {
  write("malf.lib",
        "/START_FRAME NAME = M, TEXT = t /\n"
        "MALF SYSTEM = (NAME = S1),\n"
        "  NAME = A, SYSTEM = (NAME = S2),\n"
        "  TEXT = B, SYSTEM = (NAME = S3) /\n"
        "END_FRAME /\n");
  ASSERT_EQ(load_frames(""), 0);
  // Each group uses the NAME and TEXT known when it is read, and later ones do not change it. The
  // text is TEXT, a blank and the group's name, so an empty TEXT leaves a leading blank. S1 is
  // registered without the prefix A.
  EXPECT_EQ(valinp("S1").TEXT.view(), " S1");
  EXPECT_EQ(valinp("AS2").TEXT.view(), " S2");
  EXPECT_EQ(valinp("AS3").TEXT.view(), "B S3");
  // One message per line: NAME is missing on line 2, TEXT on line 3.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("NAME expected", 2),
                                                  line_error("TEXT expected", 3)}));
}

TEST_F(TerminatingRuleTest, OverlongTextIsCutToTheTokenBuffer) {
  std::string help;
  for (int i = 0; i < 6; ++i) help += std::string(1000, 'h') + "\n";
  ASSERT_EQ(load_library("/DECIMAL NAME = A, HELP = \"" + help + "\" /"), 0);
  EXPECT_EQ(valinp("A").HELP.view(), help.substr(0, 4999));
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{line_error("string longer than 4999 characters", 7)}));
}

}  // namespace
}  // namespace lp
