/*
 * Loads the page behind a popup link into ws.popup_page and writes it back as a source file.
 * Loading leaves the popup page current, while writing makes it current only for the call and then
 * restores the earlier choice. Both narrow the editor flags for the time of the file access. A
 * popup whose source is absent or empty passes from loading straight into writing, so it gets a
 * file at once.
 */
#include "flows/popup_page.h"

#include <filesystem>

#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/narrow.h"
#include "source/source_writer.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

constexpr int kSourceNumberColumn = 4;

// EditorFlags hold 0x0200 alone while a popup file is read or written.
class PopupFlagsOnly {
 public:
  // The old flags are copied before the body overwrites them. The destructor puts the whole value
  // back on every way out, which also drops any flag set in between.
  explicit PopupFlagsOnly(EditorFlags& flags) : flags_(flags), saved_(flags) {
    flags_ = editor_flag::kPopupPage;
  }
  PopupFlagsOnly(const PopupFlagsOnly&) = delete;
  PopupFlagsOnly& operator=(const PopupFlagsOnly&) = delete;
  ~PopupFlagsOnly() { flags_ = saved_; }

 private:
  EditorFlags& flags_;
  EditorFlags saved_;
};

// The error_code overload reports a missing file without throwing, so a missing file and one of 0
// bytes both count as no content.
bool has_content(const fs::path& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  return !error && size > 0;
}

// The Title box, with SRC_NUMBER the source number at column 4 before it;
// the title moves right of the number when they would touch.
void add_new_popup_boxes(Workspace& ws, int number, const std::string& title) {
  auto title_box = make_fixed_box(ws, make_text_area({title}), object_kind::kTitle);
  if (ws.settings.flags.SRC_NUMBER) {
    auto source = make_fixed_box(ws, make_text_area({"P" + std::to_string(number)}),
                                 object_kind::kSourceNumber);
    source->col = kSourceNumberColumn;
    // One free column stays between the two: a number box of width 3 at column 4 gives 4 + 3 + 1 =
    // 8, so a title at column 5 moves to 8 and one at 20 stays.
    int free_from = source->col + source->width + 1;
    if (title_box->col < free_from) title_box->col = to16(free_from);
    insert_box(ws, std::move(source), nullptr);
  }
  insert_box(ws, std::move(title_box), nullptr);
}

// The popup's items are numbered 1, 2, ... in page order.
void number_items(PageRecord& page) {
  int number = 1;
  for (TEXTBOX& box : boxes_of(page)) {
    // Unnumbered items keep their mark and use up no number: 5, unnumbered, 9 becomes 1,
    // unnumbered, 2.
    if (box.exercise && box.exercise->number != kUnnumbered) {
      box.exercise->number = static_cast<std::uint8_t>(number++);
    }
  }
}

}  // namespace

void size_popup_view(Workspace& ws, const POPUP& popup) {
  PageView& view = ws.popup_page.view;
  // The page is exactly as large as its view, so both get the same cells; 20 columns of 8 pixels
  // make a client width of 160.
  view.visible_rows = view.page_rows = popup.height;
  view.visible_columns = view.page_columns = popup.width;
  view.client.right = to16(popup.width * ws.state.cell_width);
  view.client.bottom = to16(popup.height * ws.state.cell_height);
}

StatusWord write_popup_page(Workspace& ws, PageFileState& state, int number) {
  PopupFlagsOnly flags(ws.state.flags);
  // The numbers are changed in the page itself before it is written, so memory and file agree.
  number_items(ws.popup_page);
  SourceWriteRequest request;
  request.file_page = to16(number);
  bool current = ws.popup_current;
  ws.popup_current = true;
  StatusWord status = write_page_source(ws, state.popup_info, request);
  ws.popup_current = current;
  return status;
}

StatusWord load_popup_page(Workspace& ws, PageFileState& state, const POPUP& popup,
                           const std::string& title) {
  // Set before release_page, so that the popup page is emptied and not the lesson page.
  ws.popup_current = true;
  release_page(ws);
  ws.popup_page.view = PageView{};
  size_popup_view(ws, popup);
  state.popup_info = PageSourceInfo{};
  fs::path path = source_file_path(ws.settings, popup.page);
  if (!has_content(path)) {
    add_new_popup_boxes(ws, popup.page, title);
    state.popup_info.history.skip_once = true;
    return write_popup_page(ws, state, popup.page);
  }
  int read = 0;
  {
    PopupFlagsOnly flags(ws.state.flags);
    PopupTable popups;
    read = read_page_source(ws, path, ws.popup_page, state.popup_info, popups);
  }
  PageContext& context = ws.popup_page.context;
  // Runs after a failed read too, so the popup starts with no box, line or area selected whatever
  // the read left there.
  context.current_box = nullptr;
  context.cursor_line = nullptr;
  context.cursor_area = nullptr;
  return page_read_status(read);
}

}  // namespace lp
