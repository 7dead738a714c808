/*
 * Tests the Event class: subscribing, calling and removing callables, and what happens when the
 * list or an owner changes in the middle of a pass. Subscribers are lambdas or pairs of owner and
 * method, and they append to a list of names that shows who ran and in which order. A pass works
 * on the subscribers present when it began, but checks before each call that the subscriber is
 * still there and its owner alive. The fixture gives each test its own log recorder and name list.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogRecorder.h"

using engine::Event;
using engine::LogType;
using engine::ScopedSubscription;
using engine::SubscriptionId;

namespace {

// Records which subscriber ran, in order.
struct Calls {
    std::vector<std::string> names;
};

// A plain C++ owner (not an engine object).
struct Listener {
    // Not owned: the Calls object must outlive the listener, as the fixture's member does.
    Calls* calls;
    std::string name;
    void OnValue(int) { calls->names.push_back(name); }
    void OnOther(int) { calls->names.push_back(name + ".other"); }
};

// An engine object owner; deleting it marks it dead like the destroy phase.
struct ObjectListener : engine::Object {
    Calls* calls = nullptr;
    void OnValue(int) { calls->names.push_back("object"); }
    // Marks the object dead without freeing it, so a test can have a dead owner whose memory is
    // still valid.
    void Kill() { MarkDead(); }
};

// Two unrelated bases whose first virtual methods share a vtable slot.
struct BaseA {
    virtual ~BaseA() = default;
    virtual void Handle(int) { ++a; }
    int a = 0;
};
struct BaseB {
    virtual ~BaseB() = default;
    virtual void Handle(int) { ++b; }
    int b = 0;
};
// The two base subobjects have different addresses, so a pointer to the BaseB part isn't the same
// address as a pointer to the BaseA part.
struct Both : BaseA, BaseB {};

class EventTest : public ::testing::Test {
protected:
    LogRecorder log;
    Calls calls;
};

TEST_F(EventTest, SubscribersRunInOrderWithArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    event.Add([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b7x"}));
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_FALSE(event.Empty());
    // A null callable isn't stored, and the returned id tests as false.
    EXPECT_FALSE(event.Add(nullptr));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, SnapshotIgnoresSubscribersAddedDuringThePass) {
    Event<> event;
    int late = 0;
    event.Add([&] {
        calls.names.push_back("first");
        event.Add([&] { ++late; });
    });
    event.Invoke();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(event.Count(), 2u);
    // The second pass starts with two subscribers, so the late one runs once. The first one adds
    // yet another, which again has to wait for the next pass.
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST_F(EventTest, SubscriberRemovedDuringThePassIsNotCalledLater) {
    Event<> event;
    // Captured by reference and filled in after the first subscriber is added; by the time Invoke
    // runs, it holds the id to remove.
    SubscriptionId second;
    event.Add([&] {
        calls.names.push_back("first");
        event.Remove(second);
    });
    second = event.Add([&] { calls.names.push_back("second"); });
    event.Add([&] { calls.names.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls.names, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, SubscriberRemovingItselfFinishesItsCall) {
    Event<> event;
    SubscriptionId self;
    std::string captured = "still here";
    // The id is captured by reference because it is known only once Add returns. The string is
    // captured by value, so it lives inside the callable, and freeing the callable on removal
    // would leave the next line reading a dead string.
    self = event.Add([&, captured] {
        event.Remove(self);
        calls.names.push_back(captured);  // the callable must outlive its removal
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls.names, (std::vector<std::string>{"still here"}));
}

TEST_F(EventTest, ExceptionIsLoggedPerSubscriberAndThePassGoesOn) {
    Event<int> event;
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([&](int) { calls.names.push_back("after"); });
    // A thrown value that isn't a std::exception has no message to report, so the log gives its
    // type and "unknown exception".
    event.Add([](int) { throw 42; });
    event.Add([&](int) { calls.names.push_back("last"); });
    event.Invoke(1);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"after", "last"}));
    ASSERT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_EQ(log.Lines()[0].message,
              "Exception when invoking Action. Exception: std::runtime_error: boom");
    EXPECT_EQ(log.Lines()[1].message,
              "Exception when invoking Action. Exception: int: unknown exception");
}

TEST_F(EventTest, DerivedExceptionTypeIsNamed) {
    struct GameError : std::logic_error {
        using std::logic_error::logic_error;
    };
    Event<> event;
    event.Add([] { throw GameError("bad state"); });
    event.Invoke();
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searches for a part of the message, because the printed name of a type local to a function
    // may carry its enclosing scope.
    EXPECT_NE(log.Lines()[0].message.find("GameError: bad state"), std::string::npos)
        << log.Lines()[0].message;
}

TEST_F(EventTest, InvokeDirectPropagatesTheFirstExceptionAndSkipsTheRest) {
    Event<> event;
    event.Add([&] { calls.names.push_back("before"); });
    event.Add([] { throw std::runtime_error("direct"); });
    event.Add([&] { calls.names.push_back("skipped"); });
    // InvokeDirect lets the exception reach the caller and logs nothing. The subscribers stay in
    // place, including the one that threw.
    EXPECT_THROW(event.InvokeDirect(), std::runtime_error);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"before"}));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, OwnerMethodPairIsHeldOnceAndKeepsItsPlace) {
    Event<int> event;
    Listener a{&calls, "a"}, b{&calls, "b"};
    SubscriptionId first = event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    // Adding a pair that is already held returns the existing id and leaves its position alone, so
    // a still runs before b.
    EXPECT_EQ(event.Add(&a, &Listener::OnValue), first);
    event.Add(&a, &Listener::OnOther);  // another method of the same owner is its own entry
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"a", "b", "a.other"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, ResubscribeMovesThePairToTheEnd) {
    Event<int> event;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    // Where a repeated Add would keep the order a, b, Resubscribe turns it into b, a without
    // adding an entry.
    event.Resubscribe(&a, &Listener::OnValue);
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, RemoveByPairOwnerIdAndClear) {
    Event<int> event;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);
    SubscriptionId lambda = event.Add([&](int) { calls.names.push_back("lambda"); });

    EXPECT_TRUE(event.Remove(&b, &Listener::OnValue));
    // The pair is already gone, so the second removal reports false.
    EXPECT_FALSE(event.Remove(&b, &Listener::OnValue));
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"a", "a.other", "lambda"}));

    calls.names.clear();
    // Removes both entries of this owner, OnValue and OnOther, and leaves the lambda, which has no
    // owner.
    EXPECT_TRUE(event.RemoveAll(&a));
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"lambda"}));

    EXPECT_TRUE(event.Remove(lambda));
    EXPECT_FALSE(event.Remove(lambda));
    EXPECT_TRUE(event.Empty());

    event.Add(&a, &Listener::OnValue);
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, MethodsInTheSameVirtualSlotOfDifferentBasesStayApart) {
    Event<int> event;
    Both both;
    event.Add(&both, &BaseA::Handle);
    event.Add(&both, &BaseB::Handle);
    // Comparing only the owner and the virtual slot would take the second Add for a repeat of the
    // first and leave a single entry.
    EXPECT_EQ(event.Count(), 2u);
    event.Invoke(0);
    EXPECT_EQ(both.a, 1);
    EXPECT_EQ(both.b, 1);
    // The owner is found by its most-derived address through either base.
    EXPECT_TRUE(event.RemoveAll(static_cast<BaseB*>(&both)));
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, DestroyedEngineObjectOwnerIsSkippedAndPruned) {
    Event<int> event;
    // Allocated on the heap so that the test can end its life at a chosen point while the event
    // still holds the pair.
    auto* owner = new ObjectListener();
    owner->calls = &calls;
    event.Add(owner, &ObjectListener::OnValue);
    event.Add([&](int) { calls.names.push_back("lambda"); });
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"object", "lambda"}));

    delete owner;
    calls.names.clear();
    // The dead owner's entry has left the count before any further pass runs.
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"lambda"}));

    // A new owner at a possibly reused address subscribes afresh.
    ObjectListener next;
    next.calls = &calls;
    EXPECT_TRUE(event.Add(&next, &ObjectListener::OnValue));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, OwnerDestroyedDuringThePassIsNotCalled) {
    Event<int> event;
    ObjectListener owner;
    owner.calls = &calls;
    // Runs first and kills the owner of the next subscriber, which is in the pass already but must
    // be skipped.
    event.Add([&](int) { owner.Kill(); });
    event.Add(&owner, &ObjectListener::OnValue);
    event.Invoke(0);
    EXPECT_TRUE(calls.names.empty());
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, WeakOwnerIsFollowed) {
    Event<int> event;
    auto owner = std::make_shared<Listener>(Listener{&calls, "shared"});
    event.Add(std::weak_ptr<Listener>(owner), &Listener::OnValue);
    // A shared pointer to the same object matches the entry made through the weak one, so the
    // first id, 1, comes back.
    EXPECT_EQ(event.Add(owner, &Listener::OnValue).value, 1u);  // same pair
    event.Invoke(0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"shared"}));

    // This frees the listener, since the event keeps no strong reference, and its entry stops
    // counting at once.
    owner.reset();
    EXPECT_TRUE(event.Empty());
    event.Invoke(0);
    EXPECT_EQ(calls.names.size(), 1u);
}

TEST_F(EventTest, ScopedSubscriptionRemovesItselfAndMayOutliveTheEvent) {
    // Declared outside the block so that it is still alive after the event has been destroyed.
    ScopedSubscription outliving;
    {
        Event<> event;
        {
            ScopedSubscription scoped = event.AddScoped([&] { calls.names.push_back("scoped"); });
            event.Invoke();
            EXPECT_EQ(event.Count(), 1u);
        }
        // Leaving the inner block destroyed the scoped subscription, which took its subscriber out
        // of the event.
        EXPECT_TRUE(event.Empty());
        outliving = event.AddScoped([] {});
        EXPECT_EQ(event.Count(), 1u);
    }
    outliving.Reset();  // the event is gone: nothing to do, nothing touched
    EXPECT_EQ(calls.names, (std::vector<std::string>{"scoped"}));
}

TEST_F(EventTest, EventDestroyedByItsSubscriberStopsThePass) {
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        calls.names.push_back("first");
        // Destroys the event while its own Invoke is still running. The pass must notice this and
        // return without touching the event or calling the second subscriber.
        event.reset();
    });
    event->Add([&] { calls.names.push_back("second"); });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"first"}));
}

TEST_F(EventTest, NestedInvokeAndClearDuringThePass) {
    Event<int> event;
    // Depth 0 starts one nested pass and depth 1 doesn't, which ends the recursion. The order is
    // outer0, then outer1 and clear1 from the nested pass; after that the outer pass finds its two
    // remaining subscribers removed.
    event.Add([&](int depth) {
        calls.names.push_back("outer" + std::to_string(depth));
        if (depth == 0)
            event.Invoke(1);
    });
    event.Add([&](int depth) {
        calls.names.push_back("clear" + std::to_string(depth));
        event.Clear();
    });
    event.Add([&](int depth) { calls.names.push_back("never" + std::to_string(depth)); });
    event.Invoke(0);
    // The nested pass clears the list; the outer pass then skips what was removed.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"outer0", "outer1", "clear1"}));
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, MovedEventKeepsSubscribersAndScopedSubscriptions) {
    Event<> first;
    ScopedSubscription scoped = first.AddScoped([&] { calls.names.push_back("moved"); });
    Event<> second = std::move(first);
    // The moved-from event can still be invoked but has no subscribers left, so "moved" is
    // recorded once, by the second event.
    first.Invoke();
    second.Invoke();
    EXPECT_EQ(calls.names, (std::vector<std::string>{"moved"}));
    // The subscription was made on the first event, yet it follows the move and removes its entry
    // from the second.
    scoped.Reset();
    EXPECT_TRUE(second.Empty());
}

}  // namespace
