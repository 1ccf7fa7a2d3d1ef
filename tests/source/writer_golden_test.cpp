/*
 * Builds each golden page in a fresh workspace, saves it through the full write path and compares
 * the bytes, the messages shown and the absence of a backup with what is expected for that page.
 */
#include <cstdlib>
#include <string_view>
#include <vector>

#include "source/writer_fixture.h"

namespace lp::test {
namespace {

std::filesystem::path golden_file(const char* name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "source" / name;
}

class GoldenWrite : public ::testing::TestWithParam<golden::GoldenCase> {};

// Each golden page written through write_page_source gives its golden file
// byte for byte. LP_UPDATE_GOLDEN=1 rewrites the files (check them by hand).
TEST_P(GoldenWrite, FileEqualsGoldenFile) {
  const golden::GoldenCase& c = GetParam();
  ScratchDir dir;
  InitSettings settings = c.settings();
  settings.SRCPATH = dir.path().string() + "/";
  golden::GoldenWorkspace space(settings);
  PageSourceInfo info;
  c.build(space.ws, info);
  ASSERT_EQ(write_page_source(space.ws, info, golden::golden_request(c)), kOk);
  std::string written = file_bytes(source_file_path(space.ws.settings, c.page));
  // Only the presence of the variable counts, not its value. The temporary stream closes at the
  // end of the statement, so the comparison below reads the new file and passes; an update run
  // therefore proves nothing about the contents.
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden_file(c.file), std::ios::binary) << written;
  }
  EXPECT_EQ(written, file_bytes(golden_file(c.file)));
  EXPECT_EQ(space.ui.texts(), golden::expected_boxes(c.file));
  EXPECT_FALSE(
      std::filesystem::exists(backup_path_of(source_file_path(space.ws.settings, c.page))));
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenWrite, ::testing::ValuesIn(golden::golden_cases()),
                         [](const auto& param_info) {
                           // Test names may not contain a dot, so the extension is cut off.
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace lp::test
