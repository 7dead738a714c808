/*
 * Checks loading and unloading of scenes through tasks. A request returns a task at once, the work
 * is done in the next Step, and the task then completes in that same frame. The tests look at both
 * sides of that Step, and use the list shared with HookRecorder to place scene events and postLoad
 * among the component hooks. Cancelling a token affects only the waiting task, never the load
 * behind it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Registrations end with their world, so each test's world makes them.
void RegisterScenes() {
    SceneManager::Register("AsyncLobby", [](Scene&) {
        GameObject::Create("LobbyRoot")->AddComponent<HookRecorder>();
    });
    SceneManager::Register("AsyncMatchMaking", [](Scene&) {
        GameObject::Create("MatchMakingRoot")->AddComponent<HookRecorder>();
    });
}

// The shape of the game's scene-manager wrapper: await the engine's load,
// then run postLoad, then complete.
Task<void> LoadThenPostLoad(std::string name, LoadMode mode, Progress progress,
                            CancellationToken token, std::function<void()> postLoad,
                            OnCancel onCancel) {
    // The arguments are taken by value because the coroutine can be suspended here long after the
    // caller's expressions are gone. A cancelled wait in Throw mode leaves through this line as an
    // exception and skips postLoad; in Return mode it resumes normally.
    co_await SceneManager::LoadSceneAsync(name, mode, std::move(progress), token, onCancel);
    if (postLoad)
        postLoad();
}

class SceneAsyncTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterScenes();
        HookRecorder::Events().clear();
        // The handler is held by a scoped subscription, so it ends when loaded is reset or
        // destroyed.
        loaded = SceneManager::SceneLoaded().AddScoped([](Scene& s, LoadMode) {
            HookRecorder::Events().push_back("SceneLoaded:" + s.Name());
        });
    }
    void TearDown() override {
        // Released before the fixture tears down, so that unsubscribing happens while the fixture
        // is still up.
        loaded.Reset();
        EngineFixture::TearDown();
    }
    std::vector<std::string>& Events() { return HookRecorder::Events(); }
    ScopedSubscription loaded;
};

TEST_F(SceneAsyncTest, ReportsProgressAndCompletesAfterTheHooksInTheNextFrame) {
    std::vector<std::pair<float, int64_t>> progress;
    // The task runs up to its first wait during this call, which is why progress 0 is already
    // reported in frame 0, before any Step.
    Task<void> done = LoadThenPostLoad(
        "AsyncLobby", LoadMode::Single,
        [&](float p) { progress.emplace_back(p, Time::FrameCount()); }, {},
        [&] { Events().push_back("postLoad@" + std::to_string(Time::FrameCount())); },
        OnCancel::Return);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0], std::make_pair(0.0f, int64_t{0}));
    EXPECT_FALSE(SceneManager::IsLoaded("AsyncLobby")) << "never synchronous";

    Step();
    ASSERT_TRUE(done.Completed());
    // The last report carries frame 1, the same frame in which postLoad runs and the task
    // completes.
    EXPECT_EQ(progress.back(), std::make_pair(1.0f, int64_t{1}));
    // Built in the scenes phase, so Start follows in this frame's start phase.
    EXPECT_EQ(Events(), (std::vector<std::string>{"LobbyRoot:Created", "LobbyRoot:Enabled",
                                                  "SceneLoaded:AsyncLobby", "postLoad@1",
                                                  "LobbyRoot:Start"}));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "AsyncLobby");
}

TEST_F(SceneAsyncTest, AnAdditiveLoadByBuildIndexKeepsTheLoadedScenes) {
    SceneManager::LoadScene("AsyncLobby");
    // The build index is looked up by name, so the test doesn't depend on the order of
    // registration.
    Task<void> done = SceneManager::LoadSceneAsync(SceneManager::BuildIndexOf("AsyncMatchMaking"),
                                                   LoadMode::Additive);
    Step();
    EXPECT_TRUE(done.Completed());
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncLobby"));
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncMatchMaking"));
    // An additive load adds its scene without taking over as the active one.
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "AsyncLobby");
}

// Cancelling ends the wait at once, by its mode; the load itself goes on.
// The game's wrapper waits in Throw mode, so its postLoad does not run.
TEST_F(SceneAsyncTest, CancellationEndsTheWaitWithoutPostLoadAndTheLoadStillHappens) {
    CancellationTokenSource cts;
    std::vector<float> progress;
    bool postLoad = false;
    Task<void> wrapper = LoadThenPostLoad(
        "AsyncMatchMaking", LoadMode::Single, [&](float p) { progress.push_back(p); }, cts.Token(),
        [&] { postLoad = true; }, OnCancel::Throw);
    Task<void> quiet = SceneManager::LoadSceneAsync("AsyncLobby", LoadMode::Additive, {},
                                                    cts.Token(), OnCancel::Return);
    // Both tasks end inside this call; no frame is needed to deliver the cancellation.
    cts.Cancel();
    ASSERT_TRUE(wrapper.Completed());
    EXPECT_TRUE(wrapper.IsCanceled());
    ASSERT_TRUE(quiet.Completed());
    EXPECT_FALSE(quiet.IsCanceled()) << "Return mode ends the wait normally";

    Step();
    EXPECT_FALSE(postLoad);
    // Only the initial 0 was reported. The load finishes in the Step above, but its final 1 no
    // longer reaches the callback.
    EXPECT_EQ(progress, std::vector<float>{0.0f}) << "no progress after the wait ended";
    // Both being loaded also shows that requests run in the order they were made: had the Single
    // load come second, it would have removed AsyncLobby.
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncMatchMaking"));
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncLobby"));
}

// A token cancelled before the call ends the wait at once too.
TEST_F(SceneAsyncTest, AnAlreadyCancelledTokenStillLoads) {
    CancellationTokenSource cts;
    cts.Cancel();
    Task<void> load = SceneManager::LoadSceneAsync("AsyncLobby", LoadMode::Single, {}, cts.Token(),
                                                   OnCancel::Throw);
    // Checked before any Step: the wait is over at once, yet the scene still appears in the next
    // frame.
    EXPECT_TRUE(load.IsCanceled());
    Step();
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncLobby"));
}

TEST_F(SceneAsyncTest, AnUnknownSceneFailsTheTaskWithAnErrorLine) {
    ExpectErrors({"no scene registered as 'Nowhere'", "no scene at build index 999"});
    Task<void> byName = SceneManager::LoadSceneAsync("Nowhere");
    Task<void> byIndex = SceneManager::LoadSceneAsync(999);
    // An unknown name or index is found out during the call itself, so the tasks have already
    // failed without a Step. The exception is stored in the task and comes out of Result.
    EXPECT_TRUE(byName.IsFaulted());
    EXPECT_TRUE(byIndex.IsFaulted());
    EXPECT_THROW(byName.Result(), std::invalid_argument);
    EXPECT_THROW(byIndex.Result(), std::invalid_argument);
}

TEST_F(SceneAsyncTest, UnloadSceneAsyncUnloadsInTheNextFrame) {
    SceneManager::LoadScene("AsyncLobby");
    SceneManager::LoadScene("AsyncMatchMaking", LoadMode::Additive);
    Task<void> done = SceneManager::UnloadSceneAsync("AsyncMatchMaking");
    // The request alone changes nothing; the scene stays loaded until the next frame.
    EXPECT_TRUE(SceneManager::IsLoaded("AsyncMatchMaking"));
    Step();
    EXPECT_TRUE(done.Completed());
    EXPECT_FALSE(SceneManager::IsLoaded("AsyncMatchMaking"));
    // A scene that is not loaded: UnloadScene's Debug line, and the task completes.
    Task<void> again = SceneManager::UnloadSceneAsync("AsyncMatchMaking");
    Step();
    EXPECT_TRUE(again.Completed());
}

}  // namespace
