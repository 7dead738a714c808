/*
 * Covers how HttpUtils builds a query text from key and value pairs without escaping anything. A
 * pair is safe if escaping would leave it unchanged, and safe pairs are written in the order
 * given. The flag of CreateQueryParamsString decides what an unsafe pair does: it is dropped, or
 * it makes the whole call return nullopt with an error text.
 */
#include "platform/common/HttpUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(HttpUtilsTest, QueryTextKeepsOnlySafePairsInOrder) {
    struct Case {
        const char* name;
        std::optional<QueryParams> params;
        std::string expected;
    };
    // The "?" depends on whether pairs were given, not on whether any are left: an empty list
    // gives no text at all, but a list whose pairs are all dropped still gives a bare "?".
    const Case cases[] = {
        {"absent", std::nullopt, ""},
        {"empty", QueryParams{}, ""},
        {"one unsafe dropped", QueryParams{{"a", "1"}, {"b", "x y"}}, "?a=1"},
        {"order kept", QueryParams{{"z", "9"}, {"a", "1"}, {"retry", "1"}}, "?z=9&a=1&retry=1"},
        {"all unsafe", QueryParams{{"a&b", "1"}, {"c", "d=e"}}, "?"},
        {"unreserved marks", QueryParams{{"k-._~", "A-z.0_9~"}}, "?k-._~=A-z.0_9~"},
        {"empty value", QueryParams{{"k", ""}}, "?k="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QueryParams* params = c.params ? &*c.params : nullptr;
        EXPECT_EQ(HttpUtils::CreateQueryParamsString(params, false), c.expected);
    }
}

TEST(HttpUtilsTest, RefusesUnsafePairsWhenAskedTo) {
    const QueryParams params{{"a", "1"}, {"b", "x y"}, {"c/d", "2"}};
    std::string error;
    EXPECT_EQ(HttpUtils::CreateQueryParamsString(&params, true, &error), std::nullopt);
    // Both unsafe pairs are named and a=1 is left out, so the check runs through the whole list
    // instead of stopping at the first bad pair.
    EXPECT_EQ(error, "Unsafe param detected. key: b, value: x y, key: c/d, value: 2");

    const QueryParams safe{{"a", "1"}};
    error.clear();
    EXPECT_EQ(HttpUtils::CreateQueryParamsString(&safe, true, &error), "?a=1");
    EXPECT_EQ(error, "");
}

TEST(HttpUtilsTest, SafeMeansUnchangedByEscaping) {
    struct Case {
        const char* key;
        const char* value;
        bool safe;
    };
    // "%41" counts as unsafe although it looks escaped already, because escaping would turn its %
    // into %25. The two UTF-8 bytes in the "caf" row would be escaped as well.
    const Case cases[] = {
        {"userId", "12345", true},   {"", "", true},        {"a", "x y", false},
        {"a", "x+y", false},         {"a", "1&b=2", false}, {"a", "%41", false},
        {"a", "caf\xc3\xa9", false}, {"a/b", "1", false},   {"a", "line\nbreak", false},
        {"a", "#frag", false},       {"a?", "1", false},    {"a", "~._-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        EXPECT_EQ(HttpUtils::AreParamsSafe(c.key, c.value), c.safe);
    }
}

}  // namespace
