#pragma once

namespace lp::ui {

// The icons and the logo live in the lp_ui library's resources, which a
// static library must register explicitly before their first use.
void loadResources();

}  // namespace lp::ui
