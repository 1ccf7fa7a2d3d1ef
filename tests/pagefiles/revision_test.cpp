// The revision dialog's text goes into history.dat and, at the next real
// save, into the revision history of the page's source file.
#include "lpdb/history_file.h"
#include "lpdb/lesson_ops.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/page_files_fixture.h"
#include "pagefiles/revision_entry.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

std::vector<std::string> history_lines(const std::string& source) {
  std::vector<std::string> lines;
  std::size_t at = source.find("!'Revision_history\r\n");
  if (at == std::string::npos) return lines;
  std::size_t end = source.find("!CTIME", at);
  std::string block = source.substr(at, end - at);
  for (std::size_t start = 0; start < block.size();) {
    std::size_t stop = block.find("\r\n", start);
    lines.push_back(block.substr(start, stop - start));
    start = stop + 2;
  }
  return lines;
}

// Leaves the only page, with one step, open, so that a revision text has a page to go to.
class RevisionTest : public PageFilesTest {
 protected:
  RevisionTest() {
    make_lesson_with_steps(0, {1});
    EXPECT_EQ(open_page(0), kOk);
  }
  HistoryRecord first_history() {
    HistoryRecord record;
    EXPECT_EQ(dispatch(w(), action::kFirst, object_kind::kHistory, 0, &record), kOk);
    return record;
  }
};

TEST_F(RevisionTest, EmptyTextIsRefused) {
  EXPECT_EQ(enter_revision_history(w(), state.main_info, ""), msg::kEmptyHistoryText);
  // The lookup succeeds on an empty history too and leaves the record blank, which shows that the
  // refused text was not stored.
  EXPECT_TRUE(first_history().user.empty());
  EXPECT_FALSE(state.main_info.history.pending);
}

TEST_F(RevisionTest, TextGoesIntoTheHistoryAndTheNextSaveOfThePage) {
  // Replacing eight characters by eight keeps the length at 120, long enough to be cut in both
  // places it is stored: at 97 characters in the history record and at 98 with its "! " in the
  // source file.
  std::string text(120, 'x');
  text.replace(0, 8, "Changed ");
  ASSERT_EQ(enter_revision_history(w(), state.main_info, text), kOk);
  HistoryRecord record = first_history();
  EXPECT_EQ(record.user.str(), "tester");
  EXPECT_EQ(record.date.str(), today_date_text());
  EXPECT_EQ(record.description.str(), text.substr(0, 97));

  add_steps(1);
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  // A checkpoint copy does not take the entry.
  EXPECT_EQ(history_lines(file_text(companion(1, "ckp"))),
            std::vector<std::string>{"!'Revision_history"});

  ASSERT_EQ(store(), kOk);
  std::vector<std::string> lines = history_lines(file_text(src(1)));
  // The heading plus one entry of three lines: a bare "!", the date and user, and the text.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "!'Revision_history");
  EXPECT_EQ(lines[1], "!");
  EXPECT_EQ(lines[2].rfind("! Date:" + today_date_text() + " ", 0), 0u);
  // Three blanks, "User:" and "tester" make 3 + 5 + 6 = 14 characters.
  EXPECT_EQ(lines[2].substr(lines[2].size() - 14), "   User:tester");
  // A history line holds 99 characters with its line end.
  std::string comment = ("! " + text).substr(0, 98);
  EXPECT_EQ(lines[3], comment);

  ASSERT_EQ(enter_revision_history(w(), state.main_info, "Second change"), kOk);
  ASSERT_EQ(store(), kOk);
  lines = history_lines(file_text(src(1)));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "! Second change");
  EXPECT_EQ(lines[6], comment);
}

}  // namespace
}  // namespace lp::test
