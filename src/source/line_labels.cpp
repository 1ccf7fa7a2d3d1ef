#include "source/line_labels.h"

namespace lp {

namespace {

constexpr int kRising = 0;
constexpr int kLevel = 1;
constexpr int kFalling = 2;
constexpr int kGround = 3;

}  // namespace

// A point-like line takes the course of the line before it; the first
// line of a block has none before it and counts as a level line.
int LineLabeler::course_of(const std::array<std::int32_t, 4>& v) const {
  std::int64_t minutes = std::int64_t{v[2] / 60} - v[0] / 60;
  std::int64_t climb = std::int64_t{v[3]} - v[1];
  if (minutes == 0 && climb == 0 && previous_ >= 0) return previous_;
  if (minutes == 0 && climb != 0) return climb < 0 ? kFalling : kRising;
  if (climb == 0) {
    bool none_yet = counts_[kRising] + counts_[kLevel] + counts_[kFalling] == 0;
    return (v[1] != 0 || none_yet) ? kLevel : kGround;
  }
  return (climb > 0) == (minutes > 0) ? kRising : kFalling;
}

void LineLabeler::count_given(std::int32_t given) {
  int course = -1;
  if (given == 1) course = kLevel;
  if (given >= 100 && given <= 499) course = given / 100 - 1;
  if (course < 0) return;
  ++counts_[static_cast<std::size_t>(course)];
  previous_ = course;
}

std::int32_t LineLabeler::label(const std::array<std::int32_t, 4>& values, std::int32_t given) {
  if (given > 0) {
    count_given(given);
    return given;
  }
  int course = course_of(values);
  auto& count = counts_[static_cast<std::size_t>(course)];
  std::int32_t number = count + 100 * course + 101;
  ++count;
  previous_ = course;
  bool first_level = counts_[kLevel] == 1 && counts_[kRising] == 0 && counts_[kFalling] == 0;
  if (course == kLevel && first_level) number = 1;
  return number;
}

}  // namespace lp
