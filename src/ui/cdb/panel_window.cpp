/*
 * Builds the widgets of one panel window, wires their signals and tears the window down. The
 * layout's resource decides which controls exist; pointers of the controls a panel lacks stay
 * null, and code that touches them has to test for that. The constructor runs buildColumns before
 * buildControls, because the second places what the first made. Whichever way the window closes,
 * reject commits the pending edit, takes the window out of the registry and schedules its
 * deletion.
 */
#include "ui/cdb/panel_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "cdb/slider.h"
#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/panel_rows.h"
#include "page/workspace.h"
#include "ui/cdb/panel_host.h"
#include "ui/cdb/panel_windows.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// There is no default case; a value outside the enum falls through to an empty name.
QString resource_name(PanelResource resource) {
  switch (resource) {
    case PanelResource::MENUWINDOW:
      return QStringLiteral("MENUWINDOW");
    case PanelResource::MENUSINGLE:
      return QStringLiteral("MENUSINGLE");
    case PanelResource::MALFFRAME:
      return QStringLiteral("MALFFRAME");
    case PanelResource::CRITEFRAME:
      return QStringLiteral("CRITEFRAME");
  }
  return {};
}

// Hands back the same pointer with its own type, so a widget can be made, named and stored in one
// expression.
template <class Widget>
Widget* named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// The workspace, host, registry and layout are kept as references and must outlive the window. The
// label, scroll bar and buttons are made before buildControls runs, since it puts them in the
// grid.
PanelWindow::PanelWindow(Workspace& ws, PanelHost& host, PanelWindows& windows, PanelLayout& layout,
                         std::uint32_t id, const QString& caption, QWidget* owner)
    : QDialog(owner), ws_(ws), host_(host), windows_(windows), layout_(layout), id_(id) {
  setObjectName(resource_name(layout.resource));
  setWindowTitle(caption);
  setModal(false);
  label_ = named(new QLabel(this), QStringLiteral("label1008"));
  rows_ = named(new QScrollBar(Qt::Vertical, this), QStringLiteral("scroll1101"));
  close_ = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("button1006"));
  default_ = named(new QPushButton(QStringLiteral("&Default"), this), QStringLiteral("button1044"));
  // Enter belongs to the edit box (it commits the typed value), so no
  // button is pressed by it.
  close_->setAutoDefault(false);
  default_->setAutoDefault(false);
  buildColumns();
  buildControls();
  // User scrolling arrives here; updateScrollBar blocks this signal while it sets the bar, so a
  // refresh does not come back as a scroll.
  connect(rows_, &QScrollBar::valueChanged, this, &PanelWindow::scrolled);
  connect(close_, &QPushButton::clicked, this, &PanelWindow::closePanel);
  // The step is asked for at each click, not stored, so the defaults are inserted with what the
  // host answers at that moment.
  connect(default_, &QPushButton::clicked, this, [this] {
    insert_panel_defaults(ws_, layout_, host_.panelStep());
    changed();
  });
  // The search belongs to the registry and not to this window, because the hit may lie in another
  // panel.
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] { windows_.find_label(this); });
  // The rows take the keys first: Up, Down and Space work at once.
  columns_[0]->setFocus();
  // The scroll bar still has Qt's default range here; this first refresh fits it to the rows.
  refresh();
}

// Gives null for an index outside 0 and 1, and also for 1 in a panel with a single column, whose
// second slot was never filled.
PanelColumnView* PanelWindow::columnView(int index) const {
  return index >= 0 && index < 2 ? columns_[static_cast<std::size_t>(index)] : nullptr;
}

void PanelWindow::buildColumns() {
  // Only MENUWINDOW draws two columns. MALFFRAME also uses the layout's second column, but shows
  // its rows in a list widget below.
  bool two = layout_.resource == PanelResource::MENUWINDOW;
  for (int i = 0; i < (two ? 2 : 1); ++i) {
    auto* view = new PanelColumnView(ws_, layout_, i, this);
    columns_[static_cast<std::size_t>(i)] = view;
    connect(view, &PanelColumnView::rowClicked, this, &PanelWindow::rowClicked);
    connect(view, &PanelColumnView::rowStepped, this, &PanelWindow::rowStepped);
    connect(view, &PanelColumnView::rowActivated, this, &PanelWindow::rowActivated);
    connect(view, &PanelColumnView::editCommitted, this, &PanelWindow::commitEdit);
  }
  if (layout_.resource == PanelResource::MALFFRAME) {
    groups_ = named(new QListWidget(this), QStringLiteral("list1108"));
    for (const RowCell* group : layout_.second->rows) {
      groups_->addItem(to_qstring(entry_title(*group->entry)));
    }
    // The row is selected before the signal is connected, so building the window does not run
    // groupChosen and its commit.
    groups_->setCurrentRow(layout_.group);
    connect(groups_, &QListWidget::currentRowChanged, this, &PanelWindow::groupChosen);
  }
}

// Makes the minimum label, slider and maximum label. The slider starts disabled; showControls
// enables it for the rows that allow it.
QWidget* PanelWindow::buildLimits() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  minimum_ = named(new QLabel(box), QStringLiteral("label1016"));
  maximum_ = named(new QLabel(box), QStringLiteral("label1017"));
  slider_ = named(new QSlider(Qt::Horizontal, box), QStringLiteral("slider1109"));
  slider_->setRange(0, kSliderMax);
  slider_->setSingleStep(1);
  slider_->setPageStep(20);
  slider_->setEnabled(false);
  // actionTriggered comes from user actions and not from setValue, so showControls can move the
  // slider without writing into the edit box. When it is emitted, sliderPosition is already new
  // while value is still old, hence the read of sliderPosition.
  connect(slider_, &QSlider::actionTriggered, this,
          [this](int) { sliderMoved(slider_->sliderPosition()); });
  row->addWidget(minimum_);
  row->addWidget(slider_, 1);
  row->addWidget(maximum_);
  return box;
}

// Grid rows from the top: label, columns, help, limits, criteria, buttons. After row 1 is filled,
// column holds the number of grid columns used and serves as the span of the rows below: two views
// and the scroll bar give 3 for MENUWINDOW, one view and the scroll bar give 2 for MENUSINGLE.
void PanelWindow::buildControls() {
  auto* grid = new QGridLayout(this);
  grid->addWidget(label_, 0, 0, 1, 4);
  int column = 0;
  for (PanelColumnView* view : columns_) {
    if (view) grid->addWidget(view, 1, column++);
  }
  if (groups_) grid->addWidget(groups_, 1, column++);
  grid->addWidget(rows_, 1, column++);
  if (layout_.resource == PanelResource::MENUWINDOW) {
    help_ = named(new QPlainTextEdit(this), QStringLiteral("edit707"));
    help_->setReadOnly(true);
    help_->setMaximumHeight(80);
    grid->addWidget(help_, 2, 0, 1, column);
  }
  grid->addWidget(buildLimits(), 3, 0, 1, column);
  auto* buttons = new QHBoxLayout;
  // A panel gets either the criteria controls or the delay field. So delay_ is null in CRITEFRAME,
  // and the relation radios and relative_ are null in the others.
  if (layout_.resource == PanelResource::CRITEFRAME) {
    buildCriteriaControls();
    auto* criteria = new QGridLayout;
    for (std::size_t i = 0; i < relations_.size(); ++i) {
      criteria->addWidget(relations_[i], 0, static_cast<int>(i));
    }
    criteria->addWidget(relative_, 1, 0, 1, 2);
    criteria->addWidget(and_, 1, 2);
    criteria->addWidget(or_, 1, 3);
    grid->addLayout(criteria, 4, 0, 1, column);
  } else {
    delay_ = named(new QLineEdit(this), QStringLiteral("edit1130"));
    // The validator keeps typed numbers within 0 to 32767, but an empty field is still possible,
    // and pendingEdit passes the text on as it stands.
    delay_->setValidator(new QIntValidator(0, 32767, delay_));
    delay_->setMaximumWidth(60);
    auto* delayLabel = new QLabel(QStringLiteral("D&elay:"), this);
    delayLabel->setBuddy(delay_);
    buttons->addWidget(delayLabel);
    buttons->addWidget(delay_);
  }
  // The Default button is always made and then hidden unless the layout has a frame with the
  // kIcFrame flag and one of the two menu resources.
  const FrameBody* frame = layout_.frame ? body_of<FrameBody>(*layout_.frame) : nullptr;
  bool icFrame = frame && (frame->flags & frame_flag::kIcFrame);
  default_->setVisible(icFrame && (layout_.resource == PanelResource::MENUWINDOW ||
                                   layout_.resource == PanelResource::MENUSINGLE));
  buttons->addStretch(1);
  buttons->addWidget(default_);
  buttons->addWidget(close_);
  grid->addLayout(buttons, 5, 0, 1, column);
}

// The radios stand in the order '>', '=', '#', '<'. ticked_relation and showControls use the same
// order as an index into relations_, so a change here must be made there too.
void PanelWindow::buildCriteriaControls() {
  const std::array<std::pair<const char*, const char*>, 4> radios = {{
      {"radio2010", "&Increasing"},
      {"radio2012", "E&qual To"},
      {"radio2013", "&Not Equal"},
      {"radio2011", "D&ecreasing"},
  }};
  const char relations[] = {'>', '=', '#', '<'};
  // Radio buttons with the same parent exclude each other. The separate groups keep the relation
  // and the AND/OR choice apart; without them, ticking OR would untick the relation.
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < radios.size(); ++i) {
    relations_[i] = named(new QRadioButton(QString::fromLatin1(radios[i].second), this),
                          QString::fromLatin1(radios[i].first));
    group->addButton(relations_[i]);
    // Copied for the lambda, which runs long after the local array is gone.
    char relation = relations[i];
    connect(relations_[i], &QRadioButton::clicked, this,
            [this, relation] { relationChosen(relation); });
  }
  relations_[1]->setChecked(true);
  // The radio is hidden and not left out, so the indexes of the others hold.
  relations_[2]->setVisible(ws_.settings.flags.CRIT_NOTEQUAL);
  relative_ = named(new QCheckBox(QStringLiteral("&Relative to Current Value"), this),
                    QStringLiteral("check1102"));
  relative_->setVisible(ws_.settings.flags.ALLOW_RELATIVE);
  connect(relative_, &QCheckBox::clicked, this, [this](bool on) {
    set_row_relative(ws_, layout_, on);
    changed();
  });
  auto* connectives = new QButtonGroup(this);
  and_ = named(new QRadioButton(QStringLiteral("AND"), this), QStringLiteral("radio1021"));
  or_ = named(new QRadioButton(QStringLiteral("OR"), this), QStringLiteral("radio1022"));
  connectives->addButton(and_);
  connectives->addButton(or_);
  // An operator of 2 ticks OR, and any other value ticks AND. The list kind is read once and
  // captured by both handlers.
  std::uint8_t list = layout_.first.list_kind;
  (host_.listOperator(list) == 2 ? or_ : and_)->setChecked(true);
  for (auto [button, connective] : {std::pair{and_, std::uint8_t{1}}, {or_, std::uint8_t{2}}}) {
    connect(button, &QRadioButton::clicked, this, [this, list, c = connective] {
      set_panel_operator(ws_, layout_, c);
      host_.panelOperatorChanged(list, c);
      changed();
    });
  }
}

// Close, Esc and the close box all end here: commit, leave the registry,
// repaint the step's list, and go.
void PanelWindow::reject() {
  // The flag makes the commit and the release run once, even if reject is called again before the
  // deferred deletion.
  if (!closing_) {
    closing_ = true;
    // The pending edit has to be read before QDialog::reject hides the window: pendingEdit takes
    // the text of a visible edit box only, and a box in a hidden window counts as not visible.
    close_panel_layout(ws_, layout_, id_, host_.panelStep(), pendingEdit());
    windows_.forget(id_);
    host_.panelListsChanged(layout_.first.list_kind);
    // The deletion is deferred because this can run inside a click handler of the window's own
    // Close button.
    deleteLater();
  }
  QDialog::reject();
}

// Public way into the protected reject, used by the Close button and by the registry.
void PanelWindow::closePanel() {
  reject();
}

}  // namespace lp::ui
