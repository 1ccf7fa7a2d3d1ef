// malf.lib: malfunction frames, whose nodes are made from the SYSTEM groups
// of their malfunction statements.
#include "frdb/frame_reading.h"
#include "frdb/frdb_files.h"
#include "frdb/limit_conversion.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using T = FrdbToken;

// What one MALF statement has given so far. The two flags record that NAME or TEXT was read, so an
// empty value still counts as given.
struct Malfunction {
  std::string name;
  std::string text;
  bool named = false;
  bool texted = false;
};

// BOOLEAN = FIREL gives the predefined item that switches the label on; an
// identifier's parenthesised part is left out.
std::string boolean_misc(std::string_view value, bool quoted) {
  // Without a parenthesis find gives npos and substr keeps the whole word. FIREL(2) becomes FIREL
  // and the result is "       ITEM=(LABEL=FIREL,VALUE=ON)"; a quoted "FIRE(L)" keeps its
  // parentheses.
  if (!quoted) value = value.substr(0, value.find('('));
  std::string misc = "       ITEM=(LABEL=";
  misc += value;
  misc += ",VALUE=ON)";
  return misc;
}

// Reads one attribute of a SYSTEM group. A token that is no attribute is answered with None and
// left unread. The NAME value goes out through system_name instead of into the node, because the
// node's name is put together only after the group has closed.
AttributeRead read_system_attribute(FrdbLoad& load, FrdbLexer& lexer, ValinpBody& body,
                                    std::string& system_name) {
  const FrdbToken token = lexer.token();
  FrdbText* field = nullptr;
  switch (token) {
    case T::LABEL:
      field = &body.LABEL;
      break;
    case T::MINIMUM:
      field = &body.MINIMUM;
      break;
    case T::MAXIMUM:
      field = &body.MAXIMUM;
      break;
    case T::SCALE:
      field = &body.SCALE;
      break;
    case T::MISC:
      field = &body.MISC;
      break;
    case T::NAME:
    case T::FORMAT:
    case T::BOOLEAN:
    case T::TRANSLATION:
      break;
    default:
      return AttributeRead::None;
  }
  lexer.next_token();
  // The identifier after TRANSLATION is read past and not stored.
  if (token == T::TRANSLATION) {
    frdb_expect(lexer, T::Equals);
    read_identifier(lexer);
    return AttributeRead::Read;
  }
  const bool quoted = frdb_read_value(lexer);
  const std::string_view value = lexer.last_word();
  if (field != nullptr) *field = load.text(value);
  if (token == T::NAME) system_name.assign(value);
  // The format text itself is not looked at: any FORMAT turns the node from BOOLEAN into REAL.
  if (token == T::FORMAT) body.data_type = DataType::REAL;
  // BOOLEAN and MISC fill the same field, so the later one in the group wins.
  if (token == T::BOOLEAN) body.MISC = load.text(boolean_misc(value, quoted));
  return AttributeRead::Read;
}

// SYSTEM = ( attributes ): one malfunction node. A group cut short stays in
// the frame without name, text or registration.
void read_system_group(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& node,
                       const Malfunction& malfunction) {
  ValinpBody& body = *body_of<ValinpBody>(node);
  // Set before the attributes are read, so that a FORMAT among them can still change it.
  body.data_type = DataType::BOOLEAN;
  frdb_expect(lexer, T::Equals);
  frdb_expect(lexer, T::LeftParen);
  std::string system_name;
  if (!read_attribute_list(lexer, T::RightParen,
                           [&] { return read_system_attribute(load, lexer, body, system_name); })) {
    return;
  }
  // With malfunction name ENG, text "Engine fire" and system name 1, the node gets the text
  // "Engine fire 1" and the name ENG1. Without a system name the text ends in a blank.
  body.TEXT = load.text(malfunction.text + " " + system_name);
  node.name = load.text(malfunction.name + system_name);
  // The limits wait for the end of the group because SCALE, MINIMUM and MAXIMUM may come in any
  // order. Registration comes last, as it needs the finished name.
  scale_malfunction_limits(load.catalog, body);
  add_frdb_entry(load.catalog, node);
}

// MALF NAME = ..., TEXT = ..., SYSTEM = (...), ... /
FrameStep read_malfunction(FrdbLoad& load, FrdbLexer& lexer, FrameBody& frame) {
  lexer.next_token();
  Malfunction malfunction;
  for (;;) {
    switch (lexer.token()) {
      case T::NAME:
      case T::TEXT: {
        const bool name = lexer.token() == T::NAME;
        lexer.next_token();
        frdb_read_value(lexer);
        (name ? malfunction.name : malfunction.text).assign(lexer.last_word());
        (name ? malfunction.named : malfunction.texted) = true;
        // A closing slash ends only this statement, an abandoned list ends the reading of the
        // file, and otherwise the loop goes on with the next attribute.
        ListStep step = after_attribute(lexer, T::Slash);
        if (step == ListStep::Closed) return FrameStep::Read;
        if (step == ListStep::Abandoned) return FrameStep::StopFile;
        break;
      }
      case T::SYSTEM: {
        // The node's name and text are built from the malfunction's, so
        // they must come first; missing ones count as empty.
        if (!malfunction.named) lexer.report("NAME expected");
        // The flags stay false after a report, so each further SYSTEM group of the statement
        // reports again.
        if (!malfunction.texted) lexer.report("TEXT expected");
        lexer.next_token();
        CatalogEntry& node = load.catalog.new_entry(EntryKind::VALINP);
        // Listed before its group is read, which is why a group cut short still has its place in
        // the frame.
        frame.nodes.push_back(&node);
        read_system_group(load, lexer, node, malfunction);
        break;
      }
      case T::Slash:
        lexer.next_token();
        return FrameStep::Read;
      // Needs its own case: the default branch would go on asking for tokens and the loop would
      // not end.
      case T::EndOfFile:
        return FrameStep::Read;
      // Passes over whatever is left after a group, one token at a time, until a known keyword, a
      // slash or the end of the file.
      default:
        lexer.next_token();
        break;
    }
  }
}

}  // namespace

StatusWord read_malf_lib(FrdbLoad& load, const std::string& path) {
  FrdbLexer lexer(load.ui);
  if (!lexer.open(path)) return msg::kInitCdbLabelFailed;
  while (lexer.token() != T::EndOfFile) {
    if (!frdb_accept(lexer, T::Slash)) {
      lexer.next_token();
      continue;
    }
    CatalogEntry& frame = load.catalog.new_entry(EntryKind::FRAME);
    FrameBody& body = *body_of<FrameBody>(frame);
    frdb_expect(lexer, T::START_FRAME);
    // A header that cannot be read ends the file with kOk; frames registered before it stay, and
    // this one is not registered.
    if (!read_frame_header(load, lexer, frame, {false, frame_flag::kMalfFrame})) break;
    // Added with OR after the header, so that flags already in the body are kept.
    body.flags = static_cast<FrameFlags>(body.flags | frame_flag::kMalfFrame);
    register_frame(load, frame);
    FrameEnd end = read_frame_body(load, lexer, frame, [&] {
      return lexer.token() == T::MALF ? read_malfunction(load, lexer, body) : FrameStep::Skipped;
    });
    // Only a fatal end becomes an error status. A stopped file still counts as loaded with what
    // was read up to there.
    if (end == FrameEnd::Fatal) return msg::kInvalidParserNodeType;
    if (end == FrameEnd::StopFile) break;
  }
  return kOk;
}

}  // namespace lp
