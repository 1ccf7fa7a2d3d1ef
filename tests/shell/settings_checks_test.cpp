// The checks at the end of the initialization file: settings that would
// cost the user text or pages.
#include <gtest/gtest.h>

#include "init_file_helpers.h"

namespace lp {
namespace {

using test::read_config;
using test::Texts;

// One initialization file and what reading it must leave behind. The boxes are compared as a whole
// list, so a missing, extra or reordered message fails the case.
struct CheckCase {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* file;
  int column;  // COLUMN afterwards
  Texts boxes;
};

// The number is the limit put in place, not the one the file asked for: COLUMN = 81 and COLUMN =
// 100 both give this text.
const std::string kColumnWarning = "Warning <95> : Max number of columns exceeded [COLUMN = 80]";
const std::string kSharedWarning =
    "Warning <0> : [NO_USE_FREEPAGE with MULTI_PAGE: the pages of a lesson share one source file]";

class SettingsCheckTest : public ::testing::TestWithParam<CheckCase> {};

// The status stays kOk in the warning cases too, since neither warning makes the read fail.
TEST_P(SettingsCheckTest, KeepsWhatTheWriterCanSaveAndWarns) {
  const CheckCase& c = GetParam();
  test::ScratchDir dir{"sc"};
  test::ReadResult result = read_config(dir, c.file);
  EXPECT_EQ(result.status, kOk);
  EXPECT_EQ(result.settings.COLUMN, c.column);
  EXPECT_EQ(result.boxes, c.boxes);
}

// 80 columns pass silently, while 81 are cut to 80 with a warning. When both checks fire, the
// column warning comes first.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsCheckTest,
    ::testing::Values(
        CheckCase{"DefaultColumns", "", 64, {}},
        CheckCase{"WriterWidth", "PAGE_ATTRIB COLUMN = 80;\n", 80, {}},
        CheckCase{"OneColumnTooMany", "PAGE_ATTRIB COLUMN = 81;\n", 80, {kColumnWarning}},
        CheckCase{"HundredColumns", "PAGE_ATTRIB COLUMN = 100;\n", 80, {kColumnWarning}},
        CheckCase{"NoFreePageAlone", "NO_USE_FREEPAGE;\n", 64, {}},
        CheckCase{"MultiPageAlone", "PAGE_ATTRIB MULTI_PAGE;\n", 64, {}},
        CheckCase{"NoFreePageWithMultiPage",
                  "NO_USE_FREEPAGE;\nPAGE_ATTRIB MULTI_PAGE;\n",
                  64,
                  {kSharedWarning}},
        // Profile mode clears MULTI_PAGE first: nothing is shared then.
        CheckCase{"ProfileModeClearsMultiPage",
                  "NO_USE_FREEPAGE;\nPAGE_ATTRIB MULTI_PAGE, STD_PROFILE;\n",
                  64,
                  {}},
        CheckCase{"Both",
                  "NO_USE_FREEPAGE;\nPAGE_ATTRIB COLUMN = 120, MULTI_PAGE;\n",
                  80,
                  {kColumnWarning, kSharedWarning}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp
