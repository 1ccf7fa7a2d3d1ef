#pragma once
#include <fstream>
#include <string>
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "shell/ui_port.h"

namespace lp {

// What one run of init_cdb_label shares between the readers of its files.
struct FrdbLoad {
  FrdbLoad(CdbCatalog& catalog_in, UiPort& ui_in, std::string report_path_in)
      : catalog(catalog_in), ui(ui_in), report_path(std::move(report_path_in)) {}

  CdbCatalog& catalog;
  UiPort& ui;
  std::string report_path;  // frame.err, written only when a reference fails
  std::ofstream report;

  FrdbText text(std::string_view value) { return catalog.store_text(value); }
  // Lists an OBJECT name that was not found in frame.err; the first one of
  // the load replaces any older report.
  void note_unresolved(std::string_view name);
};

}  // namespace lp
