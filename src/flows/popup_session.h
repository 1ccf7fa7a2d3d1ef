#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "flows/flow_questions.h"
#include "flows/flow_result.h"
#include "lpdb/popup_registry.h"

namespace lp {

struct PageFileState;
struct POPUP;
struct TEXTBOX;
struct Workspace;

// The popup window's working state while it is open.
struct PopupSession {
  POPUP* popup = nullptr;           // the box's link; null while no popup is open
  PopupGeometry saved;              // its place and size when the window opened
  std::int16_t lesson_changed = 0;  // the lesson page's PageChanged then

  bool is_open() const { return popup != nullptr; }
};

// What OK on the "POPUP" dialog chose.
struct PopupChoice {
  enum class Kind { None, New, Copy, Link };
  Kind kind = Kind::New;
  int index = -1;     // the registry entry selected, -1 for none
  std::string title;  // New only
};

// Each OK runs it: true accepts the choice and closes the dialog; false
// means it was refused (the message has been shown) and the dialog stays.
using PopupChoiceApply = std::function<bool(const PopupChoice& choice)>;

// The "POPUP" dialog as the popup flow asks it.
class PopupQuestions {
 public:
  PopupQuestions() = default;
  PopupQuestions(const PopupQuestions&) = delete;
  PopupQuestions& operator=(const PopupQuestions&) = delete;
  virtual ~PopupQuestions() = default;

  // True once `apply` accepted a choice, false for Cancel.
  virtual bool ask_popup(const PopupChoiceApply& apply) = 0;
};

// The title field of the "POPUP" dialog takes POPUP_ATTRIB WIDTH - 6
// characters.
int popup_title_limit(const Workspace& ws);

// Modify on a popup box: the popup page is loaded (through the dialog when
// the box names none yet) and becomes current; the window opens next.
// Declined when the dialog was cancelled.
FlowResult open_popup(Workspace& ws, PageFileState& state, PopupSession& session, TEXTBOX& box,
                      PopupQuestions& questions);

// "Pos(%d,%d)-Dim(%d,%d)": the open popup's place and size.
std::string popup_caption(const PopupSession& session);
// The window moved: its client area's top left corner is now at these
// pixels of the page grid. The window's frame starts a caption above it.
void move_popup(Workspace& ws, PopupSession& session, int client_left, int client_top,
                int caption_height);
// The window's client area is now width x height pixels; a window resized
// back to the size it opened with keeps the popup's size.
void resize_popup(Workspace& ws, PopupSession& session, int client_width, int client_height);

// Save while the window is open: registry record and source file.
StatusWord save_popup(Workspace& ws, PageFileState& state, PopupSession& session);
// Save (412) while the window is open: "Saving..." while the popup is
// stored; a failure is shown. True when it was saved.
bool save_popup_command(Workspace& ws, PageFileState& state, PopupSession& session);
// "Export To Telvo II Env" while the window is open: the popup page under
// its own number, with lesson and page 0. True when it was written.
bool export_popup_command(Workspace& ws, PageFileState& state, const PopupSession& session);
// Closes the popup (saving it first when asked, else restoring the box's
// place and size); the lesson page is current again.
StatusWord close_popup(Workspace& ws, PageFileState& state, PopupSession& session, bool save);
// The window's close box: a changed popup asks the "Exit" box first.
// Declined when the user cancelled and the window stays.
FlowResult close_popup_window(Workspace& ws, PageFileState& state, PopupSession& session,
                              FlowQuestions& questions);

}  // namespace lp
