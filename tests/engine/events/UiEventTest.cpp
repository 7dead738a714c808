/*
 * Checks the listener list of UiEvent: the order in which Invoke runs it, what removal and dead
 * targets do to the count, and what happens when a listener changes or destroys the event during a
 * pass. Listeners leave their mark in the fixture's seen vector, so its content shows both who ran
 * and in which order. The fixture's log recorder catches the error that Invoke reports instead of
 * letting a listener's exception out.
 */
#include "engine/events/UiEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogRecorder.h"

using engine::LogType;
using engine::UiEvent;

namespace {

struct Clicker : engine::Object {
    // Must point at a vector before OnClick runs, since the call dereferences it unchecked.
    std::vector<std::string>* seen = nullptr;
    void OnClick() { seen->push_back("clicker"); }
    void Kill() { MarkDead(); }
};

class UiEventTest : public ::testing::Test {
protected:
    LogRecorder log;
    std::vector<std::string> seen;
};

TEST_F(UiEventTest, ListenersRunInAddOrderEachGuarded) {
    UiEvent<int> event;
    event.AddListener([&](int v) { seen.push_back("a" + std::to_string(v)); });
    event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    event.AddListener([&](int v) { seen.push_back("b" + std::to_string(v)); });
    event.Invoke(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a3", "b3"}));
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "Exception when invoking Action. Exception: std::runtime_error: listener failed");
    EXPECT_EQ(event.ListenerCount(), 3u);
    EXPECT_EQ(event.PersistentCount(), 0u);
}

TEST_F(UiEventTest, RemoveListenerByIdAndByPair) {
    UiEvent<> event;
    Clicker clicker;
    clicker.seen = &seen;
    auto id = event.AddListener([&] { seen.push_back("lambda"); });
    event.AddListener(&clicker, &Clicker::OnClick);
    // Adding the same object and method again makes no second entry: the lambda and one pair give
    // a count of 2, and a single removal of the pair later empties the list.
    event.AddListener(&clicker, &Clicker::OnClick);
    EXPECT_EQ(event.ListenerCount(), 2u);

    EXPECT_TRUE(event.RemoveListener(id));
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"clicker"}));
    EXPECT_TRUE(event.RemoveListener(&clicker, &Clicker::OnClick));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(UiEventTest, DeadTargetIsSkipped) {
    UiEvent<> event;
    Clicker clicker;
    clicker.seen = &seen;
    event.AddListener(&clicker, &Clicker::OnClick);
    // The object is marked dead but stays in scope, so the stored pointer still points at real
    // memory when Invoke drops the listener.
    clicker.Kill();
    event.Invoke();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(UiEventTest, ListenerAddedDuringInvokeWaitsForTheNextOne) {
    UiEvent<> event;
    event.AddListener([&] {
        seen.push_back("first");
        event.AddListener([&] { seen.push_back("added"); });
    });
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(UiEventTest, RemoveAllListenersAndResetEmptyTheList) {
    UiEvent<> event;
    event.AddListener([&] { seen.push_back("x"); });
    event.AddListener([&] { seen.push_back("y"); });
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);

    event.AddListener([&] { seen.push_back("z"); });
    event.Reset();
    event.Invoke();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event.ListenerCount() + event.PersistentCount(), 0u);
}

TEST_F(UiEventTest, EventDestroyedByItsListenerStopsThePass) {
    auto event = std::make_unique<UiEvent<>>();
    event->AddListener([&] {
        seen.push_back("first");
        // The event goes away inside its own Invoke, so the pass must read no event state once
        // this listener returns.
        event.reset();
    });
    event->AddListener([&] { seen.push_back("second"); });
    event->Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

}  // namespace
