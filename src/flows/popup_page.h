#pragma once
#include <string>

#include "shell/status_word.h"

namespace lp {

struct PageFileState;
struct POPUP;
struct Workspace;

// The popup page's view shows the popup's cells, its client area in pixels.
void size_popup_view(Workspace& ws, const POPUP& popup);

// Writes the popup page as the source of popup `number`: items numbered
// from 1, lesson and header page 0, EditorFlags 0x0200 alone meanwhile.
StatusWord write_popup_page(Workspace& ws, PageFileState& state, int number);

// Makes the popup page current, empty, with a view the size of `popup`.
// A popup without a source (or an empty one) gets a Title box holding
// `title` (and with SRC_NUMBER a source number "P<number>" at column 4) and
// its source written at once; otherwise its source is read as a popup page.
StatusWord load_popup_page(Workspace& ws, PageFileState& state, const POPUP& popup,
                           const std::string& title);

}  // namespace lp
