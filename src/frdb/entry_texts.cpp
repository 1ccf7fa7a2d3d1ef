/*
 * Fetches the title or help text of an entry whatever its body type, by visiting the body and
 * testing at compile time whether it has the field.
 */
#include "frdb/entry_texts.h"

#include "frdb/cdb_catalog.h"

namespace lp {
namespace {

template <class Pick>
std::string_view pick_text(const CatalogEntry& entry, Pick pick) {
  return std::visit(
      [&](auto body) -> std::string_view {
        // std::monostate is the one alternative that is not a pointer; it yields an empty text, as
        // does a null body.
        if constexpr (std::is_pointer_v<decltype(body)>) {
          if (body != nullptr) return pick(*body);
        }
        return {};
      },
      entry.body);
}

}  // namespace

std::string_view entry_title(const CatalogEntry& entry) {
  return pick_text(entry, [](const auto& body) -> std::string_view {
    if constexpr (requires { body.TEXT; }) return body.TEXT.view();
    return {};
  });
}

std::string_view entry_help(const CatalogEntry& entry) {
  return pick_text(entry, [](const auto& body) -> std::string_view {
    // ComputationBody and DirectLabelBody have no HELP member, so for them this line compiles to
    // nothing.
    if constexpr (requires { body.HELP; }) return body.HELP.view();
    return {};
  });
}

}  // namespace lp
