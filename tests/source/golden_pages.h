/*
 * Builds in memory the settings, catalogue nodes, steps, popups and profile that the golden files
 * describe. A GoldenCase ties a file name to a settings function and a build function: a test
 * makes a GoldenWorkspace from the settings, then calls build on it with a PageSourceInfo, and
 * golden_request supplies the matching write request. Each build function fills the catalogue
 * first, because steps refer to nodes by looking them up there by name. Boxes, steps and
 * selections are appended at the tail of their chains, so the order of the calls is the order in
 * the model. Changing a value, a position or that order changes what is compared with the golden
 * files.
 */
#pragma once
// The pages behind the golden source files of tests/fixtures/source. The
// writer's tests write each page and compare the file whole; the reader's
// tests read each golden file back and compare the model with the page
// built here.
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frdb/cdb_catalog.h"
#include "lpdb/database_lock.h"
#include "page/direct_label.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"
#include "source/page_source_info.h"
#include "source/source_writer.h"

namespace lp::test::golden {

// A workspace of its own for one page: its settings, the catalogue nodes
// of the golden pages and a recorder for the boxes shown.
struct GoldenWorkspace {
  // SIM_TOUCH is read from ws.settings because the settings parameter has already been moved from.
  // The editor flag has to be set here by hand so that the state agrees with the settings before a
  // page is built.
  explicit GoldenWorkspace(InitSettings settings) : ws(std::move(settings), ui, locker) {
    if (ws.settings.flags.SIM_TOUCH) ws.state.flags |= editor_flag::kSimTouch;
  }
  // Members are constructed in the order declared, and ws is given ui and locker in its
  // initializer, so both must stay above it. They are also destroyed after it.
  RecordingUiPort ui;
  FreeLocker locker;
  Workspace ws;
};

// ---- catalogue ----------------------------------------------------------

inline CatalogEntry& named_entry(CdbCatalog& catalog, EntryKind kind, std::string_view name) {
  // The name is set before add_frdb_entry is called, so the entry already carries it when it is
  // registered for lookup.
  CatalogEntry& entry = catalog.new_entry(kind);
  entry.name = catalog.store_text(name);
  add_frdb_entry(catalog, entry);
  return entry;
}

// Filled by position in add_golden_catalog, so the order of the members matters. N_INT, for
// example, gives scale "2", translate "10", an empty misc, delayset 5 and delayreset 1. An empty
// scale, translate or misc means that the node does not give that field.
struct ValinpSpec {
  std::string_view name;
  std::string_view label;
  DataType type;
  std::string_view scale = {};
  std::string_view translate = {};
  std::string_view misc = {};
  std::int16_t delayset = 0;
  std::uint8_t delayreset = 0;
};

// The body can be dereferenced without a check because the entry was just made with the kind
// VALINP. Optional texts that are empty are skipped rather than stored, which leaves those fields
// as a new entry has them.
inline CatalogEntry& add_valinp(CdbCatalog& catalog, const ValinpSpec& spec) {
  CatalogEntry& entry = named_entry(catalog, EntryKind::VALINP, spec.name);
  ValinpBody& body = *body_of<ValinpBody>(entry);
  body.LABEL = catalog.store_text(spec.label);
  body.data_type = spec.type;
  if (!spec.scale.empty()) body.SCALE = catalog.store_text(spec.scale);
  if (!spec.translate.empty()) body.TRANSLATE = catalog.store_text(spec.translate);
  if (!spec.misc.empty()) body.MISC = catalog.store_text(spec.misc);
  body.DELAYSET = spec.delayset;
  body.DELAYRESET = spec.delayreset;
  return entry;
}

// One label and the value the set gives it. Quotes belong to the value: P_FLAPS stores 'UP' with
// its quotes, but 15 without.
struct SetItemSpec {
  std::string_view label;
  std::string_view value;
  std::int16_t delayset = 0;
  std::uint8_t delayreset = 0;
};

// The set's parent_menu is not touched here; add_menu fills it in when the set is listed in a
// menu.
inline CatalogEntry& add_predset(CdbCatalog& catalog, std::string_view name,
                                 const std::vector<SetItemSpec>& items) {
  CatalogEntry& entry = named_entry(catalog, EntryKind::PREDSET, name);
  PredsetBody& body = *body_of<PredsetBody>(entry);
  for (const SetItemSpec& spec : items) {
    PredsetItem& item = body.items.emplace_back();
    item.LABEL = catalog.store_text(spec.label);
    item.VALUE = catalog.store_text(spec.value);
    item.DELAYSET = spec.delayset;
    item.DELAYRESET = spec.delayreset;
  }
  return entry;
}

// Besides listing the items, this points predefined sets and computations back to the menu. Value
// inputs and nested menus get no such link here. The items must exist already, and one placed in
// two menus would keep the menu added last as its parent.
inline CatalogEntry& add_menu(CdbCatalog& catalog, std::string_view name,
                              const std::vector<CatalogEntry*>& items) {
  CatalogEntry& entry = named_entry(catalog, EntryKind::MENU, name);
  MenuBody& body = *body_of<MenuBody>(entry);
  body.items = items;
  for (CatalogEntry* item : items) {
    if (PredsetBody* set = body_of<PredsetBody>(*item)) set->parent_menu = &entry;
    if (ComputationBody* computation = body_of<ComputationBody>(*item)) {
      computation->parent_menu = &entry;
    }
  }
  return entry;
}

// The result of the lookup is dereferenced unchecked, so the name must already be in the
// catalogue.
inline CatalogEntry& find(const CdbCatalog& catalog, std::string_view name) {
  return *find_frdb_entry(catalog, name);
}

// The nodes every golden page may use: a value input of each data type, two
// predefined sets, a computation and two categories.
inline void add_golden_catalog(CdbCatalog& c) {
  // The two empty braces skip scale and translate, so the last string lands in misc. Its blanks
  // and commas are part of the text and must be kept as they stand.
  add_valinp(c, {"N_ALPHA", "XZTEXT", DataType::ALPHANUMERIC, {}, {}, "  ,XZTEXTF=1 , "});
  add_valinp(c, {"N_DEG", "XZHDG", DataType::DEGREES});
  // The same data type as N_DEG but with a scale of "1", so a page can use degrees both with and
  // without a given scale.
  add_valinp(c, {"N_RAD", "XZHDGR", DataType::DEGREES, "1"});
  add_valinp(c, {"N_BOOL", "XZGEAR", DataType::BOOLEAN});
  add_valinp(c, {"N_INT", "XZALT", DataType::INTEGER, "2", "10", {}, 5, 1});
  add_valinp(c, {"N_LAT", "XZLAT", DataType::LATITUDE});
  add_valinp(c, {"N_LON", "XZLON", DataType::LONGITUDE, "1"});
  add_valinp(c, {"N_REAL", "XZSPD", DataType::REAL, "0.5"});
  add_valinp(c, {"N_TIME", "XZTIME", DataType::TIME});
  add_valinp(c, {"N_OCT", "XZOCT", DataType::OCTAL});
  CatalogEntry& flaps = add_predset(c, "P_FLAPS", {{"XZFLAP", "15"}, {"XZFLAPR", "'UP'", 3, 1}});
  CatalogEntry& engine = add_predset(c, "P_ENGINE", {{"XZENG(2)", "1"}});
  // A computation has no helper of its own, so its items are filled by hand. The first has a
  // minimum and a maximum, the second leaves both out, which covers both forms.
  CatalogEntry& fuel = named_entry(c, EntryKind::COMPUTATION, "C_FUEL");
  ComputationBody& body = *body_of<ComputationBody>(fuel);
  ComputationItem& first = body.items.emplace_back();
  first.LABEL = c.store_text("XZFUEL");
  first.VALUE = c.store_text("100");
  first.MINIMUM = c.store_text("0");
  first.MAXIMUM = c.store_text("200");
  ComputationItem& second = body.items.emplace_back();
  second.LABEL = c.store_text("XZFUELR");
  second.VALUE = c.store_text("5");
  // M_INNER comes first because M_CAT lists it as an item. Afterwards P_FLAPS has M_INNER as its
  // parent, while P_ENGINE and C_FUEL have M_CAT. P_FLAPS is reached from M_CAT through the inner
  // menu.
  CatalogEntry& inner = add_menu(c, "M_INNER", {&flaps});
  add_menu(c, "M_CAT", {&engine, &find(c, "N_INT"), &fuel, &inner});
}

// ---- page building --------------------------------------------------------

inline std::unique_ptr<TEXTAREA> make_area(std::uint8_t kind, std::uint8_t protection,
                                           const std::vector<std::string>& lines,
                                           int generated = 0) {
  // The last `generated` lines count as written by the editor rather than typed by the user. They
  // are marked protected and left out of user_lines.
  auto area = new_text_area(protection);
  area->kind = kind;
  int index = 0;
  int total = static_cast<int>(lines.size());
  for (const std::string& text : lines) {
    TEXTLINE& line = append_line(*area, new_text_line(text));
    // With three lines and one generated, the test is index >= 2, so just the third line is
    // protected. With none generated, index never reaches total and no line is marked.
    if (index >= total - generated) line.flags |= kLineProtected;
    ++index;
  }
  // An index, not a count: one line gives 0 and two lines give 1. The test for an empty list keeps
  // size() - 1 from wrapping round, so an empty area also gets 0.
  area->last_line = static_cast<std::uint8_t>(lines.empty() ? 0 : lines.size() - 1);
  // Measured after the loop, since it depends on the lines already being in the area.
  area->width = static_cast<std::uint8_t>(longest_line(*area));
  area->user_lines = static_cast<std::int16_t>(total - generated);
  return area;
}

// Takes ownership of the box and puts it at the end of the page's chain. The walk moves a pointer
// to the owning slot, so an empty page and a filled one are handled alike: the loop stops at the
// first slot that holds nothing, be it the head or the last box's next.
inline TEXTBOX& append_box(PageRecord& page, std::unique_ptr<TEXTBOX> box) {
  std::unique_ptr<TEXTBOX>* slot = &page.context.boxes;
  TEXTBOX* previous = nullptr;
  while (*slot) {
    previous = slot->get();
    slot = &(*slot)->next;
  }
  box->prev = previous;
  *slot = std::move(box);
  return **slot;
}

// A box of one area holding the lines.
inline TEXTBOX& add_text_box(PageRecord& page, ObjectKind kind, int column, int row,
                             std::uint8_t area_kind, const std::vector<std::string>& lines) {
  // The box takes its size from its single area. Because the height is the index of the last line,
  // a one-line box has height 0 and the two-line ATIS box has height 1.
  auto box = new_text_box();
  box->kind = kind;
  box->col = static_cast<std::int16_t>(column);
  box->row = static_cast<std::int16_t>(row);
  box->left = make_area(area_kind, 0, lines);
  box->width = box->left->width;
  box->height = box->left->last_line;
  return append_box(page, std::move(box));
}

// A step box: its number and kind marker on the left, the step text on the
// right (the last `generated` lines protected), linked into the step chain.
inline EXERCISE& add_step(PageRecord& page, int column, int row, StepKind kind, int number,
                          const std::vector<std::string>& text, int generated = 0) {
  // The box is finished first, then placed on the page, and the step is attached to the placed
  // box. The step is therefore reachable in two ways: through its box and through the page's step
  // chain.
  auto box = new_text_box();
  box->kind = object_kind::kExercise;
  box->col = static_cast<std::int16_t>(column);
  box->row = static_cast<std::int16_t>(row);
  char marker = step_kind_marker(kind);
  std::string head = std::to_string(number);
  // Numbers below ten are padded to two characters, so step 1 has the head " 1" followed by its
  // marker.
  if (head.size() < 2) head.insert(0, 1, ' ');
  // A button has no number column: its text goes into the left area, the right area stays empty,
  // and the head and marker made above are not used.
  if (kind == step_kind::kButton) {
    box->left = make_area(area_kind::kStep, 1, text, generated);
    box->width = box->left->width;
    box->height = box->left->last_line;
  } else {
    box->left = make_area(area_kind::kStep, 1, {head + marker});
    box->right = make_area(area_kind::kStep, 1, text, generated);
    // The 2 is added for the space that the two areas do not cover themselves. Area widths of 3
    // and 13, for instance, give a box width of 18.
    box->width = static_cast<std::uint8_t>(box->left->width + box->right->width + 2);
    box->height = std::max(box->left->last_line, box->right->last_line);
  }
  auto step = new_exercise();
  step->kind = kind;
  step->number = static_cast<std::uint8_t>(number);
  TEXTBOX& placed = append_box(page, std::move(box));
  EXERCISE& attached = attach_exercise(placed, std::move(step));
  // The step chain holds plain pointers, as ownership went to attach_exercise. It is linked in the
  // order of the add_step calls, separately from the chain of boxes, which also holds text and
  // titles.
  EXERCISE* last = page.step_list.steps;
  while (last != nullptr && last->next != nullptr) last = last->next;
  if (last == nullptr) {
    page.step_list.steps = &attached;
  } else {
    last->next = &attached;
    attached.prev = last;
  }
  return attached;
}

// Creates the trigger on first use and returns the same one afterwards, so calls for one slot add
// to one trigger. Calling it and ignoring the result leaves an empty trigger in the slot. The
// index must lie within step.slots, as it is not checked.
inline TRIGGER& slot_of(EXERCISE& step, int slot) {
  auto& trigger = step.slots[static_cast<std::size_t>(slot)];
  if (!trigger) trigger = new_trigger();
  return *trigger;
}

// Works like append_box, but for any chain of SELECTION. Selections, criteria and automatic
// sequences share this type, so list_kind records which of them an item belongs to.
inline SELECTION& append_item(std::unique_ptr<SELECTION>& head, EntryRef entry, std::uint8_t list) {
  std::unique_ptr<SELECTION>* slot = &head;
  SELECTION* previous = nullptr;
  while (*slot) {
    previous = slot->get();
    slot = &(*slot)->next;
  }
  auto item = new_selection();
  item->entry = std::move(entry);
  item->list_kind = list;
  item->prev = previous;
  *slot = std::move(item);
  return **slot;
}

// The lookup goes to this workspace's own catalogue, so add_golden_catalog must have run on it
// first.
inline EntryRef node(const Workspace& ws, std::string_view name) {
  return catalog_ref(find_frdb_entry(ws.catalog, name));
}

// Returns the new item so that the caller can set its value and flags in place. Nothing is merged:
// adding the same node twice gives two items.
inline SELECTION& add_selection(TRIGGER& trigger, EntryRef entry, std::uint8_t data_type) {
  SELECTION& item = append_item(trigger.selections, std::move(entry), list_kind::kSelection);
  item.data_type = data_type;
  return item;
}

// Takes the chain itself rather than a trigger, because an automatic sequence hangs on the step
// and not on one of its slots. Such a caller passes its own list kind; the default suits a
// trigger's criteria.
inline SELECTION& add_criterion(std::unique_ptr<SELECTION>& chain, EntryRef entry,
                                std::uint8_t data_type, char relation, std::uint8_t connective,
                                std::uint8_t list = list_kind::kCriterion) {
  SELECTION& item = append_item(chain, std::move(entry), list);
  item.data_type = data_type;
  item.relation = relation;
  item.connective = connective;
  return item;
}

// Builds a doubly linked chain in which each line owns the next, and returns its head. An empty
// list gives a null pointer. Line ends are not added, so the callers write "\r\n" where a line is
// to have one.
inline std::unique_ptr<TEXTLINE> help_lines(const std::vector<std::string>& lines) {
  std::unique_ptr<TEXTLINE> first;
  std::unique_ptr<TEXTLINE>* slot = &first;
  TEXTLINE* previous = nullptr;
  for (const std::string& text : lines) {
    *slot = new_text_line(text);
    (*slot)->prev = previous;
    previous = slot->get();
    slot = &(*slot)->next;
  }
  return first;
}

// A fixed 7 March 2024, 09:05. Years count from 1900 and months from 0, so 2 is March. The weekday
// and the day of the year stay 0, since nothing here computes them.
inline std::tm golden_moment() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  return t;
}

// ---- the text page ----------------------------------------------------------

inline InitSettings text_settings() {
  // Also the base of touch_settings, so a change here affects both text page files.
  InitSettings s;
  s.flags.SRC_NUMBER = true;
  s.TEXT_COLOR = "CYAN";
  s.HEADER = 3;
  s.CHARSIZE = 2;
  // Marks three step attributes as given without setting a value for them here.
  s.STEP_ATTRIB.given_mask = kStepActiveGiven | kStepInactiveGiven | kStepCurrentGiven;
  return s;
}

// Step 1 of the text page: every kind of selection and criterion.
inline void fill_step_one(Workspace& ws, EXERCISE& step) {
  // Slot 0 carries the bulk: three criteria, then selections on value inputs of each type in the
  // catalogue, a set, direct labels, a category and a malfunction. The remaining slots cover
  // smaller combinations.
  TRIGGER& t = slot_of(step, 0);
  SELECTION& high = add_criterion(t.criteria, node(ws, "N_INT"), 4, '>', 1);
  set_value_int(high, 100);
  add_criterion(t.criteria, node(ws, "P_ENGINE"), 2, '=', 1);
  // A criterion on a direct label, which is made on the spot and needs no catalogue node. It also
  // has the relative flag set, unlike the two before it.
  SELECTION& door =
      add_criterion(t.criteria, make_direct_label(EntryKind::DIRECT_LABEL, "xzdoor"), 1, '#', 0);
  set_value_text(door, "OPEN");
  door.relative = 1;
  // The three trailing blanks are part of the value and must not be trimmed from the literal.
  set_value_text(add_selection(t, node(ws, "N_ALPHA"), 1), "HELLO WORLD   ");
  set_value_real(add_selection(t, node(ws, "N_DEG"), 2), 270.0F);
  set_value_real(add_selection(t, node(ws, "N_RAD"), 2), 90.0F);
  set_value_int(add_selection(t, node(ws, "N_BOOL"), 3), 1);
  SELECTION& altitude = add_selection(t, node(ws, "N_INT"), 4);
  set_value_int(altitude, 1500);
  altitude.show_on_page = 1;
  // Positions are given in seconds of arc: 45 degrees, 30 minutes and 15 seconds make 162000 +
  // 1800 + 15 = 163815.
  set_value_real(add_selection(t, node(ws, "N_LAT"), 5), 45 * 3600 + 30 * 60 + 15);
  // The minus sign applies to the whole sum, giving -439530.5. The half second tests a fraction,
  // and a float holds this value exactly.
  set_value_real(add_selection(t, node(ws, "N_LON"), 6), -(122 * 3600 + 5 * 60 + 30.5F));
  set_value_real(add_selection(t, node(ws, "N_REAL"), 7), 250.0F);
  // A time of day in seconds: 08:30:15 is 28800 + 1800 + 15 = 30615.
  set_value_real(add_selection(t, node(ws, "N_TIME"), 8), 8 * 3600 + 30 * 60 + 15);
  // 511 is 777 in octal, so each digit of the octal form is the highest possible.
  set_value_int(add_selection(t, node(ws, "N_OCT"), 9), 511);
  add_selection(t, node(ws, "P_FLAPS"), 2);
  SELECTION& note = add_selection(t, make_direct_label(EntryKind::DIRECT_LABEL, "xznote(3)"), 1);
  set_value_text(note, "OPEN DOOR");
  note.show_on_page = 1;
  set_value_int(add_selection(t, make_direct_label(EntryKind::DIRECT_LABEL, "xzcount"), 4), 42);
  // The selections on M_CAT in this step use the values 0, 2, 3 and 1, so each of these occurs
  // once.
  set_value_int(add_selection(t, node(ws, "M_CAT"), 6), 0);
  set_malf_values(add_selection(t, make_direct_label(EntryKind::VARMALF_LABEL, "xmvib"), 3),
                  {50, 10, -20, 3});
  t.next_set = 7;
  step.help_text = help_lines({"Start both engines\r\n", "then taxi."});
  // Added to the step's auto_sequence, not to the trigger, hence the explicit list kind.
  SELECTION& gear =
      add_criterion(step.auto_sequence, node(ws, "N_BOOL"), 3, '=', 0, list_kind::kAutoSequence);
  set_value_int(gear, 0);

  TRIGGER& second = slot_of(step, 1);
  set_value_text(add_selection(second, make_direct_label(EntryKind::DIRECT_LABEL, "xzlamp"), 1),
                 "ON");
  second.next_set = 12;

  TRIGGER& third = slot_of(step, 2);
  add_selection(third, node(ws, "C_FUEL"), 13);
  set_value_int(add_selection(third, node(ws, "M_CAT"), 6), 2);

  TRIGGER& fourth = slot_of(step, 3);
  set_value_int(add_selection(fourth, node(ws, "M_CAT"), 6), 3);
  // A second selection on the same node within one trigger. Its value is lower than the one
  // before, so the file shows that items keep the order of their calls rather than being sorted.
  set_value_int(add_selection(fourth, node(ws, "M_CAT"), 6), 1);
  SELECTION& fast = add_criterion(fourth.criteria, node(ws, "N_REAL"), 7, '>', 0);
  set_value_real(fast, 80.0F);
  fast.relative = 1;
}

// Used with both text_settings and touch_settings, so the differences between those two golden
// files come from the settings alone. The catalogue must be filled before the first step is built.
inline void build_text_page(Workspace& ws, PageSourceInfo& info) {
  add_golden_catalog(ws.catalog);
  PageRecord& page = ws.page();
  add_text_box(page, object_kind::kSourceNumber, 0, 0, area_kind::kFixed, {"12"});
  add_text_box(page, object_kind::kTitle, 20, 0, area_kind::kFixed, {"ENGINE FAILURE LESSON"});
  add_text_box(page, object_kind::kPlanTitle, 18, 1, area_kind::kFixed,
               {"PLAN A-1 ENGINE START FLOW"});
  add_text_box(page, object_kind::kText, 2, 3, area_kind::kTyped, {"Brief the crew."});
  add_text_box(page, object_kind::kAtcClear, 2, 4, area_kind::kAtis, {"ATIS BRAVO", "WIND 270/10"});
  add_text_box(page, object_kind::kAtcItem, 2, 6, area_kind::kAtis, {"QNH 1013"});
  // This link has a popup attached, and its page number 501 is that of the popup page below. The
  // NOTAM link that follows has none, so both forms are on the page.
  TEXTBOX& weather =
      add_text_box(page, object_kind::kPopupLink, 2, 8, area_kind::kTyped, {"WEATHER"});
  POPUP& popup = attach_popup(weather, new_popup());
  popup.page = 501;
  popup.x = 10;
  popup.y = 5;
  popup.width = 30;
  popup.height = 8;
  popup.help_text = help_lines({"Current weather\r\n", "at the field."});
  add_text_box(page, object_kind::kPopupLink, 20, 8, area_kind::kTyped, {"NOTAM"});
  // The 1 marks the last line as generated. It shows the label and value of the N_INT selection
  // that fill_step_one adds with show_on_page, so the text here and the value 1500 there must
  // change together.
  EXERCISE& one = add_step(page, 2, 10, step_kind::kToggle, 1,
                           {"START ENGINES", "CHECK GAUGES", "XZALT = 1500"}, 1);
  fill_step_one(ws, one);
  EXERCISE& two = add_step(page, 2, 14, step_kind::kSet, 2, {"CLIMB TO FL100"});
  // Three criteria on one slot with no selection, so a trigger that has conditions alone is
  // covered too.
  TRIGGER& climb = slot_of(two, 0);
  set_value_int(add_criterion(climb.criteria, node(ws, "N_INT"), 4, '<', 0), 9000);
  set_value_int(add_criterion(climb.criteria, node(ws, "N_BOOL"), 3, '=', 2), 1);
  set_value_real(add_criterion(climb.criteria, node(ws, "N_TIME"), 8, '>', 2), 600);
  // No slot is filled, which leaves a step that has text but no trigger.
  add_step(page, 2, 16, step_kind::kIc, 3, {"RESET TO GATE"});
  EXERCISE& button = add_step(page, 2, 18, step_kind::kButton, 4, {"PUSH"});
  button.button_toggle = 1;
  set_value_text(
      add_selection(slot_of(button, 0), make_direct_label(EntryKind::DIRECT_LABEL, "xzpush"), 3),
      "ON");
  // A button without a number, a trigger or the toggle flag, in contrast to the one above.
  add_step(page, 2, 20, step_kind::kButton, kUnnumbered, {"SET BUTTON"});
  // The fraction is one eighth, which binary floating point holds exactly, so it can be written
  // and read back without rounding.
  info.ctime = 1709802300.125;
  info.profile_text = 0;
  info.history.lines = {"!\n", "! Date:Mar 01 2024 10:00   User:ANNA\n", "! First version\n"};
  // The revision still to be added, as opposed to the lines already in the history. Its date and
  // time are those of golden_moment, so change them together.
  info.history.pending = RevisionEntry{"Mar 07 2024", "09:05", "BERT", "Engine steps added"};
}

// The same page with the touch-screen and display settings that change
// the statements.
inline InitSettings touch_settings() {
  // Starts from the text page's settings and keeps what is not overridden, such as HEADER,
  // CHARSIZE and the given mask.
  InitSettings s = text_settings();
  // GoldenWorkspace turns this flag into kSimTouch in the editor state as well.
  s.flags.SIM_TOUCH = true;
  s.flags.DISPLAY_SET = true;
  s.flags.USER_DELAYSET = true;
  s.flags.NO_LESSON = true;
  s.flags.PAGE_LEVEL = true;
  s.TOUCH_BLOCK.TYPE = 1500;
  s.SIZE = 4;
  s.DEFAULT_ACT = "BLUE";
  s.STEP_ATTRIB.PRESELECT = "MAGENTA";
  // Steps 1 and 2 have three criteria each on slot 0, more than either limit. The message this
  // leads to is listed in expected_boxes, so raising the limits would change that list as well.
  s.MAXCRITEMS = 1;
  s.MAX_CRITERIA = 2;
  // Takes back two settings inherited from the text page, so the file is also written without a
  // text color and source number.
  s.TEXT_COLOR.clear();
  s.flags.SRC_NUMBER = false;
  return s;
}

// ---- the popup page ---------------------------------------------------------

inline InitSettings popup_settings() {
  // TOUCH_BLOCK.TYPE is left unset on purpose of the case: expected_boxes lists the message that
  // follows from it.
  InitSettings s;
  s.flags.SRC_NUMBER = true;
  s.flags.PAGE_LEVEL = true;
  s.TEXT_COLOR = "CYAN";
  s.STEP_ATTRIB.given_mask = kStepActiveGiven;
  return s;
}

// The workspace is marked as showing a popup, in both popup_current and the editor flags, before
// its page is asked for and filled.
inline void build_popup_page(Workspace& ws, PageSourceInfo& info) {
  add_golden_catalog(ws.catalog);
  ws.popup_current = true;
  ws.state.flags |= editor_flag::kPopupPage;
  PageRecord& page = ws.page();
  // The 8 rows and 30 columns equal the height and width of the popup link on the text page.
  page.view.page_rows = 8;
  page.view.page_columns = 30;
  page.view.visible_rows = 8;
  page.view.visible_columns = 30;
  add_text_box(page, object_kind::kSourceNumber, 0, 0, area_kind::kFixed, {"P501"});
  add_text_box(page, object_kind::kTitle, 6, 0, area_kind::kFixed, {"WEATHER"});
  add_text_box(page, object_kind::kText, 1, 2, area_kind::kTyped, {"Wind calm", "CAVOK"});
  EXERCISE& lights = add_step(page, 1, 5, step_kind::kButton, 7, {"LIGHTS"});
  lights.button_toggle = 1;
  set_value_int(add_selection(slot_of(lights, 0), node(ws, "N_BOOL"), 3), 1);
  EXERCISE& reset = add_step(page, 12, 5, step_kind::kButton, 8, {"RESET"});
  // Called for its effect: it creates an empty trigger, so this button differs from one that has
  // no trigger at all.
  slot_of(reset, 0);
  info.ctime = 1709802000.5;
  info.page_level = 2;
  // These lines have no line end, while the history lines below carry their own "\n". No pending
  // revision is set, so this page has just the history it already had.
  info.history.scm_lines = {"! $ScmHeader: popup weather", "! $Id: page0501.src 12$"};
  info.history.lines = {"!\n", "! Date:Feb 02 2024 08:00   User:ANNA\n", "! Made\n"};
}

// ---- the profile page -------------------------------------------------------

inline InitSettings profile_settings() {
  // The adjustment comes last because it works on the finished settings. The test of the
  // initialization files makes the same call after reading, and then compares the two for
  // equality.
  InitSettings s;
  s.profile_mode = 1;
  s.flags.DISPLAY_DATE = true;
  ProfAttrib& p = s.PROF_ATTRIB;
  p.TIME_BAR = true;
  p.TIME_BAR2 = true;
  p.TIME_BAR_LABEL = "XZTIMEB";
  p.TIME_BAR_LABEL2 = "XZTIMEC";
  p.TIME_BAR_COLOR2 = "YELLOW";
  p.ALTITUDE_LABEL = "XZALTB";
  p.AC_ICON = "PLANE";
  p.LINE_COLOR = "WHITE";
  p.ARROW_WIDTH = 2;
  adjust_settings_for_startup(s);
  return s;
}

// The order matters: the scale is filled in, layout_profile works from it, and then the phases,
// steps and arrows are placed on the result.
inline void build_profile_page(Workspace& ws, PageSourceInfo& info) {
  add_golden_catalog(ws.catalog);
  ws.state.flags |= editor_flag::kProfilePage;
  ProfileModel& model = profile_of(ws);
  ProfileScaleRecord& scale = model.scale;
  scale.kind = 2;
  scale.flags = 1;
  scale.time_label.assign("TIME");
  scale.altitude_label.assign("ALTITUDE");
  // The time axis runs from 0 to 120 in steps of 10. The altitude axis runs from 0 to 40000 with a
  // break between 10000 and 25000, so the break lies well inside the range.
  scale.time_start = 0;
  scale.time_span = 120;
  scale.time_step = 10;
  scale.stored = 1;
  scale.altitude_min = 0;
  scale.altitude_max = 40000;
  scale.break_low = 10000;
  scale.break_high = 25000;
  layout_profile(ws);
  // Taken as start and length, the numbers give 0 to 10, 10 to 30, 30 to 70 and 80 to 110. The
  // phases fit within the 120 of the scale, with a gap between 70 and 80.
  define_phase(ws, phase_class::kPreflight, 0, 10, 0, 0);
  define_phase(ws, phase_class::kClimb, 10, 20, 0, 8000);
  define_phase(ws, phase_class::kCruise, 30, 40, 8000, 8000);
  define_phase(ws, phase_class::kDescent, 80, 30, 30000, 0);
  PageRecord& page = ws.page();
  add_text_box(page, object_kind::kTitle, 10, 0, area_kind::kFixed, {"PROFILE DEMO"});
  EXERCISE& climb = add_step(page, 20, 30, step_kind::kToggle, 1, {"CLIMB"});
  // The phase and time are stored on the box, which the step reaches through its back pointer. The
  // time 15 falls in the climb, and 45 below falls in the cruise.
  climb.box->step_phase = 101;
  climb.box->step_time = 15;
  set_value_int(add_selection(slot_of(climb, 0), node(ws, "N_INT"), 4), 8000);
  EXERCISE& cruise = add_step(page, 40, 20, step_kind::kSet, 2, {"CRUISE", "CHECK FUEL"});
  cruise.box->step_phase = 201;
  cruise.box->step_time = 45;
  // An assignment, so it replaces whatever flags the box had. The climb box is left unlocked for
  // contrast.
  cruise.box->flags = box_flag::kLocked;
  set_value_int(add_selection(slot_of(cruise, 0), node(ws, "N_BOOL"), 3), 0);
  // Arrows refer to the boxes of steps, so they are added after both steps exist. One has two
  // points and the other three, which covers a straight arrow and one with a bend.
  add_arrow(ws, {{200, 300}, {230, 330}}, climb.box, true);
  add_arrow(ws, {{300, 200}, {320, 210}, {340, 260}}, cruise.box, true);
  info.ctime = 1709801000.25;
  info.profile_text = 1;
}

// ---- the table of golden files ----------------------------------------------

struct GoldenCase {
  // Holds functions instead of finished objects, so that each test builds fresh settings and a
  // fresh page and cannot affect another. The file name is also the key for expected_boxes, and
  // its stem names the matching initialization file.
  const char* file;
  InitSettings (*settings)();
  void (*build)(Workspace&, PageSourceInfo&);
  std::int16_t page;
  std::int16_t lesson;
};

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. A new page needs an entry here and, if it shows boxes, one in expected_boxes.
inline const std::vector<GoldenCase>& golden_cases() {
  static const std::vector<GoldenCase> cases = {
      {"text_page.src", text_settings, build_text_page, 12, 3},
      {"text_page_touch.src", touch_settings, build_text_page, 12, 3},
      {"popup_page.src", popup_settings, build_popup_page, 501, 0},
      {"profile_page.src", profile_settings, build_profile_page, 40, 5},
  };
  return cases;
}

// The request the golden files were written with.
inline SourceWriteRequest golden_request(const GoldenCase& c) {
  // The header page is 0 for page 501, the popup, and 2 for the others. The fixed clock keeps the
  // date and time out of the comparison; with the real clock the files could differ from run to
  // run.
  SourceWriteRequest request;
  request.file_page = c.page;
  request.lesson = c.lesson;
  request.header_page = c.page == 501 ? 0 : 2;
  request.clock = golden_moment;
  return request;
}

// The boxes a golden page shows each time it is written or exported: the
// touch page exceeds its criteria limit, the popup page has no touch type.
inline std::vector<std::string> expected_boxes(std::string_view file) {
  // Cases are matched by file name, so renaming a file in golden_cases must be followed here.
  // Names not listed expect no box.
  if (file == "text_page_touch.src") {
    return {
        "Error <60> : Number of selections exceed MAXCRIT defined in initialization file "
        "VERURURU.DAT"};
  }
  if (file == "popup_page.src") return {"Error <0> : [Must specify TBLOCK TYPE in lpuinit.dat]"};
  return {};
}

}  // namespace lp::test::golden
