/*
 * Builds the texts of the program's message boxes and hands them to the UiPort. Error and warning
 * boxes share one builder: the number is reduced first, so the printed number and the catalogue
 * lookup always use the same value, and the finished text is cut to the box limit. The other calls
 * pass their text or request straight to the port.
 */
#include "shell/boxes.h"

#include "shell/message_catalog.h"

namespace lp {
namespace {

std::string box_text(std::string_view prefix, int number, Detail detail) {
  std::string text(prefix);
  text += '<';
  text += std::to_string(number);
  text += "> : ";
  text += message_text(number);
  if (detail) {
    text += '[';
    text += *detail;
    text += ']';
  }
  // Cutting comes last, so an overlong detail loses its end and the closing bracket, never the
  // number.
  if (text.size() > kBoxTextLimit) text.resize(kBoxTextLimit);
  return text;
}

// Status words of the frame numbering (0x11) and panel registry (0x12)
// modules carry their module code in the high byte.
int shown_number(int number) {
  // 0x1105 becomes 5, while 0x0105 stays 261 because its high byte is neither module code.
  int module = number >> 8;
  return (module == 0x11 || module == 0x12) ? (number & 0xFF) : number;
}

}  // namespace

std::string error_box_text(int number, Detail detail) {
  return box_text("Error ", shown_number(number), detail);
}

std::string warning_box_text(int number, Detail detail) {
  return box_text("Warning ", shown_number(number), detail);
}

void show_error(UiPort& ui, int number, Detail detail) {
  ui.show_box(BoxKind::Error, error_box_text(number, detail));
}

void show_warning(UiPort& ui, int number, Detail detail) {
  ui.show_box(BoxKind::Warning, warning_box_text(number, detail));
}

void show_message(UiPort& ui, std::string_view text) {
  std::string shown(text);
  if (shown.size() > kBoxTextLimit) shown.resize(kBoxTextLimit);
  ui.show_box(BoxKind::Message, shown);
}

bool confirm(UiPort& ui, std::string_view text) {
  return ui.ask_yes_no(std::string(text));
}

void beep(UiPort& ui) {
  ui.beep();
}

}  // namespace lp
