#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lp {

struct TEXTBOX;
struct Workspace;

// The help text of a step, a button or a popup box: one text over lines,
// line breaks kept as carriage return and line feed. The dialog's buffer
// holds 2000 characters with its terminator.
inline constexpr std::size_t kHelpTextCapacity = 1999;

// The help text of the box's step or popup, its lines joined as stored;
// empty when the box has neither.
std::string help_text_of(const TEXTBOX& box);

// Whether the box can have a help text (a step, button or popup box).
bool holds_help_text(const TEXTBOX& box);

// A single quote would end the text early in the page source, so the help
// text takes none.
bool help_text_accepts(char character);

// Replaces the help text of the box's step or popup by `text` (cut to the
// capacity) and marks the page changed. Any other box shows "tb type not
// suitable for helptext" and answers false.
bool store_help_text(Workspace& ws, TEXTBOX& box, std::string_view text);

}  // namespace lp
