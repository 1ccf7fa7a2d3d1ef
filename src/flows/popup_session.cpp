/*
 * Carries one popup from opening its link box to closing its window. open_popup loads the page and
 * fills the session; moving, resizing, saving and closing then work through session.popup and need
 * an open session, and closing empties it. Meanwhile PageChanged speaks for the popup alone: the
 * lesson page's own value waits in session.lesson_changed and is merged back on closing or when
 * the dialog is cancelled.
 */
#include "flows/popup_session.h"

#include <algorithm>

#include "flows/flow_failures.h"
#include "flows/popup_page.h"
#include "page/step_records.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "source/export_writer.h"

namespace lp {
namespace {

// Applied both to the title typed for a new popup and to the one read from the Title box when
// saving.
constexpr int kTitleLength = 27;
// Handed to the load for a box that already names a popup. It shows up only if that popup's source
// is missing or empty, since otherwise the title comes from the source.
constexpr const char* kMissingTitle = "TEST";

PopupGeometry geometry_of(const POPUP& popup) {
  return {popup.x, popup.y, popup.width, popup.height};
}

// x pairs with the column and y with the row; geometry_of and the braces in choose_popup list the
// four values in this same order.
void set_geometry(POPUP& popup, const PopupGeometry& geometry) {
  popup.x = geometry.column;
  popup.y = geometry.row;
  popup.width = geometry.width;
  popup.height = geometry.height;
}

// The result is always false, so callers can write status == kOk || refuse(...): the message
// appears only on failure and the dialog stays open.
bool refuse(Workspace& ws, StatusWord status, const char* detail = nullptr) {
  if (detail) {
    show_error(ws.ui, status, detail);
  } else {
    show_error(ws.ui, status);
  }
  return false;
}

// The registry entry that OK on the "POPUP" dialog names, made for New and
// Copy; false (shown) when the choice is refused.
bool entry_for(Workspace& ws, const PopupChoice& choice, PopupRecord& record) {
  using Kind = PopupChoice::Kind;
  switch (choice.kind) {
    case Kind::New: {
      std::string title = choice.title.substr(0, kTitleLength);
      if (title.empty()) return refuse(ws, msg::kFieldEmpty, "Title");
      record.title.assign(title);
      StatusWord status = new_popup(ws.lpdb, ws.ui, record);
      return status == kOk || refuse(ws, status);
    }
    case Kind::Copy: {
      // An index of -1 means no row was selected and is turned away before the registry is
      // touched.
      if (choice.index < 0) return refuse(ws, msg::kSelectItemToCopy, "Popup List");
      StatusWord status = copy_popup(ws.lpdb, ws.ui, choice.index, record);
      return status == kOk || refuse(ws, status);
    }
    case Kind::Link: {
      if (choice.index < 0) return refuse(ws, msg::kInvalidSelection, "Link with popup");
      StatusWord status = read_popup(ws.lpdb, choice.index, record);
      return status == kOk || refuse(ws, status);
    }
    case Kind::None:
      break;
  }
  return refuse(ws, msg::kInvalidSelection, "Link/New/Copy");
}

// Runs the "POPUP" dialog; on OK the box links to the chosen popup, whose
// page is loaded. False when it was cancelled.
bool choose_popup(Workspace& ws, PageFileState& state, PopupSession& session, POPUP& popup,
                  PopupQuestions& questions, StatusWord& load_status) {
  // The dialog may run this several times. The box and session are changed only after entry_for
  // succeeds, so a refused OK leaves them as they were. Once the entry exists the choice is
  // accepted even if its page fails to load; that failure travels in load_status and is shown by
  // open_popup.
  PopupChoiceApply apply = [&](const PopupChoice& choice) {
    PopupRecord record;
    if (!entry_for(ws, choice, record)) return false;
    popup.page = record.number;
    set_geometry(popup, {record.column, record.row, record.width, record.height});
    // The box has a new link, which is a change to the lesson page even if the popup itself is
    // later closed unsaved.
    session.lesson_changed = 1;
    std::string title = choice.kind == PopupChoice::Kind::New ? choice.title.substr(0, kTitleLength)
                                                              : record.title.str();
    load_status = load_popup_page(ws, state, popup, title);
    return true;
  };
  return questions.ask_popup(apply);
}

// The values are combined with OR, so a change noted on either side survives: 0 | 1 gives 1.
void merge_lesson_changed(Workspace& ws, const PopupSession& session) {
  ws.state.PageChanged = to16(ws.state.PageChanged | session.lesson_changed);
}

std::string title_of(const PageRecord& page) {
  for (const TEXTBOX& box : boxes_of(page)) {
    // Only the first line of the first Title box that has one is used; without such a box the
    // title is empty.
    if (box.kind == object_kind::kTitle && box.left && box.left->lines) {
      return std::string(line_text(*box.left->lines).substr(0, kTitleLength));
    }
  }
  return {};
}

// Whole cells in `pixels`; a window dragged past the grid's left or top
// edge lands on cell 0.
int cells(int pixels, int cell) {
  // A cell size of 0 counts as 1 to avoid dividing by zero. With cells of 8 pixels, 45 gives 5 and
  // -20 gives 0.
  return std::max(0, pixels / std::max(1, cell));
}

}  // namespace

int popup_title_limit(const Workspace& ws) {
  // A WIDTH of 20 allows 14 characters, 40 is cut to 27, and anything up to 6 allows none.
  return std::clamp(ws.settings.POPUP_ATTRIB.WIDTH - 6, 0, kTitleLength);
}

FlowResult open_popup(Workspace& ws, PageFileState& state, PopupSession& session, TEXTBOX& box,
                      PopupQuestions& questions) {
  if (session.is_open()) return declined();
  std::int16_t lesson_changed = ws.state.PageChanged;
  // Checked before PageChanged is cleared, so this failure leaves the lesson page's value in
  // place.
  if (!box.popup) {
    show_error(ws.ui, msg::kUnexpectedResult, "modify popup");
    return failed();
  }
  ws.state.PageChanged = 0;
  session.lesson_changed = lesson_changed;
  StatusWord status = kOk;
  if (box.popup->page > 0) {
    status = load_popup_page(ws, state, *box.popup, kMissingTitle);
  } else if (!choose_popup(ws, state, session, *box.popup, questions, status)) {
    merge_lesson_changed(ws, session);
    return declined();
  }
  // The place and size a cancelled window goes back to: the box's own, or
  // the new popup's when the dialog just gave it one.
  session.saved = geometry_of(*box.popup);
  // The session only borrows the link, which the box still owns; the box must stay alive until the
  // popup is closed.
  session.popup = box.popup.get();
  ws.popup_current = true;
  // Added to the other flags here, after loading, because the guard used while reading has already
  // restored the earlier flags.
  ws.state.flags |= editor_flag::kPopupPage;
  // A failed load is shown, but the session stays open and the flow still reports success.
  if (status != kOk) show_error(ws.ui, status);
  return {};
}

std::string popup_caption(const PopupSession& session) {
  const POPUP& p = *session.popup;
  return "Pos(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")-Dim(" +
         std::to_string(p.width) + "," + std::to_string(p.height) + ")";
}

void move_popup(Workspace& ws, PopupSession& session, int client_left, int client_top,
                int caption_height) {
  POPUP& popup = *session.popup;
  popup.x = to16(cells(client_left, ws.state.cell_width));
  // With a client top at 60, a caption of 20 and cells of 16 pixels, 40 / 16 puts the popup in row
  // 2.
  popup.y = to16(cells(client_top - caption_height, ws.state.cell_height));
  ws.state.PageChanged = 1;
}

void resize_popup(Workspace& ws, PopupSession& session, int client_width, int client_height) {
  POPUP& popup = *session.popup;
  // Subtracting 2 and adding a cell reverses the size set by size_popup_view: 40 columns of 8
  // pixels are 320, and 318 / 8 + 1 is 40 again. At 322 pixels it becomes 41, and a width of 0
  // still gives one cell.
  popup.width = to16(std::max(1, cells(client_width - 2, ws.state.cell_width) + 1));
  popup.height = to16(std::max(1, cells(client_height - 2, ws.state.cell_height) + 1));
  size_popup_view(ws, popup);
  ws.state.PageChanged = 1;
}

StatusWord save_popup(Workspace& ws, PageFileState& state, PopupSession& session) {
  POPUP& popup = *session.popup;
  PopupGeometry window = geometry_of(popup);
  update_popup_record(ws.lpdb, ws.ui, popup.page, title_of(ws.popup_page), &window);
  StatusWord status = write_popup_page(ws, state, popup.page);
  // Cleared only after a successful write, so a popup that could not be saved still counts as
  // changed and the close box asks about it.
  if (status == kOk) ws.state.PageChanged = 0;
  return status;
}

bool save_popup_command(Workspace& ws, PageFileState& state, PopupSession& session) {
  show_working(ws.ui, "Saving...");
  StatusWord status = save_popup(ws, state, session);
  // Taken down before the status is examined, so the note does not stay up behind an error box.
  hide_working(ws.ui);
  if (status != kOk) show_error(ws.ui, status);
  return status == kOk;
}

bool export_popup_command(Workspace& ws, PageFileState& state, const PopupSession& session) {
  ExportRequest request{session.popup->page, 0, 0};
  return export_page_source(ws, state.popup_info, request) == kOk;
}

StatusWord close_popup(Workspace& ws, PageFileState& state, PopupSession& session, bool save) {
  StatusWord status = kOk;
  if (save) {
    status = save_popup(ws, state, session);
  } else {
    // move_popup and resize_popup write straight into the box's link, so the opening values are
    // needed to undo them.
    set_geometry(*session.popup, session.saved);
  }
  // Released while the popup page is still current; after the next line the lesson page would be
  // the one affected.
  release_page(ws);
  ws.popup_current = false;
  ws.state.flags = static_cast<EditorFlags>(ws.state.flags & ~editor_flag::kPopupPage);
  // Cleared before merging, so edits inside the popup do not by themselves mark the lesson page as
  // changed.
  ws.state.PageChanged = 0;
  merge_lesson_changed(ws, session);
  session = PopupSession{};
  return status;
}

FlowResult close_popup_window(Workspace& ws, PageFileState& state, PopupSession& session,
                              FlowQuestions& questions) {
  bool save = false;
  if (ws.state.PageChanged) {
    ExitAnswer answer = questions.ask_exit();
    // Cancel returns before anything is released, so the window can carry on with its session
    // intact.
    if (answer == ExitAnswer::Cancel) return declined();
    save = answer == ExitAnswer::SaveChanges;
  }
  StatusWord status = close_popup(ws, state, session, save);
  return status == kOk ? FlowResult{} : failure(ws.ui, status);
}

}  // namespace lp
