/*
 * Builds two pages in memory, a full text page and a profile page, directly in a Workspace without
 * reading any source text. Both begin with one catalogue node, to which the selections and
 * criteria of every step then refer, so it has to exist before the first step. add_step creates a
 * box, hands it to append_box and fills its sets only afterwards, through the reference it gets
 * back. Boxes and selections sit in lists where each element owns the next one and points back to
 * the previous one without owning it.
 */
#include "page_generator.h"

#include "profile/profile_arrows.h"

namespace lp::bench {
namespace {

// Registers a value input under the given name, its label being the name with XZ in front: SPEED
// gets XZSPEED. The label is joined in a temporary string, so it has to go through store_text to
// outlast the statement. The entry is added to the catalogue last, once it is complete.
CatalogEntry& add_node(CdbCatalog& catalog, std::string_view name, DataType type) {
  CatalogEntry& entry = catalog.new_entry(EntryKind::VALINP);
  entry.name = catalog.store_text(name);
  ValinpBody& body = *body_of<ValinpBody>(entry);
  body.LABEL = catalog.store_text(std::string("XZ") + std::string(name));
  body.data_type = type;
  add_frdb_entry(catalog, entry);
  return entry;
}

// slot always points at an owning pointer, first the head and then each next, so an empty list
// needs no special case and its first element gets a null prev. Each call walks the whole list,
// which suits the few entries used here.
SELECTION& append(std::unique_ptr<SELECTION>& head, EntryRef entry, std::uint8_t data_type) {
  std::unique_ptr<SELECTION>* slot = &head;
  SELECTION* previous = nullptr;
  while (*slot) {
    previous = slot->get();
    slot = &(*slot)->next;
  }
  *slot = new_selection();
  (*slot)->entry = std::move(entry);
  (*slot)->data_type = data_type;
  (*slot)->prev = previous;
  return **slot;
}

// Gives a trigger four selections and two criteria. The tag keeps labels apart between sets: step
// 3, set 1 uses XA3_1, XI3_1 and XC3_1 and the integer 301.
void fill_set(TRIGGER& trigger, const CatalogEntry& real, int step, int set) {
  std::string tag = std::to_string(step) + "_" + std::to_string(set);
  set_value_text(
      append(trigger.selections, make_direct_label(EntryKind::DIRECT_LABEL, "XA" + tag), 1),
      "ABCDEFGHIJ");
  set_value_int(
      append(trigger.selections, make_direct_label(EntryKind::DIRECT_LABEL, "XI" + tag), 4),
      step * 100 + set);
  set_value_real(append(trigger.selections, catalog_ref(&real), 7), 12.5F);
  set_value_real(append(trigger.selections, catalog_ref(&real), 7), 99.0F);
  SELECTION& first = append(trigger.criteria, catalog_ref(&real), 7);
  first.relation = '>';
  first.connective = 1;
  set_value_real(first, 5.0F);
  SELECTION& second =
      append(trigger.criteria, make_direct_label(EntryKind::DIRECT_LABEL, "XC" + tag), 1);
  second.relation = '=';
  set_value_text(second, "ON");
  // set counts from 0, so the first set gets 2 and the second 3.
  trigger.next_set = static_cast<std::int16_t>(set + 2);
}

// sets must not exceed the slots of an exercise, and number has to fit 8 bits.
TEXTBOX& add_step(PageRecord& page, int row, int number, const CatalogEntry& real, int sets) {
  auto box = new_text_box();
  box->kind = object_kind::kExercise;
  box->col = 2;
  box->row = static_cast<std::int16_t>(row);
  // One-digit and two-digit numbers both take three characters, so the step texts line up.
  box->left = area_of(area_kind::kStep, number < 10 ? " " + std::to_string(number) + " "
                                                    : std::to_string(number) + " ");
  box->right = area_of(area_kind::kStep, "STEP NUMBER " + std::to_string(number));
  // Step 7 has 3 + 13 + 2 = 18 columns, step 12 has 19.
  box->width = static_cast<std::uint8_t>(box->left->width + box->right->width + 2);
  TEXTBOX& placed = append_box(page, std::move(box));
  EXERCISE& step = attach_exercise(placed, new_exercise());
  step.number = static_cast<std::uint8_t>(number);
  for (int set = 0; set < sets; ++set) {
    step.slots[static_cast<std::size_t>(set)] = new_trigger();
    fill_set(*step.slots[static_cast<std::size_t>(set)], real, number, set);
  }
  return placed;
}

}  // namespace

// Adds at the end in the order of the calls and does not sort by row.
TEXTBOX& append_box(PageRecord& page, std::unique_ptr<TEXTBOX> box) {
  std::unique_ptr<TEXTBOX>* slot = &page.context.boxes;
  TEXTBOX* previous = nullptr;
  while (*slot) {
    previous = slot->get();
    slot = &(*slot)->next;
  }
  // Must precede the move below, which leaves box empty.
  box->prev = previous;
  *slot = std::move(box);
  return **slot;
}

// Makes an area of a single line; its width is the text length, which must stay within 255.
std::unique_ptr<TEXTAREA> area_of(std::uint8_t kind, const std::string& text) {
  auto area = new_text_area(kind == area_kind::kStep ? 1 : 0);
  area->kind = kind;
  append_line(*area, new_text_line(text));
  area->width = static_cast<std::uint8_t>(text.size());
  return area;
}

void build_full_text_page(Workspace& ws) {
  const CatalogEntry& real = add_node(ws.catalog, "SPEED", DataType::REAL);
  PageRecord& page = ws.page();
  for (int row = 0; row < 40; ++row) {
    if (row % 4 == 3) {
      auto box = new_text_box();
      box->col = 2;
      box->row = static_cast<std::int16_t>(row);
      // The letter follows the row: row 3 is filled with D, and row 27 wraps round to B.
      box->left = area_of(area_kind::kTyped, std::string(50, static_cast<char>('A' + row % 26)));
      box->width = box->left->width;
      append_box(page, std::move(box));
    } else {
      // row / 4 takes out the typed rows passed so far, so the steps are numbered without gaps:
      // row 2 is step 3, row 4 is step 4 and row 38 is step 30.
      add_step(page, row, row - row / 4 + 1, real, 3);
    }
  }
}

void build_profile_page(Workspace& ws, int phases) {
  const CatalogEntry& real = add_node(ws.catalog, "SPEED", DataType::REAL);
  ws.state.flags |= editor_flag::kProfilePage;
  ProfileModel& model = profile_of(ws);
  model.scale.time_span = static_cast<std::int16_t>(phases * 10);
  // Integer division: 12 phases give a span of 120 and a step of 10, but a single phase would give
  // a step of 0, so phases has to be at least 2.
  model.scale.time_step = static_cast<std::int16_t>(phases * 10 / 12);
  model.scale.altitude_max = 40000;
  model.scale.stored = 1;
  layout_profile(ws);
  for (int i = 0; i < phases; ++i) {
    // Altitudes run 0, 5000, 10000, 15000 and back to 0, so each phase starts where the previous
    // one ended and stays below the maximum of 40000.
    double from = (i % 4) * 5000.0;
    double to = ((i + 1) % 4) * 5000.0;
    define_phase(ws, i % 2 == 0 ? phase_class::kClimb : phase_class::kDescent, i * 10, 10, from,
                 to);
  }
  for (int i = 0; i < phases / 2; ++i) {
    // Rows go from 2 to 40 in twos and start again after 20 steps; the growing column set below
    // keeps step 21 apart from step 1.
    TEXTBOX& box = add_step(ws.page(), 2 + (i % 20) * 2, i + 1, real, 2);
    box.col = static_cast<std::int16_t>(i * 8);
    box.step_phase = 101;
    // Each arrow lies 30 pixels right of the last: for i = 2 it runs from (65, 100) to (85, 200).
    std::vector<PixelPoint> points = {{i * 30 + 5, 100}, {i * 30 + 25, 200}};
    add_arrow(ws, points, &box, true);
  }
}

}  // namespace lp::bench
