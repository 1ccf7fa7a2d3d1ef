#pragma once
#include <string_view>

#include "cdb/value_entry.h"
#include "shell/message_numbers.h"

namespace lp {

inline constexpr Refusal kDatatypeNotDefined{msg::kDetailOnly, "datatype not defined"};
inline constexpr Refusal kValueTypeMismatch{msg::kDetailOnly, "The value and datatype is mismatch"};
inline constexpr Refusal kWrongBoolean{msg::kDetailOnly, "Wrong value input for Boolean"};

// The value of a CDB label typed by name, by the type chosen for it (Alpha 1,
// Boolean 3, Integer 4, Real 7; anything else is "not defined"): Real as a
// float, Integer as an integer, Boolean as the text ON or OFF, Alpha as typed.
// The outcome is Value or Refused.
ValueEntry typed_label_value(DataType type, std::string_view text);

}  // namespace lp
