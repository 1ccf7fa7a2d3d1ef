/*
 * Keeps the open panel windows under ids of its own, with the purpose of each. A panel number is
 * first looked up in the catalogue's open panels, which gives the id, and then in the map. An open
 * panel is brought forward; otherwise a layout and a window are made and registered. Each window
 * calls forget as it closes, so the maps can change during a call to closePanel.
 */
#include "ui/cdb/panel_windows.h"

#include "frdb/cdb_catalog.h"
#include "page/panel_search.h"
#include "page/workspace.h"
#include "ui/cdb/label_find_dialog.h"
#include "ui/cdb/panel_window.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

PanelWindows::PanelWindows(Workspace& ws, PanelHost& host, QWidget* owner)
    : ws_(ws), host_(host), owner_(owner) {}

PanelWindows::~PanelWindows() {
  close_all();
}

// Gives null both when the panel has no slot and when the slot's window id is not in this
// registry.
PanelWindow* PanelWindows::window_of(std::int16_t panel_number) const {
  auto slot = ws_.catalog.open_panels.find_panel_window(panel_number);
  if (!slot) return nullptr;
  auto at = open_.find(slot->window);
  return at == open_.end() ? nullptr : at->second.data();
}

PanelWindow* PanelWindows::create(std::int16_t panel_number, const QString& caption,
                                  PanelPurpose purpose) {
  std::uint32_t id = next_id_++;
  PanelLayout* layout = open_panel_layout(ws_, panel_number, id, purpose);
  // Without a layout no window is made and nothing is registered; the id is simply used up.
  if (!layout) return nullptr;
  QString title = caption;
  if (title.isEmpty() && layout->frame) {
    title = to_qstring(body_of<FrameBody>(*layout->frame)->TEXT.view());
  }
  auto* window = new PanelWindow(ws_, host_, *this, *layout, id, title, owner_);
  open_[id] = window;
  purposes_[id] = purpose;
  window->show();
  return window;
}

PanelWindow* PanelWindows::open_panel(std::int16_t panel_number, const QString& caption) {
  if (PanelWindow* open = window_of(panel_number)) {
    open->refresh();
    open->raise();
    open->activateWindow();
    return open;
  }
  return create(panel_number, caption, PanelPurpose::Selection);
}

PanelWindow* PanelWindows::open_criteria_panel(PanelPurpose purpose) {
  std::int16_t number = criteria_panel_number(ws_);
  if (number == 0) return nullptr;
  if (PanelWindow* open = window_of(number)) {
    // Criteria and auto sequence share one panel number, so the recorded purpose tells whether the
    // open window can be reused.
    if (purposes_[open->id()] == purpose) return open_panel(number);
    // forget has run by the time this returns, so the new window can be registered at once
    // although the old one is deleted later.
    open->closePanel();
  }
  bool autoSequence = purpose == PanelPurpose::AutoSequence;
  return create(number, autoSequence ? QStringLiteral("Auto sequence") : QStringLiteral("Criteria"),
                purpose);
}

PanelWindow* PanelWindows::open_search_hit(const SearchRow& hit) {
  SearchTarget target = search_target(ws_, hit);
  PanelWindow* window = target.panel_number ? open_panel(target.panel_number) : nullptr;
  if (window) window->revealHit(hit, target.group);
  return window;
}

void PanelWindows::find_label(QWidget* parent) {
  LabelFindDialog dialog(ws_, parent ? parent : owner_.data());
  if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
  open_search_hit(*dialog.chosen());
}

void PanelWindows::refresh_all() {
  for (auto& [id, window] : open_) {
    if (window) window->refresh();
  }
}

void PanelWindows::close_all() {
  // Works on a copy, because closePanel leads to forget, which erases from open_ and would
  // invalidate the loop's iterator.
  auto open = open_;
  for (auto& [id, window] : open) {
    if (window) window->closePanel();
  }
  open_.clear();
}

void PanelWindows::forget(std::uint32_t id) {
  open_.erase(id);
  purposes_.erase(id);
}

}  // namespace lp::ui
