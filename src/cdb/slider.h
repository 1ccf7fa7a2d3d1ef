#pragma once
#include <optional>
#include <string>

#include "cdb/cdb_value.h"

namespace lp {

inline constexpr int kSliderMax = 200;

// The value shown for a slider position (0 to 200); none when the slider does
// not change the value (a type without slider, a limit that does not parse).
std::optional<std::string> slider_value(const ValueNode& node, int position);

// The slider position of a value, within 0 and 200.
int slider_position(const ValueNode& node, const CdbValue& value);

// Where a slider is shown: the selection panels and the value dialogs enable
// it under different rules.
enum class SliderHost { Panel, Dialog };
bool slider_usable(const ValueNode& node, SliderHost host);

}  // namespace lp
