// Any text typed into the modify grid dialog: the checks must refuse or
// accept it without a crash or a hang, and an accepted scale must give an
// axis with labels and a grid list row.
//
// Input: the first byte picks the kind (low two bits), grid lines, hundred
// feet and PROFILE_POPUP; the rest is the fields, separated by newlines, in
// the order altitude title, min, max, from, to, time title, hours,
// increment.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lpdb/lpdb_open.h"
#include "profile/axis_labels.h"
#include "profile/grid_form.h"
#include "profile/profile_layout.h"

namespace {

std::vector<std::string> fields_of(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      fields.emplace_back();
    } else {
      fields.back().push_back(static_cast<char>(data[i]));
    }
  }
  fields.resize(8);
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint8_t options = data[0];
  std::vector<std::string> f = fields_of(data + 1, size - 1);
  lp::GridForm form;
  form.kind = static_cast<std::int16_t>(options & 3);
  form.grid_lines = (options & 4) != 0;
  form.hundred_feet = (options & 8) != 0;
  form.altitude_title = f[0];
  form.altitude_min = f[1];
  form.altitude_max = f[2];
  form.break_from = f[3];
  form.break_to = f[4];
  form.time_title = f[5];
  form.time_hours = f[6];
  form.time_step = f[7];
  lp::GridFormContext context{(options & 16) != 0, lp::ProfileArea{}, 12};
  lp::ProfileScaleRecord scale = lp::default_profile_scale();
  if (lp::check_grid_form(form, context, scale).status != lp::kOk) return 0;
  lp::ProfileLayout layout = lp::layout_scale(scale, context.area, 12, 19);
  lp::time_axis_labels(layout);
  lp::altitude_axis_labels(scale, layout, (options & 32) != 0);
  lp::grid_list_row(scale);
  return 0;
}
