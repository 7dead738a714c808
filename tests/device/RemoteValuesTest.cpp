/*
 * Reads values of many JSON kinds through the typed getters of RemoteValues and checks which are
 * converted and which give way to the caller's default. Most tests build their own copy of one
 * shared sample object and ask it by key, so they share no state and can run in any order. The
 * last two tests build their own objects to check key listing and parsing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "device/RemoteValues.h"

using device::RemoteValues;
using json = engine::Json;

namespace {

// Text entries stand beside native ones so that both ways into a getter are tried: 42 and "-17"
// both read as integers. The value of big is above 2147483647 but fits in 64 bits, and junk starts
// with digits so that a parser accepting a numeric prefix would be noticed.
RemoteValues Values() {
    return RemoteValues(json{
        {"off", false},
        {"on", true},
        {"offText", "FALSE"},
        {"onText", "true"},
        {"int", 42},
        {"intText", "-17"},
        {"big", 5000000000LL},
        {"wholeFloat", 7.0},
        {"fraction", 2.5},
        {"fractionText", "0.1"},
        {"text", "hello"},
        {"empty", ""},
        {"junk", "12abc"},
        {"array", json::array({1, 2})},
        {"null", nullptr},
    });
}

TEST(RemoteValuesTest, StoredFalseWinsOverADefaultOfTrue) {
    const RemoteValues v = Values();
    // The default is the opposite of the stored value, so falling back to it fails the check.
    // "FALSE" also shows that letter case does not matter.
    EXPECT_FALSE(v.GetBool("off", true));
    EXPECT_FALSE(v.GetBool("offText", true));
    EXPECT_TRUE(v.GetBool("on", false));
    EXPECT_TRUE(v.GetBool("onText", false));
}

TEST(RemoteValuesTest, AbsentNullAndUnparsableValuesGiveTheDefault) {
    const RemoteValues v = Values();
    for (const char* key : {"missing", "null", "junk", "text", "array"}) {
        // Asking with both defaults proves the fallback, since a fixed answer would satisfy only
        // one of the two lines.
        EXPECT_TRUE(v.GetBool(key, true)) << key;
        EXPECT_FALSE(v.GetBool(key, false)) << key;
        EXPECT_EQ(v.GetInt(key, -9), -9) << key;
        EXPECT_EQ(v.GetLong(key, -9), -9) << key;
        EXPECT_EQ(v.GetDouble(key, -9.5), -9.5) << key;
    }
    EXPECT_EQ(v.GetBool("int", true), true);  // numbers are not booleans
    EXPECT_EQ(v.GetInt("fraction", 3), 3);    // not a whole number
    EXPECT_EQ(v.GetInt("big", 3), 3);         // out of 32-bit range
    EXPECT_EQ(v.GetString("missing", "d"), "d");
    EXPECT_EQ(v.GetString("null", "d"), "d");
}

TEST(RemoteValuesTest, NumbersConvertFromJsonAndFromText) {
    const RemoteValues v = Values();
    EXPECT_EQ(v.GetInt("int", 0), 42);
    EXPECT_EQ(v.GetInt("intText", 0), -17);
    EXPECT_EQ(v.GetInt("wholeFloat", 0), 7);
    EXPECT_EQ(v.GetLong("big", 0), 5000000000LL);
    EXPECT_EQ(v.GetLong("intText", 0), -17);
    EXPECT_DOUBLE_EQ(v.GetDouble("fraction", 0), 2.5);
    EXPECT_DOUBLE_EQ(v.GetDouble("fractionText", 0), 0.1);
    EXPECT_FLOAT_EQ(v.GetFloat("fractionText", 0), 0.1f);
    EXPECT_DOUBLE_EQ(v.GetDouble("int", 0), 42.0);
}

TEST(RemoteValuesTest, StringsKeepTextAndOtherValuesGiveTheirJson) {
    const RemoteValues v = Values();
    EXPECT_EQ(v.GetString("text", "d"), "hello");
    EXPECT_EQ(v.GetString("empty", "d"), "");
    EXPECT_EQ(v.GetString("int", "d"), "42");
    EXPECT_EQ(v.GetString("array", "d"), "[1,2]");
    EXPECT_EQ(v.GetString("off", "d"), "false");
}

TEST(RemoteValuesTest, KeysAreSortedAndSkipNulls) {
    // The keys go in as b, a, n, so the expected order a, b must come from sorting.
    const RemoteValues v(json{{"b", 1}, {"a", 2}, {"n", nullptr}});
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(v.Has("a"));
    EXPECT_FALSE(v.Has("n"));
}

TEST(RemoteValuesTest, ParseAcceptsOnlyJsonObjects) {
    EXPECT_TRUE(RemoteValues::Parse(R"({"a":1})").has_value());
    EXPECT_FALSE(RemoteValues::Parse("[1,2]").has_value());
    EXPECT_FALSE(RemoteValues::Parse("not json").has_value());
    EXPECT_FALSE(RemoteValues::Parse("").has_value());
    // The constructor takes an array and then has no keys, while Parse gives no value for one.
    EXPECT_TRUE(RemoteValues(json::array()).Keys().empty());
}

}  // namespace
