#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "source/directive_names.h"
#include "source/source_fields.h"
#include "source/source_lines.h"

// The names a line holds are those a search of the line for "!VAD:" and the
// name finds, wherever they stand and however many the line holds.
namespace lp {
namespace {

struct Named {
  const char* name;
  Directive directive;
};

const std::vector<Named>& all_names() {
  static const std::vector<Named> names = {
      {"!VAD:", Directive::Any},
      {"!VAD:TEXT_START", Directive::TextStart},
      {"!VAD:TEXT_END", Directive::TextEnd},
      {"!VAD:TEXT", Directive::Text},
      {"!VAD:AUTO_SEQ", Directive::AutoSeq},
      {"!VAD:STEP", Directive::Step},
      {"!VAD:STEPEND", Directive::StepEnd},
      {"!VAD:LESINFO", Directive::LesInfo},
      {"!VAD:LINETYPE", Directive::LineType},
      {"!VAD:ARRTYPE", Directive::ArrType},
      {"!VAD:MOV", Directive::Mov},
      {"!VAD:MOVEND", Directive::MovEnd},
      {"!VAD:PROF_TEXT", Directive::ProfText},
      {"!VAD:POPUP_HLP", Directive::PopupHlp},
      {"!VAD:COMPUTATION", Directive::Computation},
      {"!VAD:CRIT", Directive::Crit},
      {"!VAD:NODE_L", Directive::NodeL},
      {"!VAD:NODE_V", Directive::NodeV},
      {"!VAD:NODE_P", Directive::NodeP},
      {"!VAD:NODE_C", Directive::NodeC},
      {"!VAD:NODE_M", Directive::NodeM},
      {"!VAD:NODE_N", Directive::NodeN},
      {"!VAD:HLP_TEXT", Directive::HlpText},
      {"!VAD:NODEND", Directive::NodEnd},
      {"!VAD:NEXTSET", Directive::NextSet},
  };
  return names;
}

void expect_as_search_finds(const std::string& line) {
  DirectiveSet set = directives_in(line);
  for (const Named& n : all_names()) {
    EXPECT_EQ(set.has(n.directive), contains(line, n.name)) << "line '" << line << "' " << n.name;
  }
}

TEST(DirectiveNames, RecordLinesHoldTheirNamesAndThePrefixesOfThem) {
  const std::vector<std::string> lines = {
      "!VAD:TEXT_START",
      "!VAD:TEXT_END",
      "!VAD:TEXT   5,  2, 10, 18,  2,  6,  3,  0,  1,  6, 13,  2,  1,  1,0,0,0,0,0$-100$  0$  1",
      "!VAD:STEP 1, TOGGLE, 10, 2, 2, 18 $$2",
      "!VAD:STEPEND",
      "!VAD:MOVEND ",
      "!VAD:NODEND",
      "!VAD:NODE_N 7 ",
      "!VAD:CRIT XZALT,>,4,100,3,'N_INT',1,0",
      "       CRITERIA=(XZALT>100),",
      "",
      "!VAD",
      "!VAD:",
      "xx !VAD:NEXTSET yy !VAD:COMPUTATION",
      "!VAD:!VAD:CRIT",
      "!VAD:crit lower case is no name",
      "  !VAD:POPUP_HLP  501",
      "!VAD:LINETYPE 1, WHITE !VAD:ARRTYPE",
  };
  for (const std::string& line : lines) expect_as_search_finds(line);
}

// Lines made of pieces of names and noise: the one pass finds what the
// searches find.
TEST(DirectiveNames, MixedLinesAgreeWithTheSearch) {
  const std::vector<std::string> pieces = {"!VAD:", "TEXT",  "_START", "_END", "STEP",
                                           "END",   "NODE_", "L",      "CRIT", "MOV",
                                           " ",     "!",     ":",      "VAD"};
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    std::string line;
    int count = static_cast<int>(random() % 8);
    for (int k = 0; k < count; ++k) line += pieces[random() % pieces.size()];
    expect_as_search_finds(line);
  }
}

// The reader finds the "!" characters of a line while it reads the lines,
// by one search from one "!" to the next across lines; the names it takes
// from them are those a search of each line finds, whatever the line
// limit, the line ends and a seek back.
TEST(DirectiveNames, LinesReadWholeOrCutNameWhatTheSearchFinds) {
  const std::vector<std::string> pieces = {"!VAD:", "STEP", "END", "NODE_L", "CRIT",     "!",
                                           " ",     "x",    "\n",  "\r\n",   "!VAD:TEXT"};
  std::mt19937 random(11);
  for (int i = 0; i < 500; ++i) {
    std::string bytes;
    int count = static_cast<int>(random() % 24);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % pieces.size()];
    SourceLines lines(bytes);
    std::size_t limit = 3 + random() % 20;
    for (int pass = 0; pass < 2; ++pass) {
      while (auto line = lines.next(limit)) {
        std::size_t first = line->text.find('!');
        EXPECT_EQ(line->first_bang, first) << "'" << bytes << "'";
        EXPECT_EQ(line->more_bangs, first != std::string_view::npos &&
                                        line->text.find('!', first + 1) != std::string_view::npos)
            << "'" << bytes << "'";
        if (line->more_bangs) continue;
        DirectiveSet at = directives_at(line->text, line->first_bang);
        DirectiveSet searched = directives_in(line->text);
        for (const Named& n : all_names()) {
          EXPECT_EQ(at.has(n.directive), searched.has(n.directive)) << "'" << line->text << "'";
        }
      }
      lines.seek(bytes.size() / 2);
    }
  }
}

// Passing over the lines without a "!" lands on the line that reading
// line by line reaches first with a "!" in it, however the lines are cut.
TEST(DirectiveNames, SkippingToTheNextBangLandsWhereReadingLineByLineDoes) {
  const std::vector<std::string> pieces = {"!", "ab", "  ", "\n", "\r\n", "\r", "xxxxxxx"};
  std::mt19937 random(5);
  for (int i = 0; i < 3000; ++i) {
    std::string bytes;
    int count = static_cast<int>(random() % 30);
    for (int k = 0; k < count; ++k) bytes += pieces[random() % pieces.size()];
    std::size_t limit = 1 + random() % 12;
    std::size_t from = bytes.empty() ? 0 : random() % bytes.size();
    SourceLines by_line(bytes);
    by_line.seek(from);
    std::optional<SourceLines::Line> expected;
    while ((expected = by_line.next(limit)) && expected->first_bang == std::string_view::npos) {
    }
    SourceLines skipping(bytes);
    skipping.seek(from);
    skipping.skip_to_bang();
    std::optional<SourceLines::Line> landed = skipping.next(limit);
    while (landed && landed->first_bang == std::string_view::npos) landed = skipping.next(limit);
    ASSERT_EQ(landed.has_value(), expected.has_value()) << "'" << bytes << "' from " << from;
    if (!landed) continue;
    // The same text ending at the same place: the same line.
    EXPECT_EQ(landed->text, expected->text) << "'" << bytes << "' from " << from;
    EXPECT_EQ(skipping.position(), by_line.position()) << "'" << bytes << "' from " << from;
  }
}

}  // namespace
}  // namespace lp
