/*
 * Checks that JSON objects keep their keys in insertion order while still supporting look-up,
 * replacement, removal and merging by key. Most checks compare the dumped text, because it shows
 * order and values at once. The last test does the same for an object of 200 keys with nested
 * values.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(JsonObjectMapTest, KeysKeepTheOrderTheyArrivedIn) {
    const Json parsed = Json::parse(R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[{"q":1,"a":2}]})");
    EXPECT_EQ(Keys(parsed), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(parsed.dump(), R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[{"q":1,"a":2}]})");

    Json built;
    // Assigning by key turns the null value into an object.
    built["second"] = 2;
    built["first"] = 1;
    built.emplace("third", 3);
    EXPECT_EQ(built.dump(), R"({"second":2,"first":1,"third":3})");
}

TEST(JsonObjectMapTest, LookUpsAndChangesByKey) {
    Json object = Json::parse(R"({"a":1,"b":2,"c":3,"a":4})");
    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(object.dump(), R"({"a":4,"b":2,"c":3})");
    EXPECT_EQ(object.at("b"), 2);
    EXPECT_TRUE(object.contains("c"));
    EXPECT_EQ(object.count("missing"), 0u);
    EXPECT_EQ(object.find("missing"), object.end());
    EXPECT_EQ(object.value("missing", 7), 7);
    EXPECT_THROW((void)object.at("missing"), Json::out_of_range);

    EXPECT_EQ(object.erase("b"), 1u);
    // The second removal finds nothing and reports 0 instead of failing.
    EXPECT_EQ(object.erase("b"), 0u);
    object.erase(object.find("a"));
    object["d"] = 5;
    EXPECT_EQ(object.dump(), R"({"c":3,"d":5})");
    // Merging overwrites c where it stands and appends the new key e, so d stays between them.
    object.update(Json::parse(R"({"c":30,"e":6})"));
    EXPECT_EQ(object.dump(), R"({"c":30,"d":5,"e":6})");
}

TEST(JsonObjectMapTest, WideObjectsOfNestedValuesSurviveGrowthIntact) {
    Json object = Json::object();
    // Each entry is an object holding a number and a list; for k199 the list is 199, 200.
    for (int i = 0; i < 200; ++i)
        object["k" + std::to_string(i)] = {{"v", i}, {"list", {i, i + 1}}};
    ASSERT_EQ(object.size(), 200u);
    const Json copy = Json::parse(object.dump());
    EXPECT_EQ(copy, object);
    EXPECT_EQ(copy.at("k0").at("v"), 0);
    EXPECT_EQ(copy.at("k199").at("list").at(1), 200);
    // Sorted keys would put k99 last, so k199 at the end confirms insertion order.
    EXPECT_EQ(Keys(copy).front(), "k0");
    EXPECT_EQ(Keys(copy).back(), "k199");
}

}  // namespace
