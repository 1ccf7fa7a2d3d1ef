// Any text typed into the phase dialog, for a new phase of any class or
// for a phase of the profile: the fields must be refused or taken, the
// phase added, moved, reclassed or deleted, without a crash or a hang.
//
// Input: the first byte picks the class (low three bits, 5 to 7 modify the
// first phase), the answer to the short-phase question (bit 3) and a second
// run of the same fields (bit 4); the rest is the four fields, separated by
// newlines: start time, duration, start altitude, end altitude.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "flows/phase_form.h"
#include "fuzz/fixed_questions.h"
#include "lpdb/database_lock.h"
#include "lpdb/lpdb_open.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_view.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace {

lp::PhaseForm form_of(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      fields.emplace_back();
    } else {
      fields.back().push_back(static_cast<char>(data[i]));
    }
  }
  fields.resize(4);
  return {fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws(lp::InitSettings{}, ui, locker);
  ws.state.flags = lp::editor_flag::kProfilePage;
  ws.state.cell_width = 12;
  ws.state.cell_height = 19;
  lp::ProfileModel& model = lp::profile_of(ws);
  model.scale = lp::default_profile_scale();
  lp::setup_profile_view(ws, lp::default_profile_window(ws.settings));
  lp::define_phase(ws, lp::phase_class::kClimb, 0, 20, 0, 10000);
  lp::define_phase(ws, lp::phase_class::kCruise, 20, 40, 10000, 10000);

  std::uint8_t options = data[0];
  int phase_class = options & 7;
  lp::test::FixedQuestions ask;
  ask.yes = (options & 8) != 0;
  lp::PhaseForm form = form_of(data + 1, size - 1);
  for (int run = 0; run < ((options & 16) != 0 ? 2 : 1); ++run) {
    bool modify = phase_class >= lp::phase_class::kCount && !model.lines.empty();
    lp::LINE_STRUCT* segment = modify ? &model.lines.front() : nullptr;
    int chosen = modify ? lp::class_of_phase(segment->phase) : phase_class % lp::phase_class::kCount;
    lp::confirm_phase_form(ws, ask, form, chosen, segment);
  }
  return 0;
}
