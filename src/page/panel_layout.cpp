/*
 * Builds the rows a panel number shows and keeps them for later openings. The frame's flags and
 * the single column setting choose the resource, and the resource decides how nodes are split over
 * one or two columns. Columns hold pointers to cells owned by PanelLayouts, one per catalogue
 * entry, so an item set through one panel is seen by each other panel with that entry. A
 * malfunction panel is built with its groups only; show_malfunction_group must run before its
 * first column has rows.
 */
#include "page/panel_layout.h"

#include <algorithm>

#include "frdb/cdb_catalog.h"

namespace lp {
namespace {

void fill_column(PanelLayouts& layouts, PanelColumn& column, std::span<CatalogEntry* const> nodes) {
  column.rows.clear();
  for (CatalogEntry* node : nodes) column.rows.push_back(&layouts.cell(*node));
}

std::unique_ptr<PanelLayout> build_layout(CdbCatalog& catalog, PanelLayouts& layouts,
                                          const InitSettings& settings, std::int16_t number) {
  CatalogEntry* frame = catalog.panels.frame(number);
  const FrameBody* body = frame ? body_of<FrameBody>(*frame) : nullptr;
  if (body == nullptr) return nullptr;
  auto layout = std::make_unique<PanelLayout>();
  layout->panel_number = number;
  layout->frame = frame;
  layout->resource = panel_resource(*frame, settings);
  std::span<CatalogEntry* const> nodes = body->nodes;
  switch (layout->resource) {
    case PanelResource::MALFFRAME: {
      layout->first.rows.reserve(kMalfGroupRows);
      layout->second.emplace();
      std::vector<CatalogEntry*> groups = malfunction_groups(*frame);
      fill_column(layouts, *layout->second, groups);
      break;
    }
    case PanelResource::MENUWINDOW: {
      // Rounding up gives the first column the extra row: 5 nodes split into 3 and 2.
      std::size_t half = (nodes.size() + 1) / 2;
      fill_column(layouts, layout->first, nodes.first(half));
      layout->second.emplace();
      fill_column(layouts, *layout->second, nodes.subspan(half));
      break;
    }
    default:
      fill_column(layouts, layout->first, nodes);
      break;
  }
  return layout;
}

}  // namespace

// Answers null outside the rows, so callers may pass -1, the value of an unset highlight.
RowCell* PanelColumn::row(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return rows[static_cast<std::size_t>(index)];
}

int PanelLayout::row_count() const {
  return std::max(first.count(), second ? second->count() : 0);
}

PanelColumn* PanelLayout::column(int index) {
  if (index == 0) return &first;
  return index == 1 && second ? &*second : nullptr;
}

PanelResource panel_resource(const CatalogEntry& frame, const InitSettings& settings) {
  const FrameBody* body = body_of<FrameBody>(frame);
  FrameFlags flags = body ? body->flags : 0;
  // The criteria flag is tested first and wins when both flags are set. A frame without a body
  // counts as having no flags and falls through to the column setting.
  if (flags & frame_flag::kCritFrame) return PanelResource::CRITEFRAME;
  if (flags & frame_flag::kMalfFrame) return PanelResource::MALFFRAME;
  return settings.flags.SINGLE_COLUMN ? PanelResource::MENUSINGLE : PanelResource::MENUWINDOW;
}

PanelLayout* PanelLayouts::find_or_build(CdbCatalog& catalog, const InitSettings& settings,
                                         std::int16_t panel_number) {
  auto found = layouts_.find(panel_number);
  // Looking up before the capacity test lets a known panel reopen when the table is full. A failed
  // build is not stored, so the next call tries again.
  if (found != layouts_.end()) return found->second.get();
  if (layouts_.size() >= kPanelLayoutCapacity) return nullptr;
  std::unique_ptr<PanelLayout> layout = build_layout(catalog, *this, settings, panel_number);
  if (!layout) return nullptr;
  return layouts_.emplace(panel_number, std::move(layout)).first->second.get();
}

// Creates the cell on first request with no item. Columns keep its address, which stays valid
// because each cell is held on the heap and none is erased.
RowCell& PanelLayouts::cell(CatalogEntry& entry) {
  std::unique_ptr<RowCell>& held = cells_[&entry];
  if (!held) held = std::make_unique<RowCell>(RowCell{&entry, nullptr});
  return *held;
}

std::vector<CatalogEntry*> malfunction_groups(CatalogEntry& frame) {
  std::vector<CatalogEntry*> groups;
  if (const FrameBody* body = body_of<FrameBody>(frame)) {
    std::copy_if(body->nodes.begin(), body->nodes.end(), std::back_inserter(groups),
                 [](const CatalogEntry* node) { return node->kind == EntryKind::FRAME; });
  }
  if (groups.empty()) groups.push_back(&frame);
  return groups;
}

void show_malfunction_group(CdbCatalog& catalog, PanelLayouts& layouts, PanelLayout& layout,
                            int index) {
  RowCell* group = layout.second ? layout.second->row(index) : nullptr;
  if (group == nullptr) return;
  CatalogEntry* entry = group->entry;
  // The panel's own frame is skipped: it was found by its panel number and so has one already.
  if (entry != layout.frame) catalog.panels.assign(*entry);
  const FrameBody* body = body_of<FrameBody>(*entry);
  std::span<CatalogEntry* const> nodes =
      body ? std::span<CatalogEntry* const>(body->nodes) : std::span<CatalogEntry* const>();
  fill_column(layouts, layout.first,
              nodes.first(std::min<std::size_t>(nodes.size(), kMalfGroupRows)));
  layout.group = index;
  // The rows were replaced, so an old scroll position or highlight would point at entries of the
  // former group.
  layout.first.top = 0;
  layout.first.highlighted = -1;
}

}  // namespace lp
