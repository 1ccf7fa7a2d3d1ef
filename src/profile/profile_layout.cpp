/*
 * Turns a scale record and the profile area into the pixel layout that the conversions use.
 * compute_layout copies the axes, sizes the graph in character cells, then picks the altitude
 * pixels by grid kind; layout_scale wraps it with normalising before and storing the pixel values
 * after. Pixel values that cannot be derived stay zero, which the conversions accept.
 */
#include "profile/profile_layout.h"

#include <algorithm>
#include <cmath>

#include "lpdb/lpdb_records.h"
#include "lpdb/profile_scales.h"
#include "profile/profile_conversions.h"
#include "shell/narrow.h"

namespace lp {
namespace {

constexpr int kTimeDivisions = 12;

ProfileLayout axes_of(const ProfileScaleRecord& scale) {
  ProfileLayout layout;
  layout.kind = scale.kind;
  layout.time_start = scale.time_start;
  // The record's time_span is used as the end of the time axis, not as a length; the axis length
  // is time_end less time_start.
  layout.time_end = scale.time_span;
  layout.time_step = scale.time_step;
  layout.altitude_max = scale.altitude_max;
  layout.break_from = scale.break_low;
  layout.break_to = scale.break_high;
  layout.altitude_step = scale.altitude_step;
  layout.bottom = scale.normalised_start;
  return layout;
}

// Split Grid: both ranges share the height less one cell, in an even
// number of pixels per step; the band lies between them.
void split_altitude_pixels(ProfileLayout& layout) {
  std::int64_t step = layout.altitude_step;
  std::int64_t span =
      std::int64_t{layout.altitude_max} + layout.break_from - layout.break_to - layout.bottom;
  // Counts half steps plus one, then doubles the pixels of a half step to keep them even. For 0 to
  // 10000 and 20000 to 40000 feet, step 1000, height 640 and cell 16, there are 61 divisions, 624
  // / 61 = 10, so 20 pixels per step, with band edges at y 400 and 440.
  std::int64_t divisions = 2 * span / step + 1;
  if (divisions <= 0) return;
  std::int64_t pixels = 2 * ((layout.height - layout.cell_height) / divisions);
  layout.altitude_pixels = saturate32(pixels);
  layout.band_bottom =
      saturate32(layout.height - pixels * (std::int64_t{layout.break_from} - layout.bottom) / step);
  layout.band_top =
      saturate32(pixels * (std::int64_t{layout.altitude_max} - layout.break_to) / step);
}

void single_altitude_pixels(ProfileLayout& layout) {
  // A partial step counts as a whole one so that the top still fits: 4500 feet in steps of 1000
  // over 400 pixels gives 5 steps of 80.
  double steps =
      std::ceil((static_cast<double>(layout.altitude_max) - layout.bottom) / layout.altitude_step);
  // Without a positive range there is nothing to divide the height by.
  if (steps < 1) return;
  layout.altitude_pixels = round_half(std::floor(layout.height / steps));
}

}  // namespace

std::int32_t graph_width(const ProfileArea& area, int cell_width) {
  std::int64_t pixels = std::int64_t{area.ENDCOL - area.STCOL + 1} * cell_width;
  // Rounding down to a multiple of 12 makes the twelve time steps fill the width exactly: 50
  // columns of 8 pixels give 396, not 400.
  return saturate32(std::max<std::int64_t>(0, pixels / 12 * 12));
}

std::int32_t graph_height(const ProfileArea& area, int cell_height) {
  std::int64_t pixels = std::int64_t{area.ENDROW - area.STROW + 1} * cell_height;
  return saturate32(std::max<std::int64_t>(0, pixels));
}

ProfileLayout compute_layout(const ProfileScaleRecord& scale, const ProfileArea& area,
                             int cell_width, int cell_height) {
  ProfileLayout layout = axes_of(scale);
  layout.cell_width = cell_width;
  layout.cell_height = cell_height;
  layout.width = graph_width(area, cell_width);
  layout.height = graph_height(area, cell_height);
  layout.time_pixels = layout.width / kTimeDivisions;
  if (layout.altitude_step > 0) {
    if (layout.kind == 2) {
      split_altitude_pixels(layout);
    } else {
      single_altitude_pixels(layout);
    }
  }
  if (layout.time_step > 0 && cell_width > 0) {
    // The axis may be wider than the graph: 240 minutes in steps of 15 are 16 steps, at 40 pixels
    // and 8-pixel cells 80 columns.
    std::int64_t steps = (std::int64_t{layout.time_end} - layout.time_start) / layout.time_step;
    layout.axis_columns = saturate32(steps * layout.time_pixels / cell_width);
  }
  return layout;
}

ProfileLayout layout_scale(ProfileScaleRecord& scale, const ProfileArea& area, int cell_width,
                           int cell_height) {
  // Must come first, because the layout takes its bottom altitude from the normalised start.
  normalise_profile_scale(scale);
  ProfileLayout layout = compute_layout(scale, area, cell_width, cell_height);
  scale.pixels = {saturate16(layout.time_pixels), saturate16(layout.altitude_pixels),
                  saturate16(layout.band_top), saturate16(layout.band_bottom)};
  return layout;
}

}  // namespace lp
