/*
 * Flattens a page, its profile model and its side state into lines of text by which two models can
 * be compared. page_view walks the boxes through tell_box, which hands areas and steps on to
 * further helpers; tell_step goes down through the slots to the chains of criteria and selections.
 * They append to the one list in a Teller, so the order of calls is the order of the lines. The
 * as_written flag travels in the Teller too, and the helpers where file and model differ test it
 * themselves.
 */
#include "reader_model_view.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "page/direct_label.h"
#include "profile/profile_model.h"
#include "source/node_entries.h"

namespace lp::test {

namespace {

struct Teller {
  const Workspace& ws;
  bool as_written;
  std::vector<std::string> lines;

  void add(const std::string& line) { lines.push_back(line); }
};

// Removes blanks at the end but no other white space. A text of blanks alone, or an empty one,
// gives an empty string.
std::string trimmed(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Runs the lines together with no separator, so the same text broken at another place compares
// equal. A null chain gives an empty string.
std::string joined(const TEXTLINE* first) {
  std::string text;
  for (; first; first = first->next.get()) text += line_text(*first);
  return text;
}

// Zero-based place of a set or computation in its parent menu, found by address and not by name:
// the third item gives 2. An entry with no parent, or one its parent does not list, gives 0, the
// same as the first item. The parent must have a menu body, which is dereferenced at once.
int menu_place(const CatalogEntry& node) {
  const CatalogEntry* parent = nullptr;
  if (const auto* set = body_of<PredsetBody>(node)) parent = set->parent_menu;
  if (const auto* comp = body_of<ComputationBody>(node)) parent = comp->parent_menu;
  if (!parent) return 0;
  const auto& items = body_of<MenuBody>(*parent)->items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == &node) return static_cast<int>(i);
  }
  return 0;
}

// The value as the entry's type holds it.
std::string value_of(const SELECTION& item, const CatalogEntry& entry) {
  char buffer[64];
  switch (entry.kind) {
    case EntryKind::VALINP: {
      DataType type = body_of<ValinpBody>(entry)->data_type;
      switch (value_form(type)) {
        case ValueForm::Text:
          return "'" + trimmed(value_text(item)) + "'";
        case ValueForm::Real:
          // Three decimals bound the comparison: 1.0001 and 1.0004 are both told as 1.000.
          std::snprintf(buffer, sizeof buffer, "%.3f", value_real(item));
          return buffer;
        case ValueForm::Integer:
          if (type == DataType::BOOLEAN) return value_int(item) != 0 ? "ON" : "OFF";
          return std::to_string(value_int(item));
      }
      return {};
    }
    case EntryKind::PREDSET:
    case EntryKind::COMPUTATION:
      return "place " + std::to_string(value_int(item));
    case EntryKind::VARMALF_LABEL: {
      auto v = malf_values(item);
      std::snprintf(buffer, sizeof buffer, "MG=%d TM=%d AM=%d PR=%d", v[0], v[1], v[2], v[3]);
      return buffer;
    }
    // The label's entry is not asked for a type; the item's own data_type decides, and that only
    // in a selection. In a list of criteria the value is told as text whatever the type says.
    case EntryKind::DIRECT_LABEL:
      if (item.list_kind == list_kind::kSelection && item.data_type == 4)
        return std::to_string(value_int(item));
      if (item.list_kind == list_kind::kSelection && item.data_type == 7) {
        std::snprintf(buffer, sizeof buffer, "%.3f", value_real(item));
        return buffer;
      }
      return "'" + trimmed(value_text(item)) + "'";
    default:
      return {};
  }
}

// What the file keeps of one item: nothing when it writes nothing to read
// back.
struct Kept {
  bool present = false;
  int kind = 0;
  std::string name;
  std::string value;
  int order = 0;  // 0 items, 1 computations, 2 malfunctions
};

Kept kept_item(const Teller& t, const SELECTION& item) {
  const CatalogEntry* entry = item.entry.get();
  if (!entry) return {};
  // A selection whose entry is a menu stands for one element, so the element takes its place. With
  // no element, or one that is itself a menu or a frame, the item is dropped.
  if (t.as_written && entry->kind == EntryKind::MENU) {
    entry = category_element(item);
    if (!entry || entry->kind == EntryKind::MENU || entry->kind == EntryKind::FRAME) return {};
  }
  Kept kept{true, static_cast<int>(entry->kind), std::string(entry_name(*entry)), {}, 0};
  bool placed = entry->kind == EntryKind::PREDSET || entry->kind == EntryKind::COMPUTATION;
  // The written place comes from the menu as it stands now, not from the number stored in the
  // item.
  kept.value = t.as_written && placed ? "place " + std::to_string(menu_place(*entry))
                                      : value_of(item, *entry);
  if (item.list_kind != list_kind::kSelection) {
    // A typed malfunction label in a list of criteria reads back as a label.
    if (t.as_written && entry->kind == EntryKind::VARMALF_LABEL) {
      kept.kind = static_cast<int>(EntryKind::DIRECT_LABEL);
      kept.value = "'" + trimmed(value_text(item)) + "'";
    }
  } else if (entry->kind == EntryKind::COMPUTATION) {
    // Ranks are given to selections only. Criteria keep rank 0, so the sort in tell_chain leaves
    // them in chain order.
    kept.order = 1;
  } else if (entry->kind == EntryKind::VARMALF_LABEL) {
    kept.order = 2;
  }
  return kept;
}

std::string item_line(const SELECTION& item, const Kept& kept, int delay) {
  std::ostringstream out;
  out << "      item " << kept.kind << " " << kept.name << " = " << kept.value << " list "
      << int{item.list_kind};
  if (item.list_kind == list_kind::kSelection) {
    out << " delay " << delay << " show " << item.show_on_page;
  } else {
    out << " rel " << (item.relation ? item.relation : '?') << " relative " << item.relative;
  }
  return out.str();
}

void tell_chain(Teller& t, const char* name, const SELECTION* first, bool criteria_limited) {
  std::vector<std::pair<int, std::string>> told;
  int connective = 0;
  int count = 0;
  int limit = t.ws.settings.MAXCRITEMS != -1 ? t.ws.settings.MAX_CRITERIA : 5;
  for (const SELECTION* item = first; item; item = item->next.get()) {
    if (t.as_written && criteria_limited && count >= limit) break;
    // Counted before the item is looked at, so a dropped item uses up the limit as well: with a
    // limit of 5 and seven criteria of which the second is dropped, four lines are told.
    ++count;
    // The first connective that is not 0 stands for the whole list. It is taken even from an item
    // dropped just below, but not from one past the limit.
    if (connective == 0) connective = item->connective;
    Kept kept = kept_item(t, *item);
    if (!kept.present) continue;
    int delay = item->delay;
    if (t.as_written && !t.ws.settings.flags.USER_DELAYSET) delay = -1;
    told.emplace_back(kept.order, item_line(*item, kept, delay));
  }
  // A chain with nothing to tell gets no heading. This return also covers a null chain, so first
  // can be dereferenced after it.
  if (told.empty()) return;
  // A criterion written without a connective reads back joined by AND.
  if (t.as_written && connective == 0 && first->list_kind != list_kind::kSelection) {
    connective = 1;
  }
  t.add("    " + std::string(name) +
        (first->list_kind == list_kind::kSelection ? std::string()
                                                   : " connective " + std::to_string(connective)));
  if (t.as_written) {
    // The sort must be stable, since items of one rank stay in chain order: computation, value,
    // malfunction, set comes out as value, set, computation, malfunction. Without as_written the
    // order is told unchanged, so a reader that builds another order is noticed.
    std::stable_sort(told.begin(), told.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  for (const auto& [order, line] : told) t.add(line);
}

// A next set from 1 to 99 makes a slot used even without items; 0 and 100 do not. A null slot is
// unused.
bool slot_used(const TRIGGER* slot) {
  return slot &&
         (slot->selections || slot->criteria || (slot->next_set >= 1 && slot->next_set <= 99));
}

void tell_step(Teller& t, const EXERCISE& step) {
  std::ostringstream head;
  head << "  step " << int{step.number} << " kind " << int{step.kind};
  if (step.kind == step_kind::kButton) head << " toggle " << step.button_toggle;
  head << " help '" << joined(step.help_text.get()) << "'";
  t.add(head.str());
  if (step.auto_sequence) tell_chain(t, "auto", step.auto_sequence.get(), false);
  bool preselect = !t.ws.settings.STEP_ATTRIB.PRESELECT.empty();
  int told = 0;
  for (std::size_t i = 0; i < step.slots.size(); ++i) {
    const TRIGGER* slot = step.slots[i].get();
    // With a preselect colour, slot 0 alone can be told in the written form. It passes this test
    // even when empty and is then dropped by the next one.
    if (t.as_written && i > 0 && (preselect || !slot_used(slot))) continue;
    if (!slot_used(slot)) continue;
    // The written form numbers the slots it tells, so used slots 0 and 2 become 0 and 1. The plain
    // form gives the array index, which shows whether the reader left a gap.
    t.add("   slot " + std::to_string(t.as_written ? told : static_cast<int>(i)) + " next " +
          std::to_string(slot->next_set));
    ++told;
    // The limit on criteria applies only when the slot also has selections; criteria alone are
    // told in full.
    tell_chain(t, "criteria", slot->criteria.get(), slot->selections != nullptr);
    tell_chain(t, "selections", slot->selections.get(), false);
  }
}

void tell_area(Teller& t, const char* side, const TEXTAREA* area, bool step_text) {
  if (!area) return;
  std::ostringstream out;
  out << "  " << side << " kind " << int{area->kind} << " width " << int{area->width} << " last "
      << int{area->last_line} << " protection " << int{area->protection};
  if (step_text) out << " user " << area->user_lines;
  t.add(out.str());
  int count = 0;
  for (const TEXTLINE* line = area->lines.get(); line; line = line->next.get(), ++count) {
    bool is_protected = (line->flags & kLineProtected) != 0;
    t.add("    '" + trimmed(line_text(*line)) + "'" + (is_protected ? " protected" : ""));
  }
}

// A box not placed on a profile reads back locked.
int locked_as_read(const Teller& t, const TEXTBOX& box) {
  bool locked = (box.flags & box_flag::kLocked) != 0;
  if (t.as_written && box.step_phase == kNoPhase) locked = true;
  return locked ? 1 : 0;
}

void tell_box(Teller& t, const TEXTBOX& box) {
  std::ostringstream out;
  out << "box " << int{box.kind} << " at " << box.col << "," << box.row << " size "
      << int{box.width} << "x" << int{box.height} << " phase " << box.step_phase << " time "
      << box.step_time << " locked " << locked_as_read(t, box);
  t.add(out.str());
  bool button = box.exercise && box.exercise->kind == step_kind::kButton;
  // A button step has its text in the left area, other steps in the right one, and user_lines is
  // told for that area alone.
  tell_area(t, "left", box.left.get(), box.exercise && button);
  tell_area(t, "right", box.right.get(), box.exercise && !button);
  // In the written form a popup link without a popup record is told with default values, to match
  // a box that was given a popup on reading.
  if (box.popup || (t.as_written && box.kind == object_kind::kPopupLink)) {
    static const POPUP kUnlinked;
    const POPUP& p = box.popup ? *box.popup : kUnlinked;
    t.add("  popup " + std::to_string(p.page) + " at " + std::to_string(p.x) + "," +
          std::to_string(p.y) + " size " + std::to_string(p.width) + "x" +
          std::to_string(p.height) + " help '" + joined(p.help_text.get()) + "'");
  }
  if (box.exercise) tell_step(t, *box.exercise);
}

// Profile segments keep their phase and course, arrows their points and
// head; the rest is not in the file.
std::string line_record(const LINE_STRUCT& s) {
  std::ostringstream out;
  out << "  " << (s.list == line_list::kArrow ? "arrow" : "line") << " (" << s.x1 << "," << s.y1
      << ")-(" << s.x2 << "," << s.y2 << ")";
  // What is neither a profile segment nor an arrow is told as a line with four head values.
  if (s.list == line_list::kProfile) {
    out << " phase " << s.phase << " minutes " << s.time_start << "-" << s.time_end << " feet "
        << s.altitude_start << "-" << s.altitude_end;
  } else {
    out << " head " << s.head[0] << "," << s.head[1] << "," << s.head[2] << "," << s.head[3];
  }
  return out.str();
}

}  // namespace

std::vector<std::string> page_view(const Workspace& ws, const PageRecord& page, bool as_written) {
  Teller t{ws, as_written, {}};
  std::vector<int> order;
  // The step list gets a line of its own, so steps linked in another order differ even when the
  // boxes agree.
  for (const EXERCISE* step = page.step_list.steps; step; step = step->next)
    order.push_back(step->number);
  std::string steps = "steps";
  for (int n : order) steps += " " + std::to_string(n);
  t.add(steps);
  for (const TEXTBOX& box : boxes_of(page)) {
    if (as_written && box.kind == object_kind::kSourceNumber && !ws.settings.flags.SRC_NUMBER)
      continue;
    tell_box(t, box);
  }
  return t.lines;
}

std::vector<std::string> profile_view(const Workspace& ws) {
  std::vector<std::string> out;
  // The cast gives null when the workspace has no profile or another kind of profile, and the
  // result is then empty.
  const ProfileModel* model = dynamic_cast<const ProfileModel*>(ws.profile.get());
  if (!model) return out;
  const ProfileScaleRecord& s = model->scale;
  std::ostringstream scale;
  scale << "scale kind " << s.kind << " flags " << s.flags << " '" << s.time_label.str() << "' '"
        << s.altitude_label.str() << "' time " << s.time_start << "," << s.time_span << ","
        << s.time_step << "," << s.stored << " altitude " << s.altitude_min << "," << s.altitude_max
        << "," << s.break_low << "," << s.break_high << " step " << s.altitude_step << " unit "
        << s.label_step << " fine " << s.fine_steps << " bottom " << s.normalised_start;
  out.push_back(scale.str());
  for (const LINE_STRUCT& line : model->lines) out.push_back(line_record(line));
  for (const LINE_STRUCT& arrow : model->arrows) out.push_back(line_record(arrow));
  return out;
}

std::vector<std::string> info_view(const PageSourceInfo& info) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "ctime %.3f", info.ctime);
  std::string history;
  // History lines bring their own line ends, so they are joined without one into a single entry;
  // the scm lines follow as separate entries.
  for (const auto& line : info.history.lines) history += line;
  std::vector<std::string> out = {stamp, "level " + std::to_string(info.page_level),
                                  "profile text " + std::to_string(info.profile_text),
                                  "history " + history};
  for (const auto& line : info.history.scm_lines) out.push_back("scm " + line);
  return out;
}

}  // namespace lp::test
