#pragma once
#include <string_view>

namespace lp {

struct CatalogEntry;

// The dialog that modifies an item of the step edit dialog's lists: the
// value dialog templates and the two CDB label dialogs.
enum class ValueDialog {
  INPUTPN,
  VALINPUT,
  BOOLINPUT,
  CATINPUT,
  PREDINPUT,
  COMPINPUT,
  CRITCAT,
  CRITPRED,
  CRITEPN,
  CDB,
  VARMALF,
};

// The template's resource name ("VALINPUT", "CDB", ...).
std::string_view value_dialog_name(ValueDialog dialog);

// The dialog for a selection on the entry.
ValueDialog selection_dialog_for(const CatalogEntry& entry);
// The dialog for a criterion or automatic sequence item on the entry.
ValueDialog criterion_dialog_for(const CatalogEntry& entry);

}  // namespace lp
