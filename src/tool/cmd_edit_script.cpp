// The edit script language of lptool edit: one command a line, each mapped
// onto one dispatcher request or onto the step edit session the dialog
// uses (modify opens it, place closes it).
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "cdb/value_entry.h"
#include "flows/cdb_label_form.h"
#include "flows/page_edit_commands.h"
#include "flows/step_edit_session.h"
#include "frdb/cdb_catalog.h"
#include "lpdb/fault_box.h"
#include "page/dispatch.h"
#include "page/item_value.h"
#include "page/page_edit.h"
#include "page/text_edit.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "tool/console_ui_port.h"
#include "tool/edit_script.h"
#include "tool/edit_script_parts.h"

namespace lp::tool {
namespace {

// Runs an edit script: each line is split into words, and the first word picks the command.
// Commands build a SELECTION, a form or a cursor report and pass it to the dispatcher through
// ask_request, or to the step edit session when one with a step is open. One Interpreter serves
// the whole script, so the session, the report and the edit state carry over from line to line.
// Step::Bad comes with a problem text for the caller to print, while Step::Failed means that a
// message has been shown; either one ends the run.
constexpr std::int16_t kAppend = 999;  // a list position past the end

// The words of a line: blanks separate them, double quotes hold blanks and
// the escapes \" \\ \r \n \t, and "#" outside quotes starts a comment.
std::optional<std::vector<std::string>> words_of(std::string_view line) {
  // No value means an unclosed quote; a blank or comment line gives an empty list. Quotes and "#"
  // count only where a word starts: a#b is one word, and "a"b gives the two words a and b.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // The carriage return counts as a blank, so scripts with CR LF line ends read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // A backslash that is the last character of the line has nothing to escape and is kept as
        // it is.
        if (line[i] != '\\' || i + 1 >= line.size()) {
          word += line[i];
          continue;
        }
        // Stepping onto the escaped character here keeps \" from ending the word. A character
        // without a meaning of its own stands for itself, so \x gives x.
        char e = line[++i];
        word += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      // The loop ran off the line without meeting the closing quote.
      if (i >= line.size()) return std::nullopt;
      ++i;
      words.push_back(std::move(word));
    } else {
      std::size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string_view::npos) end = line.size();
      words.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// The index of `word` in a table of names, or -1.
template <std::size_t N>
int index_of(const std::array<std::string_view, N>& names, const std::string& word) {
  // The match is exact, case included. Callers use the index in a second table of the same order.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return -1;
}

// Holds what lasts between the lines of a script. The words belong to the caller and are borrowed
// for one run; a command returns Bad with problem_ set for a usage error, and Failed for a refusal
// shown to the user.
class Interpreter {
 public:
  Interpreter(Workspace& ws, FlowQuestions& ask) : ws_(ws), ask_(ask) {}

  Step run(const std::vector<std::string>& words) {
    w_ = &words;
    // Needs at least one word; run_edit_script skips lines that have none.
    const std::string& c = words[0];
    if (c == "goto") return go_to();
    if (c == "type") return type();
    if (c == "key") return key();
    if (c == "create") return create();
    if (c == "modify") return modify();
    if (c == "text") return set_text();
    if (c == "select") return select();
    if (c == "criterion") return list_item(list_kind::kCriterion);
    if (c == "auto") return list_item(list_kind::kAutoSequence);
    if (c == "label") return label();
    if (c == "varmalf") return varmalf();
    if (c == "operator") return set_operator();
    if (c == "slot") return slot();
    if (c == "place") return place();
    // The current box's commands run the page window's own flows.
    if (c == "delete") return done(delete_current_box_command(ws_, ask_, report_));
    if (c == "cut") return done(cut_current_box_command(ws_, edit_, report_).done);
    if (c == "copy") return done(copy_current_box_command(ws_, edit_).done);
    if (c == "paste") return done(paste_on_page(ws_, report_));
    // A word not handled above is offered to three further groups in turn. An empty optional means
    // the group does not know the word, so the first group that knows it decides, and the word is
    // unknown only when all three pass.
    ScriptLine line{ws_, report_, words, {}};
    std::optional<Step> more = run_box_command(line);
    if (!more) more = run_item_command(line);
    if (!more) more = run_profile_command(line, ask_, session_ ? &*session_ : nullptr);
    if (!more) return bad("unknown command " + c);
    // Those groups write their problem into the ScriptLine, which ends with this call, so it is
    // copied for problem().
    if (*more == Step::Bad) problem_ = line.problem;
    return *more;
  }

  const std::string& problem() const { return problem_; }

 private:
  Workspace& ws_;
  FlowQuestions& ask_;
  // The cursor report shared by the requests: goto sets its x and y, and the later commands send
  // the same record.
  ChangeReport report_;
  PageEditState edit_;
  // Empty until modify succeeds or a command asks for session(); place empties it again.
  std::optional<StepEditSession> session_;
  const std::vector<std::string>* w_ = nullptr;
  std::string problem_;

  Step bad(std::string problem) {
    problem_ = std::move(problem);
    return Step::Bad;
  }
  // Counts the arguments after the command word: "goto 5 3" has three words, so enough(2) holds
  // and word(2) may be read.
  bool enough(std::size_t count) const { return w_->size() > count; }
  const std::string& word(std::size_t i) const { return (*w_)[i]; }
  bool has_flag(std::string_view flag) const {
    for (const std::string& w : *w_) {
      if (w == flag) return true;
    }
    return false;
  }
  std::optional<std::string> option(std::string_view name) const {
    // Starts after the command word and stops before the last word, so a name with no word after
    // it counts as not given. The first match wins.
    for (std::size_t i = 1; i + 1 < w_->size(); ++i) {
      if ((*w_)[i] == name) return (*w_)[i + 1];
    }
    return std::nullopt;
  }

  // A flow has shown its own failure.
  static Step done(bool ok) { return ok ? Step::Ok : Step::Failed; }

  // The request; its failure is shown unless the operation showed it.
  Step ask(ActionCode action, ObjectKind object, int argument, DispatchRecord record = {}) {
    return ask_request(ws_, action, object, argument, record);
  }

  // The session of the step opened by modify (an empty one without).
  StepEditSession& session() {
    // Opened on first use, so commands work without a modify before them. Such a session may have
    // no step, which insert and place test for.
    if (!session_) session_ = open_step_edit(ws_);
    return *session_;
  }

  Step modify() {
    Step step = ask(action::kModify, object_kind::kExercise, 0, &report_);
    // A refused modify leaves session_ as it was.
    if (step == Step::Ok) session_ = open_step_edit(ws_);
    return step;
  }

  // Close of the step edit dialog, or without one the layout of the text.
  Step place() {
    // A session without a step has nothing to close: it is dropped and the text is laid out
    // instead.
    if (!session_ || !session_->step) {
      session_.reset();
      return ask(action::kUpdate, object_kind::kExercise, 0, &report_);
    }
    StatusWord status = close_step_edit(ws_, *session_, report_);
    // Dropped whether or not the close succeeded, so the next command that needs a session opens a
    // new one.
    session_.reset();
    return status == kOk ? Step::Ok : Step::Failed;
  }

  // A failure of the session has been shown.
  static Step outcome(StatusWord status) { return status == kOk ? Step::Ok : Step::Failed; }

  Step go_to() {
    auto column = enough(2) ? number_word(word(1)) : std::nullopt;
    auto row = enough(2) ? number_word(word(2)) : std::nullopt;
    if (!column || !row) return bad("goto COL ROW");
    const PageView& view = ws_.page().view;
    // The script counts from 1 on the page, the report from 0 in the visible part. With
    // left_column 4, column 10 becomes 10 - 1 - 4 = 5.
    report_.x = static_cast<std::int16_t>(*column - 1 - view.left_column);
    report_.y = static_cast<std::int16_t>(*row - 1 - view.top_row);
    return ask(action::kMove, object_kind::kText, 0, &report_);
  }

  Step type() {
    if (!enough(1)) return bad("type \"text\"");
    for (char c : word(1)) {
      // One request for each character. The cast through unsigned char keeps codes above 127 from
      // turning negative. When one is refused, those before it have already been inserted.
      Step step = ask(action::kInsert, object_kind::kText, static_cast<unsigned char>(c), &report_);
      if (step != Step::Ok) return step;
    }
    return Step::Ok;
  }

  Step key() {
    // Names and codes pair up by position, and the first three must stay the typed keys, because
    // the action below is chosen by i < 3.
    static constexpr std::array<std::string_view, 8> names = {
        "enter", "tab", "backspace", "delete", "left", "right", "up", "down"};
    static constexpr std::array<int, 8> codes = {key::kEnter,  key::kTab,  key::kBackspace,
                                                 key::kDelete, key::kLeft, key::kRight,
                                                 key::kUp,     key::kDown};
    if (enough(1) && word(1) == "insert") {
      // Flips the mode in the workspace without a request, so a second "key insert" restores the
      // first mode.
      ws_.state.flags ^= editor_flag::kTypeover;
      return Step::Ok;
    }
    int i = enough(1) ? index_of(names, word(1)) : -1;
    if (i < 0) return bad("key enter|tab|backspace|delete|left|right|up|down|insert");
    // Enter, Tab and Backspace are typed; the others move.
    ActionCode action = i < 3 ? action::kInsert : action::kMove;
    return ask(action, object_kind::kText, codes[static_cast<std::size_t>(i)], &report_);
  }

  Step create() {
    // Pairs with requests by position; a new name needs its request at the same place.
    static constexpr std::array<std::string_view, 5> names = {"step", "ic", "button", "atis",
                                                              "popup"};
    static constexpr std::array<int, 5> requests = {create_request::kStep, create_request::kIcStep,
                                                    create_request::kButton, create_request::kAtis,
                                                    create_request::kPopup};
    int i = enough(1) ? index_of(names, word(1)) : -1;
    if (i < 0) return bad("create step|ic|button|atis|popup");
    return ask(action::kCreate, object_kind::kExercise, requests[static_cast<std::size_t>(i)],
               &report_);
  }

  Step set_text() {
    if (!enough(1)) return bad("text \"lines\"");
    // The workspace always gets the text; a session gets it too if one is open, but none is opened
    // for it.
    ws_.step_text = word(1);
    if (session_) set_step_text(*session_, word(1));
    return Step::Ok;
  }

  static std::optional<char> relation_of(const std::string& text) {
    // Both spellings are stored as '#'. In a script a bare # starts a comment, so that form has to
    // be quoted.
    if (text == "!=" || text == "#") return '#';
    if (text == ">" || text == "<" || text == "=") return text[0];
    return std::nullopt;
  }

  // The value of a value input as its value dialog takes it; a set, a
  // computation or a category takes the position of its choice.
  Step give_value(SELECTION& item, const CatalogEntry& entry, const std::string& text) {
    // A node without a value input body takes a whole number, which is stored as given and not
    // checked against the number of choices here.
    const ValinpBody* body = body_of<ValinpBody>(entry);
    if (!body) {
      auto position = number_word(text);
      if (!position) return bad("not a position: " + text);
      set_value_int(item, *position);
      return Step::Ok;
    }
    if (body->data_type == DataType::BOOLEAN) {
      // The value dialog offers ON and OFF as two buttons.
      if (text != "ON" && text != "OFF") return bad("ON or OFF: " + text);
      set_value_int(item, text == "ON" ? 1 : 0);
      return Step::Ok;
    }
    // There are three ways out: a refusal is shown, with kOutOfRange when it brings no message of
    // its own; a value is stored in the item; any other outcome leaves the item's value as it was
    // and still succeeds.
    ValueEntry entered = enter_value_checked(value_node(*body), text);
    if (entered.outcome == ValueEntry::Outcome::Refused) {
      show_refusal(ws_.ui, entered.message.value_or(kOutOfRange));
      return Step::Failed;
    }
    if (entered.outcome == ValueEntry::Outcome::Value) set_cell_value(item, entered.value);
    return Step::Ok;
  }

  static std::uint8_t data_type_of(const CatalogEntry& entry) {
    const ValinpBody* body = body_of<ValinpBody>(entry);
    // 0 stands for a node that is not a value input.
    return body ? static_cast<std::uint8_t>(body->data_type) : std::uint8_t{0};
  }

  // Appended at the end of its list, as the dialog adds with nothing
  // highlighted; with --modify N put in place of item N.
  Step insert(SELECTION& item) {
    ObjectKind object = object_of_list(item.list_kind);
    if (auto modified = option("--modify")) {
      // N counts from 1 and the request from 0, so --modify 3 sends 2. This path returns before
      // the session is touched, so it goes to the dispatcher even while a step is open.
      auto number = number_word(*modified);
      if (!number || *number < 1) return bad("--modify N: N counts items from 1");
      return ask(action::kModify, object, *number - 1, &item);
    }
    StepEditSession& s = session();
    // Clears the highlight that an earlier action may have left, so that the new item goes to the
    // end of the list.
    s.lists[item.list_kind].highlighted = -1;
    // Without an open step the dispatcher takes the item, and the position past the end makes it
    // append.
    if (!s.step) return ask(action::kInsert, object, kAppend, &item);
    return outcome(apply_step_item(ws_, s, action::kInsert, object, item));
  }

  // A new item on the named node of the frame database.
  std::unique_ptr<SELECTION> node_item(const std::string& name, std::uint8_t list) {
    const CatalogEntry* entry = find_frdb_entry(ws_.catalog, name);
    // A null result means the name is not in the frame database; the callers turn it into a Bad
    // line.
    if (!entry) return nullptr;
    auto item = new_selection();
    item->entry = catalog_ref(entry);
    item->list_kind = list;
    item->data_type = data_type_of(*entry);
    return item;
  }

  Step select() {
    if (!enough(1)) return bad("select NODE [VALUE] [--delay S] [--show]");
    auto item = node_item(word(1), list_kind::kSelection);
    if (!item) return bad("no node " + word(1) + " in the frame database");
    // The value may be left out, so a second word that starts with "--" is read as an option. A
    // negative number such as -5 has a single dash and is still a value.
    if (enough(2) && word(2).rfind("--", 0) != 0) {
      if (Step step = give_value(*item, *item->entry, word(2)); step != Step::Ok) return step;
    }
    if (auto delay = option("--delay")) {
      auto seconds = number_word(*delay);
      if (!seconds) return bad("not a number: " + *delay);
      // number_word has already limited the number to 16 bits, so the cast loses nothing.
      item->delay = static_cast<std::int16_t>(*seconds);
    }
    if (has_flag("--show")) item->show_on_page = 1;
    return insert(*item);
  }

  Step list_item(std::uint8_t list) {
    // Serves both criterion and auto; word(0) puts the one that was typed into the usage text.
    if (!enough(3)) return bad(word(0) + " NODE REL VALUE");
    auto item = node_item(word(1), list);
    if (!item) return bad("no node " + word(1) + " in the frame database");
    auto relation = relation_of(word(2));
    if (!relation) return bad("unknown relation " + word(2));
    item->relation = *relation;
    if (Step step = give_value(*item, *item->entry, word(3)); step != Step::Ok) return step;
    if (has_flag("--relative")) item->relative = 1;
    return insert(*item);
  }

  static DataType type_named(const std::string& name) {
    if (name == "alpha" || name == "1") return DataType::ALPHANUMERIC;
    if (name == "boolean" || name == "3") return DataType::BOOLEAN;
    if (name == "integer" || name == "4") return DataType::INTEGER;
    if (name == "real" || name == "7") return DataType::REAL;
    // An unknown type word is not refused here; it goes on to the form as UNDEFINED.
    return DataType::UNDEFINED;
  }

  // A CDB label typed by name, through the CDB dialog's form. The type
  // word counts for selections only: criteria keep the text as typed.
  Step label() {
    static constexpr std::array<std::string_view, 3> lists = {"selection", "criterion", "auto"};
    int list = enough(4) ? index_of(lists, word(1)) : -1;
    if (list < 0) return bad("label selection|criterion|auto LABEL TYPE VALUE [REL]");
    // The index itself becomes the list kind, so the order of the names above has to follow the
    // numbers of list_kind.
    auto kind = static_cast<std::uint8_t>(list);
    CdbLabelForm form = open_cdb_label_form(ws_, kind, nullptr);
    form.label = word(2);
    form.value = word(4);
    if (kind == list_kind::kSelection) {
      choose_cdb_type(form, static_cast<std::uint8_t>(type_named(word(3))));
    } else {
      // The relation may be left out: with no sixth word, or with an option in its place, "=" is
      // taken.
      bool given = enough(5) && word(5).rfind("--", 0) != 0;
      auto relation = given ? relation_of(word(5)) : std::optional<char>('=');
      if (!relation) return bad("unknown relation " + word(5));
      choose_cdb_relation(form, *relation);
    }
    auto item = new_selection();
    if (!confirm_cdb_label(ws_, form, *item)) return Step::Failed;
    return insert(*item);
  }

  // A variable malfunction on a typed label, through the VARMALF form.
  Step varmalf() {
    if (!enough(5)) return bad("varmalf LABEL MAG RATE AMP FREQ");
    VarMalfForm form = open_varmalf_form(nullptr);
    form.label = word(1);
    // Words 2 to 5 fill MAG, RATE, AMP and FREQ in that order. number_word only checks them; the
    // form keeps the text as typed.
    for (std::size_t i = 0; i < form.numbers.size(); ++i) {
      if (!number_word(word(i + 2))) return bad("not a number: " + word(i + 2));
      form.numbers[i] = word(i + 2);
    }
    auto item = new_selection();
    if (!confirm_varmalf(ws_, form, *item)) return Step::Failed;
    return insert(*item);
  }

  Step set_operator() {
    static constexpr std::array<std::string_view, 2> lists = {"criteria", "auto"};
    static constexpr std::array<std::string_view, 2> operators = {"and", "or"};
    int list = enough(2) ? index_of(lists, word(1)) : -1;
    int op = enough(2) ? index_of(operators, word(2)) : -1;
    if (list < 0 || op < 0) return bad("operator criteria|auto and|or");
    std::uint8_t kind = list == 0 ? list_kind::kCriterion : list_kind::kAutoSequence;
    // The operator is numbered from 1, so "and" sends 1 and "or" sends 2.
    return outcome(set_step_operator(ws_, session(), kind, static_cast<std::uint8_t>(op + 1)));
  }

  Step slot() {
    static constexpr std::array<std::string_view, 3> names = {"first", "next", "prev"};
    // Pairs with names by position: first is 0, next is 1 and prev is -1.
    static constexpr std::array<int, 3> directions = {0, 1, -1};
    int i = enough(1) ? index_of(names, word(1)) : -1;
    if (i < 0) return bad("slot next|prev|first");
    return outcome(move_step_set(ws_, session(), directions[static_cast<std::size_t>(i)]));
  }
};

}  // namespace

// Takes the whole word or nothing, within the 16-bit range: "-5" gives -5, while "12x", "-" and
// "40000" give no value. A number too long for strtol comes back as the limit of long, which the
// range test refuses as well.
std::optional<int> number_word(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  long value = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

Step ask_request(Workspace& ws, ActionCode action, ObjectKind object, int argument,
                 DispatchRecord record) {
  auto* console = dynamic_cast<ConsoleUiPort*>(&ws.ui);
  // The count before the request is kept to tell afterwards whether the operation showed an error
  // itself. With a port that is not the console this cannot be known, and the status is always
  // shown.
  int shown = console ? console->errors_shown() : 0;
  StatusWord status = dispatch(ws, action, object, static_cast<std::int16_t>(argument), record);
  if (status == kOk) return Step::Ok;
  std::string own = error_box_text(status);
  // Both tests are needed: the count shows that a message appeared during this request, and the
  // comparison that the last one begins with the text of this status. Otherwise an old or
  // unrelated message would suppress the report.
  bool shown_own = console && console->errors_shown() != shown &&
                   console->last_error().compare(0, own.size(), own) == 0;
  if (!shown_own) show_status(ws.ui, ws.lpdb, status);
  return Step::Failed;
}

ScriptResult run_edit_script(Workspace& ws, FlowQuestions& ask, std::istream& script) {
  // One interpreter for all lines, so that a session opened by modify is still there for the lines
  // after it. Reaching the end of the input runs no place, so a script that opened a session has
  // to close it itself.
  Interpreter interpreter(ws, ask);
  ScriptResult result;
  std::string line;
  while (std::getline(script, line)) {
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // script file.
    ++result.line;
    auto words = words_of(line);
    if (!words) {
      result.outcome = ScriptResult::Outcome::BadLine;
      result.problem = "unclosed quote";
      return result;
    }
    if (words->empty()) continue;
    Step step = interpreter.run(*words);
    // No problem text is set, because the message has been shown; only a Bad line brings one.
    if (step == Step::Failed) {
      result.outcome = ScriptResult::Outcome::Failed;
      return result;
    }
    if (step == Step::Bad) {
      result.outcome = ScriptResult::Outcome::BadLine;
      result.problem = interpreter.problem();
      return result;
    }
  }
  return result;
}

}  // namespace lp::tool
