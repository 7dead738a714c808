/*
 * Fixes the value rules of Response: which statuses count as success or as a network failure, the
 * numbers behind them, how a yes/no outcome becomes a status, and that the JSON object is shared
 * by copies. No network is involved; the tests build responses directly.
 */
#include "platform/rest/Response.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/rest/ResponseStatusExtensions.h"

namespace {

TEST(ResponseTest, StatusTestsOverEveryValue) {
    struct Case {
        ResponseStatus status;
        bool success;
        bool network;
    };
    // The two network rows are NetworkError and Timeout; a cancelled request or an unreadable
    // answer is a failure of another kind. A new status needs a row here.
    const Case cases[] = {
        {ResponseStatus::Unknown, false, false},
        {ResponseStatus::Success, true, false},
        {ResponseStatus::FailedSanityCheck, false, false},
        {ResponseStatus::ConnectedFromAnotherDevice, false, false},
        {ResponseStatus::CanceledRequest, false, false},
        {ResponseStatus::NetworkError, false, true},
        {ResponseStatus::Timeout, false, true},
        {ResponseStatus::InvalidResponseJson, false, false},
        {ResponseStatus::JsonStsNotSuccess, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(ResponseStatusExtensions::IsSuccess(c.status), c.success);
        EXPECT_EQ(ResponseStatusExtensions::IsNetworkError(c.status), c.network);
        const Response response(c.status);
        EXPECT_EQ(response.Success(), c.success);
        EXPECT_EQ(response.DidFailBecauseOfNetworkError(), c.network);
    }
}

TEST(ResponseTest, ValuesAreTheContractsNumbers) {
    // The listed values are 0, 4 and 8, so a status inserted between them would shift a later
    // number and fail.
    EXPECT_EQ(static_cast<int32_t>(ResponseStatus::Unknown), 0);
    EXPECT_EQ(static_cast<int32_t>(ResponseStatus::CanceledRequest), 4);
    EXPECT_EQ(static_cast<int32_t>(ResponseStatus::JsonStsNotSuccess), 8);
}

TEST(ResponseTest, FromAYesNoOutcome) {
    const auto json = std::make_shared<const engine::Json>(engine::Json{{"a", 1}});
    // An absent outcome and a plain "no" both become Unknown, since neither tells a reason, and
    // the JSON passed along does not change that. A "yes" is a Success even without JSON.
    EXPECT_EQ(Response(std::nullopt, json).ResponseStatus(), ResponseStatus::Unknown);
    EXPECT_EQ(Response(false, json).ResponseStatus(), ResponseStatus::Unknown);
    EXPECT_EQ(Response(true, nullptr).ResponseStatus(), ResponseStatus::Success);
    const Response unknown(std::nullopt, nullptr);
    EXPECT_FALSE(unknown.Success());
    EXPECT_FALSE(unknown.DidFailBecauseOfNetworkError());
    EXPECT_EQ(Response().ResponseStatus(), ResponseStatus::Unknown);
    EXPECT_EQ(Response().JsonNode(), nullptr);
}

TEST(ResponseTest, AFailedAnswerKeepsItsObject) {
    const auto answer =
        std::make_shared<const engine::Json>(engine::Json{{"sts", "F"}, {"eNr", 802}});
    const Response response(ResponseStatus::JsonStsNotSuccess, answer);
    const Response copy = response;
    ASSERT_NE(copy.JsonNode(), nullptr);
    EXPECT_EQ((*copy.JsonNode())["eNr"], 802);
    // Pointers are compared: the copy refers to the same object and does not clone it.
    EXPECT_EQ(copy.JsonNode(), response.JsonNode());
}

}  // namespace
