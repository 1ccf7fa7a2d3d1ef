/*
 * Collects what an operation wants repainted: the tables hold the entries while the counts in the
 * report say how many are valid, so a report and its list must be used together.
 */
#include "page/change_report.h"

#include <algorithm>

namespace lp {

void clear_counts(ChangeReport& report) {
  report.rectangles = 0;
  report.objects = 0;
  report.scrolled = 0;
}

void clear_report(ChangeReport& report) {
  report = ChangeReport{};
}

void queue_rect(RedrawList& list, ChangeReport& report, CellRect rect) {
  if (report.rectangles >= kRedrawCapacity) {
    report.scrolled = 1;
    return;
  }
  list.rects[static_cast<std::size_t>(report.rectangles++)] = rect;
}

void queue_box(RedrawList& list, ChangeReport& report, TEXTBOX* box) {
  if (!box) return;
  // The clamp keeps the search inside the table whatever count the caller's report holds.
  auto end = list.boxes.begin() + std::clamp<int>(report.objects, 0, kRedrawCapacity);
  if (std::find(list.boxes.begin(), end, box) != end) return;
  if (report.objects >= kRedrawCapacity) {
    report.scrolled = 1;
    return;
  }
  list.boxes[static_cast<std::size_t>(report.objects++)] = box;
}

void forget_box(RedrawList& list, ChangeReport& report, const TEXTBOX* box) {
  auto end = list.boxes.begin() + std::clamp<int>(report.objects, 0, kRedrawCapacity);
  // Later boxes move down in order: with A, B, C listed, dropping B leaves A, C and a count of 2.
  auto kept = std::remove(list.boxes.begin(), end, box);
  report.objects = static_cast<std::int16_t>(kept - list.boxes.begin());
}

}  // namespace lp
