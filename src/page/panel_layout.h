#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

struct CatalogEntry;
struct SELECTION;
class CdbCatalog;

inline constexpr int kPanelRowHeight = 25;
inline constexpr int kMalfGroupRows = 300;
inline constexpr std::size_t kPanelLayoutCapacity = 100;

// The dialog resource that shows a panel.
enum class PanelResource { MENUWINDOW, MENUSINGLE, MALFFRAME, CRITEFRAME };

// A catalogue entry and the item of the panel's list that holds a value for
// it, if any. One cell per entry, shared by every panel that shows it.
struct RowCell {
  CatalogEntry* entry = nullptr;
  SELECTION* item = nullptr;
};

struct PanelColumn {
  int top = 0;
  int visible = 0;
  int highlighted = -1;
  int last = -1;  // the highlighted row before the last commit
  std::uint8_t list_kind = 0;
  std::vector<RowCell*> rows;

  int count() const { return static_cast<int>(rows.size()); }
  RowCell* row(int index) const;
};

// What a panel number shows, built the first time it opens and kept for the
// run. A malfunction panel's first column shows the chosen group and its
// second column holds the groups.
struct PanelLayout {
  std::int16_t panel_number = 0;
  PanelResource resource = PanelResource::MENUWINDOW;
  CatalogEntry* frame = nullptr;
  PanelColumn first;
  std::optional<PanelColumn> second;
  int group = -1;  // the malfunction group shown

  int row_count() const;
  PanelColumn* column(int index);
};

// The resource that shows a frame.
PanelResource panel_resource(const CatalogEntry& frame, const InitSettings& settings);

// The layouts and the shared row cells of one editor session.
class PanelLayouts {
 public:
  // The layout of the panel number, built on first use; null when the
  // number names no frame or when 100 layouts exist already.
  PanelLayout* find_or_build(CdbCatalog& catalog, const InitSettings& settings,
                             std::int16_t panel_number);
  RowCell& cell(CatalogEntry& entry);
  std::size_t size() const { return layouts_.size(); }

 private:
  std::map<std::int16_t, std::unique_ptr<PanelLayout>> layouts_;
  std::unordered_map<CatalogEntry*, std::unique_ptr<RowCell>> cells_;
};

// The malfunction groups of a malfunction frame: its frame nodes, or the
// frame itself when it lists none (the frames of malf.lib hold their
// malfunctions directly).
std::vector<CatalogEntry*> malfunction_groups(CatalogEntry& frame);

// Fills the first column of a malfunction panel with the nodes of the
// group at `index` of the second column (numbering the group's frame).
void show_malfunction_group(CdbCatalog& catalog, PanelLayouts& layouts, PanelLayout& layout,
                            int index);

}  // namespace lp
