/*
 * Makes catalog entries for labels that are typed in, not looked up. Entry and body share one
 * holder, and the returned reference keeps the whole holder alive, so the entry's body pointer
 * stays valid as long as the reference does.
 */
#include "page/direct_label.h"

#include <memory>
#include <string>
#include <utility>

#include "page/record_pool.h"

namespace lp {
namespace {

struct DirectLabel {
  CatalogEntry entry;
  DirectLabelBody body;
};

EntryRef labelled(std::shared_ptr<DirectLabel> holder, EntryKind kind, std::string_view label) {
  holder->body.LABEL.assign(label);
  // CDB labels are ASCII: upper-cased without a library call per character.
  for (char& c : holder->body.LABEL) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  holder->entry.kind = kind;
  holder->entry.body = &holder->body;
  // Moved, not copied, into the reference: no count to raise and drop.
  const CatalogEntry* entry = &holder->entry;
  // The reference points at the entry but owns the holder; the entry's address is taken first
  // because the move empties holder.
  return EntryRef(std::move(holder), entry);
}

}  // namespace

EntryRef make_direct_label(EntryKind kind, std::string_view label) {
  return labelled(std::make_shared<DirectLabel>(), kind, label);
}

EntryRef make_direct_label(RecordPool& pool, EntryKind kind, std::string_view label) {
  return labelled(std::allocate_shared<DirectLabel>(PoolAllocator<DirectLabel>(pool)), kind, label);
}

bool is_direct_label(const CatalogEntry& entry) {
  return entry.kind == EntryKind::DIRECT_LABEL || entry.kind == EntryKind::VARMALF_LABEL;
}

std::string_view entry_name(const CatalogEntry& entry) {
  if (is_direct_label(entry)) {
    const DirectLabelBody* body = body_of<DirectLabelBody>(entry);
    // The view refers to the body's own string, so it must not outlive the entry; a missing body
    // gives an empty name.
    return body ? std::string_view(body->LABEL) : std::string_view{};
  }
  return entry.name.view();
}

}  // namespace lp
