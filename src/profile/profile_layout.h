#pragma once
#include <cstdint>

#include "shell/init_settings.h"

namespace lp {

struct ProfileScaleRecord;

// The axes of a profile graph and their pixel layout: what every conversion
// between times, altitudes and pixels needs. Times are minutes, altitudes
// feet, pixels graph pixels at the character cell the page is drawn with.
struct ProfileLayout {
  std::int16_t kind = 0;  // 0 Normal, 1 Box Grid, 2 Split Grid, 3 No Alt
  std::int32_t time_start = 0;
  std::int32_t time_end = 0;
  std::int32_t time_step = 0;
  std::int32_t altitude_max = 0;
  std::int32_t break_from = 0;  // Split Grid: the band between from and to
  std::int32_t break_to = 0;
  std::int32_t altitude_step = 0;
  std::int32_t bottom = 0;  // altitude at the bottom of the graph

  std::int32_t cell_width = 0;
  std::int32_t cell_height = 0;
  std::int32_t width = 0;            // W: the area's columns in pixels, a multiple of 12
  std::int32_t height = 0;           // H: the area's rows in pixels
  std::int32_t time_pixels = 0;      // per time step
  std::int32_t altitude_pixels = 0;  // per altitude step
  std::int32_t band_top = 0;         // Split Grid: pixel y of the band's edges
  std::int32_t band_bottom = 0;
  std::int32_t axis_columns = 0;  // the whole time axis in character columns
};

// Graph size in pixels of the profile area drawn with the given cell.
std::int32_t graph_width(const ProfileArea& area, int cell_width);
std::int32_t graph_height(const ProfileArea& area, int cell_height);

// Derives the layout of an already normalised scale.
ProfileLayout compute_layout(const ProfileScaleRecord& scale, const ProfileArea& area,
                             int cell_width, int cell_height);

// Normalises the scale, derives its layout and stores the pixel values the
// scale record keeps (pixels per time and altitude step, band edges).
ProfileLayout layout_scale(ProfileScaleRecord& scale, const ProfileArea& area, int cell_width,
                           int cell_height);

}  // namespace lp
