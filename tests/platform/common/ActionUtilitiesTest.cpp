/*
 * Checks that SafeInvoke runs the subscribers of an engine::Event in the order they were added,
 * and that an exception from one is logged as an error instead of stopping the rest. It takes the
 * event by reference or by pointer, and a null pointer or an event without subscribers passes
 * silently. LogRecorder is created before the call so that it sees what the call logs.
 */
#include "platform/common/ActionUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogRecorder.h"

namespace {

TEST(ActionUtilitiesTest, GoesOnAfterAThrowingSubscriber) {
    engine::Event<int> action;
    std::vector<std::string> calls;
    action.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    action.Add([&](int) {
        calls.push_back("second");
        throw std::runtime_error("boom");
    });
    action.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    LogRecorder log;
    ActionUtilities::SafeInvoke(action, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second", "third 7"}));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_NE(log.Lines()[0].message.find("Exception when invoking Action. Exception: "),
              std::string::npos);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(ActionUtilitiesTest, NullOrEmptyActionsDoNothing) {
    LogRecorder log;
    engine::Event<> empty;
    ActionUtilities::SafeInvoke(empty);
    // The cast gives the template its argument types, which a bare nullptr could not supply.
    ActionUtilities::SafeInvoke(static_cast<engine::Event<int, int>*>(nullptr), 1, 2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ActionUtilitiesTest, ASubscriberAddedDuringThePassRunsFromTheNextPass) {
    engine::Event<> action;
    int late = 0;
    // The outer subscriber adds another one on each pass. The second pass therefore runs one late
    // subscriber and adds a second that has not run yet, so late is 1 and not 2.
    action.Add([&] { action.Add([&] { ++late; }); });
    ActionUtilities::SafeInvoke(&action);
    EXPECT_EQ(late, 0);
    ActionUtilities::SafeInvoke(&action);
    EXPECT_EQ(late, 1);
}

TEST(ActionUtilitiesTest, FourArguments) {
    engine::Event<int, const std::string&, double, bool> action;
    std::string seen;
    action.Add([&](int a, const std::string& b, double c, bool d) {
        seen = std::to_string(a) + b + std::to_string(static_cast<int>(c)) + (d ? "y" : "n");
    });
    ActionUtilities::SafeInvoke(action, 1, std::string("b"), 3.0, true);
    EXPECT_EQ(seen, "1b3y");
}

}  // namespace
