/*
 * Checks which JSON tokens IsNullOrEmpty counts as empty and which warning it logs for each: a
 * missing or null token, an object without keys and an array without elements. The number 0 and
 * the texts in the table are not empty and log nothing. The token is passed by pointer, where
 * nullptr means that there is none, or directly as a value.
 */
#include "platform/common/JsonUtils.h"

#include <gtest/gtest.h>

#include "platform/logging/QuarloLogger.h"
#include "support/LogRecorder.h"

namespace {

using json = engine::Json;

TEST(JsonUtilsTest, EmptyTokensAreReportedWithAWarning) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    struct Case {
        const char* name;
        const json* token;
        bool empty;
        const char* warning;
    };
    // The tokens are named variables because the cases hold pointers to them, which must stay
    // valid throughout the loop.
    const json object = json::object();
    const json array = json::array();
    const json null = nullptr;
    const json oneKey = {{"a", 1}};
    const json oneElement = json::array({1});
    const json zero = 0;
    const json emptyText = "";
    // This is a JSON string, not an object: its content is not parsed, so it does not count as
    // empty.
    const json braces = "{}";
    const Case cases[] = {
        {"absent", nullptr, true, "json is empty."},
        {"null", &null, true, "json is empty."},
        {"empty object", &object, true, "json is empty array"},
        {"empty array", &array, true, "json is empty array"},
        {"one key", &oneKey, false, nullptr},
        {"one element", &oneElement, false, nullptr},
        {"zero", &zero, false, nullptr},
        {"empty text", &emptyText, false, nullptr},
        {"text of braces", &braces, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the warnings of earlier cases out of the count.
        LogRecorder log;
        EXPECT_EQ(JsonUtils::IsNullOrEmpty(c.token), c.empty);
        if (c.warning) {
            ASSERT_EQ(log.Count(engine::LogType::Warning), 1u);
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
    LogRecorder log;
    EXPECT_TRUE(JsonUtils::IsNullOrEmpty(json::object()));
    EXPECT_FALSE(JsonUtils::IsNullOrEmpty(json::parse(R"({"sts":"S"})")));
}

}  // namespace
