#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flows/value_dialog_choice.h"
#include "page/step_records.h"

namespace lp {

struct Workspace;

// The controls a value dialog template carries.
struct ValueTemplate {
  bool title = false;      // 1008
  bool value = false;      // 1009
  bool slider = false;     // 1010 with the limits 1016 and 1017
  bool on_off = false;     // 1013, 1014
  bool item_list = false;  // 1015
  bool delay = false;      // 1130, 1131
  bool relations = false;  // 1018 to 1021 and 2010 to 2013
  bool relative = false;   // 1102
};
ValueTemplate value_template(ValueDialog dialog);

// A value dialog's state over its working item: a copy of the list item.
struct ValueDialogForm {
  ValueDialog dialog = ValueDialog::INPUTPN;
  ValueTemplate controls;
  bool criteria = false;  // the criteria family (criteria and automatic sequence)
  std::unique_ptr<SELECTION> item;
  int position = -1;  // the item's place in its list
  bool is_new = true;
  const CatalogEntry* node = nullptr;  // the entry the value is for (the menu of a choice)
  bool menu_choice = false;            // a set or computation chosen from its menu

  std::string title;
  std::string caption;
  std::string value;
  std::size_t value_limit = 81;
  bool value_read_only = false;
  bool value_enabled = true;
  bool slider_enabled = false;
  bool limits_shown = false;
  bool on_off_shown = false;
  int slider = 0;
  std::string minimum;
  std::string maximum;
  std::vector<std::string> menu_items;
  std::vector<std::int16_t> menu_delays;  // -3: sets several labels, no delay
  int menu_index = -1;
  bool list_enabled = false;
  bool delay_shown = false;
  bool delay_enabled = true;
  std::string delay;
  char relation = '=';
  bool not_equal_shown = false;
  bool relative_shown = false;
  bool relative = false;
};

// Opens the dialog on a list item (its list kind names the family): the
// item already in the list on the same entry is the one edited.
ValueDialogForm open_value_form(Workspace& ws, ValueDialog dialog, const SELECTION& item);

// The commands: On and Off, a menu item chosen, the slider moved, a
// relation chosen, the value typed. Each rebuilds the caption.
void value_form_on_off(ValueDialogForm& form, bool on);
void value_form_choose(Workspace& ws, ValueDialogForm& form, int index);
void value_form_slide(ValueDialogForm& form, int position);
void value_form_relation(ValueDialogForm& form, char relation);
void value_form_type(ValueDialogForm& form, const std::string& text);

// OK: Apply (the working item is ready for the step edit dialog's apply),
// Close (the selection family closes without change) or Stay (the criteria
// family stays open). Refusals have been shown.
enum class ValueOk { Apply, Close, Stay };
ValueOk confirm_value_form(Workspace& ws, ValueDialogForm& form);

}  // namespace lp
