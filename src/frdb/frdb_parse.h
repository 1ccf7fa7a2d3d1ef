#pragma once
#include <cstdint>
#include <optional>

#include "frdb/frdb_lexer.h"

namespace lp {

// Reads the token when it is the current one.
bool frdb_accept(FrdbLexer& lexer, FrdbToken token);
// The same; on a mismatch reports "%s expected", and a second mismatch in a
// row skips the current token, so that reading moves on.
bool frdb_expect(FrdbLexer& lexer, FrdbToken token);

// An identifier (keywords and numbers count as identifiers here) with a
// parenthesised part that directly follows it; the value is left as the
// lexer's last word.
void read_identifier(FrdbLexer& lexer);
// "=" then a string or an identifier; the value is the lexer's last word
// afterwards. True when the value was a quoted string.
bool frdb_read_value(FrdbLexer& lexer);
// "=" then a number, as a 16-bit number; none when no number was there.
std::optional<std::int16_t> read_number_value(FrdbLexer& lexer);

// Attribute lists: "," continues a list, its closing token ("/" for a
// statement, ")" for a bracketed group) ends it.
enum class ListStep { Next, Closed, Abandoned };

// After an attribute: "," goes on, the closing token ends the list, anything
// else abandons it.
ListStep after_attribute(FrdbLexer& lexer, FrdbToken closing);
// At a token that is no attribute of the list: the closing token ends it, a
// stray "," is passed over, the end of the file abandons the list, and so
// does a "/" inside a bracketed group (it is left for the statement);
// anything else is reported as ", expected" and skipped.
ListStep pass_non_attribute(FrdbLexer& lexer, FrdbToken closing);

// What reading at the current token of an attribute list did.
enum class AttributeRead {
  Read,     // an attribute with a value: a separator must follow
  Flag,     // a flag that the next attribute may follow directly
  None,     // the token is no attribute of the list
  Abandon,  // a nested part was cut short: the list is abandoned
};

inline AttributeRead attribute_or_none(bool read) {
  return read ? AttributeRead::Read : AttributeRead::None;
}

// Reads an attribute list up to its closing token, `attribute` reading at
// the current token. True when the list closed, false when it was abandoned.
template <class ReadAttribute>
bool read_attribute_list(FrdbLexer& lexer, FrdbToken closing, ReadAttribute attribute) {
  for (;;) {
    ListStep step = ListStep::Next;
    switch (attribute()) {
      case AttributeRead::Read:
        step = after_attribute(lexer, closing);
        break;
      case AttributeRead::Flag:
        break;
      case AttributeRead::None:
        step = pass_non_attribute(lexer, closing);
        break;
      case AttributeRead::Abandon:
        return false;
    }
    if (step != ListStep::Next) return step == ListStep::Closed;
  }
}

}  // namespace lp
