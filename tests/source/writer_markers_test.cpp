#include <cstdlib>
#include <fstream>

#include "source/writer_fixture.h"

// The markers of a step follow the statements actually written: with a
// preselect colour only slot 0 is written and marked, and a category whose
// element is a computation adds the /COMPUTATION statement and its marker.
// Each file is compared whole; LP_UPDATE_GOLDEN=1 rewrites the expected
// files (check the markers against the statements by hand).
namespace lp::test {
namespace {

std::filesystem::path expected_file(const char* name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "source" / name;
}

class Markers : public WriterTest {
 protected:
  void expect_file(const char* name) {
    std::string written = generate();
    if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
      std::ofstream(expected_file(name), std::ios::binary) << written;
    }
    EXPECT_EQ(written, file_bytes(expected_file(name)));
    EXPECT_FALSE(result.generation_error);
  }
};

TEST_F(Markers, PreselectMarksAndWritesOnlyTheFirstSlot) {
  InitSettings settings;
  settings.STEP_ATTRIB.PRESELECT = "MAGENTA";
  reset(settings);
  EXERCISE& step = step_at(2);
  TRIGGER& first = slot(step, 0);
  set_value_int(golden::add_criterion(first.criteria, node("N_INT"), 4, '>', 0), 100);
  direct_item(first, "XZONE", "A");
  direct_item(slot(step, 1), "XZTWO", "B");
  slot(step, 2).next_set = 4;
  expect_file("markers_preselect.src");
}

TEST_F(Markers, ACategoryComputationAddsItsStatementAndMarker) {
  EXERCISE& step = step_at(2);
  TRIGGER& first = slot(step, 0);
  direct_item(first, "XZONE", "A");
  // Place 2 of M_CAT is the computation C_FUEL.
  set_value_int(golden::add_selection(first, node("M_CAT"), 6), 2);
  direct_item(slot(step, 1), "XZTWO", "B");
  expect_file("markers_category_computation.src");
}

}  // namespace
}  // namespace lp::test
