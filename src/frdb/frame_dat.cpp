// frame.dat: the frames the selection panels offer, the InitFrame that
// lists them and the criteria frame.
#include "frdb/frame_reading.h"
#include "frdb/frdb_files.h"
#include "frdb/node_statements.h"
#include "frdb/object_reference.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using T = FrdbToken;

// Accepts HELP and all four flag keywords.
constexpr FrameHeaderRules kFrameDatHeader{true, frame_flag::kInitFrame | frame_flag::kCritFrame |
                                                     frame_flag::kMalfFrame | frame_flag::kIcFrame};

// The keyword is looked at before next_token replaces it, because DECIMAL and BOOLEAN share one
// kind and one reader. The node joins the frame before its statement is read, which keeps the
// nodes in file order.
template <class ReadStatement>
FrameStep read_node(FrdbLoad& load, FrdbLexer& lexer, FrameBody& frame, EntryKind kind,
                    ReadStatement read) {
  const bool boolean = lexer.token() == T::BOOLEAN;
  lexer.next_token();
  CatalogEntry& node = load.catalog.new_entry(kind);
  // Only a VALINP node gets here with BOOLEAN, so body_of cannot be null. For DECIMAL the type is
  // left to the statement reader.
  if (boolean) body_of<ValinpBody>(node)->data_type = DataType::BOOLEAN;
  frame.nodes.push_back(&node);
  read(load, lexer, node);
  return FrameStep::Read;
}

// Unresolved references are only reported; a criteria frame cannot hold
// computations.
FrameStep read_frame_reference(FrdbLoad& load, FrdbLexer& lexer, FrameBody& frame, bool criteria) {
  lexer.next_token();
  CatalogEntry cell;
  // The reference must be read first: that fills the cell and moves past the statement even when
  // the result is then dropped. Unlike in a menu, a dropped reference leaves no entry behind.
  if (read_object_reference(load, lexer, cell) &&
      !(criteria && cell.kind == EntryKind::COMPUTATION)) {
    frame.nodes.push_back(&load.catalog.keep_entry(cell));
  }
  return FrameStep::Read;
}

// Relies on the header having been read, since the CRIT_FRAME flag decides how computations and
// references to them are treated.
FrameStep read_frame_node(FrdbLoad& load, FrdbLexer& lexer, FrameBody& frame) {
  const bool criteria = (frame.flags & frame_flag::kCritFrame) != 0;
  switch (lexer.token()) {
    case T::DECIMAL:
    case T::BOOLEAN:
      return read_node(load, lexer, frame, EntryKind::VALINP, read_valinp_statement);
    case T::SETVALUE:
      return read_node(load, lexer, frame, EntryKind::PREDSET, read_predset_statement);
    case T::COMPUTATION:
      if (criteria) {
        // The keyword and the token after it; the rest is skipped as tokens
        // without meaning.
        lexer.next_token();
        lexer.next_token();
        // Read, not Skipped: the caller would advance one more token after Skipped.
        return FrameStep::Read;
      }
      return read_node(load, lexer, frame, EntryKind::COMPUTATION, read_computation_statement);
    case T::OBJECT:
      return read_frame_reference(load, lexer, frame, criteria);
    case T::START_MENU:
      show_error(load.ui, msg::kDetailOnly, "MENU category is not valid in frame.dat");
      // Stops the whole load: read_frame_body turns this into FrameEnd::Fatal and read_frame_dat
      // returns kInvalidParserNodeType.
      return FrameStep::Fatal;
    default:
      return FrameStep::Skipped;
  }
}

// Passes over everything before the first "/", then reads the CTIME value without storing it. The
// EndOfFile test keeps the skipping from looping forever in a file with no "/".
void read_ctime_header(FrdbLexer& lexer) {
  while (lexer.token() != T::Slash && lexer.token() != T::EndOfFile) lexer.next_token();
  frdb_accept(lexer, T::Slash);
  frdb_expect(lexer, T::CTIME);
  frdb_read_value(lexer);
  frdb_expect(lexer, T::Slash);
}

}  // namespace

StatusWord read_frame_dat(FrdbLoad& load, const std::string& path) {
  FrdbLexer lexer(load.ui);
  if (!lexer.open(path)) {
    // Two separate messages: the text first, then the path.
    show_error(load.ui, msg::kDetailOnly, "cannot open file ");
    show_error(load.ui, msg::kDetailOnly, path);
    return msg::kInitCdbLabelFailed;
  }
  read_ctime_header(lexer);
  while (lexer.token() != T::EndOfFile) {
    if (!frdb_accept(lexer, T::Slash)) {
      lexer.next_token();
      continue;
    }
    CatalogEntry& frame = load.catalog.new_entry(EntryKind::FRAME);
    FrameBody& body = *body_of<FrameBody>(frame);
    frdb_expect(lexer, T::START_FRAME);
    // A bad header ends the reading but still returns kOk. The frames read so far stay, and this
    // one is never registered.
    if (!read_frame_header(load, lexer, frame, kFrameDatHeader)) break;
    // Done before the body is read, so the frame can already be found by name while its nodes are
    // resolved. Its flags are known from the header by then.
    register_frame(load, frame);
    FrameEnd end =
        read_frame_body(load, lexer, frame, [&] { return read_frame_node(load, lexer, body); });
    // StopFile needs no case here, because read_frame_node never returns it.
    if (end == FrameEnd::Fatal) return msg::kInvalidParserNodeType;
  }
  return kOk;
}

}  // namespace lp
