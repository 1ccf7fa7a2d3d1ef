// The JSON values lptool prints: how braces become objects or arrays, and the
// exact text of each kind of value.
#include "tool/json_value.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace lp::tool {
namespace {

// One row of the table below: the value is printed with an indent of two and must equal the text
// exactly, line breaks included.
struct DumpCase {
  const char* name;
  Json value;
  std::string text;
};

class JsonDump : public testing::TestWithParam<DumpCase> {};

TEST_P(JsonDump, PrintsTheValueIndentedByTwo) {
  EXPECT_EQ(GetParam().value.dump(2), GetParam().text);
}

// INT16_MIN itself has type int, so the constant is typed to make sure that Json is built from a
// 16-bit value.
const std::int16_t kShortMinimum = INT16_MIN;

// Braces make an object when each element is a pair that starts with a string, so {"b", 1}, {"a",
// nullptr} prints b before a. One pair that starts with a number, as {1, "a"}, turns the whole
// list into an array, and Json::array keeps even string pairs as arrays. Byte 0x1f is escaped
// while 0x7f passes through, and 2.0 keeps its fraction. The names go to gtest, which takes just
// letters, digits and underscores and needs them unique.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonDump,
    testing::Values(
        DumpCase{"Null", Json(nullptr), "null"}, DumpCase{"Default", Json(), "null"},
        DumpCase{"True", Json(true), "true"}, DumpCase{"False", Json(false), "false"},
        DumpCase{"Short", Json(kShortMinimum), "-32768"},
        DumpCase{"LongLongMinimum", Json(LLONG_MIN), "-9223372036854775808"},
        DumpCase{"UnsignedMaximum", Json(ULLONG_MAX), "18446744073709551615"},
        DumpCase{"CreationStamp", Json(1709802300.125), "1709802300.125"},
        DumpCase{"WholeReal", Json(2.0), "2.0"}, DumpCase{"EmptyText", Json(""), "\"\""},
        DumpCase{"Escapes", Json(std::string("a\"b\\c\n\r\t\x01\x1f\x7f")),
                 "\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001f\x7f\""},
        DumpCase{"Utf8PassesAsItIs", Json("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\""},
        DumpCase{"EmptyArray", Json::array(), "[]"},
        DumpCase{"ArrayOfNumbers", Json::array({1, 2}), "[\n  1,\n  2\n]"},
        DumpCase{"PairsMakeAnObject", Json{{"b", 1}, {"a", nullptr}},
                 "{\n  \"b\": 1,\n  \"a\": null\n}"},
        DumpCase{"ExplicitArrayOfPairsStaysAnArray", Json::array({{"a", 1}}),
                 "[\n  [\n    \"a\",\n    1\n  ]\n]"},
        DumpCase{"PairWithNumberFirstIsAnArray", Json{{1, "a"}, {"b", 2}},
                 "[\n  [\n    1,\n    \"a\"\n  ],\n  [\n    \"b\",\n    2\n  ]\n]"},
        DumpCase{"ThreeElementsAreAnArray", Json{"a", "b", "c"},
                 "[\n  \"a\",\n  \"b\",\n  \"c\"\n]"},
        DumpCase{"NestedEmptyContainers",
                 Json{{"list", Json::array()}, {"inner", {{"x", Json::array({true})}}}},
                 "{\n  \"list\": [],\n  \"inner\": {\n    \"x\": [\n      true\n    ]\n  }\n}"},
        DumpCase{"StdArray", Json(std::array<std::int16_t, 3>{-1, 0, 7}),
                 "[\n  -1,\n  0,\n  7\n]"}),
    [](const testing::TestParamInfo<DumpCase>& param) { return std::string(param.param.name); });

// Assigning to a known key replaces the value where it stands, even with another type: first
// changes from 1 to a string and still prints ahead of second.
TEST(JsonObject, NewKeysGoLastAndKnownKeysKeepTheirPlace) {
  Json object{{"first", 1}, {"second", 2}};
  object["third"] = 3;
  object["first"] = "again";
  EXPECT_EQ(object.dump(2), "{\n  \"first\": \"again\",\n  \"second\": 2,\n  \"third\": 3\n}");
}

// A default Json is null until its first use: indexing by a key turns it into an object, and
// push_back turns it into an array.
TEST(JsonObject, ANullValueBecomesWhatItIsUsedAs) {
  Json object;
  object["key"] = false;
  EXPECT_TRUE(object.is_object());
  Json array;
  array.push_back(nullptr);
  EXPECT_FALSE(array.is_object());
  EXPECT_EQ(object.dump(2) + array.dump(2), "{\n  \"key\": false\n}[\n  null\n]");
}

// The keys run z before a to show insertion order, not sorted order. On an array, items() gives an
// empty list instead of failing.
TEST(JsonObject, ItemsListTheMembersInOrder) {
  Json object{{"z", 1}, {"a", "x"}};
  std::string seen;
  for (const auto& [key, value] : object.items()) seen += key + "=" + value.dump(2) + ";";
  EXPECT_EQ(seen, "z=1;a=\"x\";");
  EXPECT_TRUE(Json::array({1}).items().empty());
}

// The key is added to the copy after copying, so storage shared between the two would show up as
// "b" in the source.
TEST(JsonObject, ACopyIsIndependentOfItsSource) {
  Json source{{"a", 1}};
  Json copy = source;
  copy["b"] = 2;
  EXPECT_EQ(source.dump(2), "{\n  \"a\": 1\n}");
  EXPECT_EQ(copy.dump(2), "{\n  \"a\": 1,\n  \"b\": 2\n}");
}

}  // namespace
}  // namespace lp::tool
