#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "profile/profile_layout.h"

namespace lp {

struct ProfileScaleRecord;

// One label of an axis: its text and where it belongs along the axis, in
// graph pixels (y for altitude labels, x from the start of the time axis for
// time labels; the window subtracts the scrolled-off part).
struct AxisLabel {
  std::string text;
  std::int32_t position = 0;
};

// The text of a time label: "%3d" below an hour; from an hour on, whole
// hours as "%d:%2.2d" and the other values as "%3d" of the minutes within
// the hour.
std::string time_label_text(std::int32_t minutes);

// The labels of the time axis: one per time step from the time start to the
// time end.
std::vector<AxisLabel> time_axis_labels(const ProfileLayout& layout);

// The labels of the altitude axis: each altitude step from the graph bottom
// upwards, the value in label units written "%2d" ("%3d" with flight
// levels). A Split Grid stops at its band, labels the band's two edges with
// the discontinuity values and goes on above it. No Alt has none.
std::vector<AxisLabel> altitude_axis_labels(const ProfileScaleRecord& scale,
                                            const ProfileLayout& layout, bool flight_levels);

}  // namespace lp
