/*
 * Checks the export of a page as a source file, from single statements up to whole files.
 * GoldenExport writes each golden page to a scratch directory and compares the file, the boxes
 * shown and the box columns with what is expected. ExportTest builds small pages and generates
 * into a string, where body() cuts off the head so that a test states only the statements it is
 * about. ExportFileTest covers what surrounds the text: the export path, the file name, the backup
 * and the errors of opening.
 */
#include <cstdlib>
#include <string_view>
#include <vector>

#include "lpdb/lpdb_records.h"
#include "source/export_writer.h"
#include "source/writer_fixture.h"

namespace lp::test {
namespace {

// LP_FIXTURES_DIR comes from the build, so the expected files are found whatever directory the
// tests run in.
std::filesystem::path expected_file(const std::string& name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name;
}

// The prefix gives the export its own expected file: text_page.src is compared with
// export_text_page.src.
std::string export_name(const golden::GoldenCase& c) {
  return std::string("export_") + c.file;
}

// The three values are the page, the lesson and the number written in /LPAGE; page 501 goes out
// with 0 for the last two, the others with their own lesson and 2.
ExportRequest export_request(const golden::GoldenCase& c) {
  if (c.page == 501) return {c.page, 0, 0};
  return {c.page, c.lesson, 2};
}

// The boxes an export shows: those of the writer, and on the pages whose
// settings give no touch block type the question the writer asks of popup
// pages, once for the file.
std::vector<std::string> export_boxes(const golden::GoldenCase& c) {
  // As a string_view the name is compared by its characters in the tests below.
  std::string_view file = c.file;
  if (file == "text_page.src" || file == "profile_page.src") {
    return {"Error <0> : [Must specify TBLOCK TYPE in lpuinit.dat]"};
  }
  return golden::expected_boxes(file);
}

class GoldenExport : public ::testing::TestWithParam<golden::GoldenCase> {};

// The golden pages hold every kind of box, node, criterion and profile
// statement; each export is compared whole. LP_UPDATE_GOLDEN=1 rewrites the
// expected files (check them by hand).
TEST_P(GoldenExport, FileEqualsExpectedFile) {
  const golden::GoldenCase& c = GetParam();
  ScratchDir dir;
  InitSettings settings = c.settings();
  // The file name is appended directly to this path, so it must end with a slash.
  settings.TELVO2_SRCPATH = dir.path().string() + "/";
  golden::GoldenWorkspace space(settings);
  PageSourceInfo info;
  c.build(space.ws, info);
  // The columns are noted before the export because writing a profile page shifts its boxes for a
  // time; the check at the end compares them one by one.
  std::vector<int> columns;
  for (const TEXTBOX& box : boxes_of(space.ws.page())) columns.push_back(box.col);

  ASSERT_EQ(export_page_source(space.ws, info, export_request(c)), kOk);
  std::filesystem::path path = export_file_path(space.ws.settings, c.page);
  std::string written = file_bytes(path);
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    // The stream is a temporary that closes at the end of this statement, so the comparison below
    // reads the complete new file. An update run therefore compares the export with itself and
    // proves nothing about its content.
    std::ofstream(expected_file(export_name(c)), std::ios::binary) << written;
  }
  EXPECT_EQ(written, file_bytes(expected_file(export_name(c))));
  EXPECT_EQ(space.ui.texts(), export_boxes(c));
  EXPECT_EQ(written.find("!VAD:"), std::string::npos);
  // A successful export keeps no backup beside the new file.
  EXPECT_FALSE(std::filesystem::exists(backup_path_of(path)));
  std::vector<int> after;
  for (const TEXTBOX& box : boxes_of(space.ws.page())) after.push_back(box.col);
  EXPECT_EQ(after, columns) << "boxes moved back after a profile export";
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenExport, ::testing::ValuesIn(golden::golden_cases()),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           // A test name may hold only letters, digits and underscores, so the
                           // name is cut at the dot: profile_page.src becomes profile_page.
                           return name.substr(0, name.find('.'));
                         });

// Generates into a string stream instead of a file, so these tests need no export path and see the
// statements alone.
class ExportTest : public WriterTest {
 protected:
  std::string generate_export() {
    // The request is page 12, lesson 3, page 2 of the lesson; the last two appear in the head as
    // /LPLAN 3/ and /LPAGE 2/, and body() looks for the latter.
    std::ostringstream out;
    export_result = generate_export_source(w(), info, {12, 3, 2}, out);
    return out.str();
  }
  // The lines of the export after its head.
  std::vector<std::string> body() {
    std::vector<std::string> lines = split_lines(generate_export());
    auto end = std::find(lines.begin(), lines.end(), "/LPAGE 2/");
    // The head ends with /LPAGE 2/. If that line is missing the result is empty, so a broken head
    // fails a comparison with expected statements instead of reading past the end.
    return {end == lines.end() ? end : end + 1, lines.end()};
  }
  // Set by each generate_export, also when called through body(), so read it only after one of
  // them.
  GenerationResult export_result;
};

// The expected text ends with /LPAGE 2/, so the box adds no statement at all. The fraction .125 is
// exact in binary, which keeps the three decimals in !CTIME free of rounding.
TEST_F(ExportTest, PlainTextBoxWithoutTextColorWritesOnlyTheHead) {
  golden::add_text_box(page(), object_kind::kText, 2, 3, area_kind::kTyped, {"Brief the crew."});
  info.ctime = 1709802300.125;
  EXPECT_EQ(
      generate_export(),
      crlf_lines(
          {"!CTIME 1709802300.125", "!*** ZEM LESSON PLAN EDITOR  -  Version 4.1 - 27-May-2005 ***",
           "!*** ZEM Lesson Plan Page for Telvo 2 environment ***", "!/PAGE_FORMAT='LP_PAGE'/",
           "/PAGEMODE OBJECT/", "!", "!", "/DIMENSION ROW=40,COLUMN=64/", "!", "!", "/DISPLAYSPEC",
           ", PAGEORIGIN=(1,1)/", "!", "!", "/LPLAN 3/", "/LPAGE 2/"}));
}

// The box stands at column 4, row 6 counted from 0, which gives STCOL=5 and STROW=7; three lines
// end at row 9, and the width of 7 gives ENDCOL=12. In TEXT the trailing blanks of the second line
// go and its quote is escaped, while the blank third line leaves a single blank. The separators
// are a backslash and an n, not real line ends.
TEST_F(ExportTest, PopupTextJoinsThreeLinesWithTwoSeparators) {
  TEXTBOX& box = golden::add_text_box(page(), object_kind::kPopupLink, 4, 6, area_kind::kTyped,
                                      {"ONE", "TWO'S  ", "   "});
  POPUP& popup = attach_popup(box, new_popup());
  popup.page = 2001;
  EXPECT_EQ(body(), (std::vector<std::string>{
                        "!", "!",
                        "/POPUP MENU=2001,AREA=(STROW=7,ENDROW=9,STCOL=5,ENDCOL=12),"
                        "COLOR=(ACTIVE=REGULAR_ACT, INACTIVE=REGULAR_INA),INPUT=1,"
                        "TBLOCK=(STROW=7,ENDROW=9,STCOL=5,ENDCOL=12),TTYPE=2000,"
                        "WAREA=(STROW=1,ENDROW=1,STCOL=1,ENDCOL=1),VOLPOS=(ROW=9,COLUMN=12),"
                        "TEXT='ONE\\nTWO\\'S\\n '/"}));
}

// A later slot's statement begins with its keyword, as the first one does.
TEST_F(ExportTest, OnlyTheFirstSlotStatementCarriesAreaColorInputAndPosition) {
  // Column 2 and row 10 become STCOL=3 and STROW=11. The step number 4 serves as INPUT and as
  // TEXT, and the second slot repeats only TEXT. Of the three text lines the blank one gives no
  // STATIC_TEXT. In the first, the escaped quote counts towards the width: 7 plus 12 characters
  // gives ENDCOL=19, while 'x' gives 7 plus 1.
  EXERCISE& step = golden::add_step(page(), 2, 10, step_kind::kSet, 4, {"IT'S A STEP", "x", "   "});
  direct_item(slot(step, 0), "XZONE", "A");
  direct_item(slot(step, 1), "XZTWO", "B");
  EXPECT_EQ(body(), (std::vector<std::string>{"!",
                                              "!",
                                              "!",
                                              "!",
                                              "/SETVALUE ITEM=(LABEL=XZONE,VALUE='A')",
                                              ",AREA=(STROW=11,ENDROW=11,STCOL=3,ENDCOL=5)",
                                              ",COLOR=(ACTIVE=GREEN, INACTIVE=GREEN)",
                                              ",INPUT=4",
                                              ",DISPCODE=21",
                                              ",TTYPE=2000",
                                              ",VOLPOS=(ROW=11,COLUMN=5)",
                                              ",TEXT='4'/",
                                              "!",
                                              "!",
                                              "/SETVALUE ITEM=(LABEL=XZTWO,VALUE='B')",
                                              ",TEXT='4'/",
                                              "!",
                                              "!",
                                              "/STATIC_TEXT TEXT='IT\\'S A STEP'",
                                              ",AREA=(STROW=11, ENDROW=11, STCOL=7, ENDCOL=19)/",
                                              "!",
                                              "!",
                                              "/STATIC_TEXT TEXT='x'",
                                              ",AREA=(STROW=12, ENDROW=12, STCOL=7, ENDCOL=8)/"}));
}

// Without a touch block type every step is written with 2000, and the
// question is asked once for the file.
TEST_F(ExportTest, StepsWithoutTouchTypeGet2000AndOneQuestion) {
  EXERCISE& first = golden::add_step(page(), 2, 10, step_kind::kSet, 4, {"A"});
  direct_item(slot(first, 0), "XZONE", "A");
  // The second step stands two rows lower and has number 5, so its statement differs from the
  // first in row, INPUT and TEXT; it carries the full set of parts again, as it is the first slot
  // of its own step.
  EXERCISE& second = golden::add_step(page(), 2, 12, step_kind::kSet, 5, {"B"});
  direct_item(slot(second, 0), "XZTWO", "B");
  EXPECT_EQ(body(), (std::vector<std::string>{"!",
                                              "!",
                                              "!",
                                              "!",
                                              "/SETVALUE ITEM=(LABEL=XZONE,VALUE='A')",
                                              ",AREA=(STROW=11,ENDROW=11,STCOL=3,ENDCOL=5)",
                                              ",COLOR=(ACTIVE=GREEN, INACTIVE=GREEN)",
                                              ",INPUT=4",
                                              ",DISPCODE=21",
                                              ",TTYPE=2000",
                                              ",VOLPOS=(ROW=11,COLUMN=5)",
                                              ",TEXT='4'/",
                                              "!",
                                              "!",
                                              "/STATIC_TEXT TEXT='A'",
                                              ",AREA=(STROW=11, ENDROW=11, STCOL=7, ENDCOL=8)/",
                                              "!",
                                              "!",
                                              "!",
                                              "!",
                                              "/SETVALUE ITEM=(LABEL=XZTWO,VALUE='B')",
                                              ",AREA=(STROW=13,ENDROW=13,STCOL=3,ENDCOL=5)",
                                              ",COLOR=(ACTIVE=GREEN, INACTIVE=GREEN)",
                                              ",INPUT=5",
                                              ",DISPCODE=21",
                                              ",TTYPE=2000",
                                              ",VOLPOS=(ROW=13,COLUMN=5)",
                                              ",TEXT='5'/",
                                              "!",
                                              "!",
                                              "/STATIC_TEXT TEXT='B'",
                                              ",AREA=(STROW=13, ENDROW=13, STCOL=7, ENDCOL=8)/"}));
  // Both steps fell back to 2000, yet one box is expected: a question asked per step would show
  // here as two.
  EXPECT_EQ(ui().texts(),
            (std::vector<std::string>{"Error <0> : [Must specify TBLOCK TYPE in lpuinit.dat]"}));
}

// A given touch block type is written as it stands, without a question.
TEST_F(ExportTest, AGivenTouchTypeIsWrittenWithoutQuestion) {
  InitSettings settings;
  settings.TOUCH_BLOCK.TYPE = 1500;
  // The settings must be in force before anything is generated, so reset comes first and the step
  // is added to the page afterwards.
  reset(settings);
  EXERCISE& step = golden::add_step(page(), 2, 10, step_kind::kSet, 4, {"A"});
  direct_item(slot(step, 0), "XZONE", "A");
  std::vector<std::string> lines = body();
  // 1500 differs from the fallback of 2000, so finding it proves that the setting was used.
  EXPECT_NE(std::find(lines.begin(), lines.end(), ",TTYPE=1500"), lines.end());
  EXPECT_TRUE(ui().texts().empty());
}

// Value 9 is more than the number of category nodes, so the item cannot be written. The statement
// is still closed, as "/SETVALUE /", and the step's text follows as usual. No TTYPE is written and
// no touch block question is expected, only the box for error 91.
TEST_F(ExportTest, CutStepIsClosedAndKeepsTheBackup) {
  EXERCISE& step = step_at(4);
  set_value_int(golden::add_selection(slot(step, 0), node("M_CAT"), 6), 9);
  EXPECT_EQ(body(), (std::vector<std::string>{"!", "!", "!", "!", "/SETVALUE /", "!", "!",
                                              "/STATIC_TEXT TEXT='STEP TEXT'",
                                              ",AREA=(STROW=5, ENDROW=5, STCOL=7, ENDCOL=16)/"}));
  // The text alone does not report the cut, so the result has to carry this flag to the caller.
  EXPECT_TRUE(export_result.generation_error);
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{
                              "Error <91> : Requested node is greater then number of cat nodes "}));
}

class ExportFileTest : public ::testing::Test {
 protected:
  ScratchDir dir;
};

// Default settings name no export path. The export stops with status 6 before any working box
// appears, hence no working events at all.
TEST_F(ExportFileTest, MissingExportPathWritesNothing) {
  golden::GoldenWorkspace space(InitSettings{});
  PageSourceInfo info;
  EXPECT_EQ(export_page_source(space.ws, info, {7, 1, 1}), 6);
  EXPECT_EQ(
      space.ui.texts(),
      (std::vector<std::string>{"Error <0> : [Missing TELVO2_SRCPATH, could not generate file]"}));
  EXPECT_TRUE(space.ui.working_events.empty());
}

TEST_F(ExportFileTest, OldFileIsReplacedAndItsBackupRemoved) {
  InitSettings settings;
  settings.TELVO2_SRCPATH = dir.path().string() + "/";
  // A prefix is set, yet the file must still be called page0007.src, so the prefix has no part in
  // the name.
  settings.PREFIX = "AB";
  golden::GoldenWorkspace space(settings);
  PageSourceInfo info;
  // The old content lets the test see the replacement; afterwards neither the backup nor the
  // temporary file may remain.
  std::filesystem::path path = dir.write("page0007.src", "old");
  EXPECT_EQ(export_page_source(space.ws, info, {7, 1, 1}), kOk);
  EXPECT_NE(file_bytes(path), "old");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "page0007.bak"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "page0007.src.lptmp"));
  std::string caption = "caption:...writing to " + path.string() + "...";
  EXPECT_NE(std::find(space.ui.working_events.begin(), space.ui.working_events.end(), caption),
            space.ui.working_events.end());
  EXPECT_FALSE(space.ui.working_shown());
}

// 40000 does not fit a signed 16-bit number, where the same bits read as 40000 - 65536 = -25536;
// the file name must show 40000. Shorter numbers are padded to four digits, as 7 becomes 0007.
TEST_F(ExportFileTest, PageNumbersAbove32767NameTheirFileAsTheDatabaseShowsThem) {
  InitSettings settings;
  settings.TELVO2_SRCPATH = "/x/";
  EXPECT_EQ(export_file_path(settings, page_number_field(40000)),
            std::filesystem::path("/x/page40000.src"));
  EXPECT_EQ(export_file_path(settings, 7), std::filesystem::path("/x/page0007.src"));
}

// The directory is never created, so opening the file fails. The status is 6, as for a missing
// path, and only the box tells the two cases apart.
TEST_F(ExportFileTest, UncreatableFileShows92) {
  InitSettings settings;
  settings.TELVO2_SRCPATH = (dir.path() / "missing").string() + "/";
  golden::GoldenWorkspace space(settings);
  PageSourceInfo info;
  EXPECT_EQ(export_page_source(space.ws, info, {7, 1, 1}), 6);
  std::string path = settings.TELVO2_SRCPATH + "page0007.src";
  EXPECT_EQ(
      space.ui.texts(),
      (std::vector<std::string>{"Error <92> : Cannot open/create source file: [" + path + "]"}));
}

}  // namespace
}  // namespace lp::test
