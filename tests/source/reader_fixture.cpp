/*
 * Supplies what the reader tests share: a small catalogue, a workspace to read into, and functions
 * that compose a page source and simplify the result for comparison. A test usually builds lines
 * with text_page, passes them to read, which joins them and hands the bytes to the reader, and
 * then inspects the page, info, popups or boxes.
 */
#include "reader_fixture.h"

#include "frdb/cdb_catalog.h"
#include "shell/scratch_dir.h"

namespace lp::test {

namespace {

// The name is stored before the entry is registered, so it can be found under that name.
CatalogEntry& add_node(CdbCatalog& catalog, EntryKind kind, std::string_view name) {
  CatalogEntry& entry = catalog.new_entry(kind);
  entry.name = catalog.store_text(name);
  add_frdb_entry(catalog, entry);
  return entry;
}

// The label is derived from the name, as in VAL_INT_LBL, so a test can tell whether the name or
// the label was used.
void add_valinp(CdbCatalog& catalog, std::string_view name, DataType type) {
  CatalogEntry& entry = add_node(catalog, EntryKind::VALINP, name);
  ValinpBody* body = body_of<ValinpBody>(entry);
  body->data_type = type;
  body->LABEL = catalog.store_text(std::string(name) + "_LBL");
}

// Links between the menu and its items are set in both directions, by pointer. This relies on
// entries staying in place while further ones are added.
void build_catalog(CdbCatalog& catalog) {
  add_valinp(catalog, "VAL_TEXT", DataType::ALPHANUMERIC);
  add_valinp(catalog, "VAL_REAL", DataType::REAL);
  add_valinp(catalog, "VAL_BOOL", DataType::BOOLEAN);
  add_valinp(catalog, "VAL_INT", DataType::INTEGER);
  add_valinp(catalog, "VAL_LAT", DataType::LATITUDE);
  add_valinp(catalog, "VAL_BAD", DataType::Z_FORMAT);
  CatalogEntry& menu = add_node(catalog, EntryKind::MENU, "MENU_A");
  for (std::string_view name : {"SET_A", "SET_B"}) {
    CatalogEntry& set = add_node(catalog, EntryKind::PREDSET, name);
    body_of<PredsetBody>(set)->parent_menu = &menu;
    body_of<MenuBody>(menu)->items.push_back(&set);
  }
  // The computation becomes the third item, after SET_A and SET_B. It has no items of its own.
  CatalogEntry& comp = add_node(catalog, EntryKind::COMPUTATION, "COMP_A");
  body_of<ComputationBody>(comp)->parent_menu = &menu;
  body_of<MenuBody>(menu)->items.push_back(&comp);
}

}  // namespace

// Each test gets a directory under its own name, emptied on every call. Calling this twice in one
// test therefore removes what was written in between.
std::filesystem::path test_directory() {
  std::filesystem::path dir = scratch_root() / "source" / current_test_name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The last line gets a line end too, so a file that stops in mid-line has to go through
// read_bytes.
std::string crlf_file(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// AUTOSAVE is set to 0 before the settings move into the workspace, and the catalogue is filled
// once the workspace exists.
ReaderTest::ReaderTest() {
  InitSettings settings;
  settings.AUTOSAVE = 0;
  ws = std::make_unique<Workspace>(std::move(settings), ui, locker);
  build_catalog(ws->catalog);
}

// Returns null for a name that is not in the catalogue. The entry belongs to the catalogue.
const CatalogEntry* ReaderTest::node(std::string_view name) const {
  return find_frdb_entry(ws->catalog, name);
}

int ReaderTest::read(const std::vector<std::string>& lines) {
  return read_bytes(crlf_file(lines));
}

// The results go into members of the fixture, which are not reset here, so a second read in one
// test starts from what the first left. The file name is fixed and no such file is opened here.
int ReaderTest::read_bytes(std::string bytes) {
  return read_page_source_bytes(w(), std::move(bytes), "page0123.src", page(), info, popups);
}

// The pointers refer to boxes owned by the page and are valid as long as those boxes exist.
std::vector<const TEXTBOX*> ReaderTest::boxes() const {
  std::vector<const TEXTBOX*> out;
  for (const TEXTBOX& box : boxes_of(ws->page())) out.push_back(&box);
  return out;
}

// A null area gives an empty list, so tests need not check for a missing one. For a line of
// blanks, find_last_not_of returns npos, and adding 1 wraps to 0, so the whole line is erased.
std::vector<std::string> trimmed_lines(const TEXTAREA* area) {
  std::vector<std::string> out;
  if (!area) return out;
  for (std::string text : area_texts(*area)) {
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(text);
  }
  return out;
}

// Puts the parts in a fixed order: heading, rows, the text records between their start and end
// marks, then the directives. The lines carry no line ends, as crlf_file adds them.
std::vector<std::string> text_page(const std::vector<std::string>& rows,
                                   const std::vector<std::string>& text_records,
                                   const std::vector<std::string>& directives) {
  std::vector<std::string> lines = {
      "!CTIME 1700000000.250",
      "!*** ZEM LESSON PLAN EDITOR  -  Version 4.1 - 27-May-2005 ***",
      "      /DIMENSION ROW=40,COL=64/",
      "      /NODEFAULT INPUT/",
      "      /NOMARKER/",
  };
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.emplace_back("!VAD:TEXT_START");
  lines.insert(lines.end(), text_records.begin(), text_records.end());
  lines.emplace_back("!VAD:TEXT_END");
  lines.insert(lines.end(), directives.begin(), directives.end());
  return lines;
}

}  // namespace lp::test
