/*
 * Drives the list operations (insert, modify, get, delete, cut, copy, paste and set) against a
 * step's selections, criteria and auto sequence. The fixture creates a step and opens it for
 * editing, and the requests then go through dispatch with an object kind, a position and, where
 * needed, a record. Tests check the returned status number and then the state left behind: the
 * chains hanging off the step, last_inserted, PageChanged and the clipboard. Further tests cover
 * the text composed for an item and the lifetime of the scratch file.
 */
#include <gtest/gtest.h>

#include "frdb/cdb_catalog.h"
#include "page/cdb_scratch.h"
#include "page/direct_label.h"
#include "page/edit_clipboard.h"
#include "page/item_display.h"
#include "page/list_ops.h"
#include "page/record_chain.h"
#include "page/steps.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

// The step has to be created and then opened with kModify, because inserts work on edit_step; with
// that pointer null they return 42. The step pointer is borrowed from the page.
class ListOpsTest : public PageTest {
 protected:
  void SetUp() override {
    create_step_at(0);
    ASSERT_EQ(exercise(action::kModify), kOk);
    step = page().step_list.edit_step;
  }

  // The name goes into the catalog's own text store, and the returned reference is to the
  // catalog's entry, so callers can build refs to it for the rest of the test.
  const CatalogEntry& valinp(const std::string& name, DataType type) {
    CatalogEntry& entry = w().catalog.new_entry(EntryKind::VALINP);
    entry.name = w().catalog.store_text(name);
    body_of<ValinpBody>(entry)->data_type = type;
    return entry;
  }

  // A selection gets no relation here; every other list kind starts with '=', which tests
  // overwrite when they need another.
  std::unique_ptr<SELECTION> item(const EntryRef& entry, std::uint8_t list, int value = 0) {
    auto record = new_selection();
    record->entry = entry;
    record->list_kind = list;
    set_value_int(*record, value);
    if (list != list_kind::kSelection) record->relation = '=';
    return record;
  }

  // Position 99 lies past the end of each list built in these tests, so the default appends.
  StatusWord insert(ObjectKind object, SELECTION& record, int position = 99) {
    return dispatch(w(), action::kInsert, object, static_cast<std::int16_t>(position), &record);
  }
  // The record is freed when this helper returns, yet the tests still find the item in the chain
  // afterwards, so the list must hold a node of its own and not this one.
  StatusWord insert_label(ObjectKind object, const std::string& label, int value,
                          int position = 99) {
    auto record =
        item(make_direct_label(EntryKind::DIRECT_LABEL, label), list_of_object(object), value);
    return insert(object, *record, position);
  }

  // Gives an empty vector when the list has no chain, so callers need no null check.
  std::vector<std::string> labels(std::uint8_t list) {
    std::vector<std::string> out;
    auto* chain = chain_of(w(), list);
    for (const SELECTION* s = chain ? chain->get() : nullptr; s; s = s->next.get()) {
      out.emplace_back(entry_name(*s->entry));
    }
    return out;
  }

  EXERCISE* step = nullptr;
};

// SPEED goes in with 100, then ALT, then SPEED again with 250. The list stays at two items with
// SPEED still first, and only its value changes.
TEST_F(ListOpsTest, InsertingOnAHeldLabelReplacesItInPlace) {
  const CatalogEntry& speed = valinp("SPEED", DataType::INTEGER);
  auto first = item(catalog_ref(&speed), list_kind::kSelection, 100);
  ASSERT_EQ(insert(object_kind::kSelection, *first), kOk);
  // The insert writes node_form into the caller's record: 255 here, where the item was new, and 0
  // below, where it replaced the item at the head.
  EXPECT_EQ(first->node_form, 255);
  ASSERT_EQ(insert_label(object_kind::kSelection, "alt", 5), kOk);
  auto again = item(catalog_ref(&speed), list_kind::kSelection, 250);
  ASSERT_EQ(insert(object_kind::kSelection, *again, 0), kOk);
  EXPECT_EQ(again->node_form, 0);
  EXPECT_EQ(labels(list_kind::kSelection), (std::vector<std::string>{"SPEED", "ALT"}));
  EXPECT_EQ(value_int(*step->slots[0]->selections), 250);
  EXPECT_EQ(w().last_inserted, step->slots[0]->selections.get());
  EXPECT_EQ(w().state.PageChanged, 1);
}

// Labels are held in upper case, so "abc" and "ABC" are the same item: one entry remains, with the
// later value 2.
TEST_F(ListOpsTest, DirectLabelsMatchByTheirText) {
  ASSERT_EQ(insert_label(object_kind::kCriteria, "abc", 1), kOk);
  ASSERT_EQ(insert_label(object_kind::kCriteria, "ABC", 2), kOk);
  EXPECT_EQ(labels(list_kind::kCriterion), std::vector<std::string>{"ABC"});
  EXPECT_EQ(value_int(*step->slots[0]->criteria), 2);
}

// Three criteria fit under the default limit and the fourth returns 60. The refused insert also
// leaves last_inserted null and the chain at three, while the selections grow to four unhindered.
TEST_F(ListOpsTest, MaxCriteriaLimitsCriteriaButNotSelections) {
  for (std::string label : {"A", "B", "C"}) {
    ASSERT_EQ(insert_label(object_kind::kCriteria, label, 1), kOk);
    ASSERT_EQ(insert_label(object_kind::kSelection, label, 1), kOk);
  }
  EXPECT_EQ(insert_label(object_kind::kCriteria, "D", 1), 60);
  EXPECT_EQ(box_texts().back(),
            "Error <60> : Number of selections exceed MAXCRIT defined in initialization file "
            "VERURURU.DAT[Operation aborted]");
  EXPECT_EQ(w().last_inserted, nullptr);
  EXPECT_EQ(labels(list_kind::kCriterion).size(), 3u);
  EXPECT_EQ(insert_label(object_kind::kSelection, "D", 1), kOk);
  EXPECT_EQ(labels(list_kind::kSelection).size(), 4u);
  EXPECT_EQ(insert_label(object_kind::kCriteria, "B", 9), kOk);  // a replacement is no new item
}

TEST_F(ListOpsTest, InsertGoesBeforeThePositionAndANewHeadPassesItsConnective) {
  // Four items go in below, one more than the three criteria the default limit allows.
  w().settings.MAX_CRITERIA = 5;
  ASSERT_EQ(insert_label(object_kind::kAutoSequence, "A", 1), kOk);
  ASSERT_EQ(insert_label(object_kind::kAutoSequence, "C", 1), kOk);
  // Position 1 is where C stands, so B lands between A and C.
  ASSERT_EQ(insert_label(object_kind::kAutoSequence, "B", 1, 1), kOk);
  auto head = item(make_direct_label(EntryKind::DIRECT_LABEL, "Z"), list_kind::kAutoSequence);
  head->connective = 2;
  ASSERT_EQ(insert(object_kind::kAutoSequence, *head, 0), kOk);
  EXPECT_EQ(labels(list_kind::kAutoSequence), (std::vector<std::string>{"Z", "A", "B", "C"}));
  // Z came in with connective 2 and became the head. The 2 is found afterwards on A, the item that
  // was pushed to second place.
  EXPECT_EQ(step->auto_sequence->next->connective, 2);
}

// B joins A with connective 2. Once A is gone B is the head with nothing before it, so its
// connective has to drop to 0.
TEST_F(ListOpsTest, DeletingTheHeadOfCriteriaClearsTheNewHeadsConnective) {
  auto a = item(make_direct_label(EntryKind::DIRECT_LABEL, "A"), list_kind::kCriterion);
  auto b = item(make_direct_label(EntryKind::DIRECT_LABEL, "B"), list_kind::kCriterion);
  b->connective = 2;
  insert(object_kind::kCriteria, *a);
  insert(object_kind::kCriteria, *b);
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kCriteria, 0), kOk);
  EXPECT_EQ(labels(list_kind::kCriterion), std::vector<std::string>{"B"});
  EXPECT_EQ(step->slots[0]->criteria->connective, 0);
  // Only one item is left, so index 3 is past the end; delete and cut each answer with their own
  // number.
  EXPECT_EQ(dispatch(w(), action::kDelete, object_kind::kCriteria, 3), 40);
  EXPECT_EQ(dispatch(w(), action::kCut, object_kind::kCriteria, 3), 39);
}

// The pasted copy takes the list kind of its new list and keeps the value 7. Pasting the same item
// into the selections is refused with 15.
TEST_F(ListOpsTest, ACopiedCriterionPastesIntoTheAutoSequenceOnly) {
  insert_label(object_kind::kCriteria, "A", 7);
  ASSERT_EQ(dispatch(w(), action::kCopy, object_kind::kCriteria, 0), kOk);
  EXPECT_EQ(held_kind(w()), object_kind::kCriteria);
  SELECTION work;
  ASSERT_EQ(dispatch(w(), action::kPaste, object_kind::kAutoSequence, 0, &work), kOk);
  ASSERT_NE(step->auto_sequence, nullptr);
  EXPECT_EQ(step->auto_sequence->list_kind, list_kind::kAutoSequence);
  EXPECT_EQ(value_int(*step->auto_sequence), 7);
  EXPECT_EQ(dispatch(w(), action::kPaste, object_kind::kSelection, 0, &work), 15);
  EXPECT_NE(w().clip.item, nullptr);  // pasting keeps the item
}

TEST_F(ListOpsTest, CutHoldsTheItemAndPasteNeedsOne) {
  // The clipboard is still empty here, which gives 16.
  EXPECT_EQ(dispatch(w(), action::kPaste, object_kind::kSelection, 0), 16);
  insert_label(object_kind::kSelection, "A", 1);
  insert_label(object_kind::kSelection, "B", 2);
  ASSERT_EQ(dispatch(w(), action::kCut, object_kind::kSelection, 0), kOk);
  EXPECT_EQ(labels(list_kind::kSelection), std::vector<std::string>{"B"});
  EXPECT_EQ(held_kind(w()), object_kind::kSelection);
  // Position 5 is past the single remaining item, so A is appended behind B.
  ASSERT_EQ(dispatch(w(), action::kPaste, object_kind::kSelection, 5), kOk);
  EXPECT_EQ(labels(list_kind::kSelection), (std::vector<std::string>{"B", "A"}));
  // There is no item 9. The copy still returns kOk, and the held kind stays what the cut made it.
  EXPECT_EQ(dispatch(w(), action::kCopy, object_kind::kSelection, 9), kOk);
  EXPECT_EQ(held_kind(w()), object_kind::kSelection);
}

// For kGet the chain is picked by the list_kind set in the output record, while the object stays
// kSelection; asking with kCriteria as the object returns 3. An index past the end gives 11.
TEST_F(ListOpsTest, GetAndModifyWorkOnTheChainOfTheirKind) {
  insert_label(object_kind::kCriteria, "A", 3);
  SELECTION out;
  out.list_kind = list_kind::kCriterion;
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kSelection, 0, &out), kOk);
  EXPECT_EQ(value_int(out), 3);
  EXPECT_EQ(out.next, nullptr);
  EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kSelection, 1, &out), 11);
  EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kCriteria, 0, &out), 3);

  auto change = item(make_direct_label(EntryKind::DIRECT_LABEL, "A"), list_kind::kCriterion, 8);
  change->relation = '#';
  change->connective = 2;
  change->delay = 30;
  ASSERT_EQ(dispatch(w(), action::kModify, object_kind::kCriteria, 0, change.get()), kOk);
  const SELECTION& held = *step->slots[0]->criteria;
  // Value, relation and connective are taken over from the change, but the delay of 30 is not: the
  // held criterion keeps -1. Comparing vectors shows all four fields when one is off.
  EXPECT_EQ((std::vector<int>{value_int(held), held.relation, held.connective, held.delay}),
            (std::vector<int>{8, '#', 2, -1}));
  EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kCriteria, 4, change.get()), 11);
}

// The number passed with kSet is the connective itself and not an index. With kSelection as the
// object it goes to B, the last criterion, and leaves the auto sequence alone.
TEST_F(ListOpsTest, ConnectivesAreSetOnTheCriteriaOrTheAutoSequence) {
  insert_label(object_kind::kCriteria, "A", 1);
  insert_label(object_kind::kCriteria, "B", 1);
  insert_label(object_kind::kAutoSequence, "C", 1);
  ASSERT_EQ(dispatch(w(), action::kSet, object_kind::kSelection, 2), kOk);
  EXPECT_EQ(step->slots[0]->criteria->next->connective, 2);
  EXPECT_EQ(step->auto_sequence->connective, 0);
  ASSERT_EQ(dispatch(w(), action::kSet, object_kind::kAutoSequence, 1), kOk);
  EXPECT_EQ(step->auto_sequence->connective, 1);
}

TEST_F(ListOpsTest, InsertNeedsAStepOpenForEditing) {
  auto record = item(make_direct_label(EntryKind::DIRECT_LABEL, "A"), 0);
  EXPECT_EQ(dispatch(w(), action::kInsert, object_kind::kSelection, 0), kOk);  // no record
  page().step_list.edit_step = nullptr;
  EXPECT_EQ(insert(object_kind::kSelection, *record), 42);
}

// The item is found by its address in the chains. A record that is in none of them gives 40, as a
// delete past the end does.
TEST_F(ListOpsTest, RemoveItemTakesAGivenItemOut) {
  insert_label(object_kind::kSelection, "A", 1);
  insert_label(object_kind::kSelection, "B", 1);
  ASSERT_EQ(remove_item(w(), *step->slots[0]->selections->next), kOk);
  EXPECT_EQ(labels(list_kind::kSelection), std::vector<std::string>{"A"});
  SELECTION stray;
  EXPECT_EQ(remove_item(w(), stray), 40);
}

// A criterion shows its relation before the value, with '#' written as "!=", and a selection shows
// none. The flag argument puts a tab where the colon would be, and name_length counts the name
// without that separator, 4 for FLAG.
TEST_F(ListOpsTest, ItemDisplayJoinsLabelAndValue) {
  const CatalogEntry& flag = valinp("FLAG", DataType::BOOLEAN);
  auto criterion = item(catalog_ref(&flag), list_kind::kCriterion, 1);
  EXPECT_EQ(item_display(w(), *criterion, false), "FLAG:= ON");
  criterion->relation = '#';
  std::size_t name_length = 0;
  EXPECT_EQ(item_display(w(), *criterion, true, &name_length), "FLAG\t!= ON");
  EXPECT_EQ(name_length, 4u);

  const CatalogEntry& heading = valinp("HDG", DataType::DEGREES);
  auto selection = item(catalog_ref(&heading), list_kind::kSelection);
  set_value_real(*selection, 90.3f);
  EXPECT_EQ(item_display(w(), *selection, false), "HDG:90.3");

  auto real = item(make_direct_label(EntryKind::DIRECT_LABEL, "x"), list_kind::kSelection);
  // A direct label has no catalog body to give a type, so the type is set on the record itself.
  real->data_type = 7;
  set_value_real(*real, 1.5f);
  EXPECT_EQ(item_display(w(), *real, false), "X: 1.500");

  auto malf = item(make_direct_label(EntryKind::VARMALF_LABEL, "eng"), list_kind::kSelection);
  set_malf_values(*malf, {50, 2, -10, 3});
  EXPECT_EQ(item_display(w(), *malf, false), "ENG: MG=50 TM=2 AM=-10 PR=3");
}

TEST_F(ListOpsTest, ItemDisplayOfMenuChoices) {
  CdbCatalog& catalog = w().catalog;
  CatalogEntry& menu = catalog.new_entry(EntryKind::MENU);
  menu.name = catalog.store_text("WEATHER MENU   ");
  CatalogEntry& clear = catalog.new_entry(EntryKind::PREDSET);
  clear.name = catalog.store_text("CLEAR");
  CatalogEntry& storm = catalog.new_entry(EntryKind::PREDSET);
  storm.name = catalog.store_text("STORM");
  body_of<MenuBody>(menu)->items = {&clear, &storm};
  body_of<PredsetBody>(clear)->parent_menu = &menu;
  body_of<PredsetBody>(storm)->parent_menu = &menu;

  // The value, not the entry, decides which choice is shown: the record refers to CLEAR, but value
  // 1 picks items[1] of the parent menu, STORM.
  auto chosen = item(catalog_ref(&clear), list_kind::kSelection, 1);
  EXPECT_EQ(item_display(w(), *chosen, false), "WEATHER MENU:STORM");
  chosen->list_kind = list_kind::kCriterion;
  EXPECT_EQ(item_display(w(), *chosen, false), "WEATHER MENU:STORM");
  auto by_menu = item(catalog_ref(&menu), list_kind::kCriterion, 0);
  // Reached through the menu entry itself the name keeps its trailing blanks, whereas through a
  // choice they are cut. Value 5 is past the two items, so nothing follows the colon.
  EXPECT_EQ(item_display(w(), *by_menu, false), "WEATHER MENU   :CLEAR");
  set_value_int(*by_menu, 5);
  EXPECT_EQ(item_display(w(), *by_menu, false), "WEATHER MENU   :");
}

TEST(CdbScratch, IsCreatedEmptyAndRemoved) {
  std::filesystem::path dir = fresh_directory("scratch");
  std::filesystem::path path = dir / "cdb.tmp";
  {
    // The inner scope ends the object's life, and its destructor has to remove the file before the
    // check after the brace.
    CdbScratchFile scratch;
    ASSERT_EQ(scratch.create(dir), kOk);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // The mask drops the set-id and sticky bits; of the rest exactly owner read and write may be
    // set.
    auto perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  CdbScratchFile missing;
  EXPECT_EQ(missing.create(dir / "no" / "such"), 4);
}

}  // namespace
}  // namespace lp::test
