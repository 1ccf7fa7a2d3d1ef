#include "shell/init_settings.h"

namespace lp {
namespace {

// The span ENDCOL - STCOL + 1 goes to the nearest multiple of 12 (halves
// round up) by moving ENDCOL.
void round_area_span(ProfileArea& area) {
  int span = area.ENDCOL - area.STCOL + 1;
  int rounded = ((span + 6) / 12) * 12;
  area.ENDCOL = static_cast<std::int16_t>(area.ENDCOL + rounded - span);
}

}  // namespace

void adjust_settings_for_startup(InitSettings& settings) {
  if (settings.profile_mode == 0 && settings.flags.PROFILE_POPUP) settings.profile_mode = 1;
  const PageRangeList& profile_popups = settings.ProfilePopupRangeList;
  if (settings.flags.PROFILE_POPUP && profile_popups.count > 0) {
    settings.PopupRangeList.count = profile_popups.count;
    settings.PopupRangeList.ranges = profile_popups.ranges;
  }
  if (settings.profile_mode != 0) round_area_span(settings.PROF_ATTRIB.AREA);
}

}  // namespace lp
