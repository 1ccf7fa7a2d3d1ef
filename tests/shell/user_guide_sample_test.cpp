// The initialization file the user guide shows is one the reader takes
// without a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/init_reader.h"
#include "shell/recording_ui_port.h"
#include "shell/scratch_dir.h"

namespace lp {
namespace {

// Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty string,
// which guide_sample then turns into an empty sample.
std::string read_whole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "&amp;" must come last: "&amp;lt;" then ends as the text "&lt;", whereas decoding it first would
// go on to make "<" of it.
std::string unescaped(std::string text) {
  for (auto [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

// The <pre> block that follows the guide's words introducing the sample.
std::string guide_sample() {
  std::string guide = read_whole(std::filesystem::path(LP_SOURCE_DIR) / "docs/user-guide.html");
  std::size_t intro = guide.find("A small initialization file looks like this:");
  // A search starting at npos finds nothing, so a failed step carries through to the one check
  // below.
  std::size_t begin = guide.find("<pre>\n", intro);
  std::size_t end = guide.find("</pre>", begin);
  if (intro == std::string::npos || begin == std::string::npos || end == std::string::npos)
    return {};
  // Steps over the six characters of "<pre>\n", so the sample begins with its own first line.
  begin += 6;
  return unescaped(guide.substr(begin, end - begin));
}

TEST(UserGuideSample, ReadsWithoutAMessage) {
  std::string sample = guide_sample();
  // Stops here when no sample was found, so that a changed guide is not mistaken for a file
  // without messages.
  ASSERT_NE(sample.find("LPDBPATH"), std::string::npos);
  test::ScratchDir dir{"ug"};
  for (const char* sub : {"lpdb", "src", "frdb"})
    std::filesystem::create_directory(dir.path() / sub);
  std::filesystem::path file = dir.path() / "lpuinit.dat";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the reader opens it.
  std::ofstream(file, std::ios::binary) << sample;

  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());  // its paths are taken from here
  RecordingUiPort ui;
  InitSettings settings;
  StatusWord status = read_init_file("lpuinit.dat", settings, ui);
  // The current directory belongs to the whole process, so it goes back before the checks, where a
  // failing ASSERT would leave the test early.
  std::filesystem::current_path(before);

  EXPECT_EQ(status, kOk);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(settings.LPDBPATH, "lpdb/");
  EXPECT_EQ(settings.COLUMN, 64);
  ASSERT_EQ(settings.LessonRangeList.count, 1);
  EXPECT_EQ(settings.LessonRangeList.ranges[0].high, 2000);
  ASSERT_EQ(settings.PopupRangeList.count, 1);
  EXPECT_EQ(settings.PopupRangeList.ranges[0].low, 3000);
}

}  // namespace
}  // namespace lp
