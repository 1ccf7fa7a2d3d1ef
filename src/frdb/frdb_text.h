#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lp {

// An attribute text of the catalogue. A large frame database holds millions
// of attribute texts, most of them short or absent, so a text is one pointer
// into the catalogue's TextArena: null when the attribute was not given
// (distinct from an empty text), otherwise the bytes after their length.
class FrdbText {
 public:
  FrdbText() = default;

  bool given() const { return data_ != nullptr; }
  std::string_view view() const;  // empty when not given
  std::string str() const { return std::string(view()); }
  std::optional<std::string_view> optional() const {
    return given() ? std::optional<std::string_view>(view()) : std::nullopt;
  }

  friend bool operator==(const FrdbText& text, std::string_view other) {
    return text.given() && text.view() == other;
  }

 private:
  friend class TextArena;
  explicit FrdbText(const char* data) : data_(data) {}
  const char* data_ = nullptr;
};

// Owns the bytes of every FrdbText; texts are never freed before the arena.
class TextArena {
 public:
  FrdbText store(std::string_view text);

 private:
  static constexpr std::size_t kBlockSize = 256 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
};

}  // namespace lp
