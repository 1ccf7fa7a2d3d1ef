#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/init_settings.h"

namespace lp {

struct ProfileScaleRecord;

// One movement of a time bar on a profile page: the bar moves along the time
// axis with its CDB label; with AC_ICON it is an icon that also moves with
// the altitude, within one altitude band.
struct TimeBarMovement {
  int bar = 1;  // 1 TIME_BAR, 2 TIME_BAR2
  char time_axis = 'X';
  char altitude_axis = 'Y';
  std::string time_label;
  std::string color;
  std::int32_t time_low = 0;  // seconds
  std::int32_t time_high = 0;
  bool icon = false;
  std::string icon_name;
  std::string altitude_label;
  std::int16_t line_width = 0;    // without an icon
  std::int32_t altitude_low = 0;  // feet
  std::int32_t altitude_high = 0;
  // 0: the whole graph; 1 to 3: below, inside and above a Split Grid band,
  // each shown only while the altitude is in its band.
  int band = 0;
};

// The movements of the page's time bars in writing order: the first bar,
// then the second; three per bar on a Split Grid with ALTITUDE_LABEL.
std::vector<TimeBarMovement> time_bar_movements(const InitSettings& settings,
                                                const ProfileScaleRecord& scale);

// The top of the altitude axis: the graph bottom plus whole altitude steps
// until the maximum is reached (the maximum itself when there is no step).
std::int32_t graph_y_maximum(const ProfileScaleRecord& scale);

}  // namespace lp
