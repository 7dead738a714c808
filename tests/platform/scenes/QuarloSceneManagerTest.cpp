/*
 * Runs scene loads and unloads through the platform's scene manager and compares the outcome with
 * what engine::SceneManager reports as loaded and active. Each operation returns a task that moves
 * on only as frames are stepped, so the tests look at the state right after the call and again
 * once Finish has seen the task end. Progress values, the post-load callback and the recorded log
 * lines show the order of events in between.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "support/EngineFixture.h"

namespace {

constexpr const char* kActiveLine = "Active scene is currently: ";

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        // SetUp runs before each test while the registry is static, so names that are already
        // registered are skipped. The scenes get an empty builder because only their names and
        // load state matter here.
        for (const char* name : {"Loader", "Lobby", "MatchMaking", "GameScene"})
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, [](engine::Scene&) {});
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }
    std::vector<std::string> ActiveLines() {
        std::vector<std::string> lines;
        for (const auto& line : Logs().Lines())
            if (auto at = line.message.find(kActiveLine); at != std::string::npos) {
                // The name, without the caller that ends the line.
                std::string name = line.message.substr(at + std::string(kActiveLine).size());
                lines.push_back(name.substr(0, name.find(" [")));
            }
        return lines;
    }
    // True means only that the task ended within one engine second. A faulted task counts as ended
    // too, so callers check IsFaulted or Result for success.
    bool Finish(const engine::Task<void>& task) {
        return StepUntil([&] { return task.Completed(); }, engine::Seconds(1));
    }
};

// Reaches the build-index form, which only the manager and its subclasses see.
class IndexLoader : public QuarloSceneManager {
public:
    engine::Task<void> LoadByIndex(int32_t index) {
        return GenericLoadSceneAsync(index, engine::LoadMode::Single, {}, {}, {});
    }
};

TEST_F(SceneManagerTest, TheLocatorHandsOutTheOneManager) {
    EXPECT_EQ(&QO::C().SceneManager(), &QuarloSceneManager::Instance());
}

TEST_F(SceneManagerTest, SingleReplacesAndAdditiveKeepsTheLoadedScenes) {
    struct Case {
        std::string scene;
        engine::LoadMode mode;
        std::vector<std::string> loadedAfter;
        std::string activeAfter;
    };
    // The rows build on each other, each starting from the scenes the row before left loaded. The
    // additive rows grow the list to three while Lobby stays active, and the last Single row drops
    // all three for Loader.
    const std::vector<Case> cases = {
        {"Lobby", engine::LoadMode::Single, {"Lobby"}, "Lobby"},
        {"MatchMaking", engine::LoadMode::Additive, {"Lobby", "MatchMaking"}, "Lobby"},
        {"GameScene", engine::LoadMode::Additive, {"Lobby", "MatchMaking", "GameScene"}, "Lobby"},
        {"Loader", engine::LoadMode::Single, {"Loader"}, "Loader"},
    };
    auto& manager = QuarloSceneManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto load = manager.LoadSceneAsync(c.scene, c.mode);
        ASSERT_TRUE(Finish(load));
        EXPECT_FALSE(load.IsFaulted());
        EXPECT_EQ(Loaded(), c.loadedAfter);
        EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), c.activeAfter);
    }
    // One line per change of the active scene, none for the additive loads.
    EXPECT_EQ(ActiveLines(), (std::vector<std::string>{"Lobby", "Loader"}));
}

TEST_F(SceneManagerTest, PostLoadRunsOnceLoadedAndBeforeCompletionWithProgressUnchanged) {
    std::vector<std::string> postLoads;
    std::vector<float> progress;
    // Declared before it is assigned so that the post-load lambda can look at the very task it
    // belongs to. This works because the lambda runs in a later frame, when the assignment is
    // done; the empty postLoads check after the call confirms it.
    engine::Task<void> load;
    load = QuarloSceneManager::Instance().LoadSceneAsync(
        "Lobby", engine::LoadMode::Single, [&](float value) { progress.push_back(value); },
        [&] {
            postLoads.push_back(
                std::string(engine::SceneManager::IsLoaded("Lobby") ? "loaded" : "-") +
                (load.Completed() ? ":completed" : ":pending"));
        });
    // The engine reports 0 at the call and 1 once the scene is in.
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    EXPECT_TRUE(postLoads.empty());
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    // A single entry proves one run. "loaded" shows that the scene was already in, and "pending"
    // that the task completes only after the callback has returned.
    EXPECT_EQ(postLoads, std::vector<std::string>{"loaded:pending"});
}

TEST_F(SceneManagerTest, ACancelledTokenEndsTheWaitAsCancelledWithoutPostLoad) {
    engine::CancellationTokenSource source;
    int postLoads = 0;
    std::vector<float> progress;
    auto load = QuarloSceneManager::Instance().LoadSceneAsync(
        "Lobby", engine::LoadMode::Single, [&](float value) { progress.push_back(value); },
        [&] { ++postLoads; }, source.Token());
    // Cancelling ends the task at once: the next checks pass without a frame being stepped.
    source.Cancel();
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_THROW(load.Result(), engine::OperationCanceled);
    // Gives the engine frames in which to finish its own load, so that a late post-load call or a
    // progress value of 1 would show up in the checks below.
    StepFrames(2);
    EXPECT_EQ(postLoads, 0);
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    // The engine's load itself still happens.
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Lobby"});
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsTheTask) {
    ExpectErrors({"Nowhere"});
    int postLoads = 0;
    auto load = QuarloSceneManager::Instance().LoadSceneAsync("Nowhere", engine::LoadMode::Single,
                                                              {}, [&] { ++postLoads; });
    // The call itself must not throw. The failure travels in the task, which completes as faulted,
    // and Result then rethrows it as std::invalid_argument.
    ASSERT_TRUE(Finish(load));
    EXPECT_THROW(load.Result(), std::invalid_argument);
    EXPECT_EQ(postLoads, 0);
}

TEST_F(SceneManagerTest, ABuildIndexLoadsTheSceneRegisteredAtThatIndex) {
    // A separate object rather than the shared instance. That is enough, since the loaded scenes
    // are read from the static engine::SceneManager.
    IndexLoader manager;
    // The index is asked for by name, so the test does not depend on the order of registration.
    // The assertion stops a negative index from being passed on.
    const int index = engine::SceneManager::BuildIndexOf("MatchMaking");
    ASSERT_GE(index, 0);
    auto load = manager.LoadByIndex(index);
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(Loaded(), std::vector<std::string>{"MatchMaking"});
}

TEST_F(SceneManagerTest, UnloadCompletesOnceTheSceneIsGone) {
    auto& manager = QuarloSceneManager::Instance();
    ASSERT_TRUE(Finish(manager.LoadSceneAsync("Lobby")));
    // Loaded additively so that Lobby is still there when this scene goes; the final list can then
    // show that the unload removed one scene and left the other.
    ASSERT_TRUE(Finish(manager.LoadSceneAsync("MatchMaking", engine::LoadMode::Additive)));
    auto unload = manager.UnloadSceneAsync("MatchMaking");
    // The unload request alone removes nothing: the scene is still in until frames are stepped.
    EXPECT_TRUE(engine::SceneManager::IsLoaded("MatchMaking"));
    ASSERT_TRUE(Finish(unload));
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Lobby"});
}

}  // namespace
