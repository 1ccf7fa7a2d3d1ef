#pragma once
#include <string_view>

namespace lp {

struct CatalogEntry;
struct ValueDialogForm;

// Pieces shared by the opening and the commands of the value dialogs.

// The TEXT of an entry of any kind; a typed label's label.
std::string_view entry_text(const CatalogEntry& entry);

// The caption: the title, and for the criteria family the relation ("!="
// for "#", a blank for sets and menus) and the value (up to 20 characters).
void rebuild_value_caption(ValueDialogForm& form);

}  // namespace lp
