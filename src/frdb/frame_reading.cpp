/*
 * Holds the steps of frame reading that do not depend on the kinds of node a file allows. The
 * header must be read first, because register_frame files the frame under the name and flags found
 * there. The size check comes last, called by read_frame_body once the nodes are in.
 */
#include "frdb/frame_reading.h"

#include <string>

#include "frdb/frdb_files.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using T = FrdbToken;

std::optional<FrameFlags> flag_of(FrdbToken token) {
  switch (token) {
    case T::INIT_FRAME:
      return frame_flag::kInitFrame;
    case T::CRIT_FRAME:
      return frame_flag::kCritFrame;
    case T::MALF_FRAME:
      return frame_flag::kMalfFrame;
    case T::IC_FRAME:
      return frame_flag::kIcFrame;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool read_frame_header(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& frame,
                       const FrameHeaderRules& rules) {
  FrameBody& body = *body_of<FrameBody>(frame);
  // The lambda consumes what it recognises and leaves the token untouched when it returns None. A
  // repeated NAME, TEXT or HELP overwrites the earlier value, while flags add up.
  return read_attribute_list(lexer, T::Slash, [&] {
    const FrdbToken token = lexer.token();
    FrdbText* field = nullptr;
    if (token == T::NAME) field = &frame.name;
    if (token == T::TEXT) field = &body.TEXT;
    if (token == T::HELP && rules.help) field = &body.HELP;
    if (field != nullptr) {
      lexer.next_token();
      frdb_read_value(lexer);
      *field = load.text(lexer.last_word());
      return AttributeRead::Read;
    }
    auto flag = flag_of(token);
    // A flag the rules do not allow is treated like an unknown word, and so is HELP when
    // rules.help is false.
    if (flag && (*flag & rules.flags) != 0) {
      lexer.next_token();
      body.flags = static_cast<FrameFlags>(body.flags | *flag);
      return AttributeRead::Flag;
    }
    return AttributeRead::None;
  });
}

void register_frame(FrdbLoad& load, CatalogEntry& frame) {
  add_frdb_entry(load.catalog, frame);
  load.catalog.frames.push_back(&frame);
  const FrameFlags flags = body_of<FrameBody>(frame)->flags;
  // A later frame with the same flag takes over, though the earlier one stays in frames. One frame
  // may carry both flags and fill both roles.
  if ((flags & frame_flag::kInitFrame) != 0) load.catalog.InitFrame = &frame;
  if ((flags & frame_flag::kCritFrame) != 0) load.catalog.CriteriaFrame = &frame;
}

bool check_frame_size(FrdbLoad& load, const CatalogEntry& frame) {
  const FrameBody& body = *body_of<FrameBody>(frame);
  // 300 nodes pass, 301 do not. The message shows the frame's TEXT, not its name.
  if (body.nodes.size() <= kMaxFrameNodes) return true;
  std::string text = "Max number of nodes exceeded in frame: ";
  text += body.TEXT.view();
  show_error(load.ui, msg::kDetailOnly, text);
  return false;
}

}  // namespace lp
