#pragma once
#include <optional>
#include <string_view>

#include "cdb/cdb_value.h"

namespace lp {

// Result of typing a value for a node.
struct ValueEntry {
  enum class Outcome {
    Value,      // store `value`
    Remove,     // withdraw the node's selection (empty text in a panel)
    Unchanged,  // the type is not typed in; leave the value as it is
    Refused,    // show `message`, leave the value as it is
  };
  Outcome outcome = Outcome::Unchanged;
  CdbValue value;
  // The message to show: the refusal, or for a Value a notice shown as well
  // (a panel text shorter than MINIMUM).
  std::optional<Refusal> message;
};

// Selection panel rule: values outside the limits are corrected silently.
ValueEntry enter_value_clamped(const ValueNode& node, std::string_view text);

// Value dialog rule: values outside the limits are refused with message 52.
ValueEntry enter_value_checked(const ValueNode& node, std::string_view text);

}  // namespace lp
