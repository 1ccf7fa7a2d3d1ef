/*
 * Scans a line for "!" characters and turns the directive names that follow them into the bits of
 * a DirectiveSet. The scan hands the text after a "!" to add_directive, which demands "VAD:" and
 * passes the remainder to add_names; that picks by first letter which names are compared at all.
 * Names match by prefix, so a longer name also sets the bit of a shorter one it begins with.
 */
#include "source/directive_names.h"

#include <cstring>

namespace lp {
namespace {

// `rest` begins with the name; the fixed length lets the compiler compare
// a few words in place instead of calling memcmp.
template <std::size_t N>
bool starts(std::string_view rest, const char (&name)[N]) {
  // N counts the literal's closing zero, so "TEXT" has N = 5 and length 4. The size test must stay
  // first, or memcmp could read past the end of the view.
  constexpr std::size_t length = N - 1;
  return rest.size() >= length && std::memcmp(rest.data(), name, length) == 0;
}

void add_if(DirectiveSet& set, bool found, Directive directive) {
  if (found) set.add(directive);
}

void add_node_names(DirectiveSet& set, std::string_view rest) {
  if (starts(rest, "NODEND")) set.add(Directive::NodEnd);
  // The size test guards rest[5]: a bare "NODE_" has only 5 characters and names no node kind.
  if (!starts(rest, "NODE_") || rest.size() < 6) return;
  switch (rest[5]) {
    case 'L':
      set.add(Directive::NodeL);
      break;
    case 'V':
      set.add(Directive::NodeV);
      break;
    case 'P':
      set.add(Directive::NodeP);
      break;
    case 'C':
      set.add(Directive::NodeC);
      break;
    case 'M':
      set.add(Directive::NodeM);
      break;
    case 'N':
      set.add(Directive::NodeN);
      break;
    default:
      break;
  }
}

// The names that `rest`, the text after one "!VAD:", begins with.
void add_names(DirectiveSet& set, std::string_view rest) {
  if (rest.empty()) return;
  switch (rest.front()) {
    case 'T':
      // Both longer names begin with TEXT, so one failed comparison rules out all three;
      // "TEXT_START" sets Text and TextStart.
      if (!starts(rest, "TEXT")) return;
      set.add(Directive::Text);
      add_if(set, starts(rest, "TEXT_START"), Directive::TextStart);
      add_if(set, starts(rest, "TEXT_END"), Directive::TextEnd);
      return;
    case 'S':
      if (!starts(rest, "STEP")) return;
      set.add(Directive::Step);
      add_if(set, starts(rest, "STEPEND"), Directive::StepEnd);
      return;
    case 'N':
      add_if(set, starts(rest, "NEXTSET"), Directive::NextSet);
      add_node_names(set, rest);
      return;
    case 'C':
      add_if(set, starts(rest, "CRIT"), Directive::Crit);
      add_if(set, starts(rest, "COMPUTATION"), Directive::Computation);
      return;
    case 'A':
      add_if(set, starts(rest, "AUTO_SEQ"), Directive::AutoSeq);
      add_if(set, starts(rest, "ARRTYPE"), Directive::ArrType);
      return;
    case 'L':
      add_if(set, starts(rest, "LESINFO"), Directive::LesInfo);
      add_if(set, starts(rest, "LINETYPE"), Directive::LineType);
      return;
    case 'M':
      if (!starts(rest, "MOV")) return;
      set.add(Directive::Mov);
      add_if(set, starts(rest, "MOVEND"), Directive::MovEnd);
      return;
    case 'P':
      add_if(set, starts(rest, "PROF_TEXT"), Directive::ProfText);
      add_if(set, starts(rest, "POPUP_HLP"), Directive::PopupHlp);
      return;
    case 'H':
      add_if(set, starts(rest, "HLP_TEXT"), Directive::HlpText);
      return;
    default:
      return;
  }
}

// `rest` follows a "!".
void add_directive(DirectiveSet& set, std::string_view rest) {
  if (!starts(rest, "VAD:")) return;
  // Set before the name is looked at, so a record with an unknown name still counts as a
  // directive.
  set.add(Directive::Any);
  add_names(set, rest.substr(4));
}

}  // namespace

DirectiveSet directives_in(std::string_view line) {
  DirectiveSet set;
  const char* at = line.data();
  const char* end = at + line.size();
  while (at < end) {
    at = static_cast<const char*>(std::memchr(at, '!', static_cast<std::size_t>(end - at)));
    if (!at) break;
    // Stepping past the "!" makes each turn advance, and in "!!VAD:" the second "!" is still
    // tried.
    ++at;
    add_directive(set, std::string_view(at, static_cast<std::size_t>(end - at)));
  }
  return set;
}

DirectiveSet directives_at(std::string_view line, std::size_t bang) {
  DirectiveSet set;
  // npos is never below the size, so it gives an empty set. A "!" at the very end gives an empty
  // rest, which add_directive rejects.
  if (bang < line.size()) add_directive(set, line.substr(bang + 1));
  return set;
}

}  // namespace lp
