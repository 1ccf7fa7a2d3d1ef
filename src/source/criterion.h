#pragma once
#include <string>
#include <string_view>

#include "source/writer_context.h"

namespace lp {

// One criterion of a trigger slot or an automatic sequence, as both source
// layouts write it.
struct Criterion {
  std::string label;
  char relation = '=';
  int data_type = 1;
  std::string record_value;     // the CRIT record's value text
  std::string statement_value;  // the value after the relation
  std::string_view node_name;
};

// Write the criterion; end the list here; end the step block (the message
// has been shown).
enum class CriterionOutcome { Write, StopList, CutBlock };

// The criterion a selection stands for, showing what is wrong with it.
// `with_record` also gives a value input its CRIT record value, which only
// the normal layout writes (and which may show its own message).
CriterionOutcome criterion_of(const WriteContext& context, const SELECTION& item, bool with_record,
                              Criterion& out);

// The connective of a list: the first one given, else 0.
int list_connective(const SELECTION* first);

// How many criteria a slot with selections may have.
int criteria_limit(const InitSettings& settings);

}  // namespace lp
