/*
 * Reads one whole page of the older layout from disk and pins two results to stored files: the
 * model, told as text by page_view and info_view, and the bytes written from that model. The write
 * works on the workspace and info that the read has filled, so the read must come first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "reader_model_view.h"
#include "source/golden_pages.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

// A hand-written page of the older layout: the model read from it and the
// current-layout file it is written as afterwards, each compared whole.
namespace lp::test {
namespace {

const std::filesystem::path kDir = std::filesystem::path(LP_FIXTURES_DIR) / "source";

// A file that cannot be opened gives an empty string, so a missing expected file fails the
// comparison and does not throw.
std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string lines_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

TEST(OlderLayoutFile, ReadsIntoTheModelAndIsWrittenInTheCurrentLayout) {
  InitSettings settings;
  golden::GoldenWorkspace space(settings);
  golden::add_golden_catalog(space.ws.catalog);
  PageSourceInfo info;
  PopupTable popups;
  ASSERT_EQ(read_page_source(space.ws, kDir / "older_layout.src", space.ws.page(), info, popups),
            0);
  EXPECT_EQ(space.ui.texts(),
            std::vector<std::string>{"Unmatched Selection. Replaced by direct set label(s)."});
  std::string model =
      lines_of(page_view(space.ws, space.ws.page(), false)) + lines_of(info_view(info));
  // When the variable is set, the expected file is rewritten before it is read below, so such a
  // run compares the model with itself.
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr)
    std::ofstream(kDir / "older_layout.model") << model;
  EXPECT_EQ(model, bytes_of(kDir / "older_layout.model"));

  SourceWriteRequest request;
  request.file_page = 12;
  request.lesson = 3;
  request.header_page = 2;
  std::ostringstream written;
  generate_page_source(space.ws, info, request, written);
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kDir / "older_layout_written.src", std::ios::binary) << written.str();
  }
  EXPECT_EQ(written.str(), bytes_of(kDir / "older_layout_written.src"));
}

}  // namespace
}  // namespace lp::test
