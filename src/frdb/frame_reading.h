#pragma once
#include <optional>

#include "frdb/cdb_catalog.h"
#include "frdb/frdb_lexer.h"
#include "frdb/frdb_load.h"
#include "frdb/frdb_parse.h"

namespace lp {

// The header attributes a file allows besides NAME and TEXT.
struct FrameHeaderRules {
  bool help = false;
  FrameFlags flags = 0;  // the flag keywords it accepts
};

// Reads the header after START_FRAME up to its "/". False when a value is
// followed by something other than "," or "/" (or the file ends): the
// reading of the whole file then stops.
bool read_frame_header(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& frame,
                       const FrameHeaderRules& rules);

// Registers a frame whose header is read and makes it the InitFrame or the
// CriteriaFrame by its flags.
void register_frame(FrdbLoad& load, CatalogEntry& frame);

// Shows "Max number of nodes exceeded in frame: TEXT" when the frame holds
// more than 300 nodes; false then.
bool check_frame_size(FrdbLoad& load, const CatalogEntry& frame);

// What reading at a token inside a frame did.
enum class FrameStep {
  Skipped,   // the token means nothing there
  Read,      // a statement was read
  Fatal,     // the load must stop (102)
  StopFile,  // a bad separator ends the reading of the file
};

enum class FrameEnd { Complete, Fatal, StopFile };

// Reads the frame's statements until END_FRAME "/", `node` handling the
// current token; skipped tokens are passed over. At the end of the file the
// missing END_FRAME is reported and the frame ends there. A frame that ends
// with more than 300 nodes is fatal, however it ends.
template <class ReadNode>
FrameEnd read_frame_body(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& frame, ReadNode node) {
  bool ended = false;
  while (!ended && !frdb_accept(lexer, FrdbToken::END_FRAME)) {
    if (lexer.token() == FrdbToken::EndOfFile) {
      lexer.report("END_FRAME expected");
      ended = true;
      continue;
    }
    switch (node()) {
      case FrameStep::Skipped:
        lexer.next_token();
        break;
      case FrameStep::Read:
        break;
      case FrameStep::Fatal:
        return FrameEnd::Fatal;
      case FrameStep::StopFile:
        return check_frame_size(load, frame) ? FrameEnd::StopFile : FrameEnd::Fatal;
    }
  }
  if (!ended) frdb_expect(lexer, FrdbToken::Slash);
  return check_frame_size(load, frame) ? FrameEnd::Complete : FrameEnd::Fatal;
}

}  // namespace lp
