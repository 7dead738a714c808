/*
 * Runs the loader controller from its first step to the load of the next scene and checks which
 * funnel events it sends and in what order. SetUp subscribes to analytics and keeps the "LD:"
 * names, ConfigureNow stores a configuration, and MakeLoader builds the canvas, view and
 * controller. The tests call the last two in either order, because the controller has to wait when
 * no configuration is there yet. In most tests, the end of the flow shows as the scene "Elsewhere"
 * being loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ShippedConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/QuarloLoaderSceneController.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "support/fake_server/FakeServerFixture.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoaderSceneView.h"

namespace {

using namespace std::chrono_literals;

// The loader against the loopback game server: the shipped catalogue, the
// shipped configuration with every host on the peer (loaded the way the app
// loads it, by key), and the first-session funnel read from analytics.
class LoaderSceneTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The loader alone: "Bootstrapper" runs no state.
        BootstrapperManager::registerStartupStates = false;
        RegisterStartupTypes(engine::Types::Global());
        // The assets root has to be set before ReadCatalog, which is given no path of its own.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        // The check keeps a later test in the same process from registering the name a second
        // time.
        if (!engine::SceneManager::IsRegistered("Elsewhere"))
            engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
        auto& analytics = QO::C().Analytics();
        // Marks analytics as started, so that events reach OnEventSend as they are sent and funnel
        // keeps their true order.
        analytics.SetInitializedCompleted();
        analytics.OnEventSend.Add([this](const AnalyticsEvent* event) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "LD:104_Intro_Ended" is kept, a name with "LD:" further in is not.
            if (event != nullptr && event->Name.rfind("LD:", 0) == 0)
                funnel.push_back(event->Name);
        });
    }
    void TearDown() override {
        // The manager holds the loader statically, so without this the text of one test would feed
        // the configuration loads of the next.
        QuarloConfigManager::SetLoader(nullptr);
        FakeServerFixture::TearDown();
        BootstrapperManager::registerStartupStates = true;
    }

    // The shipped configuration, every host on the peer, startupScreen as
    // the start-up screen key.
    std::string ConfigText(const std::string& startupScreen) {
        return ShippedConfigOn(peer.BaseUrl(), [&](engine::Json& doc) {
            doc["game"]["keyedAssets"]["startupScreen"] = startupScreen;
        });
    }
    // Stores the configuration now (as the first scene's load would).
    void ConfigureNow(const std::string& startupScreen = "StartupScreen") {
        // A failed ASSERT in here leaves only this helper; the calling test still goes on with its
        // next line.
        LoadConfigFrom(ConfigText(startupScreen));
        auto load = QuarloConfigManager::LoadGameConfig(false);
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        ASSERT_NE(QuarloConfigManager::QuarloConfig(), nullptr);
    }

    // The loader's parts: the global canvas, the shipped loader view and the
    // controller, which loads "Elsewhere" at the end.
    QuarloLoaderSceneController& MakeLoader() {
        // The canvas comes first because the container is looked up by path inside it.
        engine::GameObject* global =
            engine::Templates::Instantiate(GlobalUIView::TEMPLATE_KEY, nullptr);
        view = engine::Templates::Instantiate("LoaderSceneView", nullptr)
                   ->GetComponent<QuarloLoaderSceneView>();
        // ASSERT_NE returns without a value, which a method returning a reference does not allow,
        // so the pointer checks here are EXPECT_NE and do not stop the method.
        EXPECT_NE(view, nullptr);
        // As the scene "Loader" places it: under the global start-up screen.
        container = global->Transform().FindByPath("StartupScreen/GameStartupScreen");
        EXPECT_NE(container, nullptr);
        view->startupScreenContainer = engine::Ref<engine::Transform>(container);
        auto* object = engine::GameObject::Create("LoaderScene");
        // No frame is stepped between adding the controller and setting its view and scene, so its
        // per-frame work starts with both in place.
        auto& controller = object->AddComponent<QuarloLoaderSceneController>();
        controller.view = engine::Ref<QuarloLoaderSceneView>(view);
        controller.bootstrapScene = "Elsewhere";
        return controller;
    }
    bool Sent(const std::string& name) const {
        return std::find(funnel.begin(), funnel.end(), name) != funnel.end();
    }
    bool LoadedElsewhere() {
        return StepUntil([] { return engine::SceneManager::IsLoaded("Elsewhere"); }, 10s);
    }

    std::vector<std::string> funnel;
    QuarloLoaderSceneView* view = nullptr;
    engine::Transform* container = nullptr;
};

TEST_F(LoaderSceneTest, AConfigurationAfterTheIntroDelaysTheEndUntilTheScreenIsInPlace) {
    MakeLoader();
    ASSERT_TRUE(StepUntil([&] { return Sent("LD:104_Intro_Ended"); }, 10s));
    // Five more frames without a configuration show that the flow is waiting: only steps 100 and
    // 104 are out.
    StepFrames(5);
    EXPECT_EQ(funnel, (std::vector<std::string>{"LD:100_Engine_Start", "LD:104_Intro_Ended"}));
    ConfigureNow();
    ASSERT_TRUE(LoadedElsewhere());
    // The numbers name the steps and do not give their order: 104 stands before 101 here because
    // the intro ended before the configuration came.
    EXPECT_EQ(funnel,
              (std::vector<std::string>{
                  "LD:100_Engine_Start", "LD:104_Intro_Ended", "LD:101_Quarlo_Config_Loaded",
                  "LD:102_First_Track_Event_Sent", "LD:103_Default_Startup_Screen_Loaded",
                  "LD:108_Loader_Done", "LD:109_Bootstrapper_Scene_Load_Start"}));
    // Tracking event 1 went to the game server.
    ASSERT_TRUE(PumpUntil([&] { return !server.Received("trackEvent").empty(); }, 5s));
    EXPECT_EQ(server.Received("trackEvent").front()["eId"], 1);
}

TEST_F(LoaderSceneTest, ABlankStartupScreenKeyLoadsNothingAndStillSendsStep103) {
    // The key is one space and not an empty text, so a plain test for emptiness would take it for
    // a real key.
    ConfigureNow(" ");
    MakeLoader();
    ASSERT_TRUE(LoadedElsewhere());
    EXPECT_TRUE(Sent("LD:103_Default_Startup_Screen_Loaded"));
    EXPECT_TRUE(Sent("LD:108_Loader_Done"));
    // Step 103 is sent for an unknown key as well; the absence of this error is what tells a blank
    // key apart from one that finds nothing.
    EXPECT_FALSE(Logs().Contains("Failed to get default startup screen async operation."));
}

TEST_F(LoaderSceneTest, TheStartupScreenOfTheKeyReplacesTheDefault) {
    ConfigureNow();
    MakeLoader();
    ASSERT_TRUE(StepUntil([&] { return Sent("LD:103_Default_Startup_Screen_Loaded"); }, 10s));
    ASSERT_NE(view->InstantiatedStartupScreen(), nullptr);
    // Only the beginning of the name is compared, so a suffix on the copy's name does not matter.
    EXPECT_EQ(view->InstantiatedStartupScreen()->Name().rfind("StartupScreen", 0), 0u);
    EXPECT_EQ(view->InstantiatedStartupScreen()->Transform().Parent(), container);
    ASSERT_TRUE(LoadedElsewhere());
}

TEST_F(LoaderSceneTest, AKeyThatFindsNothingIsAnErrorAndTheFlowGoesOn) {
    ExpectErrors({"Failed to get default startup screen async operation."});
    ConfigureNow("NoSuchStartupScreen");
    MakeLoader();
    ASSERT_TRUE(LoadedElsewhere());
    EXPECT_TRUE(Logs().Contains("Failed to get default startup screen async operation."));
    EXPECT_TRUE(Sent("LD:103_Default_Startup_Screen_Loaded"));
}

TEST_F(LoaderSceneTest, AControllerDestroyedDuringTheFirstStepLoadsNothing) {
    auto& controller = MakeLoader();
    StepFrames(2);
    engine::Destroy(&controller.GameObject());
    StepFrames(2);
    // The configuration the flow was waiting for arrives only now. A flow that outlived its
    // controller would go on from here, send step 101 and have the 3 s below to load the scene.
    ConfigureNow();
    StepFor(3s);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Elsewhere"));
    EXPECT_FALSE(Sent("LD:101_Quarlo_Config_Loaded"));
    EXPECT_FALSE(Sent("LD:108_Loader_Done"));
}

TEST_F(LoaderSceneTest, AReloadRunsTheLoaderAgainWithoutRepeatingAFunnelEvent) {
    ConfigureNow();
    MakeLoader();
    ASSERT_TRUE(LoadedElsewhere());
    // A copy and not a reference, since funnel goes on collecting during the reload.
    const auto first = funnel;
    // The seven are steps 100 to 104, 108 and 109.
    EXPECT_EQ(first.size(), 7u);
    // The reload returns to the shipped "Loader", whose controller loads the
    // shipped "Bootstrapper".
    QO::C().Get<QuarloReloadController>().Reload("Session Timeout");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::IsLoaded("Bootstrapper"); }, 10s));
    EXPECT_EQ(funnel, first);
}

}  // namespace
