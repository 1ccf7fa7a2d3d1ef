// The listings and the export layout of whatever page read_page_source
// builds from any bytes: the page picture, the profile block and the step
// listing, and the export of every box, step and profile statement, never
// a crash, a hang or a write past a line of the picture.
//
// Input: one byte choosing the page kind (bits 0-1: text, profile, popup)
// and settings (bit 2 SIM_TOUCH, bit 3 a preselect colour, bit 4 TEXT_COLOR
// and SRC_NUMBER, bits 5-7 the page's rows and columns), then the bytes of
// the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "frdb/cdb_catalog.h"
#include "listings/page_preview.h"
#include "lpdb/database_lock.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/export_writer.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"

namespace {

void add_node(lp::CdbCatalog& catalog, lp::EntryKind kind, const char* name) {
  lp::CatalogEntry& entry = catalog.new_entry(kind);
  entry.name = catalog.store_text(name);
  lp::add_frdb_entry(catalog, entry);
  if (auto* body = lp::body_of<lp::ValinpBody>(entry)) {
    body->data_type = lp::DataType::ALPHANUMERIC;
    body->LABEL = catalog.store_text("TVLABEL(3)");
    body->MISC = catalog.store_text(" ,X=1, ");
  }
}

lp::InitSettings settings_of(std::uint8_t choice) {
  lp::InitSettings s;
  s.TOUCH_BLOCK.TYPE = 2000;
  if (choice & 8) s.STEP_ATTRIB.PRESELECT = "MAGENTA";
  if (choice & 16) {
    s.TEXT_COLOR = "CYAN";
    s.flags.SRC_NUMBER = true;
  }
  int size = choice >> 5;
  s.ROW = static_cast<std::int16_t>(size * 100 - 100);
  s.COLUMN = static_cast<std::int16_t>(size * 20);
  s.STEP_ATTRIB.given_mask = 7;
  return s;
}

void set_up(lp::Workspace& ws, std::uint8_t choice) {
  add_node(ws.catalog, lp::EntryKind::VALINP, "NODE");
  add_node(ws.catalog, lp::EntryKind::PREDSET, "P_SET");
  add_node(ws.catalog, lp::EntryKind::COMPUTATION, "C_COMP");
  add_node(ws.catalog, lp::EntryKind::MENU, "M_MENU");
  int kind = choice & 3;
  if (kind == 1) ws.state.flags |= lp::editor_flag::kProfilePage;
  if (kind == 2) {
    ws.popup_current = true;
    ws.state.flags |= lp::editor_flag::kPopupPage;
    ws.page().view.page_rows = 10;
    ws.page().view.page_columns = 30;
  }
  if (choice & 4) ws.state.flags |= lp::editor_flag::kSimTouch;
}

// Every line of the picture is cut to 89 characters.
void check_picture(const std::string& picture) {
  std::size_t start = 0;
  for (std::size_t end; (end = picture.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end - start > 89) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws(settings_of(data[0]), ui, locker);
  set_up(ws, data[0]);
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  lp::PageSourceInfo info;
  lp::PopupTable popups;
  lp::read_page_source_bytes(ws, std::move(bytes), "page0123.src", ws.page(), info, popups);
  check_picture(lp::page_picture(ws.page(), ws.settings.ROW, ws.settings.COLUMN));
  std::tm moment{};
  lp::page_section(ws, 3, moment);
  std::ostringstream out;
  lp::generate_export_source(ws, info, {123, 1, 1}, out);
  return 0;
}
