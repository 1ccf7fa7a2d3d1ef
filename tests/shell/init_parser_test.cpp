/*
 * Feeds short texts to an InitParser and checks two results: the token that is current after a
 * call and the messages that reach the recording port. The fixture owns the port, the input stream
 * and the parser, and a test calls open() first because the parser does not exist before that.
 * Later calls share one parser, so the expectations depend on their order: tokens used up, a
 * failed expectation and a message already shown for a line carry over to the next call. Reading a
 * single value is covered by a table of inputs that runs through the same fixture.
 */
#include "shell/init_parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "shell/recording_ui_port.h"

namespace lp {
namespace {

using Texts = std::vector<std::string>;

std::string parse_error(const std::string& detail) {
  return "Error <48> : Error in parsing source file[" + detail + "]";
}

class InitParserTest : public ::testing::Test {
 protected:
  RecordingUiPort ui;
  std::istringstream in;
  // Optional because the parser is built from a text that only the test knows. As the last member
  // it is destroyed before the port and the stream it was given.
  std::optional<InitParser> parser;

  // The stream gets its text before the parser is built on it. The returned reference is valid
  // until the next open(), which replaces the parser.
  InitParser& open(const std::string& text) {
    in.str(text);
    parser.emplace(in, ui);
    return *parser;
  }
};

TEST_F(InitParserTest, AcceptMovesOnOnlyWhenTheTokenMatches) {
  InitParser& p = open("ROW = 5");
  // Both misses leave ROW current and show no message, which is how accept differs from expect.
  EXPECT_FALSE(p.accept(TokenKind::Equals));
  EXPECT_FALSE(p.accept(Keyword::COLUMN));
  EXPECT_TRUE(p.accept(Keyword::ROW));
  EXPECT_TRUE(p.accept(TokenKind::Equals));
  EXPECT_EQ(p.expect_number(), 5);
  EXPECT_TRUE(p.at_eof());
  EXPECT_TRUE(ui.boxes.empty());
}

// A first failed expectation keeps the token; a second in a row skips it.
TEST_F(InitParserTest, SecondFailureInARowSkipsTheToken) {
  InitParser& p = open("a b c");
  EXPECT_FALSE(p.expect(TokenKind::Equals));
  EXPECT_EQ(p.current().text, "a");
  EXPECT_FALSE(p.expect(TokenKind::Colon));
  EXPECT_EQ(p.current().text, "b");
  // The skip has ended the run of failures, so this one counts as a first failure again and b
  // stays.
  EXPECT_FALSE(p.expect(TokenKind::Colon));
  EXPECT_EQ(p.current().text, "b");
}

TEST_F(InitParserTest, ASuccessClearsTheFailedExpectation) {
  InitParser& p = open("a b");
  EXPECT_FALSE(p.expect(TokenKind::Equals));
  // Without the reset by this success, the next failure would be the second in a row and would
  // skip b.
  EXPECT_TRUE(p.expect(TokenKind::Identifier));
  EXPECT_FALSE(p.expect(TokenKind::Equals));
  EXPECT_EQ(p.current().text, "b");
}

TEST_F(InitParserTest, NamesTheExpectedKindInTheMessage) {
  struct Case {
    void (*expect)(InitParser&);
    const char* detail;
  };
  // Case n meets the token on line n, and none of the five tokens fits what is expected there.
  // Numbers and strings have a blank in place of a kind name, hence the two leading blanks.
  const Case cases[] = {
      {[](InitParser& p) { p.expect(TokenKind::Semicolon); }, "; expected (line 1)"},
      {[](InitParser& p) { p.expect(TokenKind::Identifier); }, "IDENTIFIER expected (line 2)"},
      {[](InitParser& p) { p.expect(TokenKind::Number); }, "  expected (line 3)"},
      {[](InitParser& p) { p.expect(TokenKind::String); }, "  expected (line 4)"},
      {[](InitParser& p) { p.expect(Keyword::RANGE); }, "RANGE expected (line 5)"},
  };
  InitParser& p = open("1\n2\n;\n4\n5\n");
  for (const Case& c : cases) {
    c.expect(p);
    c.expect(p);  // the second failure skips to the next line's token
  }
  Texts expected;
  for (const Case& c : cases) expected.push_back(parse_error(c.detail));
  EXPECT_EQ(ui.texts(), expected);
}

TEST_F(InitParserTest, ShowsAtMostOneMessagePerLine) {
  InitParser& p = open("x y\nz");
  p.report("first");
  p.report("second");
  p.skip_unknown();
  p.report("third");
  EXPECT_EQ(ui.texts(), (Texts{parse_error("first (line 1)"), parse_error("third (line 2)")}));
}

TEST_F(InitParserTest, SkipUnknownStopsAtTheNextCommaOrSemicolon) {
  InitParser& p = open("FOO bar (baz), next ; , x");
  // The brackets are no stop tokens, so the skip runs over (baz) to the comma behind it.
  p.skip_unknown();
  EXPECT_TRUE(p.is(TokenKind::Comma));
  p.advance();
  p.skip_unknown();
  EXPECT_TRUE(p.is(TokenKind::Semicolon));
  p.skip_unknown();  // reads on even from a stop token
  EXPECT_TRUE(p.is(TokenKind::Comma));
  p.advance();
  p.skip_unknown();
  EXPECT_TRUE(p.at_eof());
  EXPECT_EQ(ui.texts(), (Texts{parse_error("unregconize keyword FOO (line 1)")}));
}

TEST_F(InitParserTest, SkipUnknownStopsBeforeTheNextStatement) {
  // PAGE is short for PAGE_ATTRIB. With no comma or semicolon on the way, the skip crosses the
  // line end and drops baz too.
  InitParser& p = open("FOO bar\nbaz PAGE qux;");
  p.skip_unknown();
  EXPECT_TRUE(p.is(Keyword::PAGE_ATTRIB));
  EXPECT_EQ(ui.texts(), (Texts{parse_error("unregconize keyword FOO (line 1)")}));
}

struct ValueCase {
  const char* name;
  const char* input;
  // Empty when no value could be read; the case then also expects a message.
  std::optional<std::string> value;
  const char* after;  // text of the token current afterwards
  Texts boxes;
  // GoogleTest finds this by argument-dependent lookup and shows the case name instead of the
  // whole struct.
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class ReadValueTest : public InitParserTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ReadValueTest, ReadsTheValueAsWritten) {
  const ValueCase& c = GetParam();
  InitParser& p = open(c.input);
  EXPECT_EQ(p.read_value(), c.value);
  EXPECT_EQ(p.current().text, c.after);
  EXPECT_EQ(ui.texts(), c.boxes);
}

// A bracket is joined to the name without the blanks or line end before it, but its inside is
// kept: "RED ( a,b )" gives "RED( a,b )". An unclosed bracket or quote takes the rest of its line,
// even a semicolon. Where no name is found, a number is skipped but a comma or semicolon stays for
// the caller.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadValueTest,
    ::testing::Values(ValueCase{"Identifier", "REGULAR_ACT ;", "REGULAR_ACT", ";", {}},
                      ValueCase{"KeywordAsWritten", "Row ;", "Row", ";", {}},
                      ValueCase{"QuotedKeepsQuotes", "'A b' ;", "'A b'", ";", {}},
                      ValueCase{"BracketAsItStands", "RED ( a,b ) ;", "RED( a,b )", ";", {}},
                      ValueCase{"BracketWithoutBlank", "F(1) ,", "F(1)", ",", {}},
                      ValueCase{"BracketOnNextLine", "F\n(x) ;", "F(x)", ";", {}},
                      ValueCase{"BracketUnclosed",
                                "F (a, b\nnext",
                                "F(a, b",
                                "next",
                                {parse_error("no matching right bracket ')' (line 1)")}},
                      ValueCase{"NumberIsNoName",
                                "5 x",
                                std::nullopt,
                                "x",
                                {parse_error("IDENTIFIER expected (line 1)")}},
                      ValueCase{"SemicolonIsLeftInPlace",
                                "; x",
                                std::nullopt,
                                ";",
                                {parse_error("IDENTIFIER expected (line 1)")}},
                      ValueCase{"CommaIsLeftInPlace",
                                ", x",
                                std::nullopt,
                                ",",
                                {parse_error("IDENTIFIER expected (line 1)")}},
                      ValueCase{"UnclosedQuote",
                                "\"abc ; def\nx",
                                "\"abc ; def",
                                "x",
                                {parse_error("no maching ending string quote (line 1)")}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp
