#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "page/step_records.h"
#include "page/text_records.h"

namespace lp {

// Steps of the page and the step being edited.
struct StepList {
  EXERCISE* steps = nullptr;      // first step in step order
  EXERCISE* edit_step = nullptr;  // opened for the step edit dialog
  std::int16_t current_slot = 0;
  TRIGGER* current_trigger = nullptr;
};

// Boxes of the page and the cursor's place among them. The profile line and
// arrow lists and the selected lines of a profile page belong to the profile
// model, which the workspace holds beside the pages.
struct PageContext {
  std::unique_ptr<TEXTBOX> boxes;  // page order
  TEXTBOX* current_box = nullptr;
  TEXTLINE* cursor_line = nullptr;  // nullptr: not located yet
  TEXTAREA* cursor_area = nullptr;
  std::int16_t cursor_column = 0;
};

struct PixelRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

// What the window shows of the page. Absolute cursor position is
// (left_column + cursor_x, top_row + cursor_y).
struct PageView {
  std::int16_t cursor_x = 0;
  std::int16_t cursor_y = 0;
  PixelRect client;
  std::int16_t top_row = 0;
  std::int16_t visible_rows = 0;
  std::int16_t visible_columns = 0;
  std::int16_t page_rows = 0;
  std::int16_t page_columns = 0;
  std::int16_t left_column = 0;

  int absolute_x() const { return left_column + cursor_x; }
  int absolute_y() const { return top_row + cursor_y; }
};

inline constexpr int kPopupListCapacity = 40;

// A count and up to 40 popup page numbers.
struct PopupPageList {
  std::int16_t count = 0;
  std::array<std::int16_t, kPopupListCapacity> pages{};

  bool contains(std::int16_t page) const;
  bool full() const { return count >= kPopupListCapacity; }
  // Adds the number unless it is there already; false when the list is full.
  bool add_unique(std::int16_t page);
};

// The editing state of one page: the main page or the popup page.
struct PageRecord {
  StepList step_list;
  PageContext context;
  PageView view;
  PopupPageList removed_popups;       // popups taken off the page
  PopupPageList deleted_popup_files;  // popups whose sources go with them
  // The memory of the records read into the page from its file.
  PagePool pool;

  PageRecord() = default;
  PageRecord(const PageRecord&) = delete;
  PageRecord& operator=(const PageRecord&) = delete;
  ~PageRecord();
};

// Releases every step and box of the page and empties its lists. The view
// is kept: the window still has its size. The profile model releases its own
// lists (release_page of the workspace does both).
void release_page_contents(PageRecord& page);

// The page's boxes in page order, for range-for.
class BoxRange {
 public:
  explicit BoxRange(TEXTBOX* first) : first_(first) {}
  class iterator {
   public:
    explicit iterator(TEXTBOX* box) : box_(box) {}
    TEXTBOX& operator*() const { return *box_; }
    iterator& operator++() {
      box_ = box_->next.get();
      return *this;
    }
    bool operator!=(const iterator& other) const { return box_ != other.box_; }

   private:
    TEXTBOX* box_;
  };
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(nullptr); }

 private:
  TEXTBOX* first_;
};

inline BoxRange boxes_of(const PageRecord& page) {
  return BoxRange(page.context.boxes.get());
}

}  // namespace lp
