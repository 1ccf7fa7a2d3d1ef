#pragma once

namespace lp {

struct ProfileScaleRecord;
struct Workspace;

// After the grid of the open profile page changed: the page takes the new
// scale and layout, and everything drawn on it keeps its time and altitude.
// Boxes (except the title, the source number and step 1) and the points of
// the profile line and the arrows go from the old scale's pixels to the new
// one's; arrows start again at their boxes, heads are recomputed and the map
// rebuilt. The page is marked changed.
void rescale_profile(Workspace& ws, const ProfileScaleRecord& scale);

}  // namespace lp
