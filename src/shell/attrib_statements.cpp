// STEP_ATTRIB, ATIS_ATTRIB, TOUCH_BLOCK, POPUP_ATTRIB and HELP_ATTRIB.
#include <algorithm>
#include <array>

#include "shell/init_statements.h"

namespace lp {
namespace {

// Tries the parser's next option against the table and answers whether one matched, which is how
// the option-list reader learns that it was taken. The name goes into names, while the mask is
// passed apart from it because the two may belong to different objects.
bool try_step_option(InitParser& parser, StepAttrib& names, std::uint16_t& given_mask) {
  struct MaskedOption {
    Keyword keyword;
    std::string StepAttrib::*field;
    std::uint16_t mask;
  };
  // Only the first three options have a mask bit; the 0 of the others leaves given_mask unchanged.
  static constexpr std::array<MaskedOption, 6> kOptions = {{
      {Keyword::ACTIVE, &StepAttrib::ACTIVE, kStepActiveGiven},
      {Keyword::INACTIVE, &StepAttrib::INACTIVE, kStepInactiveGiven},
      {Keyword::CURRENT, &StepAttrib::CURRENT, kStepCurrentGiven},
      {Keyword::CONDITION, &StepAttrib::CONDITION, 0},
      {Keyword::ACT_LABEL, &StepAttrib::ACT_LABEL, 0},
      {Keyword::PRESELECT, &StepAttrib::PRESELECT, 0},
  }};
  for (const MaskedOption& option : kOptions) {
    if (!name_option(parser, option.keyword, names.*option.field, kNameCapacity16)) continue;
    given_mask |= option.mask;
    return true;
  }
  return false;
}

bool try_touch_option(InitParser& parser, std::array<std::uint16_t, 3>& sizes, std::int16_t& type) {
  // The order must match the sizes array the caller passes: WIDTH, HEIGHT, STCOL.
  static constexpr std::array<Keyword, 3> kSizes = {Keyword::WIDTH, Keyword::HEIGHT,
                                                    Keyword::STCOL};
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    if (!parser.accept(kSizes[i])) continue;
    // Once the keyword is accepted the option counts as handled, even without a usable number; the
    // size then keeps the value it had.
    if (auto number = number_argument(parser)) sizes[i] = *number;
    return true;
  }
  return number_option(parser, Keyword::TYPE, type);
}

}  // namespace

// Names count only in the first statement; the given-mask gathers the colour
// options of every statement.
void read_step_attrib(InitReadContext& context) {
  // The mark is read before it is set; the other way round, no statement would ever count as the
  // first.
  bool first = !context.marks.step_attrib_seen;
  context.marks.step_attrib_seen = true;
  StepAttrib scratch;
  // Later statements are still parsed in full, but their names land in scratch and are dropped on
  // return.
  StepAttrib& names = first ? context.settings.STEP_ATTRIB : scratch;
  // The mask is the settings' own in both cases. If the first statement gives ACTIVE and the
  // second INACTIVE, both bits are set, though the second statement's name is not kept.
  std::uint16_t& mask = context.settings.STEP_ATTRIB.given_mask;
  read_option_list(context.parser, [&] { return try_step_option(context.parser, names, mask); });
}

void read_atis_attrib(InitReadContext& context) {
  bool first = !context.marks.atis_attrib_seen;
  context.marks.atis_attrib_seen = true;
  AtisAttrib scratch;
  // Colour and label both count only in the first statement; later ones are read into scratch so
  // that the parser still moves past their options.
  AtisAttrib& atis = first ? context.settings.ATIS_ATTRIB : scratch;
  InitParser& parser = context.parser;
  read_option_list(parser, [&] {
    return name_option(parser, Keyword::COLOR, atis.COLOR, kNameCapacity16) ||
           name_option(parser, Keyword::LABEL, atis.LABEL, kNameCapacity17);
  });
}

// Every statement starts again from the defaults, so the last one wins whole.
void read_touch_block(InitReadContext& context) {
  std::array<std::uint16_t, 3> sizes = {3, 2, 2};  // WIDTH, HEIGHT, STCOL
  std::int16_t type = -1;
  read_option_list(context.parser, [&] { return try_touch_option(context.parser, sizes, type); });
  TouchBlock& block = context.settings.TOUCH_BLOCK;
  // Clamping comes before the cast to 8 bits: a width of 300 becomes 20, where the cast alone
  // would leave 44, and a width of 1 becomes 3.
  block.WIDTH = static_cast<std::uint8_t>(std::clamp<std::uint16_t>(sizes[0], 3, 20));
  block.HEIGHT = static_cast<std::uint8_t>(std::clamp<std::uint16_t>(sizes[1], 2, 20));
  block.STCOL = static_cast<std::uint8_t>(sizes[2]);
  block.TYPE = type;
}

// The colours count only in the first statement; the size and type are
// stored by every statement.
void read_popup_attrib(InitReadContext& context) {
  bool first = !context.marks.popup_attrib_seen;
  context.marks.popup_attrib_seen = true;
  PopupAttrib scratch;
  PopupAttrib& popup = context.settings.POPUP_ATTRIB;
  // Two targets are used side by side: colours switches to scratch after the first statement,
  // while popup is the real record throughout.
  PopupAttrib& colours = first ? popup : scratch;
  InitParser& parser = context.parser;
  read_option_list(parser, [&] {
    // The || chain stops at the first option that matches, so one call handles at most one option,
    // and false means none of them fitted.
    return name_option(parser, Keyword::ACTIVE, colours.ACTIVE, kNameCapacity16) ||
           name_option(parser, Keyword::INACTIVE, colours.INACTIVE, kNameCapacity17) ||
           number_option(parser, Keyword::WIDTH, popup.WIDTH) ||
           number_option(parser, Keyword::HEIGHT, popup.HEIGHT) ||
           number_option(parser, Keyword::TYPE, popup.TYPE);
  });
}

void read_help_attrib(InitReadContext& context) {
  HelpAttrib& help = context.settings.HELP_ATTRIB;
  InitParser& parser = context.parser;
  // There is no first-statement mark here: each statement writes straight into the settings, so a
  // later one replaces the sizes it gives and leaves the others alone.
  read_option_list(parser, [&] {
    return number_option(parser, Keyword::WIDTH, help.WIDTH) ||
           number_option(parser, Keyword::HEIGHT, help.HEIGHT);
  });
}

}  // namespace lp
