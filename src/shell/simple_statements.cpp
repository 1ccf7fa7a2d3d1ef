// Path statements, NEWSTEP, NO_USE_FREEPAGE and MALF_FRAME.
#include <filesystem>

#include "shell/init_statements.h"

namespace lp {
namespace {

constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string& path_field(InitSettings& settings, Keyword keyword) {
  switch (keyword) {
    case Keyword::TELVO2_SRCPATH:
      return settings.TELVO2_SRCPATH;
    case Keyword::SRCPATH:
      return settings.SRCPATH;
    case Keyword::LPDBPATH:
      return settings.LPDBPATH;
    default:
      return settings.FRDBPATH;
  }
}

// The text between the quotes, ending with a directory separator. A path is
// kept whole even when it is longer than its field: cut, it would name
// another directory and the user's files would go there. An empty path
// stays empty: it means the current directory, not the root.
std::string stored_path(const std::string& quoted) {
  std::size_t close = quoted.find(quoted.front(), 1);
  std::string path = quoted.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  if (path.empty()) return path;
  char separator = kPathSeparator;
  if (path.back() == '/' || path.back() == '\\') {
    separator = path.back();
    path.pop_back();
  }
  path += separator;
  return path;
}

}  // namespace

void read_path_statement(InitReadContext& context, Keyword keyword) {
  std::string& field = path_field(context.settings, keyword);
  if (auto quoted = context.parser.expect_string(); quoted && field.empty()) {
    field = stored_path(*quoted);
  }
  context.parser.expect(TokenKind::Semicolon);
}

void read_newstep(InitReadContext& context) {
  InitParser& parser = context.parser;
  parser.expect(Keyword::LABEL);
  if (auto value = name_argument(parser)) {
    store_text(context.settings.NEWSTEP_LABEL, *value, kNameCapacity16);
  }
  parser.expect(TokenKind::Semicolon);
}

void read_no_use_freepage(InitReadContext& context) {
  context.settings.USE_FREEPAGE = false;
  context.parser.expect(TokenKind::Semicolon);
}

// Numbers after the tenth are dropped; a token that is no number ends the list.
void read_malf_frame(InitReadContext& context) {
  InitParser& parser = context.parser;
  InitSettings& settings = context.settings;
  parser.expect(TokenKind::Equals);
  do {
    auto number = parser.expect_number();
    if (!number) break;
    if (settings.malf_frame_count < kMalfFrameSlots) {
      settings.MALF_FRAME[static_cast<std::size_t>(settings.malf_frame_count++)] =
          static_cast<std::int16_t>(*number);
    }
  } while (parser.accept(TokenKind::Comma));
  parser.expect(TokenKind::Semicolon);
}

}  // namespace lp
