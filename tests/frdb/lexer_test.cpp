/*
 * Pins down how frame database text becomes tokens and how the parser helpers turn tokens into
 * values. Keyword lookup is checked against a hand-written list and against a plain bisection of
 * the keyword table. The lexer tests write the text to a scratch file, read it to the end and
 * compare parallel lists of tokens, texts and line numbers. The parse tests keep one lexer open
 * and step it by hand, because the helpers depend on the current token and on state left by
 * earlier calls. Messages go to a recording port, so a test can also require silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "frdb/frdb_parse.h"
#include "frdb_fixture.h"

namespace lp {
namespace {

using T = FrdbToken;
using test::line_error;

// An empty token means that the word must not be taken for a keyword.
struct KeywordCase {
  const char* word;
  std::optional<FrdbToken> token;
};

// An abbreviation goes to the first match in byte order: "CAT" gives CATSEL and not CAT_ID,
// because 'S' sorts before '_'. A word longer than the keyword, such as "NAMES", is no match.
TEST(FrdbKeywords, ExactMatchOrFirstKeywordTheWordBegins) {
  const KeywordCase cases[] = {
      {"NAME", T::NAME},
      {"NaMe", T::NAME},
      {"name", T::NAME},
      {"LAB", T::LABEL},
      {"M", T::MALF},
      {"D", T::DECIMAL},
      {"DEF", T::DEFAULT},
      {"DELAY", T::DELAYRESET},
      {"CAT", T::CATSEL},
      {"CATSEL", T::CATSEL},
      {"CAT_", T::CAT_ID},
      {"TRANSLAT", T::TRANSLATE},
      {"TRANSLATI", T::TRANSLATION},
      {"A", T::ALPHANUMERIC},
      {"E", T::END_CAT},
      {"VAR_MALF", T::VAR_MALF},
      {"ALPHANUMERIC", T::ALPHANUMERIC},
      {"X", std::nullopt},
      {"NAMES", std::nullopt},
      {"STORE_RADIANS", std::nullopt},
      {"X.X", std::nullopt},
      {"_", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(keyword_of(c.word), c.token) << c.word;
}

// The rule as it stands: upper-case the word, bisect the table, take the
// keyword found when it begins with the word.
std::optional<FrdbToken> keyword_by_bisection(std::string_view word) {
  // Without the empty check the bisection would stop at the first keyword, which "begins with" an
  // empty word, and return code 1.
  if (word.empty() || word.size() > 12) return std::nullopt;
  std::string upper(word);
  for (char& c : upper) {
    // Changes a to z alone, whatever the locale, so bytes above 127 stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // Needs the table sorted by byte value. Keywords that begin with the word then sit together from
  // this position on, so testing the one found is enough: "CAT" lands on CATSEL at index 3.
  auto found = std::lower_bound(kFrdbKeywords.begin(), kFrdbKeywords.end(), upper);
  if (found == kFrdbKeywords.end() || !found->starts_with(upper)) return std::nullopt;
  // Token codes start at 1 in table order, so index 3 becomes code 4.
  return static_cast<FrdbToken>(found - kFrdbKeywords.begin() + 1);
}

// Every beginning of every keyword, in both cases, with one more character
// of many kinds, and words that are no keyword.
TEST(FrdbKeywords, EveryBeginningAsTheBisectionFindsIt) {
  // The characters @ [ ` { stand just outside A-Z and a-z and catch a case conversion that is off
  // by one. The literal holding \xe9 and "A" is split because the A would otherwise be read as a
  // further hex digit.
  std::vector<std::string> words = {"",
                                    "1",
                                    "-5",
                                    "XZALT",
                                    "ZZZ",
                                    "\xe9"
                                    "A",
                                    "A\xe9",
                                    "@",
                                    "[",
                                    "`",
                                    "{",
                                    "AAAAAAAAAAAAA",
                                    "SETVALUES",
                                    "TIME2",
                                    "N_INT",
                                    "TEXT_"};
  for (std::string_view keyword : kFrdbKeywords) {
    for (std::size_t n = 1; n <= keyword.size(); ++n) {
      std::string head(keyword.substr(0, n));
      words.push_back(head);
      std::string lower = head;
      // The cast matters because tolower is undefined for negative char values.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      words.push_back(lower);
      // One more character may lead to a longer keyword or to none; '\xff' also checks that bytes
      // are not compared as negative numbers.
      for (char extra : {'A', 'Z', '_', '0', 'x', '\xff'}) words.push_back(head + extra);
    }
  }
  for (const std::string& word : words) {
    EXPECT_EQ(keyword_of(word), keyword_by_bisection(word)) << word;
  }
}

// Reordering the table or adding a keyword in the middle shifts the codes after it and fails here.
// Identifier and String have a blank as their name, which is why some messages read "  expected"
// with two spaces.
TEST(FrdbKeywords, CodesFollowTheTable) {
  EXPECT_EQ(static_cast<int>(T::ALPHANUMERIC), 1);
  EXPECT_EQ(static_cast<int>(T::CATSEL), 4);
  EXPECT_EQ(static_cast<int>(T::CAT_ID), 5);
  EXPECT_EQ(static_cast<int>(T::NAME), 36);
  EXPECT_EQ(static_cast<int>(T::VAR_MALF), 60);
  EXPECT_EQ(token_name(T::START_FRAME), "START_FRAME");
  EXPECT_EQ(token_name(T::Slash), "/");
  EXPECT_EQ(token_name(T::Identifier), " ");
  EXPECT_EQ(token_name(T::String), " ");
}

class FrdbLexerTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  RecordingUiPort ui;
  test::Lexed lex(std::string_view text) { return test::lex_all(dir, text, ui); }
};

TEST_F(FrdbLexerTest, WordsPunctuationStringsAndComments) {
  // The "!" hides the rest of its line, so the slash after it yields no token and "(" follows the
  // string directly.
  auto lexed = lex("/DECIMAL NAME=abc,TEXT = 'Two words'! comment / ignored\n(x);<>\"q\"");
  const std::vector<FrdbToken> tokens = {T::Slash,      T::DECIMAL,   T::NAME,       T::Equals,
                                         T::Identifier, T::Comma,     T::TEXT,       T::Equals,
                                         T::String,     T::LeftParen, T::Identifier, T::RightParen,
                                         T::Semicolon,  T::Less,      T::Greater,    T::String};
  EXPECT_EQ(lexed.tokens, tokens);
  EXPECT_EQ(lexed.texts[4], "abc");
  EXPECT_EQ(lexed.texts[8], "Two words");
  EXPECT_EQ(lexed.texts[15], "q");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FrdbLexerTest, NumbersAreWordsOfDigitsAndMinus) {
  FrdbLexer lexer(ui);
  // Opening already reads the first token, so the loop looks at the token before it steps on.
  ASSERT_TRUE(lexer.open(dir.write("n.lib", "-5 123 - 1-2 12a 1.5").string()));
  const std::pair<FrdbToken, std::int32_t> expected[] = {
      {T::Number, -5}, {T::Number, 123}, {T::Number, 0}, {T::Number, 1}};
  // A lone minus counts as 0, and "1-2" is one word whose value stops at the second sign, giving
  // 1. A letter or a point makes the word an identifier.
  for (const auto& [token, value] : expected) {
    EXPECT_EQ(lexer.token(), token);
    EXPECT_EQ(lexer.number(), value);
    lexer.next_token();
  }
  EXPECT_EQ(lexer.token(), T::Identifier);
  EXPECT_EQ(lexer.next_token(), T::Identifier);
}

TEST_F(FrdbLexerTest, StringsSpanLinesAndLinesAreCounted) {
  auto lexed = lex("NAME = \"first\nsecond\"\nTEXT\n'it''s'");
  ASSERT_EQ(lexed.tokens.size(), 6u);
  EXPECT_EQ(lexed.texts[2], "first\nsecond");
  // A string carries the number of the line it ends on, here 2, not the one it starts on.
  EXPECT_EQ(lexed.lines[2], 2);
  EXPECT_EQ(lexed.tokens[3], T::TEXT);
  EXPECT_EQ(lexed.lines[3], 3);
  // Quotes of the other kind stay in the string; doubled quotes are two strings.
  EXPECT_EQ(lexed.texts[4], "it");
  EXPECT_EQ(lexed.texts[5], "s");
}

TEST_F(FrdbLexerTest, CarriageReturnLineEndsReadLikeNewlines) {
  auto lexed = lex("NAME\r\n= \"a\r\nb\"\r\nTEXT");
  ASSERT_EQ(lexed.tokens.size(), 4u);
  // The carriage return is dropped inside strings too, so both line-end styles give the same text.
  EXPECT_EQ(lexed.texts[2], "a\nb");
  EXPECT_EQ(lexed.lines[3], 4);
}

TEST_F(FrdbLexerTest, HighCharactersAreWordCharacters) {
  auto lexed = lex("\xC4rger \xFF\x01x");
  // The control byte \x01 separates words as a blank does, while \xFF is part of one.
  EXPECT_EQ(lexed.texts, (std::vector<std::string>{"\xC4rger", "\xFF", "x"}));
}

TEST_F(FrdbLexerTest, LongLinesAreReadInPiecesThatCountAsLines) {
  std::string text(2500, 'A');
  text += "\nNAME";
  auto lexed = lex(text);
  ASSERT_EQ(lexed.tokens.size(), 3u);
  EXPECT_EQ(lexed.texts[0].size(), 1999u);
  EXPECT_EQ(lexed.texts[1].size(), 501u);
  EXPECT_EQ(lexed.lines, (std::vector<int>{1, 2, 3}));
}

TEST_F(FrdbLexerTest, OverlongStringIsCutAndReported) {
  std::string text = "\"";
  for (int i = 0; i < 8; ++i) text += std::string(999, 'x') + "\n";
  text += "\" NAME";
  auto lexed = lex(text);
  ASSERT_EQ(lexed.tokens.size(), 2u);
  EXPECT_EQ(lexed.texts[0].size(), 4999u);
  EXPECT_EQ(lexed.tokens[1], T::NAME);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{line_error("string longer than 4999 characters", 9)}));
}

TEST_F(FrdbLexerTest, StringEndsAtTheEndOfTheFile) {
  auto lexed = lex("NAME = 'open");
  ASSERT_EQ(lexed.tokens.size(), 3u);
  EXPECT_EQ(lexed.texts[2], "open");
}

class FrdbParseTest : public FrdbLexerTest {
 protected:
  // Each call replaces the lexer and rewrites p.lib, so a reference from an earlier call must not
  // be used afterwards.
  FrdbLexer& open(std::string_view text) {
    lexer_ = std::make_unique<FrdbLexer>(ui);
    EXPECT_TRUE(lexer_->open(dir.write("p.lib", text).string()));
    return *lexer_;
  }
  std::unique_ptr<FrdbLexer> lexer_;
};

TEST_F(FrdbParseTest, SecondFailedExpectationInARowSkipsOneToken) {
  FrdbLexer& lexer = open("a b c\nd");
  EXPECT_FALSE(frdb_expect(lexer, T::Slash));
  EXPECT_EQ(lexer.token_text(), "a");  // the first failure only notes it
  EXPECT_FALSE(frdb_expect(lexer, T::Comma));
  EXPECT_EQ(lexer.token_text(), "b");  // the second skips "a"
  // The skip has used up the noted failure, so this one stays on "b" again.
  EXPECT_FALSE(frdb_expect(lexer, T::Comma));
  EXPECT_EQ(lexer.token_text(), "b");
  lexer.next_token();
  lexer.next_token();
  EXPECT_FALSE(frdb_expect(lexer, T::NAME));
  // One message per line.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("/ expected", 1),
                                                  line_error("NAME expected", 2)}));
}

TEST_F(FrdbParseTest, SuccessfulExpectationClearsRecovery) {
  FrdbLexer& lexer = open("a / b c");
  EXPECT_FALSE(frdb_expect(lexer, T::Comma));
  lexer.next_token();
  // Success steps past the slash and forgets the earlier failure; otherwise the next failure would
  // skip "b".
  EXPECT_TRUE(frdb_expect(lexer, T::Slash));
  EXPECT_FALSE(frdb_expect(lexer, T::Comma));
  EXPECT_EQ(lexer.token_text(), "b");
}

struct IdentifierCase {
  const char* text;
  const char* value;
  std::vector<std::string> boxes;
};

// Brackets belong to the name when they follow it without a blank, and they may nest. With no
// closing bracket the rest of the line is taken and reported. Keywords, numbers and strings also
// serve as values.
TEST_F(FrdbParseTest, IdentifierTakesTheBracketsThatFollowIt) {
  const IdentifierCase cases[] = {
      {"= ABC(1,(2)) ,", "ABC(1,(2))", {}},
      {"= ABC(1 ,\n", "ABC(1 ,", {line_error("no matching right bracket ')'", 1)}},
      {"= ABC (1) ,", "ABC", {}},
      {"= NAME ,", "NAME", {}},
      {"= 12 ,", "12", {}},
      {"= \"quoted\" ,", "quoted", {}},
      {"= ,", "", {line_error("identifier expected", 1)}},
  };
  for (const auto& c : cases) {
    // The port is shared by all cases, so messages of the previous case must go first.
    ui.boxes.clear();
    FrdbLexer& lexer = open(c.text);
    frdb_read_value(lexer);
    EXPECT_EQ(lexer.last_word(), c.value) << c.text;
    EXPECT_EQ(ui.texts(), c.boxes) << c.text;
  }
}

TEST_F(FrdbParseTest, ValueIsTheLastWordSoItMustBeFollowedByPunctuation) {
  FrdbLexer& lexer = open("= \"abc\" xyz");
  EXPECT_TRUE(frdb_read_value(lexer));
  // Reading the value also reads the token after it, and a word there overwrites the value.
  // Punctuation leaves it alone.
  EXPECT_EQ(lexer.last_word(), "xyz");
}

TEST_F(FrdbParseTest, NumberValue) {
  FrdbLexer& lexer = open("= -5 /\n= 70000 /\n= 'x' /");
  EXPECT_EQ(read_number_value(lexer), std::optional<std::int16_t>(-5));
  lexer.next_token();
  // The value keeps its low 16 bits without a message: 70000 - 65536 = 4464.
  EXPECT_EQ(read_number_value(lexer), std::optional<std::int16_t>(4464));  // 70000 in 16 bits
  lexer.next_token();
  EXPECT_EQ(read_number_value(lexer), std::nullopt);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("  expected", 3)}));
}

}  // namespace
}  // namespace lp
