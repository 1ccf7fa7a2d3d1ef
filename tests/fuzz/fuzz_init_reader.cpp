// Any bytes as an initialization file: read to the end with numbered
// messages, no crash, no hang, and every field within its capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "shell/init_reader.h"
#include "shell/recording_ui_port.h"

namespace {

// One file name per fuzzing process; the file lives only during one input.
const std::string& scratch_file() {
  // The random suffix is drawn once, at the first call, so writing, reading and removing all use
  // the same path for every input, while fuzzers running side by side get names of their own.
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("fuzz_init_reader-" + std::to_string(std::random_device{}()) + ".dat"))
          .string();
  return path;
}

// Aborting makes a broken rule count as a crash, and unlike assert it still works in a build with
// NDEBUG.
void require(bool condition) {
  if (!condition) std::abort();
}

// The count is checked first because it bounds the loop's indexes. Ranges must be in rising order
// of low, equal lows pass, and a list of none or one has no order to check.
void check_range_list(const lp::PageRangeList& list) {
  require(list.count >= 0 && list.count <= lp::kRangeSlots);
  for (int i = 1; i < list.count; ++i) {
    require(list.ranges[static_cast<std::size_t>(i - 1)].low <=
            list.ranges[static_cast<std::size_t>(i)].low);
  }
}

void check_capacities(const lp::InitSettings& s) {
  for (const std::string* path : {&s.TELVO2_SRCPATH, &s.SRCPATH, &s.LPDBPATH, &s.FRDBPATH}) {
    require(path->empty() || path->back() == '/' || path->back() == '\\');
  }
  for (const std::string* name :
       {&s.NEWSTEP_LABEL, &s.STATIC_COLOR, &s.TITLE_COLOR, &s.STEP_ATTRIB.ACTIVE,
        &s.STEP_ATTRIB.INACTIVE, &s.STEP_ATTRIB.CURRENT, &s.STEP_ATTRIB.CONDITION,
        &s.STEP_ATTRIB.ACT_LABEL, &s.STEP_ATTRIB.PRESELECT, &s.ATIS_ATTRIB.COLOR,
        &s.PROF_ATTRIB.BCKGRD_COLOR, &s.PROF_ATTRIB.TIME_BAR_COLOR2, &s.POPUP_ATTRIB.ACTIVE}) {
    require(name->size() <= lp::kNameCapacity16);
  }
  for (const std::string* name : {&s.TEXT_COLOR, &s.DEFAULT_ACT, &s.DEFAULT_INA,
                                  &s.ATIS_ATTRIB.LABEL, &s.POPUP_ATTRIB.INACTIVE}) {
    require(name->size() <= lp::kNameCapacity17);
  }
  for (const std::string* name :
       {&s.PROF_ATTRIB.TIME_BAR_LABEL, &s.PROF_ATTRIB.AC_ICON, &s.PROF_ATTRIB.ALTITUDE_LABEL}) {
    require(name->size() <= lp::kNameCapacity49);
  }
  require(s.PREFIX.size() <= lp::kPrefixCapacity);
  require(s.malf_frame_count >= 0 && s.malf_frame_count <= lp::kMalfFrameSlots);
  // These limits apply whatever the file says, even when it is empty, so the defaults must satisfy
  // them too.
  require(s.TOUCH_BLOCK.WIDTH >= 3 && s.TOUCH_BLOCK.WIDTH <= 20);
  require(s.TOUCH_BLOCK.HEIGHT >= 2 && s.TOUCH_BLOCK.HEIGHT <= 20);
  check_range_list(s.LessonRangeList);
  check_range_list(s.PopupRangeList);
  check_range_list(s.ProfilePopupRangeList);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // Binary mode keeps the input's bytes unchanged and trunc drops what an earlier input left.
    // The inner block closes the stream, so everything is on file before the reader opens it.
    std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  lp::RecordingUiPort ui;
  lp::InitSettings settings;
  lp::StatusWord status = lp::read_init_file(scratch_file(), settings, ui);
  // The error code overload keeps a failed removal from throwing. Removal comes before the checks,
  // so an abort in them leaves no scratch file behind.
  std::error_code ignored;
  std::filesystem::remove(scratch_file(), ignored);
  // Bad contents are no excuse for another status: the file exists, so the reader must reach its
  // end.
  require(status == lp::kOk);
  for (const auto& box : ui.boxes) require(box.text.size() <= 199);
  check_capacities(settings);
  return 0;
}
