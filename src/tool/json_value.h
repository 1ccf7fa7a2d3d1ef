#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace lp::tool {

// A JSON value as lptool prints it: null, true/false, numbers, UTF-8
// texts, arrays, and objects that keep their keys in the order given.
// Built like the usual JSON libraries: {{"key", value}, ...} is an object
// when every element is a pair whose first part is a text, else an array.
class Json {
 public:
  // Every constructor is out of line: the commands build large trees, and
  // inlined members in each of their braces would slow compilation down.
  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(long long value);
  Json(unsigned long long value);
  Json(double value);
  template <std::signed_integral T>
  Json(T value) : Json(static_cast<long long>(value)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) Json(T value) : Json(static_cast<unsigned long long>(value)) {}
  Json(const char* text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();
  Json(std::initializer_list<Json> items);
  template <class T, std::size_t N>
  Json(const std::array<T, N>& items) : Json(array()) {
    for (const T& item : items) push_back(item);
  }

  static Json array(std::initializer_list<Json> items = {});

  // Appends to an array; a null value becomes an empty array first.
  void push_back(Json value);
  // The member of an object, added at the end when new; a null value
  // becomes an empty object first.
  Json& operator[](const std::string& key);

  bool is_object() const { return kind_ == Kind::Object; }
  // The members of an object in their order; empty for any other value.
  std::vector<std::pair<std::string, Json>> items() const;

  // The text with `indent` spaces per level, without a final line end.
  std::string dump(int indent) const;

 private:
  friend struct JsonInternals;
  enum class Kind { Null, Boolean, Integer, Unsigned, Real, Text, Array, Object };

  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  long long integer_ = 0;
  unsigned long long unsigned_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::string> keys_;  // of an object, one per value
  std::vector<Json> values_;       // of an array or an object
};

}  // namespace lp::tool
