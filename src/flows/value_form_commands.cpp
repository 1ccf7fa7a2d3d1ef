// The value dialogs' commands and their OK.
#include <algorithm>

#include "cdb/number_text.h"
#include "cdb/slider.h"
#include "cdb/value_entry.h"
#include "flows/value_form.h"
#include "flows/value_form_parts.h"
#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"
#include "page/item_value.h"
#include "page/workspace.h"
#include "shell/boxes.h"

namespace lp {
namespace {

// Limits both the value shown in a criterion's caption and the text taken from it on OK.
constexpr std::size_t kCaptionValueLimit = 20;
constexpr std::size_t kDelayLimit = 5;

// Null for menus, sets and computations; callers take that to mean there is no typed value to
// handle.
const ValinpBody* valinp_of(const ValueDialogForm& form) {
  return form.node ? body_of<ValinpBody>(*form.node) : nullptr;
}

bool set_or_menu(const ValueDialogForm& form) {
  return form.node && (form.node->kind == EntryKind::PREDSET || form.node->kind == EntryKind::MENU);
}

// The chosen menu item replaces the entry of a menu choice.
void enter_menu_choice(ValueDialogForm& form) {
  // An item placed on the menu itself keeps the menu as its entry and stores only the index.
  if (!form.menu_choice || form.menu_index < 0) return;
  const MenuBody* menu = body_of<MenuBody>(*form.node);
  if (!menu || static_cast<std::size_t>(form.menu_index) >= menu->items.size()) return;
  // menu_items was filled in the order of the menu's own items, so one index serves both lists.
  form.item->entry = catalog_ref(menu->items[static_cast<std::size_t>(form.menu_index)]);
  form.value = form.menu_items[static_cast<std::size_t>(form.menu_index)];
}

// The value field into the item; false after a refusal (shown).
bool enter_value(Workspace& ws, ValueDialogForm& form, const std::string& text) {
  const ValinpBody* node = valinp_of(form);
  if (!node) return true;
  // Any text other than exactly "ON" is stored as 0.
  if (node->data_type == DataType::BOOLEAN) {
    set_value_int(*form.item, text == "ON" ? 1 : 0);
    return true;
  }
  ValueEntry entered = enter_value_checked(value_node(*node), text);
  if (entered.outcome == ValueEntry::Outcome::Refused) {
    show_refusal(ws.ui, entered.message.value_or(kOutOfRange));
    return false;
  }
  // An outcome that is neither Refused nor Value leaves the item's value as it was.
  if (entered.outcome == ValueEntry::Outcome::Value) set_cell_value(*form.item, entered.value);
  return true;
}

ValueOk confirm_selection(Workspace& ws, ValueDialogForm& form) {
  SELECTION& item = *form.item;
  // data_type is nonzero once a typed entry has been opened, so an emptied field closes the dialog
  // here instead of storing a blank value.
  if (form.value.empty() && item.data_type != 0) return ValueOk::Close;
  if (ws.settings.flags.USER_DELAYSET && form.delay_shown) {
    std::int32_t delay = leading_integer(form.delay.substr(0, kDelayLimit));
    // A delay of 0 is stored as -1, the value that opens as an empty delay field.
    item.delay = delay == 0 ? std::int16_t{-1} : static_cast<std::int16_t>(delay);
  }
  if (!enter_value(ws, form, form.value.substr(0, kValueCell - 1))) return ValueOk::Close;
  enter_menu_choice(form);
  return ValueOk::Apply;
}

// Relation and relative flag are written only after the value is accepted, so a refusal leaves
// both unchanged in the working item while the dialog stays open.
ValueOk confirm_criterion(Workspace& ws, ValueDialogForm& form) {
  SELECTION& item = *form.item;
  std::string text = form.value.substr(0, kCaptionValueLimit);
  if (text.empty() && item.data_type != 0) return ValueOk::Stay;
  if (!enter_value(ws, form, text)) return ValueOk::Stay;
  if (ws.settings.flags.ALLOW_RELATIVE) item.relative = form.relative ? 1 : 0;
  item.relation = form.relation;
  enter_menu_choice(form);
  return ValueOk::Apply;
}

}  // namespace

// Tries each body type that carries a TEXT and falls back to the entry's name for the other kinds.
std::string_view entry_text(const CatalogEntry& entry) {
  if (const ValinpBody* b = body_of<ValinpBody>(entry)) return b->TEXT.view();
  if (const PredsetBody* b = body_of<PredsetBody>(entry)) return b->TEXT.view();
  if (const MenuBody* b = body_of<MenuBody>(entry)) return b->TEXT.view();
  if (const ComputationBody* b = body_of<ComputationBody>(entry)) return b->TEXT.view();
  if (const FrameBody* b = body_of<FrameBody>(entry)) return b->TEXT.view();
  return entry_name(entry);
}

// Must run after each change of title, relation or value, since the caption is stored and not
// computed on reading. Title ALT with relation '#' and value 100 gives "ALT != 100"; a selection
// shows the title alone.
void rebuild_value_caption(ValueDialogForm& form) {
  form.caption = form.title;
  if (!form.criteria) return;
  std::string relation = form.relation == '#' ? "!=" : std::string(1, form.relation);
  // A set or menu is picked, not compared, so a blank takes the relation's place.
  if (set_or_menu(form)) relation = " ";
  form.caption += " " + relation + " " + form.value.substr(0, kCaptionValueLimit);
}

// The flags are positional and follow the member order of ValueTemplate: title, value, slider,
// on_off, item_list, delay, relations, relative. A member added in the middle shifts each row
// below.
ValueTemplate value_template(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::INPUTPN:
      return {true, true, true, true, true, true, false, false};
    case ValueDialog::VALINPUT:
      return {false, true, true, false, false, true, false, false};
    case ValueDialog::BOOLINPUT:
      return {false, true, false, true, false, true, false, false};
    case ValueDialog::CATINPUT:
      return {false, false, false, false, true, true, false, false};
    case ValueDialog::PREDINPUT:
      return {true, false, false, false, false, true, false, false};
    case ValueDialog::CRITCAT:
      return {false, false, false, false, true, false, false, false};
    case ValueDialog::CRITPRED:
      return {true, false, false, false, false, false, false, true};
    case ValueDialog::CRITEPN:
      return {true, true, true, false, false, false, true, true};
    default:  // COMPINPUT; the CDB label dialogs have their own forms
      return {true, false, false, false, false, false, false, false};
  }
}

void value_form_on_off(ValueDialogForm& form, bool on) {
  form.value = on ? "ON" : "OFF";
  // Stored in the item at once, whereas typed text waits for OK.
  set_value_int(*form.item, on ? 1 : 0);
  rebuild_value_caption(form);
}

// The item's value becomes the index in the menu; its entry is replaced only on OK, by
// enter_menu_choice.
void value_form_choose(Workspace& ws, ValueDialogForm& form, int index) {
  if (index < 0 || index >= static_cast<int>(form.menu_items.size())) return;
  form.menu_index = index;
  set_value_int(*form.item, index);
  form.value = form.menu_items[static_cast<std::size_t>(index)];
  std::int16_t delay = form.menu_delays[static_cast<std::size_t>(index)];
  if (!form.criteria && ws.settings.flags.USER_DELAYSET) {
    // A delay of 5 fills the field with "5", -1 leaves it empty but open to typing, and -3 empties
    // and disables it.
    form.delay_enabled = delay != -3;
    form.delay = delay > 0 ? std::to_string(delay) : std::string();
  }
  rebuild_value_caption(form);
}

void value_form_slide(ValueDialogForm& form, int position) {
  const ValinpBody* node = valinp_of(form);
  if (!node || !form.slider_enabled) return;
  form.slider = std::clamp(position, 0, kSliderMax);
  // When the position gives no text, the previous value stays.
  if (auto text = slider_value(value_node(*node), form.slider)) form.value = *text;
  rebuild_value_caption(form);
}

void value_form_relation(ValueDialogForm& form, char relation) {
  // Any character other than the three listed falls back to '='.
  form.relation = relation == '#' || relation == '<' || relation == '>' ? relation : '=';
  rebuild_value_caption(form);
}

void value_form_type(ValueDialogForm& form, const std::string& text) {
  // Only the form changes here; the text is checked and stored by enter_value on OK.
  form.value = text.substr(0, form.value_limit);
  rebuild_value_caption(form);
}

ValueOk confirm_value_form(Workspace& ws, ValueDialogForm& form) {
  if (!form.item) return ValueOk::Close;
  return form.criteria ? confirm_criterion(ws, form) : confirm_selection(ws, form);
}

}  // namespace lp
