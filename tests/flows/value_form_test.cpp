/*
 * Tests the form behind the value dialogs, from opening it on a working item to confirming it.
 * Opening fills the form from the entry's defaults or from an item already in the step's list;
 * typing, sliding, choosing or changing the relation updates the form, and confirming checks the
 * value and says whether to apply, close or stay. The list kind of the working item decides how a
 * refusal ends. The working item belongs to the fixture and is replaced by each new one.
 */
#include <gtest/gtest.h>

#include "flows/value_form.h"
#include "step_edit_fixture.h"

namespace lp::test {
namespace {

// A catalogue of one entry of each kind: value inputs of several types, a
// set of one item and one of two items, a menu of both, and a computation.
class ValueFormTest : public StepEditTest {
 protected:
  void SetUp() override {
    // The base has to run first: the entries go into the workspace's catalogue, and the last test
    // applies an item through the session opened there.
    StepEditTest::SetUp();
    // For text the limits count characters, so 2 and 8 allow two to eight of them; for the integer
    // below they bound the value itself.
    text = &valinp("N_TEXT", "Message", DataType::ALPHANUMERIC, "2", "8", "hi");
    integer = &valinp("N_INT", "Flap angle", DataType::INTEGER, "0", "10", "4");
    boolean = &valinp("N_BOOL", "Gear", DataType::BOOLEAN, "", "", "ON");
    degrees = &valinp("N_DEG", "Heading", DataType::DEGREES, "", "", "-90");
    one = &predset("P_ONE", "Engine on", 1, 7);
    two = &predset("P_TWO", "Both engines", 2, 0);
    CatalogEntry& m = w().catalog.new_entry(EntryKind::MENU);
    m.name = w().catalog.store_text("M_ENG");
    // The trailing spaces are deliberate: a later test expects the title without them.
    body_of<MenuBody>(m)->TEXT = w().catalog.store_text("Engines menu title  ");
    body_of<MenuBody>(m)->items = {one, two};
    menu = &m;
  }

  CatalogEntry& valinp(const char* name, const char* title, DataType type, const char* min,
                       const char* max, const char* preset) {
    CatalogEntry& entry = w().catalog.new_entry(EntryKind::VALINP);
    entry.name = w().catalog.store_text(name);
    ValinpBody& body = *body_of<ValinpBody>(entry);
    body.TEXT = w().catalog.store_text(title);
    body.data_type = type;
    body.MINIMUM = w().catalog.store_text(min);
    body.MAXIMUM = w().catalog.store_text(max);
    body.DEFAULT = w().catalog.store_text(preset);
    return entry;
  }

  CatalogEntry& predset(const char* name, const char* title, int items, std::int16_t delay) {
    CatalogEntry& entry = w().catalog.new_entry(EntryKind::PREDSET);
    entry.name = w().catalog.store_text(name);
    PredsetBody& body = *body_of<PredsetBody>(entry);
    body.TEXT = w().catalog.store_text(title);
    // Each item gets the same delay, so a set differs from another only in item count and that one
    // number.
    for (int i = 0; i < items; ++i) {
      PredsetItem item;
      item.LABEL = w().catalog.store_text("XP" + std::to_string(i));
      item.DELAYSET = delay;
      body.items.push_back(item);
    }
    return entry;
  }

  // The reference lasts until the next call, which replaces the held item.
  SELECTION& working(const CatalogEntry& entry, std::uint8_t list) {
    held = new_selection();
    held->entry = catalog_ref(&entry);
    held->list_kind = list;
    return *held;
  }

  ValueDialogForm open(const CatalogEntry& entry, std::uint8_t list, ValueDialog dialog) {
    return open_value_form(w(), dialog, working(entry, list));
  }

  const CatalogEntry* text = nullptr;
  const CatalogEntry* integer = nullptr;
  const CatalogEntry* boolean = nullptr;
  const CatalogEntry* degrees = nullptr;
  CatalogEntry* one = nullptr;
  CatalogEntry* two = nullptr;
  const CatalogEntry* menu = nullptr;
  std::unique_ptr<SELECTION> held;
};

// A new item takes the node's defaults, shown in the type's form.
TEST_F(ValueFormTest, NewValueInputsShowTheirDefaults) {
  struct Case {
    // Holds the address of the fixture's pointer, so the entry is reached by dereferencing twice.
    const CatalogEntry* const* entry;
    std::string value;
    bool slider;
    bool on_off;
    std::string minimum;
    std::string maximum;
  };
  // The heading's default of -90 wraps to 270.0, and its empty limits turn into 0.0 and 359.9. The
  // on/off choice appears for the boolean alone, and the slider for the two numeric types.
  for (const Case& c :
       {Case{&text, "hi", false, false, "2", "8"}, Case{&integer, "4", true, false, "0", "10"},
        Case{&boolean, "ON", false, true, "", ""},
        Case{&degrees, "270.0", true, false, "0.0", "359.9"}}) {
    ValueDialogForm form = open(**c.entry, list_kind::kSelection, ValueDialog::VALINPUT);
    EXPECT_EQ(form.value, c.value) << form.title;
    EXPECT_EQ(form.slider_enabled, c.slider) << form.title;
    EXPECT_EQ(form.on_off_shown, c.on_off) << form.title;
    EXPECT_EQ(form.minimum, c.minimum) << form.title;
    EXPECT_EQ(form.maximum, c.maximum) << form.title;
    EXPECT_TRUE(form.is_new);
    EXPECT_EQ(form.caption, form.title);
  }
  ValueDialogForm form = open(*integer, list_kind::kSelection, ValueDialog::VALINPUT);
  // The value 4 in the range 0 to 10 stands at slider position 80, and position 100 gives 5, so
  // one unit takes 20 positions.
  EXPECT_EQ(form.slider, 80);
  value_form_slide(form, 100);
  EXPECT_EQ(form.value, "5");
}

// Selections: a refusal closes without change; criteria stay open.
TEST_F(ValueFormTest, RefusalsCloseSelectionsAndKeepCriteriaOpen) {
  struct Case {
    const CatalogEntry* const* entry;
    std::uint8_t list;
    std::string typed;
    ValueOk outcome;
    std::vector<std::string> boxes;
  };
  const std::string range = "Error <52> : Input value out of range";
  // The text "a" has one character, below the minimum of 2, and 11 exceeds the maximum of 10,
  // while 10 itself is accepted. Empty input is refused without a message, and the list still
  // decides between closing and staying.
  for (const Case& c : {Case{&text, list_kind::kSelection, "a", ValueOk::Close, {range}},
                        Case{&text, list_kind::kSelection, "abcd", ValueOk::Apply, {}},
                        Case{&integer, list_kind::kSelection, "11", ValueOk::Close, {range}},
                        Case{&integer, list_kind::kCriterion, "11", ValueOk::Stay, {range}},
                        Case{&integer, list_kind::kAutoSequence, "10", ValueOk::Apply, {}},
                        Case{&integer, list_kind::kSelection, "", ValueOk::Close, {}},
                        Case{&integer, list_kind::kCriterion, "", ValueOk::Stay, {}}}) {
    ui.boxes.clear();
    // The same dialog is used for all cases, selections included, which shows that the outcome
    // depends on the item's list and not on the dialog.
    ValueDialogForm form = open(**c.entry, c.list, ValueDialog::CRITEPN);
    value_form_type(form, c.typed);
    EXPECT_EQ(confirm_value_form(w(), form), c.outcome) << form.title << " " << c.typed;
    EXPECT_EQ(ui.texts(), c.boxes) << form.title << " " << c.typed;
  }
  ValueDialogForm form = open(*text, list_kind::kSelection, ValueDialog::VALINPUT);
  EXPECT_EQ(form.value_limit, 8U);
  value_form_type(form, "abcd");
  ASSERT_EQ(confirm_value_form(w(), form), ValueOk::Apply);
  // The accepted text is filled up with spaces to the maximum of 8 characters, so four letters are
  // followed by four spaces.
  EXPECT_EQ(value_text(*form.item), "abcd    ");
}

// The caption is rebuilt after each change of relation or value, before anything is confirmed. The
// relation is stored as # but shown as !=. A set has no value to compare, so its caption ends in
// Selected.
TEST_F(ValueFormTest, CriteriaCaptionsShowRelationAndValue) {
  w().settings.flags.CRIT_NOTEQUAL = true;
  ValueDialogForm form = open(*integer, list_kind::kCriterion, ValueDialog::CRITEPN);
  EXPECT_TRUE(form.not_equal_shown);
  EXPECT_EQ(form.caption, "Flap angle = 4");
  value_form_relation(form, '#');
  EXPECT_EQ(form.caption, "Flap angle != 4");
  value_form_type(form, "7");
  EXPECT_EQ(form.caption, "Flap angle != 7");
  ASSERT_EQ(confirm_value_form(w(), form), ValueOk::Apply);
  EXPECT_EQ(form.item->relation, '#');
  EXPECT_EQ(value_int(*form.item), 7);
  ValueDialogForm set = open(*one, list_kind::kCriterion, ValueDialog::CRITPRED);
  EXPECT_EQ(set.caption, "Engine on   Selected");
}

TEST_F(ValueFormTest, SetsAndMenusDecideTheDelay) {
  // With user delays allowed by the settings, a disabled delay field below comes from the chosen
  // set.
  w().settings.flags.USER_DELAYSET = true;
  ValueDialogForm alone = open(*two, list_kind::kSelection, ValueDialog::PREDINPUT);
  EXPECT_FALSE(alone.delay_enabled);
  EXPECT_EQ(alone.value, "Selected");
  EXPECT_EQ(alone.item->delay, -1);
  ValueDialogForm category = open(*menu, list_kind::kSelection, ValueDialog::CATINPUT);
  EXPECT_EQ(category.menu_items, (std::vector<std::string>{"Engine on", "Both engines"}));
  // The one-item set passes on its item's delay of 7, and the two-item set gives -3. Choosing the
  // second disables the delay field; choosing the first enables it and fills in 7.
  EXPECT_EQ(category.menu_delays, (std::vector<std::int16_t>{7, -3}));
  value_form_choose(w(), category, 1);
  EXPECT_FALSE(category.delay_enabled);
  EXPECT_EQ(category.value, "Both engines");
  value_form_choose(w(), category, 0);
  EXPECT_TRUE(category.delay_enabled);
  EXPECT_EQ(category.delay, "7");
  ASSERT_EQ(confirm_value_form(w(), category), ValueOk::Apply);
  // The value stored for a menu is the position of the choice, 0 for the first set.
  EXPECT_EQ(value_int(*category.item), 0);
  EXPECT_EQ(category.item->delay, 7);
}

// A set of a menu is edited as a choice of the menu: the title is the
// menu's, and OK makes the chosen item the entry.
TEST_F(ValueFormTest, ASetOfAMenuIsAChoiceOfTheMenu) {
  // SetUp lists the sets in the menu but does not link them back, so the parent is set here. The
  // cast is needed because the fixture keeps the menu as a pointer to const.
  body_of<PredsetBody>(*one)->parent_menu = const_cast<CatalogEntry*>(menu);
  body_of<PredsetBody>(*two)->parent_menu = const_cast<CatalogEntry*>(menu);
  ValueDialogForm form = open(*two, list_kind::kSelection, ValueDialog::CATINPUT);
  EXPECT_EQ(form.title, "Engines menu title");
  EXPECT_TRUE(form.menu_choice);
  // The form opens on the set's own position in the menu, which is 1 for the second set.
  EXPECT_EQ(form.menu_index, 1);
  value_form_choose(w(), form, 0);
  ASSERT_EQ(confirm_value_form(w(), form), ValueOk::Apply);
  EXPECT_EQ(form.item->entry.get(), one);
}

// A menu holding something else than sets and computations is reported.
TEST_F(ValueFormTest, AMenuOfAnotherKindIsReported) {
  // The integer input is put between the two sets. Only the first set is listed, so the entries
  // after the wrong one are not taken either.
  body_of<MenuBody>(*menu)->items.insert(body_of<MenuBody>(*menu)->items.begin() + 1,
                                         const_cast<CatalogEntry*>(integer));
  ValueDialogForm form = open(*menu, list_kind::kSelection, ValueDialog::CATINPUT);
  EXPECT_EQ(form.menu_items.size(), 1U);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Error <87> : Unexpected result , System may crash [wrong type in "
                            "category]"});
}

TEST_F(ValueFormTest, TheListItemOnTheSameEntryIsEdited) {
  SELECTION& item = working(*integer, list_kind::kSelection);
  // The value 9 differs from the default of 4, so seeing it in the form proves that the list's
  // item was used.
  set_value_int(item, 9);
  ASSERT_EQ(apply_step_item(w(), session, action::kInsert, object_kind::kSelection, item), kOk);
  // Opening makes another working item on the same entry and replaces the held one, so the
  // reference above must not be used from here on.
  ValueDialogForm form = open(*integer, list_kind::kSelection, ValueDialog::VALINPUT);
  EXPECT_FALSE(form.is_new);
  EXPECT_EQ(form.position, 0);
  EXPECT_EQ(form.value, "9");
}

}  // namespace
}  // namespace lp::test
