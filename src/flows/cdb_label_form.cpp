/*
 * Fills two label dialogs from an optional existing item and writes confirmed input back into a
 * SELECTION. A null item means insertion and leaves the form's defaults; otherwise the form is set
 * up for modification. The choose functions adjust an open form as the user picks a type or
 * relation. The confirm functions show a message and return false when input is refused, and
 * return true once the item has been filled.
 */
#include "flows/cdb_label_form.h"

#include "cdb/number_text.h"
#include "cdb/typed_label.h"
#include "page/direct_label.h"
#include "page/item_value.h"
#include "page/list_ops.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::size_t kMalfFieldLimit = 20;

std::string caption_of_list(std::uint8_t list) {
  if (list == list_kind::kCriterion) return "Criterion CDB Label";
  if (list == list_kind::kAutoSequence) return "Auto Sequence CDB Label";
  return "Selection CDB Label";
}

// A character outside the known set falls back to '=', so forms filled through here hold one of
// four relations.
char known_relation(char relation) {
  return relation == '#' || relation == '<' || relation == '>' ? relation : '=';
}

// Types other than INTEGER and REAL are read from the cell as text, which matches the ON or OFF
// that typed_label_value produces for a Boolean. A real of 12.5 is shown as 12.500.
std::string shown_value(const SELECTION& item) {
  if (item.data_type == static_cast<std::uint8_t>(DataType::INTEGER)) {
    return integer_text(value_int(item));
  }
  if (item.data_type == static_cast<std::uint8_t>(DataType::REAL)) {
    return fixed_text(value_real(item), 3);
  }
  return std::string(value_text(item));
}

// The delay field: its number, -1 when empty or 0.
std::int16_t delay_of(const std::string& text) {
  long seconds = leading_integer(text.substr(0, 5));
  // The -1 marks no delay; open_cdb_label_form shows only delays of 0 or more, so it comes back as
  // an empty field.
  return seconds == 0 ? std::int16_t{-1} : static_cast<std::int16_t>(seconds);
}

}  // namespace

ObjectKind object_of_list(std::uint8_t list) {
  return clip_kind_of_list(list);
}

CdbLabelForm open_cdb_label_form(const Workspace& ws, std::uint8_t list, const SELECTION* item) {
  CdbLabelForm form;
  form.list = list;
  form.action = item ? action::kModify : action::kInsert;
  form.caption = caption_of_list(list);
  const PageFlags& flags = ws.settings.flags;
  // A selection list offers a delay and data types, while the other lists offer relations, so the
  // two halves of the form are not used together.
  if (list == list_kind::kSelection) {
    form.show_delay = flags.USER_DELAYSET;
    form.show_types = true;
    if (item && item->delay >= 0) form.delay = std::to_string(item->delay);
  } else {
    form.show_relations = true;
    form.show_not_equal = flags.CRIT_NOTEQUAL;
    form.show_relative = flags.ALLOW_RELATIVE;
    form.relation = known_relation(item ? item->relation : '=');
    form.relative = item && item->relative != 0;
  }
  if (!item) return form;
  form.data_type = item->data_type;
  // Label and value are filled only for a direct label. For another kind of entry they keep their
  // defaults, although the data type has been copied.
  if (item->entry && is_direct_label(*item->entry)) {
    form.label = std::string(entry_name(*item->entry));
    form.value = shown_value(*item);
  }
  return form;
}

void choose_cdb_type(CdbLabelForm& form, std::uint8_t data_type) {
  form.data_type = data_type;
  // Presets a value because confirmation rejects an empty one; text already typed is kept.
  if (data_type == static_cast<std::uint8_t>(DataType::BOOLEAN) && form.value.empty()) {
    form.value = "OFF";
  }
}

void choose_cdb_relation(CdbLabelForm& form, char relation) {
  form.relation = known_relation(relation);
  // The stored '#' is shown as "!=", so label ALT with value 5 gives the caption "ALT != 5".
  std::string shown = form.relation == '#' ? "!=" : std::string(1, form.relation);
  form.caption = form.label + " " + shown + " " + form.value;
}

bool confirm_cdb_label(Workspace& ws, const CdbLabelForm& form, SELECTION& item) {
  std::string label = form.label.substr(0, kCdbFieldLimit);
  std::string value = form.value.substr(0, kCdbFieldLimit);
  if (label.empty() || value.empty()) {
    show_error(ws.ui, msg::kFieldEmpty);
    return false;
  }
  // With the option off, the item keeps the setting it had.
  if (ws.settings.flags.ALLOW_RELATIVE) item.relative = form.relative ? 1 : 0;
  item.list_kind = form.list;
  if (form.list == list_kind::kSelection) {
    ValueEntry entered = typed_label_value(static_cast<DataType>(form.data_type), value);
    if (entered.outcome == ValueEntry::Outcome::Refused) {
      // The fallback covers a refusal that carries no message of its own.
      show_refusal(ws.ui, entered.message.value_or(kDatatypeNotDefined));
      return false;
    }
    // Starting from an empty cell keeps remains of the previous value from lying beside a shorter
    // or differently typed new one.
    item.value = {};
    set_cell_value(item, entered.value);
    item.data_type = form.data_type;
    if (ws.settings.flags.USER_DELAYSET) item.delay = delay_of(form.delay);
  } else {
    // Outside a selection list the value is kept as text without a type check, and the item's data
    // type is not written.
    set_value_text(item, value);
    item.relation = form.relation;
  }
  item.entry = make_direct_label(EntryKind::DIRECT_LABEL, label);
  return true;
}

VarMalfForm open_varmalf_form(const SELECTION* item) {
  VarMalfForm form;
  form.action = item ? action::kModify : action::kInsert;
  if (!item) return form;
  if (item->entry && is_direct_label(*item->entry)) form.label = entry_name(*item->entry);
  std::array<std::int16_t, 4> values = malf_values(*item);
  // The four numbers are shown whatever kind of entry the item has; only the label depends on it.
  for (std::size_t i = 0; i < values.size(); ++i) form.numbers[i] = std::to_string(values[i]);
  return form;
}

bool confirm_varmalf(Workspace& ws, const VarMalfForm& form, SELECTION& item) {
  if (form.label.empty()) {
    show_error(ws.ui, msg::kFieldEmpty);
    return false;
  }
  // Checked as read, before narrowing, so a huge number cannot wrap into range.
  std::array<long, 4> read{};
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Text without a number reads as 0, which lies in every range below. 5000000000 saturates at
    // 2147483647 and is refused.
    read[i] = leading_integer(form.numbers[i].substr(0, kMalfFieldLimit));
  }
  auto within = [](long v, long low, long high) { return v >= low && v <= high; };
  // The numbers alternate: the first and third run from -100 to 100, the second and fourth from 0
  // to 9. So 50, 3, -20, 9 passes and 50, 10, -20, 9 does not.
  bool percent = within(read[0], -100, 100) && within(read[2], -100, 100);
  bool rates = within(read[1], 0, 9) && within(read[3], 0, 9);
  if (!percent || !rates) {
    show_error(ws.ui, msg::kInputOutOfRange);
    return false;
  }
  std::array<std::int16_t, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int16_t>(read[i]);
  // Writing starts only after every check has passed, so a refused form leaves the item as it was.
  item.entry = make_direct_label(EntryKind::VARMALF_LABEL, form.label);
  item.data_type = static_cast<std::uint8_t>(DataType::INTEGER);
  item.list_kind = list_kind::kSelection;
  set_malf_values(item, values);
  return true;
}

}  // namespace lp
