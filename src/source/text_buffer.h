#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

namespace lp {

// Text gathered by writing straight into its room: a writer asks for room
// for the most it may write, writes through the pointer and keeps what it
// wrote. Asking for room that is there is a comparison, with no call and no
// fill, so that many short lines cost little more than their characters.
class TextBuffer {
 public:
  TextBuffer() = default;
  explicit TextBuffer(std::size_t capacity)
      : storage_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

  // Room for at least `length` more characters after the text.
  char* room(std::size_t length) {
    if (length > capacity_ - used_) grow(length);
    return storage_.get() + used_;
  }
  // Keeps the characters written into the room up to `end`.
  void keep(const char* end) { used_ = static_cast<std::size_t>(end - storage_.get()); }

  void append(std::string_view text);
  // Keeps the first `length` characters only.
  void cut(std::size_t length) { used_ = length < used_ ? length : used_; }
  void clear() { used_ = 0; }

  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  const char* data() const { return storage_.get(); }
  std::string_view view() const { return {storage_.get(), used_}; }

 private:
  void grow(std::size_t length);

  // The room, left unfilled: what lies beyond `used_` is not text.
  std::unique_ptr<char[]> storage_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace lp
