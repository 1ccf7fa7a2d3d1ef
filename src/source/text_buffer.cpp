#include "source/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lp {

void TextBuffer::append(std::string_view text) {
  char* p = room(text.size());
  if (!text.empty()) std::memcpy(p, text.data(), text.size());
  keep(p + text.size());
}

// Twice the room at least, so that a growing text is copied a few times only.
void TextBuffer::grow(std::size_t length) {
  std::size_t capacity = std::max(2 * capacity_, used_ + length);
  std::unique_ptr<char[]> storage = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(storage.get(), storage_.get(), used_);
  storage_ = std::move(storage);
  capacity_ = capacity;
}

}  // namespace lp
