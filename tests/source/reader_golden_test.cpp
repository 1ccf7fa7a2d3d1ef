#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "profile/profile_model.h"
#include "reader_model_view.h"
#include "source/golden_pages.h"
#include "source/pgsread.h"

// Every golden file of the writer read back: the model is the page it was
// written from, and writing it again gives the file byte for byte.
namespace lp::test {
namespace {

std::filesystem::path golden_file(const char* name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "source" / name;
}

std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A workspace set up for the page kind of the golden case, as the editor
// sets it up before it opens such a page.
void prepare_like(golden::GoldenWorkspace& space, const Workspace& built) {
  golden::add_golden_catalog(space.ws.catalog);
  space.ws.state.flags = built.state.flags;
  space.ws.popup_current = built.popup_current;
  space.ws.page().view = built.page().view;
}

std::string lines_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// The file a golden page gives when it is read and written again: the
// reader locks every box not placed on a profile and joins criteria written
// without a connective by AND, and "!VAD:NODE_E" (a category element that
// is neither a value, a set nor a computation) carries no fields to read
// back.
std::filesystem::path reread_file(const char* name) {
  std::string file = name;
  return golden_file((file.substr(0, file.find('.')) + ".roundtrip.src").c_str());
}

// The page read from `bytes` and written again.
std::string read_and_written(const golden::GoldenCase& c, const Workspace& built,
                             const std::string& bytes) {
  golden::GoldenWorkspace space(c.settings());
  prepare_like(space, built);
  PageSourceInfo info;
  PopupTable popups;
  EXPECT_EQ(read_page_source_bytes(space.ws, bytes, c.file, space.ws.page(), info, popups), 0);
  std::ostringstream out;
  generate_page_source(space.ws, info, golden::golden_request(c), out);
  return out.str();
}

class GoldenRead : public ::testing::TestWithParam<golden::GoldenCase> {};

TEST_P(GoldenRead, ModelIsThePageItWasWrittenFrom) {
  const golden::GoldenCase& c = GetParam();
  golden::GoldenWorkspace built(c.settings());
  PageSourceInfo built_info;
  c.build(built.ws, built_info);
  std::ostringstream ignored;
  generate_page_source(built.ws, built_info, golden::golden_request(c), ignored);
  auto expected_profile = profile_view(built.ws);

  golden::GoldenWorkspace space(c.settings());
  prepare_like(space, built.ws);
  PageSourceInfo info;
  PopupTable popups;
  ASSERT_EQ(read_page_source(space.ws, golden_file(c.file), space.ws.page(), info, popups), 0);
  EXPECT_TRUE(space.ui.boxes.empty()) << space.ui.boxes.front().text;
  EXPECT_EQ(lines_of(page_view(space.ws, space.ws.page(), false)),
            lines_of(page_view(built.ws, built.ws.page(), true)));
  EXPECT_EQ(lines_of(info_view(info)), lines_of(info_view(built_info)));
  EXPECT_EQ(lines_of(profile_view(space.ws)), lines_of(expected_profile));
  EXPECT_EQ(space.ws.page().view.page_columns, built.ws.page().view.page_columns);
}

// LP_UPDATE_GOLDEN=1 rewrites the files read and written again (check each
// changed line by hand).
TEST_P(GoldenRead, WritingTheReadPageGivesTheRereadFile) {
  const golden::GoldenCase& c = GetParam();
  golden::GoldenWorkspace built(c.settings());
  PageSourceInfo built_info;
  c.build(built.ws, built_info);
  std::string written = read_and_written(c, built.ws, bytes_of(golden_file(c.file)));
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(reread_file(c.file), std::ios::binary) << written;
  }
  EXPECT_EQ(written, bytes_of(reread_file(c.file)));
}

// From the second write on the round trip is stable.
TEST_P(GoldenRead, TheRereadFileIsWrittenAgainByteForByte) {
  const golden::GoldenCase& c = GetParam();
  golden::GoldenWorkspace built(c.settings());
  PageSourceInfo built_info;
  c.build(built.ws, built_info);
  std::string reread = bytes_of(reread_file(c.file));
  EXPECT_EQ(read_and_written(c, built.ws, reread), reread);
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenRead, ::testing::ValuesIn(golden::golden_cases()),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace lp::test
