/*
 * Lists failed references in a report that is opened, with its heading, only while the catalogue's
 * count is still zero.
 */
#include "frdb/frdb_load.h"

namespace lp {

void FrdbLoad::note_unresolved(std::string_view name) {
  if (catalog.unresolved_references++ == 0) {
    report.open(report_path, std::ios::binary | std::ios::trunc);
    report << "References made to non-existant objects\r\n\r\n";
  }
  report << "OBJECT NAME : '" << name << "'\r\n";
}

}  // namespace lp
