/*
 * Carries clicks, keys, scrolls and control changes to the panel model and shows what it answers.
 * A row click goes with the pending edit to click_panel_row, and showClick turns the answer into
 * label, edit box and controls, then opens a menu or another panel if asked. Keys are turned into
 * clicks at computed positions, so they share that path. Most changes end in changed, which
 * repaints this panel first and then tells the host which list to redraw.
 */
#include <QMenu>

#include "page/panel_rows.h"
#include "page/panel_search.h"
#include "page/workspace.h"
#include "ui/cdb/panel_host.h"
#include "ui/cdb/panel_window.h"
#include "ui/cdb/panel_windows.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr int kMenuNone = 10000;

// Gives 0 when no radio is ticked or, as in panels without criteria, when the pointers are null.
// The order must match relations_.
char ticked_relation(const std::array<QRadioButton*, 4>& radios) {
  const char relations[] = {'>', '=', '#', '<'};
  for (std::size_t i = 0; i < radios.size(); ++i) {
    if (radios[i] && radios[i]->isChecked()) return relations[i];
  }
  return 0;
}

}  // namespace

// Finds the view whose model column holds the highlighted row; null when no view shows that
// column.
QLineEdit* PanelWindow::editBox() const {
  HighlightedRow row = highlighted_row(layout_);
  for (PanelColumnView* view : columns_) {
    if (view && row.column == layout_.column(view->index())) return view->editBox();
  }
  return nullptr;
}

// Gathers what the user has entered but not yet committed. A hidden edit box is left out, so
// callers must take this before they hide the box.
PanelEdit PanelWindow::pendingEdit() const {
  PanelEdit edit;
  if (QLineEdit* box = editBox(); box && box->isVisible()) edit.text = to_bytes(box->text());
  if (delay_) edit.delay = to_bytes(delay_->text());
  edit.relation = ticked_relation(relations_);
  edit.relative = relative_ && relative_->isChecked();
  return edit;
}

// The model is refreshed first, because the scroll bar is then set from its row count and top row.
void PanelWindow::refresh() {
  refresh_panel(ws_, layout_);
  updateScrollBar();
  for (PanelColumnView* view : columns_) {
    if (view) view->update();
  }
}

void PanelWindow::changed() {
  refresh();
  host_.panelListsChanged(layout_.first.list_kind);
}

// Both columns share one bar, set from the first column. With 12 rows of which 5 are visible, the
// range is 0 to 7 and the page step 5. Without the blocker, setting the bar could emit
// valueChanged and lead through scrolled and refresh back here.
void PanelWindow::updateScrollBar() {
  int visible = std::max(1, layout_.first.visible);
  int range = std::max(0, layout_.row_count() - visible);
  QSignalBlocker quiet(rows_);
  rows_->setRange(0, range);
  rows_->setPageStep(visible);
  rows_->setValue(layout_.first.top);
  rows_->setEnabled(range > 0);
}

void PanelWindow::rowClicked(int column, int x, int y) {
  PanelColumnView* view = columnView(column);
  if (!view) return;
  PanelClick click = click_panel_row(ws_, layout_, host_.panelStep(), pendingEdit(),
                                     {column, x, y, view->width()});
  showClick(click, column, x, y);
}

// Steps from the highlighted row, or from the last one when none is highlighted; with neither, it
// starts at row 0. The result is held within the rows, so Down on the bottom row clicks it again.
void PanelWindow::rowStepped(int column, int delta) {
  PanelColumn* model = layout_.column(column);
  PanelColumnView* view = columnView(column);
  if (!model || !view || model->count() == 0) return;
  int from = model->highlighted >= 0 ? model->highlighted : model->last;
  int index = std::clamp(from < 0 ? 0 : from + delta, 0, model->count() - 1);
  if (index < model->top || index >= model->top + model->visible) {
    // Scrolls just far enough. With top 0 and 5 visible rows, stepping to row 5 asks for top 5 - 5
    // + 1 = 1; stepping above the top makes the new row the top.
    int top = index < model->top ? index : index - model->visible + 1;
    if (scroll_panel(layout_, top)) commitEdit();
    updateScrollBar();
  }
  // Worked out after the scroll, because y counts from the current top row. The x of the title
  // makes this a click on the title and not on the value.
  int y = (index - model->top) * kPanelRowHeight;
  rowClicked(column, row_geometry(view->width(), ws_.state.ScreenClass).title_x, y);
}

void PanelWindow::rowActivated(int column) {
  PanelColumn* model = layout_.column(column);
  PanelColumnView* view = columnView(column);
  if (!model || !view || model->highlighted < 0) return;
  RowGeometry g = row_geometry(view->width(), ws_.state.ScreenClass);
  int y = (model->highlighted - model->top) * kPanelRowHeight;
  // Aims 5 pixels inside the right edge of the value area: a value at 100 with width 80 is clicked
  // at 175.
  rowClicked(column, g.value_x + g.value_width - 5, y);
}

// The edit boxes of all columns are hidden before one is placed, so at most one is open. The
// effects come last, when the panel already shows the new row.
void PanelWindow::showClick(const PanelClick& click, int column, int x, int y) {
  label_->setText(to_qstring(click.label));
  if (help_ && !click.help.empty()) help_->setPlainText(to_qstring(click.help));
  for (PanelColumnView* view : columns_) {
    if (view) view->placeEditBox(nullptr, 0);
  }
  if (click.effect == ClickEffect::Edit) {
    QString text = to_qstring(click.edit_text);
    columnView(column)->placeEditBox(&text, click.controls.max_length);
  } else if (PanelColumnView* view = columnView(column)) {
    view->setFocus();
  }
  showControls(click.controls);
  refresh();
  // Only a Changed click tells the host here. For a menu, offerMenu does so once an entry is
  // chosen.
  if (click.effect == ClickEffect::Changed) host_.panelListsChanged(layout_.first.list_kind);
  if (click.effect == ClickEffect::ShowMenu) offerMenu(click, column, x, y);
  if (click.effect == ClickEffect::OpenPanel) windows_.open_panel(click.panel_number);
}

void PanelWindow::showControls(const RowControls& controls) {
  minimum_->setVisible(controls.limits_shown);
  maximum_->setVisible(controls.limits_shown);
  minimum_->setText(to_qstring(controls.minimum));
  maximum_->setText(to_qstring(controls.maximum));
  slider_->setEnabled(controls.slider_enabled);
  slider_->setValue(controls.slider_enabled ? controls.slider_position : 0);
  if (delay_) delay_->setText(to_qstring(controls.delay));
  // The relation radios and relative_ below exist only in CRITEFRAME, so a selection panel has to
  // stop here.
  if (layout_.first.list_kind == list_kind::kSelection) return;
  const char relations[] = {'>', '=', '#', '<'};
  for (std::size_t i = 0; i < relations_.size(); ++i) {
    // A relation that is none of the four leaves the ticked radio as it was.
    if (controls.relation == relations[i]) relations_[i]->setChecked(true);
  }
  relative_->setChecked(controls.relative);
}

void PanelWindow::offerMenu(const PanelClick& click, int column, int x, int y) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("menu10000"));
  menu.addAction(QStringLiteral("None"))->setData(kMenuNone);
  for (std::size_t i = 0; i < click.menu.size(); ++i) {
    // Commands count on from "None": the first entry of click.menu is 10001, the third 10003.
    menu.addAction(to_qstring(click.menu[i]))->setData(kMenuNone + 1 + static_cast<int>(i));
  }
  QAction* chosen = nullptr;
  connect(&menu, &QMenu::triggered, this, [&chosen](QAction* action) { chosen = action; });
  menu.exec(columnView(column)->mapToGlobal(QPoint(x, y)));
  // Dismissing the menu leaves chosen null, and nothing is changed.
  if (!chosen) return;
  choose_menu_command(ws_, layout_, host_.panelStep(), chosen->data().toInt());
  changed();
}

// Commits before hiding the boxes, since a hidden box no longer yields its text.
void PanelWindow::commitEdit() {
  commit_panel_edit(ws_, layout_, host_.panelStep(), pendingEdit());
  for (PanelColumnView* view : columns_) {
    if (view) view->placeEditBox(nullptr, 0);
  }
  changed();
}

void PanelWindow::scrolled(int top) {
  bool left = scroll_panel(layout_, top);
  // commitEdit also hides the box; a box that is still open is moved along by followEditBox.
  if (left) commitEdit();
  for (PanelColumnView* view : columns_) {
    if (view) view->followEditBox();
  }
  refresh();
}

// Changes only the text in the open edit box; the step gets the value when the edit is committed.
void PanelWindow::sliderMoved(int position) {
  QLineEdit* box = editBox();
  if (!box || !box->isVisible()) return;
  box->setText(to_qstring(slider_text(layout_, position, to_bytes(box->text()))));
}

// The edit belongs to a row of the old group, so it is committed before the new group replaces the
// rows.
void PanelWindow::groupChosen(int index) {
  commit_panel_edit(ws_, layout_, host_.panelStep(), pendingEdit());
  show_malfunction_group(ws_.catalog, ws_.panel_layouts, layout_, index);
  columns_[0]->placeEditBox(nullptr, 0);
  changed();
}

void PanelWindow::relationChosen(char relation) {
  set_row_relation(ws_, layout_, relation);
  changed();
}

void PanelWindow::revealHit(const SearchRow& hit, int group) {
  if (groups_ && group >= 0) {
    // Without the blocker, groupChosen would commit the edit and switch the group itself, ahead of
    // reveal_search_hit, which is given both.
    QSignalBlocker quiet(groups_);
    groups_->setCurrentRow(group);
  }
  PanelClick click = reveal_search_hit(ws_, layout_, host_.panelStep(), pendingEdit(), hit, group,
                                       columns_[0]->width());
  HighlightedRow row = highlighted_row(layout_);
  int column = row.column == layout_.column(1) ? 1 : 0;
  // The position serves only to place a menu, so 0, 0 is enough here.
  showClick(click, column, 0, 0);
}

}  // namespace lp::ui
