#pragma once
#include <string>
#include <string_view>

#include "source/writer_context.h"

namespace lp {

// The pieces of the export layout (export_page_source), in the order it
// writes them. They run on the normal writer's context: its geometry,
// settings, step count and generation error flag.
//
// Lines: in the head, the step statements and the profile statements every
// piece ("/LINETYPE ", " WIDTH=1", ",COLOR=.../ ", each item) is a line of
// its own, the statement heads ("!\n!\n/SETVALUE ") run on into their first
// item, and a "\n" inside a piece breaks its line there. The statements of
// text boxes (BOOLEAN, STATIC_TEXT, POPUP) are one line each, broken only
// where they hold "\n" (before TEXT or AREA), so that no empty line falls
// inside a statement.

// A text of the page as the export writes it: a backslash before every
// single quote, trailing blanks removed, an empty text as one blank.
std::string export_text(std::string_view text);

// The lines of an area as export texts joined by the two characters "\n".
std::string joined_export_lines(const TEXTAREA* area);

// The help lines one after another without their carriage returns.
std::string export_help_text(const TEXTLINE* help);

// One statement's items: the first is written as it is, every later one
// after a comma; each item is a line of its own.
class ExportStatement {
 public:
  explicit ExportStatement(WriteContext& context) : context_(context) {}
  void item(std::string_view text);

 private:
  WriteContext& context_;
  bool first_ = true;
};

void write_export_header(WriteContext& context);
void write_export_popup_header(WriteContext& context);
void write_export_box(WriteContext& context, const TEXTBOX& box);
void write_export_step(WriteContext& context, const EXERCISE& step);
void write_export_profile(WriteContext& context);

// One step statement being exported.
struct ExportStep {
  WriteContext& context;
  const EXERCISE& step;
  int number = 0;
  int kind = 0;        // 30 for a toggle button
  int preselect = -1;  // step number of the pending preselect item
  bool help = false;   // slot 0 of a step with help text

  ExportStep(WriteContext& write_context, const EXERCISE& exercise);
  const InitSettings& settings() const { return context.settings; }
};

// The items of a slot (null: an empty slot 0): its selections, the dummy
// or preselect item, the help text and the computation items.
// kStepBlockCut ends the step.
StatusWord write_export_items(ExportStep& step, ExportStatement& statement, const TRIGGER* trigger);

// The criteria of a list, one a line, with ",AND" or ",OR" after the
// last; the limit applies when the slot has selections. kStepBlockCut
// ends the step.
StatusWord write_export_criteria(ExportStep& step, const SELECTION* first, bool has_selections);

}  // namespace lp
