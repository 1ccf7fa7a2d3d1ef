#pragma once
#include <cstdint>

#include "lpdb/lpdb_records.h"
#include "page/object_kind.h"
#include "page/profile_link.h"
#include "profile/occupancy_map.h"
#include "profile/profile_layout.h"
#include "profile/profile_records.h"

namespace lp {

struct Workspace;

// The phase last picked with the mouse; it serves step creation and the
// phase lookups that ask for the current class.
struct CurrentPhase {
  std::int16_t id = kNoPhase;
  std::int16_t phase_class = phase_class::kNone;
};

// The phase dialog's working values, kept between uses.
struct PhaseDialogValues {
  std::int16_t phase_class = phase_class::kPreflight;
  std::int32_t start_time = 0;  // minutes
  std::int32_t duration = 0;
  double start_altitude = 0;  // feet
  double end_altitude = 0;
};

// The phase and time the step editor chose for the step it hands back;
// the next placement takes them.
struct StepChoice {
  bool given = false;
  std::int16_t time = 0;  // minutes
  LINE_STRUCT* segment = nullptr;
};

// The profile data of the profile page being edited: its scale and layout,
// the profile line and arrow lists, the selection and the occupancy map.
// The workspace holds it as the page model's profile link.
class ProfileModel final : public ProfileLink {
 public:
  ProfileScaleRecord scale;
  ProfileLayout layout;
  LineList lines;
  LineList arrows;
  LINE_STRUCT* selected_line = nullptr;
  LINE_STRUCT* previous_selected_line = nullptr;
  CurrentPhase current;
  PhaseDialogValues dialog;
  StepChoice step_choice;
  OccupancyMap map;

  void rebuild_map(Workspace& ws) override;
  void release_lines(Workspace& ws) override;
  void box_removed(Workspace& ws, TEXTBOX& box) override;
  void box_moved(Workspace& ws, TEXTBOX& box) override;
  std::int16_t current_phase(const Workspace& ws) const override;
  StatusWord place_step(Workspace& ws, TEXTBOX& box) override;
  void pick_line(Workspace& ws, int x, int y) override;
};

// The workspace's profile model, made and installed on first use.
ProfileModel& profile_of(Workspace& ws);

// Recomputes the layout from the model's scale, the profile area and the
// workspace's character cell (and stores the pixel values in the scale).
void layout_profile(Workspace& ws);

// Forgets every reference into a segment that is about to be released.
void forget_segment(ProfileModel& model, const LINE_STRUCT& segment);

void mark_page_changed(Workspace& ws);

}  // namespace lp
