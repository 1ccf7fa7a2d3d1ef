#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "frdb/init_cdb_label.h"
#include "page/panel_ops.h"
#include "page/panel_rows.h"
#include "page_fixture.h"

namespace lp::test {

// A step open for editing on a text page and a frame database loaded into
// the workspace's catalogue, its panels numbered.
class PanelTest : public PageTest {
 protected:
  static constexpr int kWidth = 300;  // of a column window

  void SetUp() override { load_frdb(std::filesystem::path(LP_FIXTURES_DIR) / "frdb_panels"); }

  void load_frdb(const std::filesystem::path& directory);
  void with_settings(const InitSettings& settings);

  PanelLayout& open(std::int16_t number, PanelPurpose purpose = PanelPurpose::Selection);
  // A click on the row (from the top of the view) at x in the column.
  PanelClick click(PanelLayout& layout, int column, int row, int x, const PanelEdit& pending = {});
  // A click inside the value area, right of both pictures.
  PanelClick click_value(PanelLayout& layout, int column, int row, const PanelEdit& pending = {}) {
    return click(layout, column, row, kWidth - 20, pending);
  }
  bool commit(PanelLayout& layout, const PanelEdit& pending) {
    return commit_panel_edit(w(), layout, step_context(), pending);
  }

  PanelStep step_context() const { return {0, -1}; }
  std::int16_t number_of(const std::string& frame_name);
  // "LABEL=value" of each item of a list of the edit step, in order.
  std::vector<std::string> items(std::uint8_t list);
  std::vector<std::string> titles(const PanelColumn& column);

  std::uint32_t next_window = 1;
};

}  // namespace lp::test
