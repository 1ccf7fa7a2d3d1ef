#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// Place and size of a popup window on the page grid.
struct PopupGeometry {
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

// A popup box (kind 27) found on a profile page.
struct PopupBox {
  int number = 0;
  PopupGeometry geometry;
};

// Reads the source file of a profile page and gives its popup boxes; the
// page source layer supplies it for the registry check.
using ProfilePopupSource = std::function<std::vector<PopupBox>(int page_number)>;

// Index of the slot registering `number`, or -1. With `out` the record is
// read too; an inconsistent record shows 87 and counts as not found.
int get_popup_by_pgnum(Lpdb& db, UiPort& ui, int number, PopupRecord* out = nullptr);
int popup_count(const Lpdb& db);
StatusWord read_popup(Lpdb& db, int index, PopupRecord& out);  // 87 for a bad index
// A new popup with a fresh number and the POPUP_ATTRIB size; 206 when no
// number is free. The record is returned with its number and offset.
StatusWord new_popup(Lpdb& db, UiPort& ui, PopupRecord& record);
// A new popup with a fresh number, the title and geometry of `index`, no
// references and a copy of its source file.
StatusWord copy_popup(Lpdb& db, UiPort& ui, int index, PopupRecord& out);
StatusWord add_popup_record(Lpdb& db, PopupRecord& record);
StatusWord delete_popup_record(Lpdb& db, int index);

// The current page shows popup `number` (114 when it is not registered).
StatusWord add_popup_reference(Lpdb& db, LessonContext& context, UiPort& ui, int number);
// Removes page `page_number` from the popups in `removed` (popups taken off
// that page); each number found is taken off the list.
StatusWord drop_page_references(Lpdb& db, UiPort& ui, int page_number, std::vector<int>& removed);
// A deleted page leaves the popups it showed.
StatusWord remove_page_from_popups(Lpdb& db, UiPort& ui, const PageEntry& page);
// The record side of update_popup_record: title (and with a window its
// geometry) from the open popup page. An unregistered number shows 207;
// the caller regenerates the popup's source either way.
StatusWord update_popup_record(Lpdb& db, UiPort& ui, int number, std::string_view title,
                               const PopupGeometry* window);

// After a rebuild: drops inconsistent and duplicate slots, remarks the
// popup bitmap, and (with a source reader) registers the popups of profile
// lessons' first pages.
StatusWord check_popup_registry(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                                const ProfilePopupSource& profile_popups = {});

}  // namespace lp
