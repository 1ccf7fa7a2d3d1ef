#pragma once
#include <array>
#include <cstdint>

namespace lp {

struct TEXTBOX;

// Filled by every editing operation: what the window must repaint.
struct ChangeReport {
  std::int16_t x = 0;  // in: click column; out: horizontal move of a moved box
  std::int16_t y = 0;  // in: click row; out: vertical move
  std::int16_t rectangles = 0;
  std::int16_t objects = 0;
  std::int16_t scrolled = 0;  // 1: repaint the whole window
  std::int16_t pointer_x = 0;
  std::int16_t pointer_y = 0;
};

// A rectangle of visible cells; right and bottom exclusive.
struct CellRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  bool operator==(const CellRect&) const = default;
};

inline constexpr int kRedrawCapacity = 50;

// The tables the report's counts refer to, shared by all operations.
struct RedrawList {
  std::array<CellRect, kRedrawCapacity> rects{};
  std::array<TEXTBOX*, kRedrawCapacity> boxes{};
};

// Clears the counts and the scrolled flag; x, y and the pointer stay.
void clear_counts(ChangeReport& report);
// Clears everything.
void clear_report(ChangeReport& report);

// Appends a rectangle; when the table is full the whole window is repainted
// instead (scrolled = 1).
void queue_rect(RedrawList& list, ChangeReport& report, CellRect rect);
// Appends a box unless it is listed already; full table: as queue_rect.
void queue_box(RedrawList& list, ChangeReport& report, TEXTBOX* box);
// Drops a box that is about to be released from the table.
void forget_box(RedrawList& list, ChangeReport& report, const TEXTBOX* box);

}  // namespace lp
