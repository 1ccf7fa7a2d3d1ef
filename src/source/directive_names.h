#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The "!VAD:" directive names a line holds, found in one pass. A name
// counts wherever it stands in the line and also when a longer name begins
// with it ("!VAD:STEPEND" holds STEP and STEPEND), exactly as a search of
// the line for "!VAD:" followed by the name finds it, so the reader's tests
// keep their order and meaning.
namespace lp {

enum class Directive : std::uint8_t {
  Any,  // "!VAD:" itself
  TextStart,
  TextEnd,
  Text,
  AutoSeq,
  Step,
  StepEnd,
  LesInfo,
  LineType,
  ArrType,
  Mov,
  MovEnd,
  ProfText,
  PopupHlp,
  Computation,
  Crit,
  NodeL,
  NodeV,
  NodeP,
  NodeC,
  NodeM,
  NodeN,
  HlpText,
  NodEnd,
  NextSet,
};

class DirectiveSet {
 public:
  bool has(Directive d) const { return (bits_ & bit(d)) != 0; }
  void add(Directive d) { bits_ |= bit(d); }

 private:
  static constexpr std::uint32_t bit(Directive d) {
    return std::uint32_t{1} << static_cast<unsigned>(d);
  }
  std::uint32_t bits_ = 0;
};

DirectiveSet directives_in(std::string_view line);
// The same for a line whose only "!" stands at `bang` (npos: none), as the
// line reader finds it.
DirectiveSet directives_at(std::string_view line, std::size_t bang);

}  // namespace lp
