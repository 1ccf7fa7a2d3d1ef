#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "page/page_record.h"

namespace lp {

struct PageSourceInfo;
struct Workspace;

// A copy of the current page model: every box with its areas, step or
// popup, the step order, the cursor and view, the popup lists, and the
// page level. Restoring it replaces the page as a whole.
struct PageSnapshot {
  std::unique_ptr<TEXTBOX> boxes;
  std::vector<int> step_order;  // box index of each step, in step order
  int current_box = -1;         // box indexes; -1 none
  int edit_step = -1;
  std::int16_t current_slot = 0;
  PageView view;
  PopupPageList removed_popups;
  PopupPageList deleted_popup_files;
  std::int16_t page_level = 0;

  PageSnapshot() = default;
  PageSnapshot(PageSnapshot&&) = default;
  PageSnapshot& operator=(PageSnapshot&&) = default;
  ~PageSnapshot();
};

PageSnapshot take_snapshot(const Workspace& ws, const PageSourceInfo& info);
// The page becomes the snapshot's; it is marked changed.
void restore_snapshot(Workspace& ws, PageSourceInfo& info, PageSnapshot snapshot);

// Undo and redo of the changes to one open page: a snapshot before each
// change, kept for the last kUndoDepth changes. A run of typed characters
// is one change. Never touches lpdb.dat or other pages.
class PageUndoHistory {
 public:
  static constexpr std::size_t kUndoDepth = 100;

  // Before a request that may change the page. `typing` requests (typed
  // characters) that follow one another share the snapshot of the first.
  void before_change(const Workspace& ws, const PageSourceInfo& info, bool typing = false);
  // The request changed nothing after all: its snapshot goes.
  void nothing_changed();
  // Ends a run of typing; the next typed character starts a new change.
  void end_typing() { typing_ = false; }

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  bool undo(Workspace& ws, PageSourceInfo& info);
  bool redo(Workspace& ws, PageSourceInfo& info);
  // The page is closed or loaded again: its history goes.
  void clear();

 private:
  std::deque<PageSnapshot> undo_;
  std::deque<PageSnapshot> redo_;
  bool typing_ = false;
  bool pushed_ = false;  // the last before_change took a snapshot
};

}  // namespace lp
