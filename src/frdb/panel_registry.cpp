/*
 * Keeps the open panel windows in a fixed array whose first count_ slots are in use. Opening
 * appends, removing closes the gap, and lookups return the first match.
 */
#include "frdb/panel_registry.h"

#include <algorithm>

namespace lp {

StatusWord OpenPanelRegistry::register_frdb_panel(std::int16_t panel_number, std::uint32_t window,
                                                  PanelLayout* layout) {
  if (count_ == kOpenPanelSlots) return kPanelRegistryFull;
  // Duplicates are not checked: a second entry for the same window is found only once the first is
  // removed.
  slots_[count_++] = {window, panel_number, layout};
  return kPanelRegistryOk;
}

StatusWord OpenPanelRegistry::remove_frdb_panel(std::uint32_t window) {
  auto end = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
  auto found = std::find_if(slots_.begin(), end,
                            [window](const OpenPanel& p) { return p.window == window; });
  if (found == end) return kPanelNotRegistered;
  // Removing B from A, B, C leaves A, C and clears the third slot. Slot numbers given out earlier
  // may therefore be out of date.
  std::move(found + 1, end, found);
  slots_[--count_] = {};
  return kPanelRegistryOk;
}

PanelLayout* OpenPanelRegistry::find_panel_layout(std::uint32_t window) const {
  for (std::size_t i = 0; i < count_; ++i) {
    if (slots_[i].window == window) return slots_[i].layout;
  }
  return nullptr;
}

std::optional<PanelWindow> OpenPanelRegistry::find_panel_window(std::int16_t panel_number) const {
  for (std::size_t i = 0; i < count_; ++i) {
    if (slots_[i].panel_number == panel_number) return PanelWindow{slots_[i].window, i};
  }
  return std::nullopt;
}

}  // namespace lp
