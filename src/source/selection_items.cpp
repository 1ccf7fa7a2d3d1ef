/*
 * Writes the selections of one trigger as node records followed by the ITEM lines of an
 * instruction. write_slot_items first finds the last selection that has items, then passes the
 * selections in list order to write_selection, which picks the writer for their kind. Computations
 * and VARMALF selections are only collected in SlotRest on the way, since they become instructions
 * of their own after the items. The item count, the pending split and the pending preselect live
 * in the StepWriter and are shared by these functions, so lines must be written in their final
 * order. A status other than kOk ends the slot at once.
 */
#include <vector>

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_records.h"
#include "source/item_count.h"
#include "source/item_pieces.h"
#include "source/node_entries.h"
#include "source/source_format.h"
#include "source/step_writer.h"
#include "source/value_text.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

constexpr std::string_view kBlanks = "      ";
constexpr std::string_view kItemIndent = "       ";  // of an item line

// One item line: `make` appends the item and the end it is given, "," or
// "/" with the line end ("/" where the item closes the instruction or
// fills it, a continuation then pending). A continuation left pending is
// opened first; `slot_last` marks the slot's last item, which never leaves
// one pending; a pending preselect item follows the closing item.
template <class Make>
void write_item(StepWriter& w, Make make, bool close, bool slot_last) {
  // The continuation waits until another item arrives, so none is opened with nothing to hold. The
  // count goes back to 0 and the increment below makes this item the first of the new instruction.
  if (w.split_pending) {
    w.line("      /!");
    w.line("        AREA=(STROW=CURR,ENDROW=CURR,STCOL=CURR,ENDCOL=CURR),");
    if (w.kind == step_kind::kToggle) w.line("       TOGGLE,");
    w.split_pending = false;
    w.items = 0;
  }
  ++w.items;
  // Taken before anything is written, because write_preselect_item resets w.preselect. With a
  // preselect pending, the closing item ends in "," and the preselect line brings the "/" instead.
  bool preselect_after = close && w.preselect >= 0;
  // With help text to follow, the slot's last item comes with close false and slot_last true. It
  // then ends in "," even when it is the one that fills the instruction, which leaves the
  // instruction open for the help text.
  bool full = !close && w.items == kItemsPerInstruction && !slot_last;
  std::string_view end = (close && !preselect_after) || full ? "/\r\n" : ",\r\n";
  w.ended_line_made([&](TextBuffer& line) { make(line, end); });
  if (full) w.split_pending = true;
  if (preselect_after) write_preselect_item(w, "/");
}

// "       ITEM=(LABEL=label,VALUE=value", its delay and ")".
void write_label_item(StepWriter& w, std::string_view label, std::string_view value,
                      std::string_view delay, bool close, bool slot_last) {
  write_item(
      w,
      [&](TextBuffer& line, std::string_view end) {
        append_texts(line, kItemIndent, "ITEM=(LABEL=", label, ",VALUE=", value, delay, ")", end);
      },
      close, slot_last);
}

// A text value as quoted pieces of four characters.
void write_text_items(StepWriter& w, std::string_view label, std::string_view text,
                      const Delay& delay, bool close, bool slot_last) {
  // Each piece is an item of its own and counts towards the limit in write_item, so a long text
  // can be split over two instructions. Only the last piece may close the instruction.
  int pieces = text_pieces(text.size());
  // The delay of the pieces before the last and of the last one.
  const std::string delays[] = {delay_text(delay, false), delay_text(delay, true)};
  std::string later_name;
  for (int i = 0; i < pieces; ++i) {
    // The start is held at the text's size because substr throws beyond it; at the size itself it
    // gives an empty piece. For "ABCDEFGHIJ" the pieces at 0, 4 and 8 are "ABCD", "EFGH" and "IJ".
    std::string_view piece = text.substr(std::min(text.size(), static_cast<std::size_t>(4 * i)), 4);
    if (i > 0) {
      // The first piece keeps the plain label; later ones get a label made from it and the
      // character offset, 4 for the second piece and 8 for the third. The string is reused, so the
      // view in `name` holds for one round only.
      later_name.clear();
      append_piece_label(later_name, label, 4 * i);
    }
    std::string_view name = i == 0 ? label : std::string_view(later_name);
    bool last = i == pieces - 1;
    std::string_view delay_part = delays[last ? 1 : 0];
    write_item(
        w,
        [&](TextBuffer& line, std::string_view end) {
          append_texts(line, kItemIndent, "ITEM=(LABEL=", name, ",VALUE='", piece, "'", delay_part,
                       ")", end);
        },
        last && close, last && slot_last);
  }
}

void write_value_item(StepWriter& w, std::string_view label, std::string_view value,
                      const Delay& delay, bool close, bool slot_last) {
  write_label_item(w, label, value, delay_text(delay, true), close, slot_last);
}

// Writes the node record with the value as the selection holds it, then the items with the
// converted value where the node's conversion makes a difference. Type 1 goes out as quoted
// pieces, the other types as one unquoted item.
void write_valinp(StepWriter& w, const SELECTION& item, const CatalogEntry& entry,
                  const ValinpBody& node, bool close, bool slot_last) {
  const WriteContext& c = w.context;
  int type = static_cast<int>(node.data_type);
  std::string record_value = value_text_of(item, type, TimeForm::Real, c.settings, c.ui);
  w.line_made([&](TextBuffer& text) {
    append_node_v(text, entry.name.view(), type, record_value,
                  type == 1 ? static_cast<int>(record_value.size()) : 0, item.delay,
                  item.show_on_page);
  });
  std::string converted;
  // A view of one of the two strings above; both are declared at function level so that the text
  // lives until the items are written.
  std::string_view value = record_value;
  if (!converted_equals_record(node)) {
    converted = converted_value_text(item, node, c.settings, c.ui);
    value = converted;
  }
  Delay delay = node_delay(w.settings(), item, node.DELAYSET, node.DELAYRESET);
  std::string_view misc = misc_text(node);
  // If the node has misc text, that text is the last item. The value items are then told they are
  // not last, and `close` and `slot_last` pass to the misc item, so the instruction is closed once
  // and at its end.
  bool own_last = misc.empty();
  if (type == 1) {
    write_text_items(w, node.LABEL.view(), value, delay, close && own_last, slot_last && own_last);
  } else {
    write_value_item(w, node.LABEL.view(), value, delay, close && own_last, slot_last && own_last);
  }
  if (!own_last) {
    write_item(
        w,
        [&](TextBuffer& line, std::string_view end) { append_texts(line, kItemIndent, misc, end); },
        close, slot_last);
  }
}

// The record names the first element's value, or an empty one for a set without elements. Such a
// set writes its record but no item, and write_entry then leaves items_written as it was.
void write_predset(StepWriter& w, const SELECTION& item, const CatalogEntry& entry,
                   const PredsetBody& set, bool close, bool slot_last) {
  std::string_view first = set.items.empty() ? std::string_view{} : set.items.front().VALUE.view();
  w.line(format_node_p(entry.name.view(), first, item.delay, item.show_on_page));
  for (std::size_t i = 0; i < set.items.size(); ++i) {
    const PredsetItem& element = set.items[i];
    bool last = i + 1 == set.items.size();
    write_value_item(w, element.LABEL.view(), element.VALUE.view(),
                     node_delay(w.settings(), item, element.DELAYSET, element.DELAYRESET),
                     last && close, last && slot_last);
  }
}

void write_direct(StepWriter& w, const SELECTION& item, bool close, bool slot_last) {
  const WriteContext& c = w.context;
  std::string_view label = entry_label(*item.entry);
  bool text = direct_value_is_text(item);
  std::string number;
  std::string_view value;
  if (text) {
    // The record and the items share this trimmed text, so trailing handling and piece count agree
    // between them.
    value = trimmed_view(value_text(item));
  } else {
    number = value_text_of(item, item.data_type, TimeForm::Real, c.settings, c.ui);
    value = number;
  }
  w.line_made([&](TextBuffer& record) {
    append_node_l(record, label, value, item.data_type, item.delay, item.show_on_page);
  });
  Delay delay{item.delay, false};
  if (text) {
    write_text_items(w, label, value, delay, close, slot_last);
  } else {
    write_value_item(w, label, value, delay, close, slot_last);
  }
}

// What a slot's items left for after its instruction.
struct Computation {
  const CatalogEntry* entry;
  const SELECTION* item;
};

// Collected while the selections are written and used up by write_slot_items. The pointers own
// nothing: they refer to the trigger's selections and to catalogue entries, which must stay in
// place until the slot is finished. The two flags decide whether a dummy item is still needed.
struct SlotRest {
  std::vector<Computation> computations;
  std::vector<const SELECTION*> var_malfs;
  bool items_written = false;
  bool dummy_written = false;
};

// The last selection that writes an ITEM: it closes the instruction.
const SELECTION* last_item_selection(const TRIGGER& trigger) {
  const SELECTION* last = nullptr;
  for (const SELECTION* item = trigger.selections.get(); item; item = item->next.get()) {
    if (count_items(*item).items > 0) last = item;
  }
  return last;
}

void note_computation(StepWriter& w, SlotRest& rest, const SELECTION& item,
                      const CatalogEntry& entry, bool has_last) {
  rest.computations.push_back({&entry, &item});
  // Without any item in the slot, the dummy item fills the instruction at the first computation.
  // The flag keeps a second computation, and the final check in write_slot_items, from writing it
  // again.
  if (!has_last && !rest.dummy_written) {
    write_dummy_item(w);
    rest.dummy_written = true;
  }
}

// One catalogue entry written as a selection (a category element as itself).
StatusWord write_entry(StepWriter& w, SlotRest& rest, const SELECTION& item,
                       const CatalogEntry& entry, bool is_last, bool has_last) {
  // Help text must come inside the instruction, so with help no item closes it; write_step_help
  // writes the "/" later.
  bool close = is_last && !w.help;
  switch (node_kind_of(&entry)) {
    case node_kind::kValinp:
      // A value input writes at least one item.
      if (const ValinpBody* node = body_of<ValinpBody>(entry)) {
        write_valinp(w, item, entry, *node, close, is_last);
        rest.items_written = true;
      }
      return kOk;
    case node_kind::kPredset:
      if (const PredsetBody* set = body_of<PredsetBody>(entry)) {
        write_predset(w, item, entry, *set, close, is_last);
        rest.items_written = rest.items_written || !set->items.empty();
      }
      return kOk;
    case node_kind::kComputation:
      note_computation(w, rest, item, entry, has_last);
      return kOk;
    default:
      return kStepBlockCut;
  }
}

StatusWord write_category(StepWriter& w, SlotRest& rest, const SELECTION& item, bool is_last,
                          bool has_last) {
  const CatalogEntry* element = category_element(item);
  // A category without a matching element is reported to the user and cuts the step block. An
  // element of a kind that has no items here is milder: it leaves only the kNodeE line and the
  // slot goes on.
  if (element == nullptr) {
    show_error(w.context.ui, msg::kNodeBeyondCatNodes);
    return kStepBlockCut;
  }
  int kind = node_kind_of(element);
  if (kind != node_kind::kValinp && kind != node_kind::kPredset &&
      kind != node_kind::kComputation) {
    w.line(kNodeE);
    return kOk;
  }
  return write_entry(w, rest, item, *element, is_last, has_last);
}

StatusWord write_selection(StepWriter& w, SlotRest& rest, const SELECTION& item, bool is_last,
                           bool has_last) {
  switch (node_kind_of(item)) {
    case node_kind::kDirectLabel:
      write_direct(w, item, is_last && !w.help, is_last);
      rest.items_written = true;
      return kOk;
    case node_kind::kVarMalf:
    case node_kind::kVarMalfLabel:
      // Deferred: its instruction may not stand between the items of the one being written.
      rest.var_malfs.push_back(&item);
      return kOk;
    case node_kind::kMenu:
      return write_category(w, rest, item, is_last, has_last);
    case node_kind::kNone:
      return kStepBlockCut;
    default:
      return write_entry(w, rest, item, *item.entry, is_last, has_last);
  }
}

void write_computations(StepWriter& w, const SlotRest& rest) {
  w.line(kComputation);
  w.line("/COMPUTATION");
  // The computations form a new instruction, so counting starts afresh and a split left over from
  // the items must not be opened here.
  w.items = 0;
  w.split_pending = false;
  // The closing "/" belongs to the last item of the last computation that has items, which need
  // not be the last in the list. With items in the first of two computations and none in the
  // second, the first closes the instruction and the second adds only its record.
  const Computation* last_owner = nullptr;
  for (const Computation& computation : rest.computations) {
    const ComputationBody* body = body_of<ComputationBody>(*computation.entry);
    if (body != nullptr && !body->items.empty()) last_owner = &computation;
  }
  for (const Computation& computation : rest.computations) {
    const ComputationBody* body = body_of<ComputationBody>(*computation.entry);
    if (body == nullptr) continue;
    std::string_view first =
        body->items.empty() ? std::string_view{} : body->items.front().VALUE.view();
    w.line(format_node_c(computation.entry->name.view(), first, computation.item->show_on_page));
    for (std::size_t i = 0; i < body->items.size(); ++i) {
      std::string text = computation_item_text(body->items[i]);
      // Comparing addresses works because both loops go by reference over the same vector, which
      // does not change in between.
      bool last = &computation == last_owner && i + 1 == body->items.size();
      write_item(
          w,
          [&](TextBuffer& line, std::string_view end) {
            append_texts(line, kItemIndent, text, ")", end);
          },
          last, last);
    }
  }
}

// Writes a complete instruction with its own kNodeEnd; the "/" after PERIOD closes it. The four
// values appear twice, in the node record and in the fields, in the same order.
void write_var_malf(StepWriter& w, const SELECTION& item) {
  std::array<std::int16_t, 4> values = malf_values(item);
  std::string_view label = entry_label(*item.entry);
  w.line(format_node_m(label, node_name(*item.entry), values[0], values[1], values[2], values[3]));
  w.linef<"%s /VARMALF LABEL=%s,">(kBlanks.data(), std::string(label).c_str());
  w.line("       AREA=(STROW=CURR,ENDROW=CURR,");
  w.line("       STCOL=CURR-4,ENDCOL=CURR),");
  w.linef<"       MAGNITUDE=%hd,">(values[0]);
  w.linef<"       TIME=%hd,">(values[1]);
  w.linef<"       AMPLITUDE=%hd,">(values[2]);
  w.linef<"       PERIOD=%hd/">(values[3]);
  w.line(kNodeEnd);
}

}  // namespace

// The caller chooses the end: "," when help text or another part follows, "/" when this item
// closes the instruction. Setting w.preselect to -1, the mark for none, keeps the item from being
// written twice.
void write_preselect_item(StepWriter& w, std::string_view end) {
  w.linef<"       ITEM=(LABEL=%s(%hd),VALUE=2)%s">(w.settings().STEP_ATTRIB.CONDITION, w.preselect,
                                                   end);
  w.preselect = -1;
}

void write_step_help(StepWriter& w) {
  w.line(kHelpText);
  write_help_text(w.context, w.step.help_text.get());
  w.line("/");
}

void write_dummy_item(StepWriter& w) {
  std::string_view end = w.help ? "," : "/";
  // A pending preselect item is an item in its own right and takes the place of the dummy.
  if (w.preselect >= 0) {
    write_preselect_item(w, end);
  } else {
    w.linef<"%s ITEM=(LABEL=%s,VALUE=ON)%s">(kBlanks, w.settings().DUMMY_LABEL, end);
  }
  w.items = 0;
  w.split_pending = false;
  if (w.help) write_step_help(w);
}

StatusWord write_slot_items(StepWriter& w, TRIGGER& trigger) {
  if (!w.settings().flags.USER_DELAYSET) {
    // This changes the trigger itself: the delays of its selections are gone after the write. It
    // has to come before the loop below, whose records and items both read item->delay.
    for (SELECTION* item = trigger.selections.get(); item; item = item->next.get())
      item->delay = -1;
  }
  const SELECTION* last = last_item_selection(trigger);
  SlotRest rest;
  for (const SELECTION* item = trigger.selections.get(); item; item = item->next.get()) {
    StatusWord status = write_selection(w, rest, *item, item == last, last != nullptr);
    // Lines already written stay in the output, and neither the computations nor kNodeEnd follow.
    if (status != kOk) return status;
  }
  if (w.help && rest.items_written) {
    // The help text closes the instruction: a pending preselect item goes first.
    if (w.preselect >= 0) write_preselect_item(w, ",");
    write_step_help(w);
  }
  // write_dummy_item adds the help text itself, which is why the help branch above is limited to
  // slots with written items.
  if (!rest.items_written && !rest.dummy_written) write_dummy_item(w);
  if (!rest.computations.empty()) write_computations(w, rest);
  w.line(kNodeEnd);
  for (const SELECTION* item : rest.var_malfs) write_var_malf(w, *item);
  return kOk;
}

}  // namespace lp
