/*
 * Checks the queue that carries work from other threads to the main thread, along with its
 * awaitable, coroutine and delayed forms. Actions are posted, nothing runs until a frame step
 * drains the queue, and the strings collected in calls show what ran and in which order. Most
 * tests go through one dispatcher made in SetUp; the last one covers what happens to Instance()
 * when dispatchers come and go.
 */
#include "platform/socket/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

class MainThreadDispatcherTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = engine::GameObject::Create("Dispatcher");
        dispatcher = &object->AddComponent<MainThreadDispatcher>();
        Step();
    }

    engine::GameObject* object = nullptr;
    MainThreadDispatcher* dispatcher = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadRunInPostingOrderInOneDrain) {
    EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
    Step();  // an empty drain does nothing
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // The join comes before the step, so all three posts are in the queue, and the main thread can
    // read the vectors without a race.
    std::thread poster([&] {
        for (const char* name : {"a", "b", "c"}) {
            // The name is captured by value because the loop variable is gone by the time the
            // action runs; the vectors outlive the drain and can be captured by reference.
            MainThreadDispatcher::Instance()->Enqueue([&, name] {
                calls.push_back(name);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    poster.join();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    for (const auto& id : threads)
        EXPECT_EQ(id, mainThread);
}

TEST_F(MainThreadDispatcherTest, AnActionPostedByARunningActionRunsInTheSameDrainAfterTheQueued) {
    // A post made on the main thread during a drain joins the end of that same drain. It therefore
    // runs in this step, but behind "second", which was queued earlier.
    dispatcher->Enqueue([&] {
        calls.push_back("first");
        dispatcher->Enqueue([&] { calls.push_back("posted by first"); });
    });
    dispatcher->Enqueue([&] { calls.push_back("second"); });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(MainThreadDispatcherTest, AnotherThreadPostingDuringTheDrainIsNeitherBlockedNorRunEarly) {
    // The action waits for a thread that posts: a drain that held the queue's
    // lock while running actions would deadlock here.
    dispatcher->Enqueue([&] {
        calls.push_back("joins a poster");
        std::thread poster(
            [&] { dispatcher->Enqueue([&] { calls.push_back("from the thread"); }); });
        poster.join();
    });
    Step();
    // The post was complete before the drain ended, yet it waits for the next frame. This is where
    // a post from another thread differs from one made by the running action itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"joins a poster"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"joins a poster", "from the thread"}));
}

TEST_F(MainThreadDispatcherTest, AThrowingActionIsLoggedAndTheDrainGoesOn) {
    ExpectErrors({"boom"});
    dispatcher->Enqueue([] { throw std::runtime_error("boom"); });
    // Queued behind the throwing action, so it runs only if the exception stays inside the drain
    // loop.
    dispatcher->Enqueue([&] { calls.push_back("after"); });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(Logs().Contains("boom"));
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncCompletesOrFailsWithTheActionsException) {
    // Here the exception goes to whoever holds the task and is thrown again by Result().
    engine::Task<void> fails = dispatcher->EnqueueAsync([] { throw std::logic_error("nope"); });
    engine::Task<void> works = dispatcher->EnqueueAsync([&] { calls.push_back("async"); });
    dispatcher->Enqueue([&] { calls.push_back("plain"); });
    EXPECT_FALSE(fails.Completed());
    Step();
    ASSERT_TRUE(fails.IsFaulted());
    EXPECT_THROW(fails.Result(), std::logic_error);
    EXPECT_TRUE(works.Completed());
    EXPECT_FALSE(works.IsFaulted());
    // Awaitable and plain actions share one queue, so posting order holds between them.
    EXPECT_EQ(calls, (std::vector<std::string>{"async", "plain"}));
}

TEST_F(MainThreadDispatcherTest, ARoutineStartsInTheDrainAndContinuesLater) {
    // A coroutine lambda reaches its captures through the closure object, so the dispatcher has to
    // keep that closure alive past the co_await for the second step to use calls.
    dispatcher->Enqueue([&]() -> engine::Task<void> {
        calls.push_back("step 1");
        co_await engine::NextFrame();
        calls.push_back("step 2");
    });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"step 1"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"step 1", "step 2"}));
}

TEST_F(MainThreadDispatcherTest, DelayedCallCountsRealTimeAndCanBeStopped) {
    // Game time stands still at scale 0, so a delay counted in game time would never fire here.
    SetTimeScale(0);
    dispatcher->DelayedCall(2.0f, [&] { calls.push_back("delayed"); });
    auto stopped = dispatcher->ReturnDelayedCall(2.0f, [&] { calls.push_back("stopped"); });
    StepFor(1900ms, 100ms);
    // The stop comes at 1.9 s of the 2 s delay; the next 100 ms would have fired both calls.
    dispatcher->StopDelayedCall(stopped);
    EXPECT_TRUE(calls.empty());
    StepFor(100ms, 100ms);
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed"}));
    // Five more seconds show that the delayed call fires once and that the stopped one does not
    // come back.
    StepFor(5s, 100ms);
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed"}));
}

TEST_F(MainThreadDispatcherTest, ADelayedCallStopsWithItsDispatcher) {
    dispatcher->DelayedCall(1.0f, [&] { calls.push_back("delayed"); });
    // The delay belongs to the dispatcher, so destroying its object drops the call even though 2 s
    // pass for a delay of 1 s.
    engine::Destroy(object);
    StepFor(2s, 100ms);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainThreadDispatcherTest, OnlyTheFirstLiveDispatcherIsTheInstance) {
    auto* second = &engine::GameObject::Create("Second")->AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
    engine::Destroy(object);
    Step();
    // The second dispatcher is still alive but is not promoted. Instance() stays null until
    // another one is created, so callers must expect null in between.
    EXPECT_EQ(MainThreadDispatcher::Instance(), nullptr);
    // Any dispatcher drains the one queue.
    second->Enqueue([&] { calls.push_back("through the second"); });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"through the second"}));
    auto* third = &engine::GameObject::Create("Third")->AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(), third);
}

}  // namespace
