#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lpdb/lpdb_records.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

// The fields of the modify grid dialog as typed.
struct GridForm {
  std::int16_t kind = 1;  // 0 Normal, 1 Box Grid, 2 Split Grid, 3 No Alt
  bool grid_lines = true;
  std::string altitude_title;
  std::string altitude_min;
  std::string altitude_max;
  std::string break_from;  // Split Grid only
  std::string break_to;
  std::string time_title;
  std::string time_hours;  // "Maximum :", hours
  std::string time_step;   // "Increment :", minutes
  bool hundred_feet = false;
};

// What the checks need besides the fields.
struct GridFormContext {
  bool profile_popup = false;  // the increment is not asked, it is end / 12
  ProfileArea area;
  int cell_width = 0;
};

// The first refusal of the fields (its message and the field it names),
// or kOk with the scale filled.
struct GridCheck {
  StatusWord status = kOk;
  std::string detail;
};

// "Normal", "Box Grid", "Split Grid", "No Alt"; empty for another kind.
std::string_view scale_kind_name(int kind);

// A row of the grid selection list: "%s (%ld - %ld ft, %d.%d hrs, grid %s)"
// with the kind name, the altitude range, the time end in hours and
// minutes, and "ON" or "OFF".
std::string grid_list_row(const ProfileScaleRecord& scale);

// The form showing a stored scale.
GridForm grid_form_of(const ProfileScaleRecord& scale);

// Checks the fields in the dialog's order and, when they pass, writes them
// into `scale` (keeping its other fields) and normalises it.
GridCheck check_grid_form(const GridForm& form, const GridFormContext& context,
                          ProfileScaleRecord& scale);

}  // namespace lp
