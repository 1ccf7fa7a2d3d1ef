#pragma once
#include <cstdint>
#include <vector>

namespace lp {

// A page-number bitmap of lpdb.dat in memory: number p (low <= p <= high)
// is bit (p - low) mod 32 of word (p - low) / 32; (high - low + 1) / 32 + 1
// words.
struct PageBitmap {
  int low = 0;
  int high = 0;
  std::int32_t file_offset = 0;
  std::vector<std::uint32_t> words;

  static int word_count(int low, int high) { return high < low ? 1 : (high - low + 1) / 32 + 1; }

  bool covers(int number) const {
    return number >= low && number <= high && index_of(number) < words.size();
  }
  std::size_t index_of(int number) const { return static_cast<std::size_t>(number - low) / 32; }
  static std::uint32_t mask_of(int bit) { return 1u << bit; }
  // Only for covered numbers.
  bool test(int number) const {
    return (words[index_of(number)] & mask_of((number - low) % 32)) != 0;
  }
  void set(int number, bool on) {
    auto& word = words[index_of(number)];
    auto mask = mask_of((number - low) % 32);
    word = on ? (word | mask) : (word & ~mask);
  }
  std::int32_t word_offset(std::size_t index) const {
    return file_offset + static_cast<std::int32_t>(4 * index);
  }
};

}  // namespace lp
