/*
 * The initialization file is split into tokens by InitLexer, which reads a stream line by line and
 * hands out one token per next() until EndOfFile. Most tests run the lex helper over a whole input
 * and compare kinds, texts and line numbers. Those that need more, such as the unclosed quote mark
 * or bracket text, drive the lexer by hand, where the order of calls matters.
 */
#include "shell/init_lexer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace lp {
namespace {

// The part of a token that most tests compare, plus its line. The defaulted equality lets whole
// vectors be compared, and the stream operator makes gtest's failure output readable.
struct Lexed {
  TokenKind kind;
  std::string text;
  std::int64_t line;
  bool operator==(const Lexed&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Lexed& t) {
    return os << static_cast<int>(t.kind) << " '" << t.text << "' line " << t.line;
  }
};

using K = TokenKind;

std::vector<Lexed> lex(const std::string& input) {
  std::istringstream in(input);
  InitLexer lexer(in);
  std::vector<Lexed> tokens;
  for (InitToken t = lexer.next(); t.kind != K::EndOfFile; t = lexer.next()) {
    // The line number belongs to the lexer, not the token, so it must be read before the next call
    // moves on. The EndOfFile token itself is left out.
    tokens.push_back({t.kind, t.text, lexer.line_number()});
  }
  return tokens;
}

TEST(InitLexer, SplitsWordsAndPunctuation) {
  EXPECT_EQ(lex("ROW=40,x;(a):b"), (std::vector<Lexed>{{K::Keyword, "ROW", 1},
                                                       {K::Equals, "=", 1},
                                                       {K::Number, "40", 1},
                                                       {K::Comma, ",", 1},
                                                       {K::Identifier, "x", 1},
                                                       {K::Semicolon, ";", 1},
                                                       {K::LeftParen, "(", 1},
                                                       {K::Identifier, "a", 1},
                                                       {K::RightParen, ")", 1},
                                                       {K::Colon, ":", 1},
                                                       {K::Identifier, "b", 1}}));
}

TEST(InitLexer, CommentsRunToTheEndOfTheLine) {
  EXPECT_EQ(lex("! only a comment\nabc!def ; ghi\n\n\tx\r\n"),
            (std::vector<Lexed>{{K::Identifier, "abc", 2}, {K::Identifier, "x", 4}}));
}

TEST(InitLexer, BlanksAndControlCharactersSeparateWords) {
  EXPECT_EQ(lex(std::string("a\tb\rc\x01"
                            "d\x7f"
                            "e\0g",
                            11)),
            (std::vector<Lexed>{{K::Identifier, "a", 1},
                                {K::Identifier, "b", 1},
                                {K::Identifier, "c", 1},
                                {K::Identifier, "d", 1},
                                {K::Identifier, "e", 1},
                                {K::Identifier, "g", 1}}));
}

TEST(InitLexer, BytesAbove127AreWordCharacters) {
  // Where char is signed these bytes are negative, so a simple "less than blank" test would
  // mistake them for control characters.
  EXPECT_EQ(lex("caf\xE9 \xC0\xFF-x"),
            (std::vector<Lexed>{{K::Identifier, "caf\xE9", 1}, {K::Identifier, "\xC0\xFF-x", 1}}));
}

TEST(InitLexer, QuotedStringsKeepTheirQuotesAndContent) {
  // A quote ends the word before it, and a string closes at the same kind of quote that opened it,
  // so the other kind, blanks and "!" are plain content.
  EXPECT_EQ(lex("ab\"c d ! e\"'f\"g' \"\""), (std::vector<Lexed>{{K::Identifier, "ab", 1},
                                                                 {K::String, "\"c d ! e\"", 1},
                                                                 {K::String, "'f\"g'", 1},
                                                                 {K::String, "\"\"", 1}}));
}

TEST(InitLexer, UnclosedQuoteIsMarkedOnlyWhenANewlineEndsIt) {
  std::istringstream in("\"abc ; x\nROW \"tail");
  InitLexer lexer(in);
  InitToken open = lexer.next();
  // The string takes the rest of its line, semicolon included, and lexing resumes with the next
  // line.
  EXPECT_EQ(open.text, "\"abc ; x");
  EXPECT_TRUE(open.unclosed_quote);
  EXPECT_EQ(lexer.next().text, "ROW");
  InitToken at_end = lexer.next();
  EXPECT_EQ(at_end.text, "\"tail");
  EXPECT_FALSE(at_end.unclosed_quote);
  EXPECT_EQ(lexer.next().kind, K::EndOfFile);
  // Asking again after the end is allowed and gives EndOfFile once more.
  EXPECT_EQ(lexer.next().kind, K::EndOfFile);
}

struct WordCase {
  const char* word;
  TokenKind kind;
  std::uint16_t value;
};

TEST(InitLexer, ClassifiesWords) {
  // Digits alone make a number, so a sign, a point or a letter turns the word into an identifier.
  // Values keep 16 bits: 65537 wraps to 1 rather than being held at 65535.
  const WordCase cases[] = {
      {"0042", K::Number, 42},           {"42A", K::Identifier, 0},   {"-5", K::Identifier, 0},
      {"1.5", K::Identifier, 0},         {"65535", K::Number, 65535}, {"65537", K::Number, 1},
      {"123456789012", K::Number, 6676},  // beyond 32 bits, modulo 65536
      {"lpdb", K::Keyword, 0},           {"L", K::Identifier, 0},
  };
  for (const WordCase& c : cases) {
    InitToken token = classify_word(c.word);
    EXPECT_EQ(token.kind, c.kind) << c.word;
    EXPECT_EQ(token.text, c.word);
    if (c.kind == K::Number) {
      EXPECT_EQ(token.value, c.value) << c.word;
    }
  }
}

TEST(InitLexer, LongLinesAreReadInPiecesOf199) {
  std::string a(250, 'a');
  std::string b(199, 'b');
  auto tokens = lex(a + "\n" + b + "\nx\n" + b + "\r\ny");
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0], (Lexed{K::Identifier, std::string(199, 'a'), 1}));
  EXPECT_EQ(tokens[1], (Lexed{K::Identifier, std::string(51, 'a'), 2}));
  EXPECT_EQ(tokens[2], (Lexed{K::Identifier, b, 3}));  // 199 characters count as one line
  EXPECT_EQ(tokens[3], (Lexed{K::Identifier, "x", 4}));
  EXPECT_EQ(tokens[4], (Lexed{K::Identifier, b, 5}));
  EXPECT_EQ(tokens[5], (Lexed{K::Identifier, "y", 6}));
}

TEST(InitLexer, BracketTextRunsToTheNextClosingBracketOfTheLine) {
  std::istringstream in("(a, (b) c) d\n( open ! x\nz");
  InitLexer lexer(in);
  EXPECT_EQ(lexer.next().kind, K::LeftParen);
  // To be called once the opening bracket has been returned as a token. Brackets don't nest: the
  // first ")" ends the text, and the words after it are lexed as usual, so the second ")" appears
  // as a token.
  InitLexer::BracketText first = lexer.take_bracket_text();
  EXPECT_EQ(first.text, "a, (b");
  EXPECT_TRUE(first.closed);
  EXPECT_EQ(lexer.next().text, "c");
  EXPECT_EQ(lexer.next().kind, K::RightParen);
  EXPECT_EQ(lexer.next().text, "d");
  EXPECT_EQ(lexer.next().kind, K::LeftParen);
  // With no ")" on the line the text runs to the line's end, blanks and "!" kept as they are, and
  // closed is false. The search does not go on to the next line, so z is still an ordinary token.
  InitLexer::BracketText second = lexer.take_bracket_text();
  EXPECT_EQ(second.text, " open ! x");
  EXPECT_FALSE(second.closed);
  EXPECT_EQ(lexer.next().text, "z");
  EXPECT_EQ(lexer.line_number(), 3);
}

}  // namespace
}  // namespace lp
