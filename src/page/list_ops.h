#pragma once
#include <cstdint>

#include "page/object_kind.h"
#include "shell/status_word.h"

namespace lp {

struct SELECTION;
struct Workspace;

// Operations on the edit step's three item chains: the current set's
// selections (list kind 0, object 10) and criteria (1, object 11) and the
// step's automatic sequence (2, object 20). Items are addressed by index
// from the head.

// The list kind an object works on, and the clip kind of an item of a list.
std::uint8_t list_of_object(ObjectKind object);
ObjectKind clip_kind_of_list(std::uint8_t list);

// Inserts a copy of `record` at `position` of the chain its list kind
// names, or replaces the item on the same label in place; record.node_form
// then tells 255 (added) or the index replaced. A full criteria or
// automatic sequence chain (MAX_CRITERIA) shows message 60 itself and
// answers 60.
StatusWord insert_item(Workspace& ws, int position, SELECTION* record);
// Copies the item into the record; the record's list kind names the chain.
StatusWord get_item(Workspace& ws, int index, SELECTION& record);
StatusWord modify_item(Workspace& ws, ObjectKind object, int index, const SELECTION& record);
StatusWord delete_item(Workspace& ws, ObjectKind object, int index);
StatusWord cut_item(Workspace& ws, ObjectKind object, int index);
StatusWord copy_item(Workspace& ws, ObjectKind object, int index);
// Pastes the held item through `record` (a work record; may be null).
StatusWord paste_item(Workspace& ws, ObjectKind object, int position, SELECTION* record);
// Sets the connective of every item of the chain of that list kind.
StatusWord set_connective(Workspace& ws, std::uint8_t list, std::uint8_t connective);
// Takes a given item out of the edit step's chains and releases it.
StatusWord remove_item(Workspace& ws, SELECTION& item);

}  // namespace lp
