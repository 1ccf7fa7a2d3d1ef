// Opening a value dialog: the working item, the title and what each kind
// of entry shows.
#include <algorithm>

#include "cdb/number_text.h"
#include "cdb/slider.h"
#include "flows/step_edit_lists.h"
#include "flows/value_dialog_choice.h"
#include "flows/value_form.h"
#include "flows/value_form_parts.h"
#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"
#include "page/item_value.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::size_t kMenuTitleLimit = 30;
constexpr std::size_t kAlphaFieldLimit = 80;
// Cuts a preset text when the node gives no maximum length; the field itself then still takes
// kAlphaFieldLimit characters.
constexpr std::size_t kAlphaDefaultLimit = 16;

// Names are compared as well as pointers, so two entry objects with the same name count as one. An
// item without an entry matches nothing.
bool same_entry(const SELECTION& a, const SELECTION& b) {
  if (!a.entry || !b.entry) return false;
  return a.entry == b.entry || entry_name(*a.entry) == entry_name(*b.entry);
}

// The item of the list on the same entry becomes the working item.
void find_in_list(Workspace& ws, ValueDialogForm& form, const SELECTION& item) {
  std::vector<SELECTION*> items = step_list_items(ws, item.list_kind);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!same_entry(*items[i], item)) continue;
    // A copy, so edits stay out of the list until the item is applied. The first match wins, and
    // is_new turns false, which keeps the defaults from overwriting its value.
    form.item = copy_selection(*items[i]);
    form.position = static_cast<int>(i);
    form.is_new = false;
    return;
  }
  form.item = copy_selection(item);
}

std::string menu_title(const CatalogEntry& menu) {
  const MenuBody* body = body_of<MenuBody>(menu);
  std::string title(body ? body->TEXT.view().substr(0, kMenuTitleLimit) : std::string_view{});
  // For a title of blanks only, the search gives npos, npos + 1 wraps to 0 and the whole title is
  // erased.
  title.erase(title.find_last_not_of(' ') + 1);
  return title;
}

int index_in_menu(const CatalogEntry& menu, const CatalogEntry& entry) {
  const MenuBody* body = body_of<MenuBody>(menu);
  if (!body) return -1;
  for (std::size_t i = 0; i < body->items.size(); ++i) {
    // Entries that share one body count as the same item, even when they are different objects.
    if (body->items[i] == &entry || body->items[i]->body == entry.body) return static_cast<int>(i);
  }
  return -1;
}

// A new item's value from the node's defaults, by type.
void default_value(ValueDialogForm& form, const ValinpBody& node) {
  SELECTION& item = *form.item;
  std::string_view preset = node.DEFAULT.view();
  switch (node.data_type) {
    case DataType::ALPHANUMERIC: {
      // For text, MAXIMUM is a length and not a value: "8" keeps the first 8 characters of the
      // preset.
      std::size_t limit = node.MAXIMUM.view().empty()
                              ? kAlphaDefaultLimit
                              : static_cast<std::size_t>(leading_integer(node.MAXIMUM.view()));
      set_value_text(item, preset.substr(0, limit));
      return;
    }
    case DataType::DEGREES:
      set_value_real(item, to_float(real_or_zero(preset)));
      return;
    case DataType::BOOLEAN:
      set_value_int(item, preset == "ON" ? 1 : 0);
      return;
    case DataType::INTEGER:
    case DataType::OCTAL:
      // The minimum is the starting value and a preset replaces it. An octal node's preset is read
      // as octal while its minimum is read as decimal, so "10" means 8 as a preset and 10 as a
      // minimum.
      set_value_int(item, leading_integer(node.MINIMUM.view()));
      if (!preset.empty()) {
        set_value_int(item, node.data_type == DataType::OCTAL ? leading_octal(preset)
                                                              : leading_integer(preset));
      }
      return;
    case DataType::REAL:
      set_value_real(item, to_float(real_or_zero(node.MINIMUM.view())));
      if (!preset.empty()) set_value_real(item, to_float(real_or_zero(preset)));
      return;
    default:
      return;
  }
}

// The item must hold its final value before this runs, because the slider position is worked out
// from it.
void show_limits(ValueDialogForm& form, const ValinpBody& node) {
  DataType type = node.data_type;
  form.limits_shown = true;
  form.minimum = std::string(node.MINIMUM.view());
  form.maximum = std::string(node.MAXIMUM.view());
  // Degrees have a fixed range, whatever limits the node gives.
  if (type == DataType::DEGREES) {
    form.minimum = "0.0";
    form.maximum = "359.9";
  }
  if (type == DataType::OCTAL) {
    // The limits are held as decimal text but shown in octal: "64" becomes 100. An empty limit
    // stays empty.
    if (!form.minimum.empty()) form.minimum = octal_text(leading_integer(form.minimum));
    if (!form.maximum.empty()) form.maximum = octal_text(leading_integer(form.maximum));
  }
  ValueNode value_node_of = value_node(node);
  form.slider_enabled = slider_usable(value_node_of, SliderHost::Dialog);
  form.slider =
      form.slider_enabled ? slider_position(value_node_of, cell_value(*form.item, type)) : 0;
}

void open_valinp(Workspace& ws, ValueDialogForm& form, const ValinpBody& node) {
  SELECTION& item = *form.item;
  form.list_enabled = false;
  // Set before anything reads the value; the OK step also relies on a nonzero type to tell that an
  // empty field lacks a value.
  item.data_type = static_cast<std::uint8_t>(node.data_type);
  // A DELAYSET of 0 leaves the delay the item came with.
  if (form.is_new && node.DELAYSET != 0) item.delay = node.DELAYSET;
  if (form.is_new) default_value(form, node);
  DataType type = node.data_type;
  int code = static_cast<int>(type);
  // An unknown type shows the error text as its value, with no limits, slider or On and Off.
  if (code < 1 || code > 9) {
    form.value = "ERROR TYPE";
    return;
  }
  if (type == DataType::ALPHANUMERIC) {
    form.limits_shown = true;
    form.minimum = std::string(node.MINIMUM.view());
    form.maximum = std::string(node.MAXIMUM.view());
    form.value_limit = node.MAXIMUM.view().empty()
                           ? kAlphaFieldLimit
                           : static_cast<std::size_t>(leading_integer(node.MAXIMUM.view()));
  } else if (type == DataType::BOOLEAN) {
    form.on_off_shown = true;
  } else if (type != DataType::LATITUDE && type != DataType::LONGITUDE) {
    // Negative degrees are brought into the range shown before the slider and text are made: -10
    // becomes 350.
    if (type == DataType::DEGREES && value_real(item) < 0) {
      set_value_real(item, value_real(item) + 360.0F);
    }
    show_limits(form, node);
  }
  // Formatted last, from the item and not from the preset text, so new and existing items are
  // shown alike.
  form.value = format_cdb_value(type, cell_value(item, type), ws.settings);
}

// The delay a menu item allows: -3 for several labels, its first label's
// positive delay, else -1.
std::int16_t menu_item_delay(const CatalogEntry& entry) {
  if (const PredsetBody* set = body_of<PredsetBody>(entry)) {
    if (set->items.size() > 1) return -3;
    if (!set->items.empty() && set->items.front().DELAYSET > 0) {
      return set->items.front().DELAYSET;
    }
    return -1;
  }
  // A computation with one label or none gives -1; only a set can supply a delay of its own.
  const ComputationBody* computation = body_of<ComputationBody>(entry);
  return computation && computation->items.size() > 1 ? std::int16_t{-3} : std::int16_t{-1};
}

bool is_default_node(const CatalogEntry& entry) {
  if (const PredsetBody* set = body_of<PredsetBody>(entry)) return set->DEFNODE != 0;
  const ComputationBody* computation = body_of<ComputationBody>(entry);
  return computation && computation->DEFNODE != 0;
}

// Fills the list and its delays side by side, so an index into one fits the other. The item's
// value is the index of the chosen row.
void open_menu(Workspace& ws, ValueDialogForm& form, const CatalogEntry& menu) {
  const MenuBody* body = body_of<MenuBody>(menu);
  form.list_enabled = true;
  form.value_read_only = true;
  SELECTION& item = *form.item;
  for (const CatalogEntry* entry : body ? body->items : std::vector<CatalogEntry*>{}) {
    if (entry->kind != EntryKind::PREDSET && entry->kind != EntryKind::COMPUTATION) {
      show_error(ws.ui, msg::kUnexpectedResult, "wrong type in category");
      // The rows gathered so far stay usable; the wrong entry and those after it are left out.
      break;
    }
    if (form.is_new && is_default_node(*entry)) {
      // The size before the push is the index this entry is about to get. For a new item a default
      // entry thus replaces an index set earlier, and if several entries are defaults the last one
      // wins.
      set_value_int(item, static_cast<std::int32_t>(form.menu_items.size()));
      item.delay = menu_item_delay(*entry);
    }
    form.menu_items.push_back(std::string(entry_text(*entry)));
    form.menu_delays.push_back(menu_item_delay(*entry));
  }
  int chosen = value_int(item);
  // An index of -1, or one beyond the list, leaves no row chosen and the value empty.
  if (chosen >= 0 && chosen < static_cast<int>(form.menu_items.size())) {
    form.menu_index = chosen;
    form.value = form.menu_items[static_cast<std::size_t>(chosen)];
    form.delay_enabled = form.menu_delays[static_cast<std::size_t>(chosen)] != -3;
  }
}

void open_predset(ValueDialogForm& form, const CatalogEntry& entry) {
  const PredsetBody* set = body_of<PredsetBody>(entry);
  SELECTION& item = *form.item;
  if (set && set->items.size() > 1) {
    // Several labels cannot share one delay, so the delay is cleared and locked, for existing
    // items too.
    item.delay = -1;
    form.delay_enabled = false;
  } else if (form.is_new && set && !set->items.empty() && set->items.front().DELAYSET != 0) {
    item.delay = set->items.front().DELAYSET;
  }
  form.value_enabled = false;
  form.value = "Selected";
}

// A computation outside a menu matches no branch and keeps the form's defaults.
void open_by_kind(Workspace& ws, ValueDialogForm& form) {
  const CatalogEntry& node = *form.node;
  if (const ValinpBody* valinp = body_of<ValinpBody>(node)) {
    open_valinp(ws, form, *valinp);
  } else if (node.kind == EntryKind::MENU) {
    open_menu(ws, form, node);
  } else if (node.kind == EntryKind::PREDSET) {
    open_predset(form, node);
  }
}

void open_family_controls(Workspace& ws, ValueDialogForm& form) {
  const PageFlags& flags = ws.settings.flags;
  SELECTION& item = *form.item;
  if (!form.criteria) {
    // node is the menu when a computation was chosen from one, so only a computation standing
    // alone hides the delay.
    bool computation = form.node->kind == EntryKind::COMPUTATION;
    form.delay_shown = form.controls.delay && flags.USER_DELAYSET && !computation;
    // Negative delays such as -1 and -3 show as an empty field, while 0 shows as "0".
    form.delay = item.delay >= 0 ? std::to_string(item.delay) : std::string();
    return;
  }
  form.not_equal_shown = flags.CRIT_NOTEQUAL;
  char r = item.relation;
  form.relation = r == '#' || r == '<' || r == '>' ? r : '=';
  form.relative_shown = form.controls.relative && flags.ALLOW_RELATIVE;
  // A relative flag already in the item is dropped from the form when the control is not shown.
  form.relative = form.relative_shown && item.relative != 0;
}

}  // namespace

// The order matters: the working item is found first, then its entry and menu, then the value, and
// only then the family controls, which read the delay the value step may have set. The caption
// comes last because it joins title, relation and value.
ValueDialogForm open_value_form(Workspace& ws, ValueDialog dialog, const SELECTION& item) {
  ValueDialogForm form;
  form.dialog = dialog;
  form.controls = value_template(dialog);
  form.criteria = item.list_kind != list_kind::kSelection;
  find_in_list(ws, form, item);
  const CatalogEntry* entry = form.item->entry.get();
  // Without an entry the form returns with neither node nor title; the steps below need the node.
  if (!entry) return form;
  form.node = entry;
  form.title = std::string(entry_text(*entry));
  // An entry inside a menu is edited as a choice from that menu: the menu gives the title and
  // becomes the node, and the item's value becomes the entry's index there. The third entry of a
  // menu gives 2.
  const CatalogEntry* menu = entry->kind == EntryKind::MENU ? nullptr : parent_menu_of(*entry);
  if (menu) {
    form.title = menu_title(*menu);
    form.menu_choice = true;
    form.item->set_item = 1;
    set_value_int(*form.item, index_in_menu(*menu, *entry));
    form.node = menu;
  }
  open_by_kind(ws, form);
  open_family_controls(ws, form);
  rebuild_value_caption(form);
  return form;
}

}  // namespace lp
