/*
 * Checks the shared seeded generator, separate generators made from a seed, and the secure byte
 * source. The seeded tests fix their seed first, which makes their many draws repeatable, so a
 * range check either holds on every run or fails on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;
using engine::SecureRandom;

TEST(RandomTest, SameSeedSameSequence) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 1000));
    // Drawn after the 20 integers, so the later comparison also shows that integer and float draws
    // advance one common sequence.
    const float value = Random::Value();

    Random::Seed(42);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i)
        again.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, again);
    EXPECT_EQ(Random::Value(), value);

    Random::Seed(43);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i)
        other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndCoversTheRest) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The range from -3 up to but not including 4 has seven values, -3 to 3, and 2000 draws are
    // ample to hit each of them.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed integer range gives back its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    // The widest span does not overflow.
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::Seed(9);
    // Both start outside 0 to 1 on the far side, so the first draw replaces them.
    float lowest = 2.f, highest = -1.f;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = Random::Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
        // Unlike the integer version, a reversed float range still draws between the two bounds.
        const float reversed = Random::Range(2.f, 1.f);
        ASSERT_GE(reversed, 1.f);
        ASSERT_LE(reversed, 2.f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, NewGeneratorIsIndependentOfTheSharedOne) {
    auto a = Random::NewGenerator(5);
    auto b = Random::NewGenerator(5);
    Random::Seed(5);
    std::vector<int> fromA, fromB;
    for (int i = 0; i < 10; ++i) {
        fromA.push_back(a.Range(0, 100));
        // The extra draw sits between those of a and b, so any shared state would make their
        // sequences differ.
        Random::Range(0, 100);  // the shared generator does not disturb a or b
        fromB.push_back(b.Range(0, 100));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_GE(a.Value(), 0.f);
    EXPECT_LE(a.Range(0.f, 1.f), 1.f);
}

TEST(RandomTest, SecureBytesHaveTheAskedLengthAndDiffer) {
    auto first = SecureRandom::Bytes(32);
    auto second = SecureRandom::Bytes(32);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    // Two equal results of 32 random bytes are too unlikely to matter in practice.
    EXPECT_NE(*first, *second);
    // Asking for no bytes counts as success with an empty buffer, not as a failure.
    auto none = SecureRandom::Bytes(0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}  // namespace
