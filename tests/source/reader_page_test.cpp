/*
 * Feeds hand-built pages of the current layout to the reader and checks the boxes, the page state
 * in info, the popup table and the messages. row and text_record make single lines, text_page sets
 * them between the header and the directives, and read() or read_bytes() passes the whole to the
 * reader. Rows hold the text, and records say which part of the rows a box takes, so a test must
 * keep the two in step.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "page/record_chain.h"
#include "reader_fixture.h"
#include "source/page_source_info.h"
#include "source/source_format.h"

// Whole text pages of the current layout, hand-written.
namespace lp::test {
namespace {

const std::string kBlankRow(54, ' ');

// Pads or cuts the text to 54 columns before the closing ";", so a longer text loses its end
// without notice.
std::string row(std::string text) {
  text.resize(54, ' ');
  return text + ";";
}

// After the kind come column, row, width and the rows beyond the first, then four numbers for each
// side. In the calls here the second number of left repeats the width and the third the extra
// rows. The popup values are fixed at 0 and the phase at -100, so tests that need others format
// the record themselves.
std::string text_record(int kind, int column, int row_number, int width, int extra,
                        std::array<int, 4> left, std::array<int, 4> right = {}, int step = -1) {
  char buffer[200];
  std::snprintf(
      buffer, sizeof buffer,
      "!VAD:TEXT %3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,0,0,0,0,0$-100$  0$  0",
      kind, column, row_number, width, extra, left[0], left[1], left[2], left[3], right[0],
      right[1], right[2], right[3], step);
  return buffer;
}

using TextPage = ReaderTest;

TEST_F(TextPage, BoxesTakeTheirTextFromTheRows) {
  auto lines = text_page(
      {row("Hello @ world;"), row("second line"), row("   \x01x")},
      {text_record(0, 0, 0, 13, 1, {4, 13, 1, 0}), text_record(0, 3, 2, 2, 0, {4, 2, 0, 0}),
       text_record(0, 9, 9, 0, 0, {4, 0, 0, 0})},
      {"!VAD:PROF_TEXT 0"});
  ASSERT_EQ(read(lines), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), 2U) << "a record of width 0 and no extra rows makes no box";
  // The box is 13 columns wide and so ends just before the ";" inside the row's text. The "@"
  // turns into a blank, and "second line" is filled up with two blanks.
  EXPECT_EQ(area_texts(*all[0]->left),
            (std::vector<std::string>{"Hello   world", "second line  "}));
  EXPECT_EQ(all[0]->left->last_line, 1);
  EXPECT_EQ(all[0]->height, 1);
  // Markers, the row's ";" and control characters are blanks.
  EXPECT_EQ(area_texts(*all[1]->left), (std::vector<std::string>{" x"}));
  EXPECT_EQ(info.ctime, 1700000000.25);
  EXPECT_EQ(all[0]->flags, box_flag::kLocked) << "a box not placed on a profile is locked";
  EXPECT_TRUE(ui.boxes.empty());
}

// The locked bit is set when the box is not placed on a profile (phase
// -100) or bit 0 of the flag byte is set; the other bits are never read.
TEST_F(TextPage, LockedFlagComesFromThePhaseAndTheFlagByte) {
  struct Case {
    const char* tail;  // phase, time and flag byte
    int locked;
  };
  // A tail without the flag byte counts as flag 0, and an empty tail as a box not placed on a
  // profile. In the cases on a profile, 6 has bit 0 clear and gives 0, while 7 has it set and
  // gives 1.
  const std::vector<Case> cases = {
      {"$-100$  0$  0", 1}, {"$-100$  0$  1", 1},
      {"$ 201$ 15$  0", 0}, {"$ 201$ 15$  1", 1},
      {"$-100$  0$  6", 1}, {"$ 101$  5$  6", 0},
      {"$ 101$  5$  7", 1}, {"$-100$  0", 1},
      {"$ 201$  0", 0},     {"", 1},
  };
  std::vector<std::string> rows;
  std::vector<std::string> records;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    rows.push_back(row("a"));
    records.push_back(sfmt<"!VAD:TEXT   0,  0,%3hd,  1,  0,  4,  1,  0,  0,  0,  0,  0,  0, "
                           "-1,0,0,0,0,0">(i) +
                      cases[i].tail);
  }
  ASSERT_EQ(read(text_page(rows, records, {})), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The whole flag value is compared, so a bit other than the locked one would fail too.
    EXPECT_EQ(all[i]->flags, cases[i].locked) << records[i];
  }
}

TEST_F(TextPage, TitleIsKeptClearOfTheSourceNumberCorner) {
  auto lines =
      text_page({row("  Title text here")}, {text_record(6, 2, 0, 15, 0, {5, 15, 0, 0})}, {});
  ASSERT_EQ(read(lines), 0);
  const TEXTBOX& title = *boxes().at(0);
  // The start moves from column 2 to 5 while the right edge stays at 17, so the width drops from
  // 15 to 12 and the letters "Tit" are lost.
  EXPECT_EQ(title.col, 5);
  EXPECT_EQ(title.width, 12);
  EXPECT_EQ(title.left->width, 12);
  EXPECT_EQ(area_texts(*title.left), (std::vector<std::string>{"le text here"}));
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Warning <205> : Title is too long [RUV truncates text in SRC_NUM text box]"}));
}

TEST_F(TextPage, TitleEndsTenColumnsBeforeThePageEnd) {
  auto lines = text_page({row("")}, {text_record(6, 40, 0, 20, 0, {5, 20, 0, 0})}, {});
  ASSERT_EQ(read(lines), 0);
  // The title would end at column 60, but the last 10 of the 64 are kept free, so 14 of its 20
  // columns are left.
  EXPECT_EQ(boxes().at(0)->width, 64 - 40 - 10);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Warning <205> : Title is too long [RUV truncates it]"}));
}

TEST_F(TextPage, RowsBeyondTheGridOrMissingEndsFail) {
  std::vector<std::string> rows(751, row(""));
  // Here too many rows fail the whole read, while the older layout reports them and still returns
  // 0.
  ASSERT_EQ(read(text_page(rows, {}, {})), kSourceReadFailed);
  EXPECT_EQ(
      box_texts(),
      (std::vector<std::string>{"Error <115> : Page Source file is corrupted[page0123.src]"}));
}

TEST_F(TextPage, FailuresOfTheSectionsShowTheirMessage) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> boxes;
  };
  const std::string corrupted = "Error <115> : Page Source file is corrupted";
  // The first four cases break the frame of the file; the others add an unfinished or misplaced
  // directive to a page from text_page. The first has no stamp and shows no message, so the return
  // value alone tells of the failure.
  const std::vector<Case> cases = {
      {{"!VAD:TEXT_START", "no stamp at all"}, {}},
      {{"!CTIME 1.0", "      /DIMENSION ROW=40,COL=64/", "!VAD:TEXT_START"},
       {corrupted + "[page0123.src]"}},
      {{"!CTIME 1.0", "!VAD:TEXT_START", "      /NOMARKER/", row("x")},
       {corrupted + "[page0123.src]"}},
      {{"!CTIME 1.0", "      /NOMARKER/", "!VAD:TEXT_START",
        text_record(0, 0, 0, 1, 0, {4, 1, 0, 0})},
       {corrupted + "[page0123.src]"}},
      {text_page({}, {}, {"!VAD:STEP 1, SET, 0, 2, 0, 20 $$1"}),
       {corrupted + "[Expected EXERCISE text box]"}},
      {text_page({}, {}, {"!VAD:AUTO_SEQ  4"}), {corrupted + "[Expected !VAD:AUTO_SEQ text]"}},
      {text_page({}, {}, {"!VAD:MOV "}), {corrupted + "[Expect !VAD:MOVEND]"}},
      {text_page({}, {}, {"!VAD:LESINFO 'TIME', 'ALT' "}), {corrupted + "[Expect !VAD:LESINEND]"}},
      {text_page({}, {}, {"!VAD:LINETYPE 1, RED", "!VAD:LINES 0, 0, 60, 100$ 101"}),
       {corrupted + "[Expect !VAD:LINEND or !VAD:ARROWEND]"}},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    EXPECT_EQ(read(c.lines), kSourceReadFailed) << c.lines.back();
    EXPECT_EQ(box_texts(), c.boxes) << c.lines.back();
  }
}

TEST_F(TextPage, MissingFileShowsMessageSix) {
  std::filesystem::path path = test_directory() / "page0001.src";
  // The fresh directory holds no such file. A file that cannot be opened has a result of its own,
  // apart from kSourceReadFailed.
  EXPECT_EQ(read_page_source(w(), path, page(), info, popups), kSourceNotOpened);
  EXPECT_EQ(box_texts(), (std::vector<std::string>{"Error <6> : Can not create new file[" +
                                                   path.string() + "]"}));
}

TEST_F(TextPage, FileReadFromDiskIsTheSameAsFromMemory) {
  std::filesystem::path path = test_directory() / "page0123.src";
  auto lines = text_page({row("abc")}, {text_record(0, 0, 0, 3, 0, {4, 3, 0, 0})}, {});
  {
    // Binary mode keeps the "\r\n" as it is, and the inner block closes the file before the reader
    // opens it.
    std::ofstream out(path, std::ios::binary);
    out << crlf_file(lines);
  }
  ASSERT_EQ(read_page_source(w(), path, page(), info, popups), 0);
  EXPECT_EQ(area_texts(*boxes().at(0)->left), (std::vector<std::string>{"abc"}));
}

TEST_F(TextPage, LinefeedOnlyFilesReadAlike) {
  auto lines = text_page({row("abc")}, {text_record(0, 0, 0, 3, 0, {4, 3, 0, 0})}, {});
  std::string lf;
  for (const auto& line : lines) lf += line + "\n";
  // read() would join the lines with "\r\n", so the bytes are built here and passed on directly.
  ASSERT_EQ(read_bytes(lf), 0);
  EXPECT_EQ(area_texts(*boxes().at(0)->left), (std::vector<std::string>{"abc"}));
}

TEST_F(TextPage, AFileWithoutDirectivesIsReadInTheOlderLayout) {
  // The lines have neither a stamp nor "!VAD:TEXT_START". The first row gives two boxes, number
  // and title, and the plan title makes the third.
  ASSERT_EQ(read({"      /NOMARKER/", "P123 THE TITLE;", "plan title;"}), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0]->kind, object_kind::kSourceNumber);
}

TEST_F(TextPage, HeaderCommentsGiveHistoryAndStamp) {
  std::string long_line = "! " + std::string(120, 'x');
  std::vector<std::string> lines = {"! $ScmHeader", "!'Revision_history", "!", "! Date:1 2 User:u",
                                    long_line,      "!CTIME 12.5"};
  auto rest = text_page({}, {}, {});
  // The first line of text_page is skipped, so that the stamp 12.5 given above is the one that
  // counts.
  lines.insert(lines.end(), rest.begin() + 1, rest.end());
  ASSERT_EQ(read(lines), 0);
  // The three lines between "!'Revision_history" and the stamp are kept, the heading itself is
  // not. The long one has 122 characters and is cut to 98 plus the line end.
  ASSERT_EQ(info.history.lines.size(), 3U);
  EXPECT_EQ(info.history.lines[0], "!\n");
  EXPECT_EQ(info.history.lines[1], "! Date:1 2 User:u\n");
  EXPECT_EQ(info.history.lines[2], long_line.substr(0, 98) + "\n")
      << "a cut line keeps its line end";
  EXPECT_TRUE(info.history.scm_lines.empty()) << "kept on popup pages only";
  EXPECT_EQ(info.ctime, 12.5);
}

TEST_F(TextPage, APopupPageTakesItsSizeFromTheFile) {
  std::vector<std::string> lines = {"!CTIME 1.0", "      /DIMENSION, ROW=8, COL=30/",
                                    "!FOR PARSER:  /NOMARKER/ ", "!VAD:TEXT_START",
                                    "!VAD:TEXT_END"};
  ASSERT_EQ(read(lines), 0);
  EXPECT_EQ(page().view.page_columns, 55) << "a text page keeps the view of its settings";
  // The same lines are read again; now that the workspace is on a popup page, the /DIMENSION line
  // sets the view.
  w().popup_current = true;
  w().state.flags |= editor_flag::kPopupPage;
  ASSERT_EQ(read(lines), 0);
  EXPECT_EQ(page().view.page_rows, 8);
  EXPECT_EQ(page().view.page_columns, 30);
}

TEST_F(TextPage, PageLevelIsReadWithThePageLevelSetting) {
  auto lines = text_page({}, {}, {});
  lines.insert(lines.begin() + 3, "      /PAGELEVEL 4/");
  ASSERT_EQ(read(lines), 0);
  // The file holds level 4 in both reads; with the setting off the level stays at 0.
  EXPECT_EQ(info.page_level, 0);
  ws->settings.flags.PAGE_LEVEL = true;
  ASSERT_EQ(read(lines), 0);
  EXPECT_EQ(info.page_level, 4);
}

TEST_F(TextPage, PopupsGoIntoThePopupTableButNeverPastItsEnd) {
  std::vector<std::string> records;
  // Pages 1000 to 1051 make 52 popups for 50 places, so 1049 is the last to get in. 1050 and 1051
  // are both left out, yet a single message covers them.
  for (int i = 0; i < 52; ++i) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "!VAD:TEXT  27,  0,%3d,  4,  0,  4,  4,  0,  0,  0,  0,  0,  0, "
                  "-1,%d,1,2,10,5$-100$  0$  0",
                  i, 1000 + i);
    records.emplace_back(buffer);
  }
  ASSERT_EQ(read(text_page({}, records, {})), 0);
  EXPECT_EQ(boxes().size(), 52U) << "every popup box stays on the page";
  EXPECT_EQ(popups.count, kPopupTableSize);
  ASSERT_NE(popups.find(1049), nullptr);
  EXPECT_EQ(popups.find(1049)->height, 5);
  EXPECT_EQ(popups.find(1050), nullptr);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Error <0> : [More than 50 popups on the page: popup page 1050 and later "
                "ones are left out of the popup table]"}));
  ASSERT_EQ(read(text_page({}, {records[0]}, {})), 0);
  EXPECT_EQ(popups.count, 1) << "the table starts empty on every read";
}

TEST_F(TextPage, PopupHelpGoesToThePopupOfItsPage) {
  auto popup_record = [](int page_number) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "!VAD:TEXT  27,  0,  %d,  4,  0,  4,  4,  0,  0,  0,  0,  0,  0, "
                  "-1,%d,1,2,10,5$-100$  0$  0",
                  page_number, page_number);
    return std::string(buffer);
  };
  // No box has popup page 7, so its help is dropped with a message and the read goes on to page 6.
  // That text runs over a line end to its closing quote and keeps the "\r\n" inside.
  auto lines = text_page({}, {popup_record(5), popup_record(6)},
                         {"!VAD:POPUP", "!VAD:POPUP_HLP  7", "        HLP_TEXT = 'lost'", ",",
                          "!VAD:POPUP_HLP  6", "        HLP_TEXT = 'first", "second'", ","});
  ASSERT_EQ(read(lines), 0);
  auto all = boxes();
  EXPECT_EQ(all[0]->popup->help_text, nullptr);
  ASSERT_NE(all[1]->popup->help_text, nullptr);
  EXPECT_EQ(line_text(*all[1]->popup->help_text), "first\r\nsecond");
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Error <0> : [Invalid popup page number ,help text lost]"}));
}

}  // namespace
}  // namespace lp::test
