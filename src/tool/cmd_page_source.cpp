// lptool page dump FILE | page roundtrip FILE --out FILE2: a page source
// file read into the page model, printed or written again.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "frdb/init_cdb_label.h"
#include "page/direct_label.h"
#include "page/item_display.h"
#include "pagefiles/page_lifecycle.h"
#include "profile/profile_model.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"
#include "source/page_kind_of_file.h"
#include "source/source_writer.h"
#include "tool/commands.h"
#include "tool/json_text.h"
#include "tool/json_value.h"
#include "tool/source_session.h"

namespace lp::tool {

// Reads a page source file into the workspace's current page, then prints that page as JSON or
// writes it out as a source file again. Both commands pass through read_file_into, which loads the
// settings, sets the editor flags that suit the kind of file, and only then reads the page. For a
// dump, page_json walks the boxes, the steps and, on a profile page, the scale and its lines. For
// a round trip, the filled workspace goes to write_page_source with the numbers and the clock of a
// SourceWriteRequest. Each run has a session of its own.
SourceSession::SourceSession(ToolContext& context)
    : ws(InitSettings{}, context.console(), locker) {}

StatusWord open_source_session(ToolContext& context, SourceSession& session) {
  Workspace& ws = session.ws;
  // The init file comes first because the steps below work from ws.settings. A failure is shown
  // here, with the file's name, and ends the start-up.
  StatusWord status = read_init_file(context.options.init, ws.settings, ws.ui);
  if (status != kOk) {
    show_error(ws.ui, status, context.options.init);
    return status;
  }
  // Has to run before the view is sized and the flags are set, as both read the settings it is
  // given to adjust.
  adjust_settings_for_startup(ws.settings);
  size_main_view(ws, ws.settings.ROW, ws.settings.COLUMN);
  if (ws.settings.flags.SIM_TOUCH) ws.state.flags |= editor_flag::kSimTouch;
  ws.state.UserName = context.user_name();
  set_tool_cell(context, ws.settings, ws.state);
  return init_cdb_label(ws.catalog, ws.settings, ws.ui);
}

// Sets the flags the page kind calls for, so it must run on an opened session and before
// read_page_source. A negative kind means that the file is not usable: the error is shown here and
// false is returned. A kind that matches neither test below leaves the flags as they are.
bool prepare_for_file(SourceSession& session, const std::filesystem::path& file) {
  Workspace& ws = session.ws;
  int kind = page_kind_of_file(file);
  if (kind < 0) {
    show_error(ws.ui, refused_input(file) ? msg::kErrorOpeningFile : msg::kCannotCreateNewFile,
               file.string());
    return false;
  }
  if (kind == object_kind::kProfilePopup) ws.state.flags |= editor_flag::kProfilePage;
  if (kind == object_kind::kPopupLink) {
    ws.popup_current = true;
    ws.state.flags |= editor_flag::kPopupPage;
  }
  return true;
}

namespace {

Json text_json(std::string_view bytes) {
  return Json(latin1_to_utf8(bytes));
}

// Joins the lines with nothing between them, so "AB" and "CD" become "ABCD". A null pointer gives
// an empty string. The list is only walked, and its nodes stay with their owner.
std::string joined(const TEXTLINE* first) {
  std::string text;
  for (; first; first = first->next.get()) text += line_text(*first);
  return text;
}

// A missing area becomes null, which keeps it distinct from an area that exists but has an empty
// "lines" array.
Json area_json(const TEXTAREA* area) {
  if (!area) return nullptr;
  Json lines = Json::array();
  for (const TEXTLINE* line = area->lines.get(); line; line = line->next.get()) {
    lines.push_back({{"text", text_json(line_text(*line))}, {"flags", line->flags}});
  }
  return {{"width", area->width},
          {"last_line", area->last_line},
          {"protection", area->protection},
          {"kind", area->kind},
          {"lines", lines},
          {"user_lines", area->user_lines}};
}

// Gives only the short form of the step that sits in a box. Its selections and criteria are
// printed by step_json in the page's "steps" array, where the same number appears.
Json exercise_json(const EXERCISE* step) {
  if (!step) return nullptr;
  return {{"number", step->number},
          {"kind", step->kind},
          {"button_toggle", step->button_toggle},
          {"help", step->help_text ? text_json(joined(step->help_text.get())) : Json(nullptr)}};
}

Json popup_json(const POPUP* popup) {
  if (!popup) return nullptr;
  return {{"page", popup->page},
          {"x", popup->x},
          {"y", popup->y},
          {"width", popup->width},
          {"height", popup->height},
          {"help", popup->help_text ? text_json(joined(popup->help_text.get())) : Json(nullptr)},
          {"page_level", popup->page_level}};
}

// Either text area, the exercise and the popup can be absent, and each then prints as null, so
// every box has the same keys.
Json box_json(const TEXTBOX& box) {
  return {{"col", box.col},
          {"row", box.row},
          {"width", box.width},
          {"height", box.height},
          {"mark", box.mark},
          {"kind", box.kind},
          {"left", area_json(box.left.get())},
          {"right", area_json(box.right.get())},
          {"exercise", exercise_json(box.exercise.get())},
          {"popup", popup_json(box.popup.get())},
          {"step_time", box.step_time},
          {"step_phase", box.step_phase},
          {"flags", box.flags}};
}

// The value as the step edit dialog's lists show it, without the relation
// they show before it (the item's relation is a field of its own).
std::string display_value(const Workspace& ws, const SELECTION& item) {
  std::size_t name_length = 0;
  std::string shown = item_display(ws, item, true, &name_length);
  // Cuts the name and the one character after it. If item_display gives "TEMP > 20" with a name
  // length of 4, the text from index 5 is "> 20", and removing the relation "> " leaves "20". The
  // min is needed because substr throws when the start lies past the end, as it would for a bare
  // name.
  std::string value = shown.substr(std::min(shown.size(), name_length + 1));
  // The relation '#' is displayed as "!=", so that is the text to look for; other relations are
  // displayed as their own character.
  std::string relation = item.relation == '#' ? "!= " : std::string(1, item.relation) + ' ';
  if (item.relation != 0 && value.rfind(relation, 0) == 0) value.erase(0, relation.size());
  // For a value of nothing but spaces, find_first_not_of returns npos; the min turns that into the
  // full length and the value becomes empty.
  value.erase(0, std::min(value.size(), value.find_first_not_of(' ')));
  return value;
}

// Turns a linked chain into an array in chain order; a null first gives an empty array. An item
// without a database entry keeps its place, with "entry" set to null.
Json chain_json(const Workspace& ws, const SELECTION* first) {
  Json items = Json::array();
  for (const SELECTION* item = first; item; item = item->next.get()) {
    Json entry = nullptr;
    if (item->entry) {
      entry = {{"name", text_json(entry_name(*item->entry))},
               {"kind", static_cast<int>(item->entry->kind)}};
    }
    // A relation of 0 is written as an empty string, because a one-character string would put a
    // NUL into the JSON.
    items.push_back({{"entry", entry},
                     {"data_type", item->data_type},
                     {"list_kind", item->list_kind},
                     {"value", text_json(display_value(ws, *item))},
                     {"connective", item->connective},
                     {"relation", item->relation ? std::string(1, item->relation) : std::string()},
                     {"delay", item->delay},
                     {"relative", item->relative},
                     {"show_on_page", item->show_on_page}});
  }
  return items;
}

Json step_json(const Workspace& ws, const EXERCISE& step, int box_index) {
  Json slots = Json::array();
  for (const auto& slot : step.slots) {
    // An empty slot is written as null and not skipped, so that an index in the array is still the
    // slot's index in the step.
    if (!slot) {
      slots.push_back(nullptr);
      continue;
    }
    slots.push_back({{"selections", chain_json(ws, slot->selections.get())},
                     {"criteria", chain_json(ws, slot->criteria.get())},
                     {"next_set", slot->next_set}});
  }
  return {{"number", step.number},
          {"kind", step.kind},
          {"box", box_index},
          {"auto_sequence", chain_json(ws, step.auto_sequence.get())},
          {"slots", slots}};
}

// Serves both the profile lines and the arrows, so a change of keys here shows in both arrays.
Json segment_json(const LINE_STRUCT& s) {
  return {{"x1", s.x1},
          {"y1", s.y1},
          {"x2", s.x2},
          {"y2", s.y2},
          {"head", s.head},
          {"time_start", s.time_start},
          {"time_end", s.time_end},
          {"altitude_start", s.altitude_start},
          {"altitude_end", s.altitude_end},
          {"phase", s.phase}};
}

void add_profile(Json& out, Workspace& ws) {
  ProfileModel& model = profile_of(ws);
  const ProfileScaleRecord& s = model.scale;
  // Two keys differ from their fields: "time_end" takes time_span and "bottom" takes
  // normalised_start.
  out["scale"] = {{"kind", s.kind},
                  {"flags", s.flags},
                  {"time_label", text_json(s.time_label.str())},
                  {"time_start", s.time_start},
                  {"time_end", s.time_span},
                  {"time_step", s.time_step},
                  {"altitude_label", text_json(s.altitude_label.str())},
                  {"altitude_min", s.altitude_min},
                  {"altitude_max", s.altitude_max},
                  {"break_low", s.break_low},
                  {"break_high", s.break_high},
                  {"altitude_step", s.altitude_step},
                  {"label_step", s.label_step},
                  {"bottom", s.normalised_start}};
  Json phases = Json::array();
  Json lines = Json::array();
  for (const LINE_STRUCT& line : model.lines) {
    // One phase entry is added for each line, so phases[i] belongs to lines[i], and a phase that
    // has several lines is repeated. Arrows add no entry.
    phases.push_back({{"phase", line.phase}, {"name", phase_name(line.phase)}});
    lines.push_back(segment_json(line));
  }
  Json arrows = Json::array();
  for (const LINE_STRUCT& arrow : model.arrows) arrows.push_back(segment_json(arrow));
  out["phases"] = phases;
  out["lines"] = lines;
  out["arrows"] = arrows;
}

Json page_json(SourceSession& session) {
  Workspace& ws = session.ws;
  PageKind kind = page_kind(ws);
  Json out = {{"kind", kind == PageKind::Text      ? "text"
                       : kind == PageKind::Profile ? "profile"
                                                   : "popup"},
              {"ctime", session.info.ctime}};
  Json boxes = Json::array();
  Json steps = Json::array();
  int index = 0;
  for (const TEXTBOX& box : boxes_of(ws.page())) {
    boxes.push_back(box_json(box));
    ++index;
  }
  for (const EXERCISE* step = ws.page().step_list.steps; step; step = step->next) {
    // Finds the step's box by address, which works because the loop binds references to the page's
    // own boxes. The result is an index into "boxes": for the second of three boxes it is 1. If no
    // box matches, the loop runs out and the index is 3, one past the last.
    int box_index = 0;
    for (const TEXTBOX& box : boxes_of(ws.page())) {
      if (&box == step->box) break;
      ++box_index;
    }
    steps.push_back(step_json(ws, *step, box_index));
  }
  out["boxes"] = boxes;
  out["steps"] = steps;
  // Only profile pages get the scale, phases, lines and arrows keys; a reader of the JSON must
  // expect them to be missing on other kinds.
  if (kind == PageKind::Profile) add_profile(out, ws);
  return out;
}

// Reads FILE into the session's current page; the status to exit with.
StatusWord read_file_into(ToolContext& context, SourceSession& session, const std::string& file) {
  if (StatusWord status = open_source_session(context, session); status != kOk) return status;
  // The message has already been shown by prepare_for_file, so only a status is passed on here.
  if (!prepare_for_file(session, file)) return msg::kCannotCreateNewFile;
  int read = read_page_source(session.ws, file, session.ws.page(), session.info, session.popups);
  return page_read_status(read);
}

// Only the characters of text are lowered, so tail must be given in lower case; a tail of ".SRC"
// would never match. The cast matters because tolower is undefined for negative char values, which
// Latin-1 letters can be.
bool ends_with_nocase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  text.remove_prefix(text.size() - tail.size());
  return std::equal(text.begin(), text.end(), tail.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// The page number a file name "...pageNNNN.src" carries (any case), or 0.
std::int16_t number_in_name(const std::string& file) {
  std::string name = std::filesystem::path(file).filename().string();
  std::string_view rest(name);
  if (!ends_with_nocase(rest, ".src")) return 0;
  rest.remove_suffix(4);
  // Walks back over the trailing digits. For "LPAGE0042.SRC" the rest is "LPAGE0042", digits stops
  // at 5, the part before it ends in "page", and "0042" is converted to 42. Both "page.src", which
  // has no digits, and "x12.src", which lacks "page", give 0.
  std::size_t digits = rest.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(rest[digits - 1])) != 0) --digits;
  if (digits == rest.size() || !ends_with_nocase(rest.substr(0, digits), "page")) return 0;
  return page_number_field(std::atoi(std::string(rest.substr(digits)).c_str()));
}

// "YYYY-MM-DD HH:MM" as a moment of the local clock, or nothing.
std::optional<std::tm> moment_of(const std::string& text) {
  // Starts zeroed because the format has no seconds, which therefore stay 0.
  std::tm moment{};
  std::istringstream in(text);
  in >> std::get_time(&moment, "%Y-%m-%d %H:%M");
  // Tries to read one more character to catch trailing text. After a full match, ":30" leaves a
  // ':' and the text is refused, while trailing spaces are skipped and accepted.
  char extra = 0;
  if (in.fail() || in >> extra) return std::nullopt;
  return moment;
}

struct RoundtripArgs {
  std::string file;
  std::string out;
  int lesson = 1;
  int position = 1;
  // Negative means that no number was given and the one in the file name is used; 0 counts as
  // given.
  int number = -1;
  std::string date;  // the DISPLAY_DATE stamp; the local clock when empty
};

StatusWord roundtrip(ToolContext& context, const RoundtripArgs& args) {
  SourceSession session(context);
  if (StatusWord status = read_file_into(context, session, args.file); status != kOk) return status;
  SourceWriteRequest request;
  request.file_page = args.number >= 0 ? page_number_field(args.number) : number_in_name(args.file);
  request.lesson = static_cast<std::int16_t>(args.lesson);
  request.header_page = static_cast<std::int16_t>(args.position);
  // The option's check has already refused malformed text, so there is no moment only when the
  // date was left out. The stamp is captured by value since moment ends with this statement, long
  // before the clock is called.
  if (auto moment = moment_of(args.date)) request.clock = [stamp = *moment] { return stamp; };
  // --out names the file itself, not a name under SRCPATH.
  session.ws.settings.SRCPATH.clear();
  // SRCPATH had to be cleared after the read, because opening the session loads the settings from
  // the init file and would have filled it again.
  request.file_name = args.out;
  return write_page_source(session.ws, session.info, request);
}

}  // namespace

void add_page_source_command(ToolCommand& app, ToolContext& context) {
  ToolCommand& page = command_group(app, "page", "lesson pages and page source files");

  // The callback runs after this function has returned, so the option's target is shared with it.
  auto dump_file = std::make_shared<std::string>();
  auto* dump = page.add_subcommand("dump", "print the page model read from a source file as JSON");
  dump->add_option("FILE", *dump_file, "page source file")->required();
  dump->callback([&context, dump_file] {
    SourceSession session(context);
    StatusWord status = read_file_into(context, session, *dump_file);
    // The page is printed only after a complete read, so a failed one never yields partial JSON.
    if (status == kOk) std::cout << page_json(session).dump(2) << "\n";
    context.exit_code = context.exit_for(status);
  });

  auto args = std::make_shared<RoundtripArgs>();
  auto* trip = page.add_subcommand("roundtrip", "read a source file and write it again");
  trip->add_option("FILE", args->file, "page source file to read")->required();
  trip->add_option("--out", args->out, "file to write")->required();
  trip->add_option("--lesson", args->lesson, "lesson number for /LPLAN (default 1)");
  trip->add_option("--position", args->position, "page position for /LPAGE (default 1)");
  trip->add_option("--number", args->number, "page number (default: from FILE's name)");
  trip->add_option("--date", args->date, "moment of the DISPLAY_DATE stamp (default: now)")
      ->check(
          [](const std::string& text) {
            // The parser takes an empty string as a pass and other text as the error to show, so a
            // bad date is refused before the callback runs.
            return moment_of(text) ? std::string() : std::string("expected YYYY-MM-DD HH:MM");
          },
          "YYYY-MM-DD HH:MM");
  trip->callback(
      [&context, args] { context.exit_code = context.exit_for(roundtrip(context, *args)); });
}

}  // namespace lp::tool
