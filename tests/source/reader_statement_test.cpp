#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reader_fixture.h"
#include "source/reader_context.h"

// The statement text after a value record, as the rebuilding of an
// unmatched selection reads it: every line up to the next directive, each
// ended by a line feed, however its lines were cut or ended.
namespace lp::test {
namespace {

using pgsread::pass_statement;
using pgsread::Reader;

class StatementTest : public ReaderTest {
 protected:
  // The kept text and the answer for a statement followed by `bytes`; the
  // read starts after a first line standing for the record.
  std::optional<bool> pass(const std::string& bytes, std::string& kept) {
    Reader reader(w(), page(), info, popups, options, "!VAD:NODE_V 'A', 1, A, 1, -1\r\n" + bytes,
                  "page0123.src");
    reader.next_directive_line(kShortLine);
    ui.boxes.clear();
    return pass_statement(reader, "Expected End of SELECTION node", &kept);
  }
  SourceReadOptions options;
};

TEST_F(StatementTest, LinesAreKeptAsReadLineByLine) {
  struct Case {
    std::string bytes;
    std::string kept;
    bool step;
  };
  const std::string long_line(250, 'x');
  const std::string cut(kShortLine, 'y');
  const std::vector<Case> cases = {
      {"!VAD:NODEND\r\n", "", false},
      {"A\r\nB\r\n!VAD:NODEND\r\n", "A\nB\n", false},
      {"A\nB\n!VAD:STEPEND\n", "A\nB\n", true},
      {"A\rB\r\n\r\r\n!VAD:NODEND", "A\rB\n\r\n", false},
      {"\r\n\r\n!VAD:NODEND", "\n\n", false},
      {"x!y ! VAD:\r\n!VAD:NODEND", "x!y ! VAD:\n", false},
      {long_line + "\r\n!VAD:NODEND", long_line + "\n", false},
      {cut + "\r\n!VAD:NODEND", cut + "\n", false},
      {cut + "z\r\n!VAD:NODEND", cut + "z\n", false},
      {cut + "\r\r\n!VAD:NODEND", cut + "\r\n", false},
      // A directive past the line limit starts the line's cut tail.
      {cut + "ab!VAD:NODEND\r\n", cut, false},
      {"A\r\n  /SETVALUE !VAD:NEXTSET\r\n", "A\n", false},
  };
  for (const auto& c : cases) {
    std::string kept;
    std::optional<bool> step = pass(c.bytes, kept);
    ASSERT_TRUE(step.has_value()) << c.bytes;
    EXPECT_EQ(*step, c.step) << c.bytes;
    EXPECT_EQ(kept, c.kept) << c.bytes;
    EXPECT_TRUE(ui.boxes.empty()) << c.bytes;
  }
}

TEST_F(StatementTest, TooLongOrUnendedStatementsStopTheRead) {
  const std::string corrupted = "Error <115> : Page Source file is corrupted";
  const std::string too_long = corrupted + "[SELECTION node too long]";
  const std::string missing = corrupted + "[Expected End of SELECTION node]";
  // 40 lines of 99 characters and their line ends: 4000 characters kept,
  // 4040 bytes with the carriage returns.
  std::string at_limit;
  for (int i = 0; i < 40; ++i) at_limit += std::string(99, 'a') + "\r\n";
  struct Case {
    std::string bytes;
    std::optional<std::string> box;
  };
  const std::vector<Case> cases = {
      {at_limit + "!VAD:NODEND", std::nullopt},
      {at_limit + "b\r\n!VAD:NODEND", too_long},
      {at_limit + "b", too_long},
      {at_limit, missing},
      {"A\r\nB", missing},
      {"", missing},
  };
  for (const auto& c : cases) {
    std::string kept;
    std::optional<bool> step = pass(c.bytes, kept);
    EXPECT_EQ(step.has_value(), !c.box) << c.bytes.size();
    if (c.box) {
      EXPECT_EQ(box_texts(), (std::vector<std::string>{*c.box}));
    } else {
      EXPECT_EQ(kept.size(), 4000U);
      EXPECT_TRUE(ui.boxes.empty());
    }
  }
}

}  // namespace
}  // namespace lp::test
