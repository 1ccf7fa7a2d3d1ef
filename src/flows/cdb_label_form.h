#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "page/dispatch.h"
#include "page/object_kind.h"

namespace lp {

struct SELECTION;
struct Workspace;

// The CDB dialog's fields and what it shows, for a typed label of a
// selection (list kind 0), a criterion (1) or an automatic sequence item (2).
struct CdbLabelForm {
  std::uint8_t list = 0;
  ActionCode action = 1;  // 1 create, 12 modify
  std::string label;
  std::string value;
  std::uint8_t data_type = 0;  // 0 none, 1 Alpha, 3 Boolean, 4 Integer, 7 Real
  char relation = '=';
  bool relative = false;
  std::string delay;

  bool show_relations = false;
  bool show_not_equal = false;
  bool show_relative = false;
  bool show_delay = false;
  bool show_types = false;
  std::string caption;
};

inline constexpr std::size_t kCdbFieldLimit = 45;

// The form for a new item (null) or a copy of a list item on a typed label.
CdbLabelForm open_cdb_label_form(const Workspace& ws, std::uint8_t list, const SELECTION* item);
// A type radio: Boolean puts "OFF" into an empty value.
void choose_cdb_type(CdbLabelForm& form, std::uint8_t data_type);
// A relation ('<', '>', '=', '#'): the caption becomes label, relation and
// value ("ABC != 5").
void choose_cdb_relation(CdbLabelForm& form, char relation);
// OK: the item is filled from the form (a new kind 9 label, its value by the
// typed-label rules for a selection, as text otherwise). False after a
// refusal, which has been shown: the dialog stays open.
bool confirm_cdb_label(Workspace& ws, const CdbLabelForm& form, SELECTION& item);

// The VARMALF dialog's fields: the label and magnitude, rate, amplitude and
// frequency as typed.
struct VarMalfForm {
  ActionCode action = 1;
  std::string label;
  std::array<std::string, 4> numbers{"0", "0", "0", "0"};
  std::string caption = "Var Malf CDB Label";
};

VarMalfForm open_varmalf_form(const SELECTION* item);
// OK: the item holds a new kind 10 label, data type 4 and the four numbers.
// False after message 81 (empty label) or 52 (a number out of range).
bool confirm_varmalf(Workspace& ws, const VarMalfForm& form, SELECTION& item);

// The object code of a list kind: 10, 11 or 20.
ObjectKind object_of_list(std::uint8_t list);

}  // namespace lp
