#pragma once
#include "shell/init_settings.h"

namespace lp {

// The page writer keeps text pages 80 columns wide; a wider grid would let
// the editor take text the saved page loses.
inline constexpr std::int16_t kLargestColumnSetting = 80;

// Checks of settings that would otherwise cost the user text or pages:
// COLUMN above what the page writer keeps becomes that width (warning 95
// with the value used); NO_USE_FREEPAGE with MULTI_PAGE gives every page of
// a lesson the lesson's one number, which is shown as a warning.
void check_page_settings(InitSettings& settings, UiPort& ui);

}  // namespace lp
