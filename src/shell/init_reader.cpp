/*
 * Reads the initialization file from defaults to final checks. A table maps each statement keyword
 * to its handler, and the main loop looks up the current token there and lets the handler read the
 * rest of the statement through the shared parser. Whatever no handler claims is reported and
 * skipped, so reading goes on to the end of the file.
 */
#include "shell/init_reader.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "shell/init_statements.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using Handler = void (*)(InitReadContext&);

// Handlers receive only the context, and the keyword is already consumed when they run, so it is
// carried as a template argument. One reader can then serve several table rows.
template <Keyword K>
void path_statement(InitReadContext& context) {
  read_path_statement(context, K);
}

template <Keyword K>
void range_statement(InitReadContext& context) {
  read_range_statement(context, K);
}

struct StatementEntry {
  Keyword keyword;
  Handler handler;
};

constexpr std::array<StatementEntry, 19> kStatements = {{
    {Keyword::TELVO2_SRCPATH, &path_statement<Keyword::TELVO2_SRCPATH>},
    {Keyword::SRCPATH, &path_statement<Keyword::SRCPATH>},
    {Keyword::LPDBPATH, &path_statement<Keyword::LPDBPATH>},
    {Keyword::FRDBPATH, &path_statement<Keyword::FRDBPATH>},
    {Keyword::NEWSTEP, &read_newstep},
    {Keyword::NO_USE_FREEPAGE, &read_no_use_freepage},
    {Keyword::PAGE_ATTRIB, &read_page_attrib},
    {Keyword::STEP_ATTRIB, &read_step_attrib},
    {Keyword::ATIS_ATTRIB, &read_atis_attrib},
    {Keyword::TOUCH_BLOCK, &read_touch_block},
    {Keyword::VALIDPAGE, &range_statement<Keyword::VALIDPAGE>},
    {Keyword::POPUP_PAGE, &range_statement<Keyword::POPUP_PAGE>},
    {Keyword::PROF_POPUP_PAGE, &range_statement<Keyword::PROF_POPUP_PAGE>},
    {Keyword::PROFILE_PAGE, &range_statement<Keyword::PROFILE_PAGE>},
    {Keyword::TEXT_PAGE, &range_statement<Keyword::TEXT_PAGE>},
    {Keyword::PROF_ATTRIB, &read_prof_attrib},
    {Keyword::POPUP_ATTRIB, &read_popup_attrib},
    {Keyword::HELP_ATTRIB, &read_help_attrib},
    {Keyword::MALF_FRAME, &read_malf_frame},
}};

// Compares the tables row by row at compile time, so a new statement must take the same place in
// both.
constexpr bool statements_match_their_keywords() {
  for (std::size_t i = 0; i < kStatements.size(); ++i) {
    if (kStatements[i].keyword != kStatementKeywords[i]) return false;
  }
  return true;
}
static_assert(statements_match_their_keywords());

Handler statement_handler(const InitParser& parser) {
  for (const StatementEntry& entry : kStatements) {
    if (parser.is(entry.keyword)) return entry.handler;
  }
  return nullptr;
}

}  // namespace

// Leaves a statement keyword or ";" current for the caller. The semicolon needs its own branch
// because skip_unknown() always moves past the token it starts on.
void skip_unknown_option(InitParser& parser) {
  if (parser.begins_statement()) return;
  if (parser.is(TokenKind::Semicolon)) {
    parser.report("unregconize keyword ;");
    return;
  }
  parser.skip_unknown();
}

void read_statements(InitReadContext& context) {
  InitParser& parser = context.parser;
  while (!parser.at_eof()) {
    if (parser.accept(TokenKind::Semicolon)) continue;
    if (Handler handler = statement_handler(parser)) {
      parser.advance();
      handler(context);
    } else {
      // Consumes at least one token, so the loop advances even on a stray ",".
      parser.skip_unknown();
    }
  }
}

StatusWord read_init_file(const std::string& file_name, InitSettings& settings, UiPort& ui) {
  // Done before opening, so the settings hold plain defaults when either error below is returned.
  set_default_settings(settings);
  std::ifstream in;
  if (!open_input_file(file_name, in)) return msg::kCannotOpenLpuinit;
  if (!in.seekg(0)) return msg::kErrorReadingLpuinit;
  // The constructor already reads the first token, so the stream must be open and positioned by
  // now.
  InitParser parser(in, ui);
  InitReadContext context{parser, settings, {}};
  read_statements(context);
  in.close();
  // Needs the complete settings, since statements may add ranges up to the end of the file.
  finish_settings(settings, ui);
  return kOk;
}

}  // namespace lp
