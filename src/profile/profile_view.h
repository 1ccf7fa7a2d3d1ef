#pragma once

namespace lp {

struct Workspace;
struct InitSettings;

// A window on a profile page, in character cells.
struct ProfileWindow {
  int rows = 0;
  int columns = 0;
};

// The window the character cell was chosen for at start-up: the profile
// area with its margins (ENDROW + 4 rows, 2 x (STCOL - 1) + ENDCOL columns).
// It serves where there is no window, as in lptool.
ProfileWindow default_profile_window(const InitSettings& settings);

// Makes the main page a profile page view for the window: the layout is
// computed from the model's scale and the character cell, the top row is
// STROW - 1, the page is as wide as the time axis (scrolled sideways only;
// never beyond what a page source file holds) and the occupancy map is
// rebuilt.
void setup_profile_view(Workspace& ws, ProfileWindow window);

}  // namespace lp
