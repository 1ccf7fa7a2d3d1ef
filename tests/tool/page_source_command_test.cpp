// lptool page dump, page roundtrip and edit, run as a program on a
// workspace of the demo frame database.
#include <gtest/gtest.h>

#include "tool_workspace.h"

namespace lp {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "source" / "tool";

TEST(PageDump, PrintsThePageModelAsJson) {
  test::ToolWorkspace ws;
  auto result = ws.run({"page", "dump", (kFixtures / "page0001.src").string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, test::read_whole_file(kFixtures / "page0001.json"));
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PageDump, AMissingFileIsNamedAndFails) {
  test::ToolWorkspace ws;
  std::filesystem::path missing = ws.path("page0002.src");
  auto result = ws.run({"page", "dump", missing.string()});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error <6> : Can not create new file[" + missing.string() + "]\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(PageRoundtrip, WritesTheFileItReadByteForByte) {
  test::ToolWorkspace ws;
  std::filesystem::path copy = ws.path("copy.src");
  auto result =
      ws.run({"page", "roundtrip", (kFixtures / "page0001.src").string(), "--out", copy.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(test::read_whole_file(copy), test::read_whole_file(kFixtures / "page0001.src"));
}

TEST(Edit, BuildsThePageTheScriptDescribes) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::filesystem::path out = ws.path("edited.src");
  auto result =
      ws.run({"edit", "1", "1", (kFixtures / "edit.txt").string(), "--out", out.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(test::fixed_stamp(test::read_whole_file(out)),
            test::read_whole_file(kFixtures / "edit_expected.src"));
}

TEST(Edit, SavesThePageWithItsHistory) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::filesystem::path script =
      ws.write("script.txt", "goto 3 5\ncreate step\nmodify\nselect IAS 80\nplace\n");
  auto result = ws.run({"edit", "1", "1", script.string(), "--history", "scripted"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  std::string saved = test::read_whole_file(ws.path("src/page0001.src"));
  EXPECT_NE(saved.find("! scripted\r\n"), std::string::npos);
  EXPECT_NE(saved.find("!VAD:NODE_V 'IAS', 4, 80, 0, -1  \r\n"), std::string::npos);
}

TEST(Edit, AFailingRequestStopsTheScriptUnsaved) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::string before = test::read_whole_file(ws.path("src/page0001.src"));
  std::filesystem::path script =
      ws.write("script.txt", "goto 3 5\ncreate step\nmodify\nselect IAS 999\nplace\n");
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, "Error <52> : Input value out of range\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(test::read_whole_file(ws.path("src/page0001.src")), before);
}

TEST(Edit, ALineThatIsNoCommandIsAUsageError) {
  test::ToolWorkspace ws;
  ws.lesson_with_page();
  std::filesystem::path script = ws.write("script.txt", "# fine\ngoto 3 5\nfrobnicate\n");
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, "lptool edit: " + script.string() + ":3: unknown command frobnicate\n");
  EXPECT_EQ(result.exit_code, 2);
}

}  // namespace
}  // namespace lp
