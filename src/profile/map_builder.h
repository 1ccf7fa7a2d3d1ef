#pragma once
#include <cstdint>

namespace lp {

struct LINE_STRUCT;
struct TEXTBOX;
struct Workspace;

// Builds the occupancy map of the profile page afresh: forbidden margins and
// band, the arrows and the profile line cell by cell, then the boxes (a box
// without a phase becomes locked; locked and placed boxes are forbidden).
// Skipped while a lesson paste is in progress or a popup page is open.
void rebuild_occupancy_map(Workspace& ws);

// Marks the cells a segment passes through, never over a forbidden cell.
void mark_segment(Workspace& ws, const LINE_STRUCT& segment, std::uint8_t value);

// The map cell of a graph pixel.
struct MapCell {
  int row = 0;
  int column = 0;
};
MapCell map_cell_of(const Workspace& ws, double x, double y);

}  // namespace lp
