/*
 * Checks a dictionary that Rebuild fills from two parallel lists, pairing keys and values by
 * index. Rebuild clears earlier entries and skips pairs it can't use, and later changes to the map
 * leave the lists alone.
 */
#include "platform/common/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum class Kind { Coins, Gems };

TEST(SerializedDictionaryTest, RebuildSkipsDuplicateKeysAndKeysWithoutValues) {
    SerializedDictionary<int, std::string> map;
    map.keyData = {1, 2, 1};
    map.valueData = {"a", "b", "c"};
    map.Rebuild();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(1), "a");  // the first pair of a key wins
    EXPECT_EQ(map.at(2), "b");

    // The third key has no partner in the shorter value list, so 9 must not appear, not even with
    // a default value.
    map.keyData = {7, 8, 9};
    map.valueData = {"x", "y"};
    map.Rebuild();  // starts over
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(7), "x");
    EXPECT_EQ(map.at(8), "y");
    EXPECT_FALSE(map.contains(9));
    EXPECT_FALSE(map.contains(1));
}

TEST(SerializedDictionaryTest, ExtraValuesAreIgnoredAndTheListsStayAsAuthored) {
    SerializedDictionary<std::string, float> map;
    map.keyData = {"C", "G"};
    map.valueData = {1.5f, 2.5f, 3.5f};
    map.Rebuild();
    EXPECT_EQ(map.size(), 2u);
    map["EG"] = 4.0f;
    EXPECT_EQ(map.keyData.size(), 2u);  // the dictionary is never written back
    EXPECT_EQ(map.valueData.size(), 3u);
}

TEST(SerializedDictionaryTest, NullKeysAreSkippedAndEnumKeysWork) {
    auto a = std::make_shared<int>(1);
    SerializedDictionary<std::shared_ptr<int>, int> pointers;
    // The null key is dropped together with its 10; the values don't move up, so a still gets 20.
    pointers.keyData = {nullptr, a};
    pointers.valueData = {10, 20};
    pointers.Rebuild();
    EXPECT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers.at(a), 20);

    SerializedDictionary<Kind, int64_t> kinds;
    kinds.keyData = {Kind::Gems, Kind::Coins};
    // 2^40 doesn't fit in 32 bits, so a narrowed value would fail here.
    kinds.valueData = {int64_t{1} << 40, 3};
    kinds.Rebuild();
    EXPECT_EQ(kinds.at(Kind::Gems), int64_t{1} << 40);
}

}  // namespace
