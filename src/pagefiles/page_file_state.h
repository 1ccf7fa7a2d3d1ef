#pragma once
#include "source/page_source_info.h"
#include "source/pgsread.h"

namespace lp {

// The checkpoint timer as the windows run it: off, or running with a
// period of AUTOSAVE seconds.
struct CheckpointTimer {
  bool running = false;
  int period_ms = 0;
};

// What the page lifecycle keeps beside the workspace while pages are
// opened, saved and regenerated. The windows and lptool own one and hand it
// to install_page_file_hooks.
struct PageFileState {
  PageSourceInfo main_info;   // the page being edited, as its file carries it
  PageSourceInfo popup_info;  // a popup page being regenerated
  PopupTable popups;          // the popup table of the last page read
  // The step numbers of the pages after the current one are renewed at the
  // next real save.
  bool RenumberPending = false;
  // Set by the step edit dialog while it is open on the page.
  bool step_editor_open = false;
  // The profile popup page number whose page the main page holds; -1 while
  // it holds another page.
  int profile_popup_loaded = -1;
  CheckpointTimer timer;
};

}  // namespace lp
