/*
 * Gives the step edit tests a page with one step already opened for editing, and helpers that put
 * typed label items through the session's apply call. The helpers read the lists back from the
 * workspace, not from the session, so a test can compare the model with the view state.
 */
#pragma once
#include <string>
#include <vector>

#include "flows/step_edit_lists.h"
#include "flows/step_edit_session.h"
#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"
#include "page/list_ops.h"
#include "page/steps.h"
#include "page_fixture.h"

namespace lp::test {

// A step created on the text page and opened for the step edit dialog.
class StepEditTest : public PageTest {
 protected:
  StepEditTest() = default;
  explicit StepEditTest(InitSettings settings) : PageTest(std::move(settings)) {}

  void SetUp() override { open_step(); }

  // A test that resets the page calls this again to get a session on the new step. The modify
  // action has to succeed first, and a failed ASSERT leaves only this function, not the test.
  void open_step() {
    create_step_at(2);
    ASSERT_EQ(exercise(action::kModify), kOk);
    session = open_step_edit(w());
    ASSERT_NE(session.step, nullptr);
  }

  // A typed label item of the list with a text value.
  std::unique_ptr<SELECTION> label_item(const std::string& label, std::uint8_t list,
                                        const std::string& value = "1") {
    auto item = new_selection();
    item->entry = make_direct_label(EntryKind::DIRECT_LABEL, label);
    item->list_kind = list;
    // Selections carry no relation; items of the other two lists compare for equality.
    item->relation = list == list_kind::kSelection ? 0 : '=';
    set_value_text(*item, value);
    return item;
  }

  StatusWord add(const std::string& label, std::uint8_t list, const std::string& value = "1") {
    auto item = label_item(label, list, value);
    return apply_step_item(w(), session, action::kInsert, clip_kind_of_list(list), *item);
  }

  std::vector<std::string> labels(std::uint8_t list) {
    std::vector<std::string> out;
    for (const SELECTION* item : step_list_items(w(), list)) {
      out.emplace_back(entry_name(*item->entry));
    }
    return out;
  }

  std::vector<int> connectives(std::uint8_t list) {
    std::vector<int> out;
    for (const SELECTION* item : step_list_items(w(), list)) out.push_back(item->connective);
    return out;
  }

  StepEditSession session;
};

}  // namespace lp::test
