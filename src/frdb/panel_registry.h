#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "shell/status_word.h"

namespace lp {

// The layout the selection panels build for a panel number; the registry
// only keeps a reference to it.
struct PanelLayout;

inline constexpr std::size_t kOpenPanelSlots = 20;
inline constexpr StatusWord kPanelRegistryOk = 0x1200;
inline constexpr StatusWord kPanelNotRegistered = 0x1221;  // message 33
inline constexpr StatusWord kPanelRegistryFull = 0x1222;   // message 34

struct OpenPanel {
  std::uint32_t window = 0;  // a 16-bit window id
  std::int16_t panel_number = 0;
  PanelLayout* layout = nullptr;
};

struct PanelWindow {
  std::uint32_t window = 0;
  std::size_t slot = 0;
};

// The open panel windows, in the order they were opened.
class OpenPanelRegistry {
 public:
  StatusWord register_frdb_panel(std::int16_t panel_number, std::uint32_t window,
                                 PanelLayout* layout);
  StatusWord remove_frdb_panel(std::uint32_t window);
  PanelLayout* find_panel_layout(std::uint32_t window) const;
  std::optional<PanelWindow> find_panel_window(std::int16_t panel_number) const;

  std::size_t size() const { return count_; }
  const OpenPanel& slot(std::size_t index) const { return slots_[index]; }

 private:
  std::array<OpenPanel, kOpenPanelSlots> slots_{};
  std::size_t count_ = 0;
};

}  // namespace lp
