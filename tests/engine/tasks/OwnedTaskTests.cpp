#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/OwnedTasks.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts how far a body got; the object lives in the view and dies with it,
// so a resumption after destruction would be a use after free under ASan.
class View : public Component {
public:
    std::vector<std::string> steps;
    std::vector<std::string>* log = nullptr;  // outlives the view

    static Task<int> ShowAsync(View* self, Task<void> gate) {
        struct Local {
            std::vector<std::string>* log;
            ~Local() { log->push_back("locals destructed"); }
        } local{self->log};
        self->steps.push_back("before");
        co_await gate;
        self->steps.push_back("after");
        self->log->push_back("resumed");
        co_return 7;
    }

    Task<void> WaitFrames(int frames) {
        co_await DelayFrames(frames);
        steps.push_back("waited");
    }
};

class OwnedTaskTest : public EngineFixture {
protected:
    View& MakeView() {
        GameObject* go = GameObject::Create("View");
        View& view = go->AddComponent<View>();
        view.log = &log;
        return view;
    }
    std::vector<std::string> log;
};

TEST_F(OwnedTaskTest, RunsAtOnceAndCompletesNormallyWhileTheOwnerLives) {
    View& view = MakeView();
    TaskCompletionSource<void> gate;
    Task<int> task = view.Run(&View::ShowAsync, &view, gate.Task());
    EXPECT_EQ(view.steps, std::vector<std::string>{"before"});
    gate.TrySetResult();
    ASSERT_TRUE(task.Completed());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"resumed", "locals destructed"}));
}

TEST_F(OwnedTaskTest, NeverResumesAfterItsOwnerIsDestroyedAndItsAwaiterSeesACancellation) {
    View& view = MakeView();
    TaskCompletionSource<void> gate;
    Task<int> task = view.Run(&View::ShowAsync, &view, gate.Task());

    std::string awaiterSaw;
    auto awaiter = [](Task<int> t, std::string* saw) -> Task<void> {
        try {
            co_await t;
            *saw = "value";
        } catch (const OperationCanceled&) {
            *saw = "canceled";
        }
    };
    Task<void> watching = awaiter(task, &awaiterSaw);

    Destroy(&view.GameObject());
    EXPECT_FALSE(task.Completed()) << "destroy is deferred to the destroy phase";
    Step();
    // The frame went in the destroy phase: its locals are destructed, the
    // task is cancelled, and the awaiter heard of it.
    EXPECT_EQ(log, std::vector<std::string>{"locals destructed"});
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(awaiterSaw, "canceled");

    // Completing what the body waited on resumes nothing: the view is freed.
    gate.TrySetResult();
    StepFrames(2);
    EXPECT_EQ(log, std::vector<std::string>{"locals destructed"});
}

TEST_F(OwnedTaskTest, ForgettingAnOwnedTaskLogsItsCancellationAtDebugOnly) {
    View& view = MakeView();
    TaskCompletionSource<void> gate;
    Forget(view.Run(&View::ShowAsync, &view, gate.Task()), "ShowAsync");
    Destroy(&view);
    Step();
    EXPECT_EQ(Logs().Count(LogType::Error), 0u);
    EXPECT_TRUE(Logs().Contains("Unobserved task exception in ShowAsync"));
}

TEST_F(OwnedTaskTest, DeactivationDoesNotStopAnOwnedTask) {
    View& view = MakeView();
    Task<void> task = view.Run(&View::WaitFrames, &view, 2);
    view.GameObject().SetActive(false);
    StepFrames(2);
    EXPECT_TRUE(task.Completed());
    EXPECT_EQ(view.steps, std::vector<std::string>{"waited"});
}

// Starts owned work from its Destroyed hook, when it is too late to own any.
class LateStarter : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Task<void> late;
    static Task<void> Body(std::vector<std::string>* log) {
        log->push_back("body ran");
        co_await NextFrame();
    }

protected:
    void Destroyed() override { late = Run(&LateStarter::Body, log); }
};

TEST_F(OwnedTaskTest, ADestroyedComponentStartsNoOwnedWork) {
    GameObject* go = GameObject::Create("Late");
    auto& c = go->AddComponent<LateStarter>();
    c.log = &log;
    Destroy(go);
    Step();
    EXPECT_TRUE(log.empty());
}

// A body that destroys its own owner synchronously (a scene load, say) goes
// on until its next await and ends there.
class SelfDestroyer : public Component {
public:
    std::vector<std::string>* log = nullptr;
    static Task<void> Body(SelfDestroyer* self, std::vector<std::string>* log) {
        co_await NextFrame();
        log->push_back("first frame");
        Destroy(&self->GameObject());
        co_await NextFrame();
        log->push_back("must not run");
    }
};

TEST_F(OwnedTaskTest, ABodyStoppedWhileItRunsEndsAtItsNextAwait) {
    GameObject* go = GameObject::Create("Self");
    auto& c = go->AddComponent<SelfDestroyer>();
    Task<void> task = c.Run(&SelfDestroyer::Body, &c, &log);
    StepFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"first frame"});
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(OwnedTaskTest, DestroyTokensAreCancelledInTheDestroyPhaseAndCanBeLinkedBefore) {
    GameObject* go = GameObject::Create("Owner");
    View& view = go->AddComponent<View>();
    CancellationTokenSource outer;
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinked(outer.Token(), DestroyToken(view));
    CancellationToken objectToken = DestroyToken(*go);
    Task<bool> delay = Delay(Seconds(60), linked.Token());

    Destroy(go);
    EXPECT_FALSE(objectToken.IsCancellationRequested());
    Step();
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    EXPECT_TRUE(linked.IsCancellationRequested());
    ASSERT_TRUE(delay.Completed());
    EXPECT_FALSE(delay.Result());
}

// An owned body waiting with its own object's destroy token must still not
// run on: the body is stopped before any token is cancelled.
class TokenWaiter : public Component {
public:
    static Task<void> Body(TokenWaiter* self, std::vector<std::string>* log) {
        const bool passed = co_await Delay(Seconds(60), DestroyToken(self->GameObject()));
        log->push_back(passed ? "time passed" : "cancelled and resumed");
    }
};

TEST_F(OwnedTaskTest, ADestroyTokenNeverResumesAnOwnedBodyOfTheSameObject) {
    GameObject* go = GameObject::Create("Owner");
    auto& c = go->AddComponent<TokenWaiter>();
    Task<void> task = c.Run(&TokenWaiter::Body, &c, &log);
    Destroy(go);
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
