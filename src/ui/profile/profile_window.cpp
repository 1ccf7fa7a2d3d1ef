/*
 * Lays out the fields, the graph and the time bar, and paints the altitude axes beside the graph.
 * A relayout works out the graph's place from the settings and the window size, passes the visible
 * rows and columns to the profile view, and then sets the time bar from the page's view. A scroll
 * by the user leaves through onTimeScroll, while values the window sets itself are kept quiet so
 * that they do not come back as scroll requests. The altitude labels lie outside the graph widget,
 * so this window paints them, with the graph's frame pen.
 */
#include "ui/profile/profile_window.h"

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "page/workspace.h"
#include "profile/axis_labels.h"
#include "profile/profile_model.h"
#include "profile/profile_view.h"
#include "ui/profile/profile_graph.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr std::int16_t kNormal = 0;
constexpr std::int16_t kNoAlt = 3;

}  // namespace

// The graph is created here and handed to the base class, which is why casting grid() back to
// ProfileGraph holds.
ProfileWindow::ProfileWindow(Workspace& ws, const DisplayMetrics& metrics,
                             const PagePalette& palette, QWidget* parent)
    : PageWindow(ws, metrics, new ProfileGraph(ws, metrics, palette), parent),
      graph_(static_cast<ProfileGraph*>(grid())),
      title_(new QLineEdit(this)),
      source_(new QLineEdit(this)),
      time_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName("ProfileWindow");
  setAutoFillBackground(true);
  QPalette shade = this->palette();
  shade.setColor(QPalette::Window, palette.background);
  setPalette(shade);
  scrollBar()->hide();
  title_->setObjectName("editTitle");
  title_->setAlignment(Qt::AlignCenter);
  title_->setMaxLength(78);
  source_->setObjectName("editSource");
  source_->setReadOnly(true);
  source_->setFocusPolicy(Qt::NoFocus);
  time_->setObjectName("scrollTime");
  // Without a focus policy, clicking the bar leaves the keyboard focus where it was.
  time_->setFocusPolicy(Qt::NoFocus);
  connect(time_, &QScrollBar::valueChanged, this, [this](int value) {
    // Looked up at each change, so the callback may be set after construction or left empty.
    if (onTimeScroll) onTimeScroll(value);
  });
}

void ProfileWindow::relayout() {
  const CharacterCell& c = metrics_.cell;
  const ProfileArea& area = ws_.settings.PROF_ATTRIB.AREA;
  const int graphWidth = graph_width(area, c.width);
  const int top = 2 * c.height;
  const int barHeight = time_->sizeHint().height();
  // STROW counts from 1: a value of 3 takes two rows off the default count, and 0 or 1 takes none.
  const int firstRow = std::max(0, area.STROW - 1);
  // Height 600, bar 16 and cells 16 high leave 552 pixels, so 34 whole rows fit. A window too low
  // for one row still gets one.
  const int fit = std::max(1, (height() - top - barHeight) / std::max(1, c.height));
  const int rows = std::min(default_profile_window(ws_.settings).rows - firstRow, fit);
  // Centres the graph but keeps six cells free on the left for the altitude labels and title. With
  // cells 8 wide and a graph of 640, a window of 1000 gives 180, and one of 700 gives 48 instead
  // of 30.
  const int left = std::max(6 * c.width, (width() - graphWidth) / 2);
  graph_->setGeometry(left, top, graphWidth, rows * c.height);
  // The view is the text page's while a text page is open.
  if (page_kind(ws_) != PageKind::Profile) return;
  // Must run before the view is read below, because the time bar's range, step and value depend on
  // it.
  setup_profile_view(ws_, {rows, graphWidth / std::max(1, c.width)});

  int titleWidth = std::max(c.width, std::min(graphWidth - 100, 40 * c.width));
  title_->setGeometry(left + (graphWidth - titleWidth) / 2, 0, titleWidth, top);
  source_->setGeometry(0, 0, 6 * c.width, c.height + 6);
  time_->setGeometry(left, top + rows * c.height, graphWidth, barHeight);
  const lp::PageView& view = ws_.page().view;
  {
    QSignalBlocker quiet(time_);
    // A page of 120 columns with 80 visible scrolls from 0 to 40; a page that fits gets the range
    // 0 to 0.
    time_->setRange(0, std::max(0, view.page_columns - view.visible_columns));
    time_->setPageStep(std::max<int>(1, view.visible_columns));
    time_->setValue(view.left_column);
  }
  graph_->update();
  update();
}

void ProfileWindow::showTopRow() {
  QSignalBlocker quiet(time_);
  time_->setValue(ws_.page().view.left_column);
}

// The altitude labels beside the graph, each centred on its grid line, and
// the altitude title written downwards, one character a row.
void ProfileWindow::drawAltitudeAxis(QPainter& p, int x, bool rightSide) {
  // x is the edge nearest the graph, and labels and title extend away from it on either side.
  ProfileModel& model = profile_of(ws_);
  const CharacterCell& c = metrics_.cell;
  const QRect g = graph_->geometry();
  bool flightLevels = ws_.settings.PROF_ATTRIB.USE_FLVL;
  int labelWidth = (flightLevels ? 3 : 2) * c.width;
  for (const AxisLabel& label : altitude_axis_labels(model.scale, model.layout, flightLevels)) {
    // Label positions are relative to the graph, so its top is added to get window coordinates.
    QRect cell(rightSide ? x : x - labelWidth, g.top() + label.position - c.height / 2, labelWidth,
               c.height);
    if (rightSide) {
      p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, to_qstring(label.text));
    } else {
      p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, to_qstring(label.text));
    }
  }
  QString title = to_qstring(model.scale.altitude_label.str());
  // Both sides leave half a cell between labels and title; on the left the title's own cell width
  // is subtracted as well, making one and a half.
  int titleX = rightSide ? x + labelWidth + c.width / 2 : x - labelWidth - 3 * c.width / 2;
  // Eight characters in cells 16 high take 128 pixels, so in a layout 400 high the title starts
  // 136 below the graph's top.
  int titleY = g.top() + (model.layout.height - static_cast<int>(title.size()) * c.height) / 2;
  for (int i = 0; i < title.size(); ++i) {
    p.drawText(QRect(titleX, titleY + i * c.height, c.width, c.height), Qt::AlignCenter,
               title.mid(i, 1));
  }
}

void ProfileWindow::paintEvent(QPaintEvent* event) {
  PageWindow::paintEvent(event);
  if (page_kind(ws_) != PageKind::Profile) return;
  ProfileModel& model = profile_of(ws_);
  if (model.layout.kind == kNoAlt) return;
  QPainter p(this);
  p.setFont(metrics_.pageFont);
  p.setPen(graph_->pens().frame);
  const QRect g = graph_->geometry();
  drawAltitudeAxis(p, g.left() - 4, false);
  // The normal kind has no right axis, so its labels appear on the left only.
  if (model.layout.kind != kNormal) drawAltitudeAxis(p, g.left() + model.layout.width + 4, true);
}

}  // namespace lp::ui
