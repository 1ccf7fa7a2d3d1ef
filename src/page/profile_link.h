#pragma once
#include <cstdint>

#include "shell/status_word.h"

namespace lp {

struct TEXTBOX;
struct Workspace;

// What the page operations need from the profile model of a profile page.
// The profile model lives in a layer above the page model and implements
// this; the workspace holds it. Without one, profile pages have no lines,
// no arrows and no placement.
class ProfileLink {
 public:
  ProfileLink() = default;
  ProfileLink(const ProfileLink&) = delete;
  ProfileLink& operator=(const ProfileLink&) = delete;
  virtual ~ProfileLink() = default;

  // Rebuild the occupancy map from the page.
  virtual void rebuild_map(Workspace& ws) = 0;
  // Release the line and arrow lists and forget the selected lines.
  virtual void release_lines(Workspace& ws) = 0;
  // A step box leaves the page: its arrow loses the link to it (and is
  // removed with automatic placement on).
  virtual void box_removed(Workspace& ws, TEXTBOX& box) = 0;
  // A step box was moved: its arrow follows; the map is rebuilt.
  virtual void box_moved(Workspace& ws, TEXTBOX& box) = 0;
  // Identifier of the current phase for a new step; kNoPhase when no phase
  // class is selected.
  virtual std::int16_t current_phase(const Workspace& ws) const = 0;
  // Place the step box next to its phase and clear the current phase class.
  virtual StatusWord place_step(Workspace& ws, TEXTBOX& box) = 0;
  // A click that hit no box, in graph pixels: pick the line or arrow under
  // it (or none) as the selected line.
  virtual void pick_line(Workspace& ws, int x, int y) = 0;
};

}  // namespace lp
