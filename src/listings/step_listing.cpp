// The step listing of a preview: each step with its auto sequence and the
// criteria, value set and new step of every trigger slot.
#include "listings/listing_text.h"
#include "listings/page_preview.h"
#include "page/item_display.h"
#include "page/step_records.h"
#include "source/directive_records.h"
#include "source/item_count.h"
#include "source/source_format.h"

namespace lp {
namespace {

constexpr const char* kIndent = "     ";

// The display text split at its first tab into name and value.
std::string item_text(const Workspace& ws, const SELECTION& item) {
  std::string display = item_display(ws, item, true);
  std::size_t tab = display.find('\t');
  // Without a tab, find answers npos and substr takes the whole text as the name; the value column
  // is then blank.
  std::string name = display.substr(0, tab);
  std::string value = tab == std::string::npos ? std::string() : display.substr(tab + 1);
  return padded(name, 40) + " " + padded(value, 20);
}

std::string_view connective_text(int connective) {
  if (connective == 1) return ".AND.\n";
  if (connective == 2) return ".OR.\n";
  return "???\n";
}

// The first connective that is not 0 stands for the whole list, the first item's included.
int list_connective(const SELECTION* first) {
  for (const SELECTION* item = first; item; item = item->next.get()) {
    if (item->connective != 0) return item->connective;
  }
  return 0;
}

// The first line of the step's text without its leading blanks; one blank
// when there is none.
std::string step_title(const EXERCISE& step) {
  const TEXTBOX* box = step.box;
  const TEXTAREA* area = nullptr;
  // A button's text is in the left area of its box, that of the other kinds in the right one. A
  // missing box, area or line ends in the single blank below.
  if (box != nullptr) area = step.kind == step_kind::kButton ? box->left.get() : box->right.get();
  const TEXTLINE* line = area ? area->lines.get() : nullptr;
  std::string_view text = line ? line_text(*line) : std::string_view{};
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string(" ") : std::string(text.substr(start));
}

// The result is 24 characters wide for names of up to 15: 5 of indent, a blank, the padded name
// and " : ". listing_items relies on this width to line up its further items.
std::string heading(const char* name) {
  return std::string(kIndent) + " " + padded(name, 15) + " : ";
}

std::string slot_listing(const Workspace& ws, const TRIGGER& trigger, bool first_slot) {
  std::string out;
  // This goes by slot index, not by what was printed before: slot 1 gets the "Next Set" heading
  // even when slot 0 is empty.
  if (!first_slot) {
    out += std::string(kIndent) + " " + padded("Next Set :", 15) + "\n";
    out += std::string(kIndent) + " " + padded("----------", 15) + "\n";
  }
  out += heading("Criteria  ") + listing_items(ws, trigger.criteria.get());
  out += heading("Value Set  ") + listing_items(ws, trigger.selections.get());
  // The number has no line end of its own. The first "\n" of the closing pair ends it, so one
  // blank line follows; without a new step there are two.
  if (has_next_set(trigger)) out += heading("New Step  ") + sfmt<"%hd">(trigger.next_set);
  return out + "\n\n";
}

}  // namespace

// The first item carries no indent because the caller has just written a heading on the same line.
std::string listing_items(const Workspace& ws, const SELECTION* first) {
  if (first == nullptr) return "NONE\n";
  std::string out = item_text(ws, *first) + "\n";
  int connective = list_connective(first);
  for (const SELECTION* item = first->next.get(); item; item = item->next.get()) {
    // The item's own connective decides whether a line is put before it, but the text comes from
    // the list's. Items with 0, 2 and 1 therefore show ".OR." before both the second and the
    // third.
    if (item->connective != 0)
      out += padded(kIndent, 24) + std::string(connective_text(connective));
    out += std::string(23, ' ') + " " + item_text(ws, *item) + "\n";
  }
  return out;
}

std::string step_listing(const Workspace& ws, const EXERCISE& step) {
  // The step number has at least two digits, so step 5 shows as 05.
  std::string out = "\n\n\n" + std::string(kIndent) + " Step " + sfmt<"%2.2hd">(step.number) +
                    "         : " + step_title(step) + "\n";
  out += std::string(kIndent) + " ================\n\n";
  std::string_view kind = step_kind_word(step.kind, step.button_toggle != 0);
  out += heading("Type") + std::string(kind) + "\n\n";
  out += heading("Auto Sequence") + listing_items(ws, step.auto_sequence.get()) + "\n";
  for (int slot = 0; slot < kTriggerSlots; ++slot) {
    const TRIGGER* trigger = step.slots[static_cast<std::size_t>(slot)].get();
    // An empty slot is passed over and does not end the list; later slots are still shown.
    if (trigger != nullptr) out += slot_listing(ws, *trigger, slot == 0);
  }
  return out;
}

}  // namespace lp
