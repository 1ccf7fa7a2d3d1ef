// read_page_source on any bytes and any page kind: a status, never a crash,
// a hang or a read past a field; whatever it builds is a page the writer
// can write.
//
// Input: one byte choosing the page kind (bits 0-1: text, profile, popup)
// and settings (bit 2 PAGE_LEVEL, bit 3 SIM_TOUCH, bit 4 the registry check
// flag), then the bytes of the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "frdb/cdb_catalog.h"
#include "lpdb/database_lock.h"
#include "page/workspace.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

namespace {

void add_node(lp::CdbCatalog& catalog, lp::EntryKind kind, const char* name) {
  lp::CatalogEntry& entry = catalog.new_entry(kind);
  entry.name = catalog.store_text(name);
  lp::add_frdb_entry(catalog, entry);
  if (auto* body = lp::body_of<lp::ValinpBody>(entry)) {
    body->data_type = lp::DataType::INTEGER;
    body->LABEL = catalog.store_text(name);
  }
}

void set_up(lp::Workspace& ws, std::uint8_t choice) {
  for (const char* name : {"N_INT", "NODE", "V"}) add_node(ws.catalog, lp::EntryKind::VALINP, name);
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
  if (choice & 8) ws.state.flags |= lp::editor_flag::kSimTouch;
  if (choice & 16) ws.state.flags |= lp::editor_flag::kPopupRegistryCheck;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  lp::InitSettings settings;
  settings.flags.PAGE_LEVEL = (data[0] & 4) != 0;
  settings.TOUCH_BLOCK.TYPE = 2000;
  lp::RecordingUiPort ui;
  lp::test::FreeLocker locker;
  lp::Workspace ws(settings, ui, locker);
  set_up(ws, data[0]);
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  lp::PageSourceInfo info;
  lp::PopupTable popups;
  std::ostringstream log;
  lp::SourceReadOptions options;
  options.update_log = (data[0] & 32) != 0 ? &log : nullptr;
  int status = lp::read_page_source_bytes(ws, std::move(bytes), "page0123.src", ws.page(), info,
                                          popups, options);
  if (status != 0 && status != lp::kSourceReadFailed) __builtin_trap();
  if (popups.count < 0 || popups.count > lp::kPopupTableSize) __builtin_trap();
  std::ostringstream out;
  lp::SourceWriteRequest request;
  request.file_page = 123;
  lp::generate_page_source(ws, info, request, out);
  return 0;
}
