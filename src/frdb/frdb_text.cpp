/*
 * Packs texts into large blocks, each as a four-byte length followed by its bytes without a
 * terminator. A stored text points at its first byte, so its length is found just in front of it;
 * blocks never move, which keeps these pointers valid while the arena lives.
 */
#include "frdb/frdb_text.h"

#include <cstring>

namespace lp {
namespace {
constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);
}

std::string_view FrdbText::view() const {
  if (data_ == nullptr) return {};
  std::uint32_t length = 0;
  // Copied bytewise because lengths are not aligned: after "abc", which takes 7 bytes, the next
  // one starts at offset 7.
  std::memcpy(&length, data_ - kLengthBytes, kLengthBytes);
  return {data_, length};
}

FrdbText TextArena::store(std::string_view text) {
  const std::size_t need = kLengthBytes + text.size();
  if (need > left_) {
    const std::size_t size = need > kBlockSize / 4 ? need : kBlockSize;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    char* block = blocks_.back().get();
    if (size != kBlockSize) {
      // A large text gets a block of its own; the current block stays open.
      auto length = static_cast<std::uint32_t>(text.size());
      std::memcpy(block, &length, kLengthBytes);
      if (!text.empty()) std::memcpy(block + kLengthBytes, text.data(), text.size());
      return FrdbText(block + kLengthBytes);
    }
    // The unused tail of the previous block is given up.
    free_ = block;
    left_ = size;
  }
  auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(free_, &length, kLengthBytes);
  if (!text.empty()) std::memcpy(free_ + kLengthBytes, text.data(), text.size());
  FrdbText stored(free_ + kLengthBytes);
  free_ += need;
  left_ -= need;
  return stored;
}

}  // namespace lp
