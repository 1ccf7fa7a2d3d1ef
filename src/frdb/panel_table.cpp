/*
 * Gives frames their panel numbers and answers questions by number. A number is the frame's
 * position in the table plus one, and frames are not taken out, so a number keeps its frame.
 * Frames assigned before number_panel_frames runs would take the low numbers.
 */
#include "frdb/panel_table.h"

#include <limits>

#include "frdb/cdb_catalog.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {

CatalogEntry* PanelTable::frame(int panel_number) const {
  if (panel_number < 1 || panel_number > count()) return nullptr;
  return frames_[static_cast<std::size_t>(panel_number - 1)];
}

std::int16_t PanelTable::append(CatalogEntry& frame_entry) {
  FrameBody* body = body_of<FrameBody>(frame_entry);
  // 0 stands for no number. It is returned for an entry that is no frame and once 32767 is used
  // up.
  if (body == nullptr || next_free() > std::numeric_limits<std::int16_t>::max()) return 0;
  frames_.push_back(&frame_entry);
  // Counted after the push: with three frames in the table the new one gets 4. A frame appended
  // twice is reachable under both numbers, and its body holds the later.
  body->panel_number = static_cast<std::int16_t>(count());
  return body->panel_number;
}

std::int16_t PanelTable::assign(CatalogEntry& frame_entry) {
  FrameBody* body = body_of<FrameBody>(frame_entry);
  if (body == nullptr) return 0;
  if (body->panel_number != 0) return body->panel_number;
  return append(frame_entry);
}

PanelNumbering number_panel_frames(CdbCatalog& catalog, UiPort& ui) {
  PanelTable& table = catalog.panels;
  if (table.numbered()) return {kPanelNumberingOk, table.numbered_count()};
  if (catalog.InitFrame == nullptr) {
    show_error(ui, msg::kDetailOnly, "Init Frame is missing");
    // The table is not marked as numbered, so a later call tries again and repeats the message.
    return {kPanelNumberingOk, 0};
  }
  int count = 0;
  for (CatalogEntry* node : body_of<FrameBody>(*catalog.InitFrame)->nodes) {
    // Only frames become panels: a value node listed in the InitFrame has
    // no frame to open.
    const FrameBody* frame = body_of<FrameBody>(*node);
    if (frame == nullptr || (frame->flags & frame_flag::kCritFrame) != 0) continue;
    if (table.append(*node) != 0) ++count;
  }
  table.mark_numbered(count);
  return {kPanelNumberingOk, count};
}

std::span<CatalogEntry* const> get_panel_nodes(const CdbCatalog& catalog, int panel_number) {
  const CatalogEntry* entry = catalog.panels.frame(panel_number);
  if (entry == nullptr) return {};
  // No null check is needed, as append lets only frames in. The span looks into the frame's own
  // list and must not be kept while that list changes.
  return body_of<FrameBody>(*entry)->nodes;
}

std::span<CatalogEntry* const> get_menu_items(const CatalogEntry& menu) {
  const MenuBody* body = body_of<MenuBody>(menu);
  if (body == nullptr) return {};
  return body->items;
}

// A number without a frame answers false.
bool panel_is_malfunction(const CdbCatalog& catalog, int panel_number) {
  const CatalogEntry* entry = catalog.panels.frame(panel_number);
  return entry != nullptr && (body_of<FrameBody>(*entry)->flags & frame_flag::kMalfFrame) != 0;
}

}  // namespace lp
