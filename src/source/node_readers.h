#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "source/reader_context.h"

// The readers of the records inside a step block and an auto-sequence block.
// Each reads its record line, then the statement lines after it, leaving the
// next directive line to be read next; each answers false after a failure
// whose message it has shown.
namespace lp::pgsread {

// A criterion appended to `chain` as an item of list kind `list`; answers
// whether a "!VAD:STEP" line follows, or none after a failure.
std::optional<bool> read_criterion(Reader& reader, std::string_view line, std::uint8_t list,
                                   std::unique_ptr<SELECTION>& chain);

enum class ValueRecord { Value, Predset, Computation };  // NODE_V, NODE_P, NODE_C
bool read_value_selection(Reader& reader, std::string_view line, ValueRecord record, TRIGGER& slot);
bool read_direct_set(Reader& reader, std::string_view line, TRIGGER& slot);
bool read_varmalf(Reader& reader, std::string_view line, TRIGGER& slot);
bool read_next_set(Reader& reader, std::string_view line, TRIGGER& slot);

// The help text on the line that follows: from its first single quote to
// the closing one, which ends its line. None when the opening quote is
// missing (message 87 shown); the read goes on either way.
std::optional<std::unique_ptr<TEXTLINE>> read_help_text(Reader& reader);

// A value or predefined-set record whose node is not in the catalogue: one
// direct set label per "LABEL=" of its kept statement text, the first in
// `first`, later ones appended to `chain`. False when the text gives none.
bool rebuild_unmatched(Reader& reader, SELECTION& first, std::string_view kept,
                       std::unique_ptr<SELECTION>& chain, bool typed);

// Appends an item at the end of a chain.
SELECTION& append_item(std::unique_ptr<SELECTION>& chain, std::unique_ptr<SELECTION> item);

}  // namespace lp::pgsread
