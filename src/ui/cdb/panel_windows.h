#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>

#include "page/panel_ops.h"

namespace lp {
struct Workspace;
struct SearchRow;
}  // namespace lp

namespace lp::ui {

class PanelHost;
class PanelWindow;

// The open selection panels of one step edit dialog: opens a panel or
// brings the open one forward, and closes them with the dialog.
class PanelWindows {
 public:
  PanelWindows(Workspace& ws, PanelHost& host, QWidget* owner);
  PanelWindows(const PanelWindows&) = delete;
  PanelWindows& operator=(const PanelWindows&) = delete;
  ~PanelWindows();

  // A panel of the PanelTable; the caption is the frame's TEXT when empty.
  PanelWindow* open_panel(std::int16_t panel_number, const QString& caption = {});
  // The criteria frame for criteria ("Criteria") or the auto sequence
  // ("Auto sequence"); an open panel of the other kind is closed first.
  PanelWindow* open_criteria_panel(PanelPurpose purpose);
  // Opens the panel that holds a search hit and highlights its row.
  PanelWindow* open_search_hit(const SearchRow& hit);
  // "Find label...": the search over the whole catalogue.
  void find_label(QWidget* parent);

  PanelWindow* window_of(std::int16_t panel_number) const;
  void refresh_all();
  void close_all();
  // Called by a panel as it closes.
  void forget(std::uint32_t id);

 private:
  PanelWindow* create(std::int16_t panel_number, const QString& caption, PanelPurpose purpose);

  Workspace& ws_;
  PanelHost& host_;
  QPointer<QWidget> owner_;
  std::map<std::uint32_t, QPointer<PanelWindow>> open_;
  std::map<std::uint32_t, PanelPurpose> purposes_;
  std::uint32_t next_id_ = 1;
};

}  // namespace lp::ui
