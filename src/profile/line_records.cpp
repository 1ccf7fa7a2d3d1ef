/*
 * Computes arrowheads where runs of joined segments end, and sorts loaded segments into the
 * model's two lists.
 */
#include "profile/line_records.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {

// A segment from (0,0) to (20,0) has angle 0, so the back point is (14,0) and the head is (14,3)
// and (14,-3). A zero-length segment also gets angle 0 and a head pointing right.
void compute_arrowhead(LINE_STRUCT& segment) {
  double angle = std::atan2(segment.y2 - segment.y1, segment.x2 - segment.x1);
  double back_x = segment.x2 - 6 * std::cos(angle);
  double back_y = segment.y2 - 6 * std::sin(angle);
  double side_x = 3 * std::cos(angle + std::numbers::pi / 2);
  double side_y = 3 * std::sin(angle + std::numbers::pi / 2);
  segment.head = {saturate16(round_half(back_x + side_x)), saturate16(round_half(back_y + side_y)),
                  saturate16(round_half(back_x - side_x)), saturate16(round_half(back_y - side_y))};
}

void finish_arrowheads(LineList& list) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    auto next = std::next(it);
    // The end test comes first because the last segment has no successor to compare with.
    if (next == list.end() || !connects(*it, *next)) compute_arrowhead(*it);
  }
}

StatusWord append_line_record(ProfileModel& model, const LINE_STRUCT& record) {
  if (record.list == line_list::kProfile) {
    model.lines.push_back(record);
  } else if (record.list == line_list::kArrow) {
    model.arrows.push_back(record);
  } else {
    return msg::kUnexpectedResult;
  }
  return kOk;
}

}  // namespace lp
