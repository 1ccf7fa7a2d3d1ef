/*
 * Keeps the lists of popup page numbers and empties a page's record. The destructor and an
 * explicit release run the same code, which leaves the record ready for use again.
 */
#include "page/page_record.h"

#include <algorithm>

#include "page/record_chain.h"

namespace lp {

// Only the first `count` places are valid; the clamp keeps the search inside the array.
bool PopupPageList::contains(std::int16_t page) const {
  auto end = pages.begin() + std::clamp<int>(count, 0, kPopupListCapacity);
  return std::find(pages.begin(), end, page) != end;
}

bool PopupPageList::add_unique(std::int16_t page) {
  // Asked before the full test, so a number already in a full list still answers true.
  if (contains(page)) return true;
  if (full()) return false;
  pages[static_cast<std::size_t>(count)] = page;
  ++count;
  return true;
}

PageRecord::~PageRecord() {
  release_page_contents(*this);
}

void release_page_contents(PageRecord& page) {
  page.step_list = StepList{};
  // These point into the boxes and are cleared before the boxes go.
  page.context.current_box = nullptr;
  page.context.cursor_line = nullptr;
  page.context.cursor_area = nullptr;
  page.context.cursor_column = 0;
  release_chain(page.context.boxes);
  // Comes after the chain, since boxes read from the file have their memory in the pool.
  page.pool.renew();
  // The old numbers stay in the array but no longer count.
  page.removed_popups.count = 0;
  page.deleted_popup_files.count = 0;
}

}  // namespace lp
