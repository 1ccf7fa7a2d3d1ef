/*
 * Reads the directives that follow the text records and hands each block to its reader, until the
 * file ends or a block fails. Block readers take their own lines from the shared Reader, so each
 * must leave it at the next directive.
 */
#include "profile/profile_model.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_fields.h"
#include "source/directive_names.h"
#include "source/node_readers.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

// The directive section after "!VAD:TEXT_END".
namespace lp::pgsread {

namespace {

bool skip_movement(Reader& reader) {
  // The movement's content is dropped: the writer makes movements anew from the settings and the
  // scale.
  while (auto line = reader.next_line(kShortLine)) {
    if (contains(line->text, "!VAD:MOVEND")) return true;
  }
  return corrupt(reader, "Expect !VAD:MOVEND");
}

POPUP* popup_of_page(const Reader& reader, int number) {
  for (TEXTBOX& box : boxes_of(reader.page)) {
    if (box.kind == object_kind::kPopupLink && box.popup && box.popup->page == number) {
      return box.popup.get();
    }
  }
  return nullptr;
}

// One directive line; false when its block failed.
bool read_directive(Reader& reader, std::string_view line, DirectiveSet names) {
  // If a line names several directives, the first match in this order decides.
  if (names.has(Directive::AutoSeq)) return read_auto_sequence(reader, line);
  if (names.has(Directive::Step)) return read_step_block(reader, line);
  if (names.has(Directive::LesInfo)) return read_lesson_info(reader, line);
  if (names.has(Directive::LineType)) return read_line_block(reader, false);
  if (names.has(Directive::ArrType)) return read_line_block(reader, true);
  if (names.has(Directive::Mov)) return skip_movement(reader);
  if (names.has(Directive::ProfText)) {
    reader.info.profile_text = static_cast<std::int16_t>(number_at(line, "!VAD:PROF_TEXT", 14));
  } else if (names.has(Directive::PopupHlp)) {
    read_popup_help(reader, line);
  }
  return true;
}

}  // namespace

void read_popup_help(Reader& reader, std::string_view line) {
  std::int32_t number = number_at(line, "!VAD:POPUP_HLP", 14);
  POPUP* popup = number < 0 ? nullptr : popup_of_page(reader, number);
  if (!popup)
    show_error(reader.ui(), msg::kDetailOnly, "Invalid popup page number ,help text lost");
  // Read even when no popup matches, so that the help lines are used up and not searched for
  // directives.
  auto help = read_help_text(reader);
  if (popup && help) popup->help_text = std::move(*help);
}

bool read_directives(Reader& reader) {
  while (const DirectiveLine* line = reader.next_named_directive_line(kShortLine)) {
    if (!read_directive(reader, line->line.text, line->names)) return false;
  }
  // Reached only when the whole section has been read; a failed block returns before it.
  place_pending_auto_sequence(reader);
  return true;
}

}  // namespace lp::pgsread
