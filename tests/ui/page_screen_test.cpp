/*
 * Checks how a page is drawn by reading pixels from a picture of the grid. The fixture builds a
 * workspace and a page window on it without the main window around them. Tests put boxes straight
 * into the workspace, then compare colours at cell positions, or compare the view's sizes with the
 * settings. A test that needs other settings calls make again before adding boxes, because that
 * replaces the workspace and everything on it.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

#include "page/text_grid.h"
#include "page/workspace.h"
#include "platform/posix_database_locker.h"
#include "shell/recording_ui_port.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_screen.h"

namespace lp::ui {
namespace {

// In these tests navy is the page ground, maroon a selected box, light grey a popup link, and
// strip grey the area right of the visible columns.
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kStripGrey(128, 128, 128);

// A page window of 80 x 25 cells of 8 x 16 pixels on a 40 x 64 page.
class PageDrawing : public testing::Test {
 protected:
  void SetUp() override { make({}); }

  void make(const InitSettings& settings) {
    // The old window was built on the old workspace, so it has to go before the workspace is
    // replaced.
    window.reset();
    ws = std::make_unique<Workspace>(settings, ui, locker);
    metrics.cell = {8, 16, 16, 8};
    metrics.pageFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    metrics.pageFont.setPixelSize(14);
    palette = PagePalette::make(ws->settings, QPalette());
    window = std::make_unique<PageWindow>(*ws, metrics, palette);
    // 80 columns of 8 pixels make 640 and 25 rows of 16 make 400; the scroll bar's width is added
    // so that it takes nothing from the grid.
    window->resize(640 + window->scrollBar()->sizeHint().width(), 400);
    // The window is not shown here, so the layout is asked for directly.
    window->relayout();
  }

  // Sizes the box from its text: "HELLO" at column 2 covers columns 2 to 6.
  TEXTBOX& addBox(int col, int row, const std::vector<std::string>& lines, ObjectKind kind,
                  BoxMark mark) {
    auto box = new_text_box();
    box->col = static_cast<std::int16_t>(col);
    box->row = static_cast<std::int16_t>(row);
    box->kind = kind;
    box->mark = mark;
    box->left = make_text_area(lines);
    box->left->kind = 4;
    box->width = box->left->width;
    box->height = box->left->last_line;
    // Taken before the move, since `box` is null once ownership has passed on.
    TEXTBOX& placed = *box;
    insert_box(*ws, std::move(box), nullptr);
    return placed;
  }

  QImage image() { return window->grid()->grab().toImage(); }
  // Reads only the top left pixel of the cell, which in these tests shows the fill and not a
  // letter.
  QColor at(int column, int row) { return image().pixelColor(column * 8, row * 16); }
  // Looks through all pixels of `columns` cells in one row for an exact match. One picture serves
  // the whole search, where at() would take a new one for each pixel.
  bool hasColour(int column, int row, int columns, const QColor& colour) {
    QImage shot = image();
    for (int y = row * 16; y < (row + 1) * 16; ++y) {
      for (int x = column * 8; x < (column + columns) * 8; ++x) {
        if (shot.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  DisplayMetrics metrics;
  PagePalette palette;
  std::unique_ptr<PageWindow> window;
};

// The page has 64 columns and 9 are reserved, which leaves 0 to 54 visible and makes 55 the first
// grey one. With 25 of 40 rows in view, the scroll bar ends at 15.
TEST_F(PageDrawing, ViewIsTheWindowCutToThePageLessTheReservedStrip) {
  const lp::PageView& view = ws->main_page.view;
  EXPECT_EQ(view.visible_rows, 25);
  EXPECT_EQ(view.visible_columns, 55);
  EXPECT_EQ(window->scrollBar()->maximum(), 15);
  EXPECT_EQ(at(30, 10), kNavy);
  EXPECT_EQ(at(55, 10), kStripGrey);
  EXPECT_EQ(at(79, 24), kStripGrey);
}

// 64 less 11 leaves 53 columns, so column 53 is already grey.
TEST_F(PageDrawing, DisplaySetReservesElevenColumns) {
  InitSettings settings;
  settings.flags.DISPLAY_SET = true;
  make(settings);
  EXPECT_EQ(ws->main_page.view.visible_columns, 53);
  EXPECT_EQ(at(53, 0), kStripGrey);
}

TEST_F(PageDrawing, BoxesAreFilledByTheirMarkAndKind) {
  addBox(2, 1, {"HELLO"}, object_kind::kText, box_mark::kSelected);
  addBox(20, 3, {"POPUP"}, object_kind::kPopupLink, box_mark::kNone);
  addBox(2, 6, {"PLAIN", "TWO"}, object_kind::kText, box_mark::kNone);
  window->grid()->repaint();
  EXPECT_EQ(at(2, 1), kMaroon);
  EXPECT_EQ(at(20, 3), kLightGrey);
  EXPECT_TRUE(hasColour(20, 3, 5, Qt::black));  // popup links have black text
  EXPECT_FALSE(hasColour(20, 3, 5, Qt::white));
  EXPECT_EQ(at(2, 6), kNavy);
  EXPECT_TRUE(hasColour(2, 1, 5, Qt::white));   // the text of typed areas
  EXPECT_TRUE(hasColour(2, 7, 3, Qt::white));   // the second line, one row down
  EXPECT_FALSE(hasColour(5, 7, 3, Qt::white));  // nothing after its three characters
  EXPECT_EQ(at(7, 1), kNavy);                   // the box is as wide as its text
}

// With top row 10 the box on row 12 appears at 12 - 10 = 2, and the one on row 1 is above the
// view.
TEST_F(PageDrawing, ScrollingDrawsFromTheTopRow) {
  addBox(2, 1, {"HELLO"}, object_kind::kText, box_mark::kSelected);
  addBox(2, 12, {"LOWER"}, object_kind::kText, box_mark::kSelected);
  window->scrollBar()->setValue(10);
  EXPECT_EQ(ws->main_page.view.top_row, 10);
  EXPECT_EQ(at(2, 2), kMaroon);  // row 12 is now the third visible row
  EXPECT_NE(at(2, 0), kMaroon);
}

// The ground follows the system palette here, while a selected box has fixed colours of its own,
// light yellow with green text.
TEST_F(PageDrawing, DefaultColourPaletteUsesTheSystemWindowColour) {
  InitSettings settings;
  settings.flags.USE_DEF_COLOR = true;
  make(settings);
  addBox(2, 1, {"HELLO"}, object_kind::kText, box_mark::kSelected);
  window->grid()->repaint();
  EXPECT_EQ(at(30, 10), QPalette().color(QPalette::Base));
  EXPECT_EQ(at(2, 1), QColor(255, 255, 128));
  EXPECT_TRUE(hasColour(2, 1, 5, QColor(0, 128, 0)));
}

}  // namespace
}  // namespace lp::ui
