#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

struct CatalogEntry;
class CdbCatalog;

inline constexpr StatusWord kPanelNumberingOk = 0x1100;

// Frames by panel number (1-based): first the InitFrame's frames, then
// malfunction frames and the criteria frame in the order they are first
// opened.
class PanelTable {
 public:
  // The frame entry of a panel number, or null.
  CatalogEntry* frame(int panel_number) const;
  // Gives the frame the next free number unless it has one; returns its
  // number (0 when the numbers are exhausted).
  std::int16_t assign(CatalogEntry& frame_entry);
  // Gives the frame the next free number even when it has one.
  std::int16_t append(CatalogEntry& frame_entry);

  int count() const { return static_cast<int>(frames_.size()); }
  int next_free() const { return count() + 1; }
  // Whether the InitFrame's frames have their numbers, and how many.
  bool numbered() const { return numbered_; }
  int numbered_count() const { return numbered_count_; }
  void mark_numbered(int count) {
    numbered_ = true;
    numbered_count_ = count;
  }

 private:
  std::vector<CatalogEntry*> frames_;
  bool numbered_ = false;
  int numbered_count_ = 0;
};

struct PanelNumbering {
  StatusWord status = kPanelNumberingOk;
  int count = 0;  // panels numbered from the InitFrame
};

// Numbers the InitFrame's frames that are not criteria frames; without an
// InitFrame shows "Init Frame is missing" and numbers none. The numbers are
// given once: later calls return the same count.
PanelNumbering number_panel_frames(CdbCatalog& catalog, UiPort& ui);

// The node entries of a panel's frame, in list order (empty when there is no
// such panel).
std::span<CatalogEntry* const> get_panel_nodes(const CdbCatalog& catalog, int panel_number);
// The items of a MENU entry, in list order (empty for other kinds).
std::span<CatalogEntry* const> get_menu_items(const CatalogEntry& menu);
bool panel_is_malfunction(const CdbCatalog& catalog, int panel_number);

}  // namespace lp
