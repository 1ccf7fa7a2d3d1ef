#pragma once
#include <array>
#include <cstdint>

// Label numbers of profile lines read without one ("$" missing or not
// positive), derived from each line's course as the lines of a block come.
namespace lp {

class LineLabeler {
 public:
  // Start and end time in seconds, start and end altitude, the given label
  // (-100 or less than 1 when none). Answers the line's label number.
  std::int32_t label(const std::array<std::int32_t, 4>& values, std::int32_t given);

 private:
  // Counters of the four courses: rising, level, falling, level on the ground.
  std::array<int, 4> counts_{};
  int previous_ = -1;  // the course of the line before, -1 for none

  int course_of(const std::array<std::int32_t, 4>& values) const;
  void count_given(std::int32_t given);
};

}  // namespace lp
