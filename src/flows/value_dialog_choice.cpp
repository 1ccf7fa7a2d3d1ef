/*
 * Chooses the dialog that edits an item from the kind of its catalog entry, with one table for
 * selections and another for criteria and automatic sequence items. Sets that belong to a menu go
 * to the menu's choice dialog instead of their own.
 */
#include "flows/value_dialog_choice.h"

#include <array>

#include "frdb/cdb_catalog.h"
#include "page/item_value.h"

namespace lp {

std::string_view value_dialog_name(ValueDialog dialog) {
  // Indexed by the enumerator's value, so the order must match ValueDialog: CATINPUT is 3 and
  // reads names[3].
  static constexpr std::array<std::string_view, 11> names = {
      "INPUTPN", "VALINPUT", "BOOLINPUT", "CATINPUT", "PREDINPUT", "COMPINPUT",
      "CRITCAT", "CRITPRED", "CRITEPN",   "CDB",      "VARMALF"};
  return names[static_cast<std::size_t>(dialog)];
}

ValueDialog selection_dialog_for(const CatalogEntry& entry) {
  bool in_menu = parent_menu_of(entry) != nullptr;
  switch (entry.kind) {
    case EntryKind::VALINP: {
      const ValinpBody* body = body_of<ValinpBody>(entry);
      // An entry without a body counts as not boolean and gets VALINPUT.
      bool boolean = body && body->data_type == DataType::BOOLEAN;
      return boolean ? ValueDialog::BOOLINPUT : ValueDialog::VALINPUT;
    }
    case EntryKind::PREDSET:
      return in_menu ? ValueDialog::CATINPUT : ValueDialog::PREDINPUT;
    case EntryKind::MENU:
      return ValueDialog::CATINPUT;
    case EntryKind::COMPUTATION:
      return in_menu ? ValueDialog::CATINPUT : ValueDialog::COMPINPUT;
    case EntryKind::DIRECT_LABEL:
      return ValueDialog::CDB;
    case EntryKind::VARMALF_LABEL:
      return ValueDialog::VARMALF;
    default:
      return ValueDialog::INPUTPN;
  }
}

ValueDialog criterion_dialog_for(const CatalogEntry& entry) {
  switch (entry.kind) {
    case EntryKind::DIRECT_LABEL:
      return ValueDialog::CDB;
    case EntryKind::PREDSET:
      return parent_menu_of(entry) ? ValueDialog::CRITCAT : ValueDialog::CRITPRED;
    case EntryKind::MENU:
      return ValueDialog::CRITCAT;
    case EntryKind::COMPUTATION:
      // Unlike for a selection, the parent menu plays no part here.
      return ValueDialog::COMPINPUT;
    default:
      return ValueDialog::CRITEPN;
  }
}

}  // namespace lp
