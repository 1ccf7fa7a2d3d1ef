#include "frdb/init_cdb_label.h"

#include <array>
#include <string>

#include "frdb/frdb_files.h"
#include "frdb/frdb_load.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

void show_parsing(UiPort& ui, std::string_view file) {
  std::string caption = "... parsing Frame Database ... ";
  caption += file;
  show_working(ui, caption);
}

}  // namespace

StatusWord init_cdb_label(CdbCatalog& catalog, const InitSettings& settings, UiPort& ui) {
  const std::string& directory = settings.FRDBPATH;
  FrdbLoad load(catalog, ui, directory + "frame.err");
  // The libraries come first: a statement can refer only to what was read
  // before it. Libraries that cannot be opened are skipped.
  show_parsing(ui, "refer.lib");
  read_refer_lib(load, directory + "refer.lib");
  show_parsing(ui, "catsel.lib");
  read_catsel_lib(load, directory + "catsel.lib");
  show_parsing(ui, "malf.lib");
  if (read_malf_lib(load, directory + "malf.lib") == msg::kInvalidParserNodeType)
    return msg::kInvalidParserNodeType;
  show_parsing(ui, "frame.dat");
  StatusWord status = read_frame_dat(load, directory + "frame.dat");
  if (status == 0 && catalog.unresolved_references > 0) {
    show_error(ui, msg::kDetailOnly, "FRDB: References to Non-existant Objects found");
  }
  return status;
}

}  // namespace lp
