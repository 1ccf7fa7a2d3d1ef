// lptool frdb check | dump | find NAME: the frame database as start-up
// loads it.
#include <algorithm>
#include <iostream>

#include "frdb/entry_texts.h"
#include "frdb/init_cdb_label.h"
#include "frdb/label_search.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "tool/commands.h"
#include "tool/json_value.h"

namespace lp::tool {
namespace {

// Stored bytes are Latin-1; JSON wants UTF-8.
std::string latin1_to_utf8(std::string_view bytes) {
  // Latin-1 codes equal the first 256 Unicode code points, so a byte from 0x80 up becomes exactly
  // two UTF-8 bytes. For 0xE9 the top two bits give 0xC0 | 3 = 0xC3 and the low six give 0x80 |
  // 0x29 = 0xA9.
  std::string out;
  // A lower bound only: the result grows by one more byte for each character from 0x80 up.
  out.reserve(bytes.size());
  for (char c : bytes) {
    // Plain char may be signed; without the cast 0xE9 could compare as negative, pass the test
    // below and be copied unconverted.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// A field the database does not give prints as null, which keeps it apart from one given as an
// empty text.
Json text(const FrdbText& value) {
  return value.given() ? Json(latin1_to_utf8(value.view())) : Json(nullptr);
}

// Prints a reference to another entry as its name alone, or null when there is none. Using it for
// parent_menu keeps a menu and its items from printing each other without end.
Json entry_name(const CatalogEntry* entry) {
  return entry != nullptr ? Json(latin1_to_utf8(entry->name.view())) : Json(nullptr);
}

Json valinp_fields(const ValinpBody& b) {
  return {{"TEXT", text(b.TEXT)},
          {"AUTO_TEXT", text(b.AUTO_TEXT)},
          {"data_type", static_cast<int>(b.data_type)},
          {"LABEL", text(b.LABEL)},
          {"DEFAULT", text(b.DEFAULT)},
          {"MINIMUM", text(b.MINIMUM)},
          {"MAXIMUM", text(b.MAXIMUM)},
          {"SCALE", text(b.SCALE)},
          {"TRANSLATE", text(b.TRANSLATE)},
          {"MISC", text(b.MISC)},
          {"DELAYSET", b.DELAYSET},
          {"DELAYRESET", b.DELAYRESET},
          {"NO_DECIMAL", b.NO_DECIMAL},
          {"HELP", text(b.HELP)}};
}

Json predset_fields(const PredsetBody& b) {
  // Starts as an array so that an entry without items still prints an empty list.
  Json items = Json::array();
  for (const PredsetItem& item : b.items) {
    items.push_back({{"LABEL", text(item.LABEL)},
                     {"VALUE", text(item.VALUE)},
                     {"DELAYSET", item.DELAYSET},
                     {"DELAYRESET", item.DELAYRESET}});
  }
  return {{"TEXT", text(b.TEXT)},
          {"AUTO_TEXT", text(b.AUTO_TEXT)},
          {"items", items},
          {"DEFNODE", b.DEFNODE},
          {"DEFAULT", text(b.DEFAULT)},
          {"HELP", text(b.HELP)},
          {"parent_menu", entry_name(b.parent_menu)}};
}

Json computation_fields(const ComputationBody& b) {
  Json items = Json::array();
  for (const ComputationItem& item : b.items) {
    items.push_back({{"LABEL", text(item.LABEL)},
                     {"VALUE", text(item.VALUE)},
                     {"MINIMUM", text(item.MINIMUM)},
                     {"MAXIMUM", text(item.MAXIMUM)}});
  }
  return {{"TEXT", text(b.TEXT)},
          {"AUTO_TEXT", text(b.AUTO_TEXT)},
          {"items", items},
          {"DEFNODE", b.DEFNODE},
          {"DEFAULT", text(b.DEFAULT)},
          {"parent_menu", entry_name(b.parent_menu)}};
}

// An entry with its body's fields. Frames and menus show their lists only at
// the top: inside a list they are shown without one (a frame may list
// itself), their lists being printed where they are defined.
Json entry_json(const CatalogEntry& entry, bool with_list);

Json list_json(const std::vector<CatalogEntry*>& list) {
  Json out = Json::array();
  // The false is what ends the recursion: entry_json calls list_json only when with_list is true,
  // so the output goes one list deep at most.
  for (const CatalogEntry* item : list) out.push_back(entry_json(*item, false));
  return out;
}

Json entry_json(const CatalogEntry& entry, bool with_list) {
  Json json = {{"kind", static_cast<int>(entry.kind)}, {"name", entry_name(&entry)}};
  Json fields;
  // The body's type picks the fields, not entry.kind, which is only printed. The tests are
  // independent ifs, so a new body type needs its own line here or its entries print with kind and
  // name alone.
  if (auto* v = body_of<ValinpBody>(entry)) fields = valinp_fields(*v);
  if (auto* p = body_of<PredsetBody>(entry)) fields = predset_fields(*p);
  if (auto* c = body_of<ComputationBody>(entry)) fields = computation_fields(*c);
  if (auto* m = body_of<MenuBody>(entry)) {
    fields = {{"TEXT", text(m->TEXT)}, {"HELP", text(m->HELP)}};
    if (with_list) fields["items"] = list_json(m->items);
  }
  if (auto* f = body_of<FrameBody>(entry)) {
    fields = {{"TEXT", text(f->TEXT)},
              {"panel", f->panel_number},
              {"flags", f->flags},
              {"HELP", text(f->HELP)}};
    if (with_list) fields["nodes"] = list_json(f->nodes);
  }
  if (auto* d = body_of<DirectLabelBody>(entry)) fields = {{"LABEL", latin1_to_utf8(d->LABEL)}};
  // Skipped when no body type matched and fields was left unset. The copy puts the fields beside
  // kind and name, so a body field must not use either of those keys or it would replace them.
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) json[key] = value;
  }
  return json;
}

// Passes true for the entries of both top lists, so this is where their nodes and items are
// printed. The two special frames appear as names that can be looked up under "frames".
Json catalog_json(const CdbCatalog& catalog) {
  Json frames = Json::array();
  for (const CatalogEntry* frame : catalog.frames) frames.push_back(entry_json(*frame, true));
  Json menus = Json::array();
  for (const CatalogEntry* menu : catalog.menus) menus.push_back(entry_json(*menu, true));
  return {{"init_frame", entry_name(catalog.InitFrame)},
          {"criteria_frame", entry_name(catalog.CriteriaFrame)},
          {"frames", frames},
          {"menus", menus}};
}

// The init file, then the frame database from its FRDBPATH, as start-up
// reads them.
StatusWord load_frdb(ToolContext& context, CdbCatalog& catalog) {
  ConsoleUiPort& ui = context.console();
  // The settings end with this function while the catalogue goes back to the caller, so the
  // catalogue must not keep pointers into them.
  InitSettings settings;
  StatusWord status = read_init_file(context.options.init, settings, ui);
  if (status != kOk) {
    show_error(ui, status, context.options.init);
    // The catalogue is still as the caller made it here. The callers do not stop on a failed
    // status: they print what the catalogue holds and let the exit code tell of the failure.
    return status;
  }
  status = init_cdb_label(catalog, settings, ui);
  // Stands before the return so that it runs after a failed load as well as a good one.
  hide_working(ui);
  return status;
}

void run_check(ToolContext& context) {
  CdbCatalog catalog;
  StatusWord status = load_frdb(context, catalog);
  std::size_t nodes = 0;
  // The dereference relies on each entry in catalog.frames having a FrameBody; an entry of another
  // type must not be put in that list.
  for (const CatalogEntry* frame : catalog.frames)
    nodes += body_of<FrameBody>(*frame)->nodes.size();
  std::cout << "frames " << catalog.frames.size() << '\n'
            << "menus " << catalog.menus.size() << '\n'
            << "nodes " << nodes << '\n'
            << "unresolved " << catalog.unresolved_references << '\n';
  // Unresolved references are only counted in the output; the exit code depends on the load status
  // alone.
  context.exit_code = context.exit_for(status);
}

void run_dump(ToolContext& context) {
  CdbCatalog catalog;
  StatusWord status = load_frdb(context, catalog);
  std::cout << catalog_json(catalog).dump(2) << '\n';
  context.exit_code = context.exit_for(status);
}

void run_find(ToolContext& context, const std::string& name) {
  CdbCatalog catalog;
  StatusWord status = load_frdb(context, catalog);
  const CatalogEntry* entry = find_frdb_entry(catalog, name);
  if (entry != nullptr) std::cout << entry_json(*entry, true).dump(2) << '\n';
  // A missing name gives 1 whatever the load status was, and prints nothing. The load status
  // decides the exit code only when an entry was found.
  context.exit_code = entry == nullptr ? 1 : context.exit_for(status);
}

// One line per hit, as Find label lists them: name, title and frame path
// separated by tabs.
void run_search(ToolContext& context, const std::string& text, int limit) {
  CdbCatalog catalog;
  StatusWord status = load_frdb(context, catalog);
  LabelSearch search(catalog);
  // A negative limit is raised to 0 before the cast; without that, -1 would turn into the largest
  // size_t and lift the limit altogether.
  SearchResult result = search.find(text, static_cast<std::size_t>(std::max(limit, 0)));
  for (const SearchRow* row : result.hits) {
    std::cout << row->node->name.view() << '\t' << entry_title(*row->node) << '\t' << row->path
              << '\n';
  }
  // No hits gives 1, as for find, even after a failed load.
  context.exit_code = result.hits.empty() ? 1 : context.exit_for(status);
}

}  // namespace

// The callbacks run when the command line is parsed, after this function has returned. They hold
// context by reference, so it must outlive app, and they share ownership of the option values for
// the same reason.
void add_frdb_command(ToolCommand& app, ToolContext& context) {
  auto* frdb = app.add_subcommand("frdb", "load the frame database and inspect its catalogue");
  frdb->require_subcommand(1);
  frdb->add_subcommand("check", "load and print frames, menus, nodes and unresolved references")
      ->callback([&context] { run_check(context); });
  frdb->add_subcommand("dump", "load and print the catalogue as JSON")->callback([&context] {
    run_dump(context);
  });
  auto* find = frdb->add_subcommand("find", "print the entry registered first under NAME");
  // The option writes into this string during parsing. The callback's copy of the pointer keeps it
  // alive until then, so it must not become a plain local.
  auto name = std::make_shared<std::string>();
  find->add_option("NAME", *name, "entry name (case-sensitive)")->required();
  find->callback([&context, name] { run_find(context, *name); });
  auto* search = frdb->add_subcommand(
      "search", "print the rows whose CDB label, name or title hold TEXT, as Find label does");
  auto query = std::make_shared<std::string>();
  // The default of 200 is repeated by hand in the --limit help text below; change both together.
  auto limit = std::make_shared<int>(200);
  search->add_option("TEXT", *query, "part of a label, name or title (any case)")->required();
  search->add_option("--limit", *limit, "at most this many hits (200)");
  search->callback([&context, query, limit] { run_search(context, *query, *limit); });
}

}  // namespace lp::tool
