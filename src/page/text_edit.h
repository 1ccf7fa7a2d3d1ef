#pragma once
#include "page/change_report.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// Keys of the text editing of the current page.
namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
}  // namespace key

// A typed character, Backspace, Tab or Enter.
StatusWord handle_text_key(Workspace& ws, int character, ChangeReport& report);
// An arrow key or Delete.
StatusWord move_cursor(Workspace& ws, int virtual_key, ChangeReport& report);
// Makes the box under the cursor current; with from_click the cursor first
// moves to the report's cell.
StatusWord pick_box(Workspace& ws, bool from_click, ChangeReport& report);

StatusWord insert_char(Workspace& ws, char character, ChangeReport& report);
StatusWord split_line(Workspace& ws, ChangeReport& report);
StatusWord join_line(Workspace& ws, ChangeReport& report);
StatusWord delete_char(Workspace& ws, ChangeReport& report);
StatusWord next_box(Workspace& ws, ChangeReport& report);

// True for "!", ";", "@", and "/" when SLASH_DISABLE is given: they end
// statements of the page language.
bool reserved_character(const Workspace& ws, char character);

}  // namespace lp
