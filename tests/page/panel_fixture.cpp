/*
 * Gives panel tests a workspace with a loaded frame database, then opens panels, clicks in them
 * and reads the lists back as text. Changing a setting or the database builds a new workspace, so
 * layouts and entries obtained earlier are gone.
 */
#include "panel_fixture.h"

#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/direct_label.h"
#include "page/item_display.h"
#include "page/steps.h"

namespace lp::test {

void PanelTest::load_frdb(const std::filesystem::path& directory) {
  InitSettings settings = w().settings;
  settings.FRDBPATH = directory.string() + "/";
  with_settings(settings);
}

// The order matters: reset empties the catalogue, so loading and numbering follow it, and a step
// must exist before it can be opened for editing. Messages and PageChanged are cleared last so
// that tests see just their own effects.
void PanelTest::with_settings(const InitSettings& settings) {
  reset(settings);
  ASSERT_EQ(init_cdb_label(w().catalog, w().settings, ui), kOk);
  number_panel_frames(w().catalog, ui);
  create_step_at(0);
  ASSERT_EQ(exercise(action::kModify), kOk);
  ui.boxes.clear();
  w().state.PageChanged = 0;
}

PanelLayout& PanelTest::open(std::int16_t number, PanelPurpose purpose) {
  PanelLayout* layout = open_panel_layout(w(), number, next_window++, purpose);
  // Throws because ASSERT macros work only in functions that return void. The 12 visible rows
  // below let tests click without scrolling.
  if (!layout) throw std::runtime_error("panel " + std::to_string(number) + " did not open");
  for (int i = 0; i < 2; ++i) {
    if (PanelColumn* column = layout->column(i)) column->visible = 12;
  }
  return *layout;
}

PanelClick PanelTest::click(PanelLayout& layout, int column, int row, int x,
                            const PanelEdit& pending) {
  // The 3 added to y puts the click inside the row, off its upper edge.
  return click_panel_row(w(), layout, step_context(), pending,
                         {column, x, row * kPanelRowHeight + 3, kWidth});
}

// An unknown frame name gives 0.
std::int16_t PanelTest::number_of(const std::string& frame_name) {
  CatalogEntry* frame = find_frdb_entry(w().catalog, frame_name);
  return frame ? w().catalog.panels.assign(*frame) : 0;
}

std::vector<std::string> PanelTest::items(std::uint8_t list) {
  std::vector<std::string> out;
  std::unique_ptr<SELECTION>* chain = chain_of(w(), list);
  for (const SELECTION* item = chain ? chain->get() : nullptr; item; item = item->next.get()) {
    out.push_back(item_display(w(), *item, false));
  }
  return out;
}

std::vector<std::string> PanelTest::titles(const PanelColumn& column) {
  std::vector<std::string> out;
  for (const RowCell* cell : column.rows) out.emplace_back(entry_title(*cell->entry));
  return out;
}

}  // namespace lp::test
