#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <cstdint>

#include "page/panel_ops.h"
#include "ui/cdb/panel_column.h"

namespace lp {
struct Workspace;
struct SearchRow;
}  // namespace lp

namespace lp::ui {

class PanelHost;
class PanelWindows;

// One selection panel: MENUWINDOW, MENUSINGLE, MALFFRAME or CRITEFRAME (its
// objectName), modeless. Every click goes to the panel model; the window
// shows what the model answers and repaints from the step's lists.
class PanelWindow : public QDialog {
  Q_OBJECT

 public:
  PanelWindow(Workspace& ws, PanelHost& host, PanelWindows& windows, PanelLayout& layout,
              std::uint32_t id, const QString& caption, QWidget* owner);

  std::uint32_t id() const { return id_; }
  PanelLayout& layout() const { return layout_; }
  PanelColumnView* columnView(int index) const;
  // Repaints the rows from the step's lists.
  void refresh();
  // Shows a search hit's row as a click on its title.
  void revealHit(const SearchRow& hit, int group);
  // Commits the pending edit and closes.
  void closePanel();

 protected:
  void reject() override;

 private:
  void buildColumns();
  void buildControls();
  void buildCriteriaControls();
  QWidget* buildLimits();
  PanelEdit pendingEdit() const;
  void rowClicked(int column, int x, int y);
  void rowStepped(int column, int delta);
  void rowActivated(int column);
  void showClick(const PanelClick& click, int column, int x, int y);
  void showControls(const RowControls& controls);
  void offerMenu(const PanelClick& click, int column, int x, int y);
  void commitEdit();
  void scrolled(int top);
  void sliderMoved(int position);
  void groupChosen(int index);
  void relationChosen(char relation);
  void changed();
  void updateScrollBar();
  QLineEdit* editBox() const;

  Workspace& ws_;
  PanelHost& host_;
  PanelWindows& windows_;
  PanelLayout& layout_;
  std::uint32_t id_;
  bool closing_ = false;
  std::array<PanelColumnView*, 2> columns_{};
  QLabel* label_ = nullptr;                   // 1008
  QPlainTextEdit* help_ = nullptr;            // 707
  QScrollBar* rows_ = nullptr;                // 1101
  QSlider* slider_ = nullptr;                 // 1109
  QLabel* minimum_ = nullptr;                 // 1016
  QLabel* maximum_ = nullptr;                 // 1017
  QLineEdit* delay_ = nullptr;                // 1130
  QListWidget* groups_ = nullptr;             // 1108 of MALFFRAME
  QCheckBox* relative_ = nullptr;             // 1102
  std::array<QRadioButton*, 4> relations_{};  // 2010 > , 2012 =, 2013 #, 2011 <
  QRadioButton* and_ = nullptr;               // 1021
  QRadioButton* or_ = nullptr;                // 1022
  QPushButton* default_ = nullptr;            // 1044
  QPushButton* close_ = nullptr;              // 1006
};

}  // namespace lp::ui
