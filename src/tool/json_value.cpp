// The only file of lptool that sees the JSON library: it prints the values
// the commands build, so that each command file compiles quickly.
#include "tool/json_value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace lp::tool {

// What only this file reads and changes inside a value.
struct JsonInternals {
  // Tells a member from a plain element by shape alone: {"low", 1} counts, while {1, 2} or a
  // single number does not.
  static bool is_member(const Json& item) {
    return item.kind_ == Json::Kind::Array && item.values_.size() == 2 &&
           item.values_[0].kind_ == Json::Kind::Text;
  }

  static void make_object(Json& value) {
    for (Json& member : value.values_) {
      value.keys_.push_back(std::move(member.values_[0].text_));
      // The inner value is owned by the member it is about to replace. Assigning it directly would
      // free the list that holds it during the move, so it is taken out first.
      Json inner = std::move(member.values_[1]);
      member = std::move(inner);
    }
    value.kind_ = Json::Kind::Object;
  }

  // Recurses through arrays and objects to build the library's own tree. Signed and unsigned
  // numbers stay apart, so that each keeps its full 64-bit range.
  static nlohmann::ordered_json library_value(const Json& value) {
    switch (value.kind_) {
      case Json::Kind::Null:
        return nullptr;
      case Json::Kind::Boolean:
        return value.boolean_;
      case Json::Kind::Integer:
        return value.integer_;
      case Json::Kind::Unsigned:
        return value.unsigned_;
      case Json::Kind::Real:
        return value.real_;
      case Json::Kind::Text:
        return value.text_;
      case Json::Kind::Array:
        return library_array(value);
      case Json::Kind::Object:
        return library_object(value);
    }
    return nullptr;
  }

  static nlohmann::ordered_json library_array(const Json& value) {
    auto out = nlohmann::ordered_json::array();
    for (const Json& item : value.values_) out.push_back(library_value(item));
    return out;
  }

  static nlohmann::ordered_json library_object(const Json& value) {
    auto out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < value.values_.size(); ++i)
      out[value.keys_[i]] = library_value(value.values_[i]);
    return out;
  }
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind_(Kind::Boolean), boolean_(value) {}
Json::Json(long long value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(unsigned long long value) : kind_(Kind::Unsigned), unsigned_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
// Without this overload a literal would choose the bool constructor, because a pointer converts to
// bool more readily than to std::string. The pointer must not be null.
Json::Json(const char* text) : kind_(Kind::Text), text_(text) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(std::initializer_list<Json> items) : kind_(Kind::Array), values_(items) {
  // all_of is true for an empty list, so the first test keeps such a list an array. One element
  // that is not a pair makes the whole an array too: {{"low", 1}, 5} stays a list of two.
  if (!values_.empty() && std::all_of(values_.begin(), values_.end(), JsonInternals::is_member))
    JsonInternals::make_object(*this);
}

// Skips the member test, so array({{"low", 1}}) stays a list holding one pair.
Json Json::array(std::initializer_list<Json> items) {
  Json out;
  out.kind_ = Kind::Array;
  out.values_ = items;
  return out;
}

// For null and array values; an object needs a key with every value and grows through operator[].
void Json::push_back(Json value) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  values_.push_back(std::move(value));
}

// The search is linear. The returned reference holds only until the next member is added, since
// that may move the values.
Json& Json::operator[](const std::string& key) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  auto at = std::find(keys_.begin(), keys_.end(), key);
  if (at != keys_.end()) return values_[static_cast<std::size_t>(at - keys_.begin())];
  keys_.push_back(key);
  return values_.emplace_back();
}

std::vector<std::pair<std::string, Json>> Json::items() const {
  std::vector<std::pair<std::string, Json>> out;
  if (kind_ != Kind::Object) return out;
  for (std::size_t i = 0; i < values_.size(); ++i) out.emplace_back(keys_[i], values_[i]);
  return out;
}

std::string Json::dump(int indent) const {
  return JsonInternals::library_value(*this).dump(indent);
}

}  // namespace lp::tool
