/*
 * Paints the graph area of a profile page in layers and turns mouse and key input into signals
 * while a drawing mode is on. Segments, grid, frame and time labels come from the page's model and
 * go under the boxes; the rubber band goes over them. Segment and time label positions count from
 * the start of the time axis, so painting subtracts the scroll shift from their x and leaves y
 * alone. The rectangle the band last covered is kept in band_, so that a move can repaint the old
 * place as well as the new one.
 */
#include "ui/profile/profile_graph.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "flows/profile_drawing.h"
#include "page/workspace.h"
#include "profile/axis_labels.h"
#include "profile/profile_model.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Values of layout.kind that drawFrame tells apart; a kind that is none of these gets just the
// bottom and left axes.
constexpr std::int16_t kBoxGrid = 1;
constexpr std::int16_t kSplitGrid = 2;
constexpr std::int16_t kNoAlt = 3;

}  // namespace

ProfileGraph::ProfileGraph(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
                           QWidget* parent)
    : PageGrid(ws, ws.main_page, metrics, palette, parent),
      ws_(ws),
      metrics_(metrics),
      pens_(ProfilePens::make(palette.useDefColor)) {
  setObjectName("ProfileGraph");
  // Makes move events arrive with no button held, which the rubber band needs to follow the
  // pointer between clicks.
  setMouseTracking(true);
}

// False until setDrawing has been called, so input goes to the page grid until then.
bool ProfileGraph::drawingOn() const {
  return drawing_ && drawing_->active();
}

// Pixels of the time axis scrolled off to the left.
int ProfileGraph::shift() const {
  // With left column 10 and cells 8 pixels wide the shift is 80, and a point at x 100 is painted
  // at 20.
  return ws_.main_page.view.left_column * metrics_.cell.width;
}

void ProfileGraph::drawSegment(QPainter& p, const LINE_STRUCT& segment, const QPen& pen) const {
  p.setPen(pen);
  int s = shift();
  p.drawLine(segment.x1 - s, segment.y1, segment.x2 - s, segment.y2);
  // A head of four zeros counts as no head, so such an arrow stays a bare line.
  if (segment.list != line_list::kArrow || segment.head == std::array<std::int16_t, 4>{}) return;
  // The head: a filled triangle back from the segment's end.
  QPolygon head;
  head << QPoint(segment.x2 - s, segment.y2) << QPoint(segment.head[0] - s, segment.head[1])
       << QPoint(segment.head[2] - s, segment.head[3]);
  p.setBrush(pen.color());
  p.drawPolygon(head);
  // The painter is shared with the drawing that follows, which would be filled too if the brush
  // stayed set.
  p.setBrush(Qt::NoBrush);
}

// Lines first, then the axes, then (in the page grid) the boxes.
void ProfileGraph::paintUnderBoxes(QPainter& p, const QRect& dirty) {
  ProfileModel& model = profile_of(ws_);
  // Only segments that reach into the dirty rectangle, pen and head included.
  const QRect reach = dirty.adjusted(-8, -8, 8, 8).translated(shift(), 0);
  // Compares unscrolled coordinates, since reach was already moved right by the shift. A QRect
  // built from two points includes both corners, so a level or upright segment is still one pixel
  // thick and can intersect. The test is on the bounding box, so a slanted segment may be drawn
  // without touching the dirty area.
  auto near = [&reach](const LINE_STRUCT& s) {
    return QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)).normalized().intersects(reach);
  };
  for (const LINE_STRUCT& segment : model.lines) {
    if (near(segment))
      drawSegment(p, segment, segment.highlighted ? pens_.selectedLine : pens_.line);
  }
  // Drawn after the lines, so that an arrow stays visible where it crosses one.
  for (const LINE_STRUCT& segment : model.arrows) {
    if (near(segment)) {
      drawSegment(p, segment, segment.highlighted ? pens_.selectedArrow : pens_.arrow);
    }
  }
  if (model.scale.flags & 1) drawGridLines(p);
  drawFrame(p);
  drawTimeLabels(p);
}

void ProfileGraph::drawGridLines(QPainter& p) const {
  ProfileModel& model = profile_of(ws_);
  const ProfileLayout& layout = model.layout;
  p.setPen(pens_.grid);
  int s = shift();
  std::vector<AxisLabel> times = time_axis_labels(layout);
  for (const AxisLabel& label : times) {
    p.drawLine(label.position - s, 0, label.position - s, layout.height);
  }
  // The altitude lines end at the last time line: at position 700 with a shift of 80 they stop at
  // 620. With no time labels they cross the whole layout width.
  int right = times.empty() ? layout.width : times.back().position - s;
  for (const AxisLabel& label : altitude_axis_labels(model.scale, layout, false)) {
    p.drawLine(0, label.position, right, label.position);
  }
}

// Normal: open axes; Box Grid: a box; Split Grid: a box broken at the band,
// whose edges are drawn with the arrow pen; No Alt: the time axis alone.
void ProfileGraph::drawFrame(QPainter& p) const {
  const ProfileLayout& layout = profile_of(ws_).layout;
  // The frame is drawn without the shift, so it stays in place while the contents scroll.
  const int right = layout.width - 1;
  const int bottom = layout.height;
  p.setPen(pens_.frame);
  p.drawLine(0, bottom, right, bottom);
  if (layout.kind == kNoAlt) return;
  if (layout.kind == kSplitGrid) {
    // Each side is drawn in two pieces, which leaves the gap between band_top and band_bottom
    // open.
    for (int x : {0, right}) {
      p.drawLine(x, 0, x, layout.band_top);
      p.drawLine(x, layout.band_bottom, x, bottom);
    }
    p.drawLine(0, 0, right, 0);
    p.setPen(pens_.arrow);
    p.drawLine(0, layout.band_top, right, layout.band_top);
    p.drawLine(0, layout.band_bottom, right, layout.band_bottom);
    return;
  }
  p.drawLine(0, 0, 0, bottom);
  if (layout.kind == kBoxGrid) {
    p.drawLine(right, 0, right, bottom);
    p.drawLine(0, 0, right, 0);
  }
}

// The grey strip under the graph with a label each time step, shifted by
// the scroll, and the time axis title centred under it.
void ProfileGraph::drawTimeLabels(QPainter& p) const {
  ProfileModel& model = profile_of(ws_);
  const ProfileLayout& layout = model.layout;
  const int ch = metrics_.cell.height;
  // Starts two pixels below the plot, so that filling it does not cover the time axis drawn at
  // layout.height.
  QRect strip(0, layout.height + 2, width(), ch);
  p.fillRect(strip, pens_.labelStrip);
  p.setFont(metrics_.pageFont);
  p.setPen(Qt::black);
  QFontMetrics fm(metrics_.pageFont);
  int s = shift();
  for (const AxisLabel& label : time_axis_labels(layout)) {
    QString text = to_qstring(label.text);
    int w = fm.horizontalAdvance(text);
    // Centres the text on its time: position 200, shift 80 and a text 30 pixels wide give a left
    // edge of 105.
    p.drawText(QRect(label.position - s - w / 2, strip.top(), w, ch), Qt::AlignCenter, text);
  }
  p.setPen(pens_.frame);
  p.drawText(QRect(0, strip.bottom() + 1, layout.width, ch), Qt::AlignHCenter | Qt::AlignTop,
             to_qstring(model.scale.time_label.str()));
}

// The band's straight pieces lie within the bounds of their end points, so joining one-pixel
// squares at the points covers it. The margin of 4 leaves room for the pen.
QRect ProfileGraph::bandRect() const {
  if (!drawing_) return {};
  QRect r;
  for (PixelPoint point : rubber_band(ws_, *drawing_)) r |= QRect(point.x, point.y, 1, 1);
  return r.adjusted(-4, -4, 4, 4);
}

// The old rectangle must be marked for repaint before band_ is overwritten, or the previous band
// would stay on the screen.
void ProfileGraph::bandMoved() {
  update(band_);
  band_ = bandRect();
  update(band_);
}

void ProfileGraph::paintOverBoxes(QPainter& p, const QRect&) {
  if (!drawing_) return;
  std::vector<PixelPoint> band = rubber_band(ws_, *drawing_);
  if (band.empty()) return;
  QPolygon line;
  for (PixelPoint point : band) line << QPoint(point.x, point.y);
  // The band borrows only the colour of the pen: the arrow pen can be 3 pixels wide, and the band
  // is always 1.
  QPen pen = drawing_->mode == DrawingMode::Arrow ? pens_.arrow : pens_.frame;
  pen.setWidth(1);
  p.setPen(pen);
  p.drawPolyline(line);
  // Painting can also be triggered by something other than bandMoved, so the place just painted is
  // recorded for the next move to clear.
  band_ = bandRect();
}

// Only Esc is taken while drawing; other keys still reach the page grid.
void ProfileGraph::keyPressEvent(QKeyEvent* event) {
  if (drawingOn() && event->key() == Qt::Key_Escape) return Q_EMIT drawingEscaped();
  PageGrid::keyPressEvent(event);
}

void ProfileGraph::mousePressEvent(QMouseEvent* event) {
  if (!drawingOn()) return PageGrid::mousePressEvent(event);
  // Other buttons are dropped while drawing and do not fall through to the page grid.
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  // With the focus here, a later Esc arrives in keyPressEvent.
  setFocus();
  Q_EMIT graphClicked(event->position().toPoint(), event->button() == Qt::RightButton);
}

void ProfileGraph::mouseMoveEvent(QMouseEvent* event) {
  if (!drawingOn()) return PageGrid::mouseMoveEvent(event);
  Q_EMIT pointerMoved(event->position().toPoint());
}

// Two quick clicks while drawing are two points, not a double click.
void ProfileGraph::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!drawingOn()) return PageGrid::mouseDoubleClickEvent(event);
  // Qt delivers the second press of a quick pair as a double click event, so it is passed on as a
  // press or its point would be lost.
  mousePressEvent(event);
}

}  // namespace lp::ui
