#include "source/directive_names.h"

namespace lp {
namespace {

// `rest` begins with the name; the fixed length lets the compiler compare
// in place.
template <std::size_t N>
bool starts(std::string_view rest, const char (&name)[N]) {
  constexpr std::size_t length = N - 1;
  if (rest.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (rest[i] != name[i]) return false;
  }
  return true;
}

void add_if(DirectiveSet& set, bool found, Directive directive) {
  if (found) set.add(directive);
}

void add_node_names(DirectiveSet& set, std::string_view rest) {
  if (starts(rest, "NODEND")) set.add(Directive::NodEnd);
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

}  // namespace

DirectiveSet directives_in(std::string_view line) {
  DirectiveSet set;
  for (std::size_t at = line.find('!'); at != std::string_view::npos; at = line.find('!', at + 1)) {
    std::string_view rest = line.substr(at + 1);
    if (!starts(rest, "VAD:")) continue;
    set.add(Directive::Any);
    add_names(set, rest.substr(4));
  }
  return set;
}

}  // namespace lp
