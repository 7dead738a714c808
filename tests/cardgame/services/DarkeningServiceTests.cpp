#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/IDarkeningBackground.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr const char* kDarkeningScreen = "DarkeningTest.Screen";
constexpr const char* kScreenWithoutView = "DarkeningTest.ScreenWithoutView";
constexpr const char* kMissing = "DarkeningTest.Missing";
constexpr const char* kNullLine = "darkeningTemplate keyed asset object returned as null";

// What the darkening screens' views were asked to play, in order.
std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

// The darkening screen's view of the test template: it records the entry
// and exit instead of animating them.
class RecordingDarkeningView : public engine::Component, public IDarkeningBackground {
public:
    void ShowDarkeningScreen(bool show) override { Played().push_back(show ? "entry" : "exit"); }
};

const engine::Vector3 kScreenPlacement{5, 7, 0};

class DarkeningServiceTest : public TableMatch {
protected:
    void SetUp() override {
        TableMatch::SetUp();
        if (HasFatalFailure())
            return;
        Played().clear();
        // Code templates are process-wide; the first test registers them.
        if (!engine::Templates::IsRegistered(kDarkeningScreen)) {
            engine::Templates::Register(kDarkeningScreen, [] {
                auto screen = engine::GameObject::CreateDetached("Darkening screen");
                screen->AddComponent<RecordingDarkeningView>();
                screen->Transform().SetLocalPosition(kScreenPlacement);
                return screen;
            });
            engine::Templates::Register(kScreenWithoutView, [] {
                return engine::GameObject::CreateDetached("Darkening screen without view");
            });
        }
        RegisterTurnCommands();

        // The table's three layers, placed apart so that a move that kept
        // local coordinates would show.
        engine::GameObject* layers = engine::GameObject::Create("Layers");
        for (int i = 0; i < 3; ++i) {
            canvases[i] =
                &engine::GameObject::Create("Canvas " + std::to_string(i), &layers->Transform())
                     ->AddComponent<engine::Canvas>();
            canvases[i]->Transform().SetPosition({100.0f * (i + 1), 40.0f * i, 0});
        }
        holder = engine::GameObject::Create("Panel holder");
        holder->Transform().SetPosition({300, 200, 0});
        panel = engine::GameObject::Create("Booster panel", &holder->Transform());
        panel->Transform().SetLocalPosition({20, 10, 0});
        engine::GameObject::Create("Other child", &holder->Transform());

        provider = &CreateTableServices(
            "Table services", [this](engine::GameObject& services, ServiceProvider& table) {
                auto& camera = services.AddComponent<CameraService>();
                camera._backCanvas = engine::Ref<engine::Canvas>(canvases[0]);
                camera._defaultCanvas = engine::Ref<engine::Canvas>(canvases[1]);
                camera._frontCanvas = engine::Ref<engine::Canvas>(canvases[2]);
                table.CameraService = engine::Ref<CameraService>(&camera);
                auto& darkening = services.AddComponent<DarkeningService>();
                darkening._darkeningBackgroundAssetReference =
                    engine::AssetRef<engine::Template>(kDarkeningScreen);
                table.DarkenService = engine::Ref<DarkeningService>(&darkening);
            });
    }

    DarkeningService& Service() { return *provider->DarkenService; }

    // Darkens and steps until the request is done.
    void Darken(engine::GameObject* object, RenderModeType layer = RenderModeType::Front,
                int32_t seconds = 0, engine::CancellationToken token = {}) {
        engine::Task<void> request = Service().DarkenObjectOnSpecificUI(
            layer, &object->Transform(), &holder->Transform(), token, seconds);
        ASSERT_TRUE(StepUntil([&] { return request.Completed(); }, engine::Seconds(1)));
    }

    engine::Transform* ParentOf(engine::GameObject* object) { return object->Transform().Parent(); }
    engine::Transform* Front() { return &canvases[2]->Transform(); }
    // The instances of the darkening screen in the scene.
    std::size_t Screens(const std::string& name = "Darkening screen") {
        std::size_t n = 0;
        for (engine::Canvas* canvas : canvases)
            n += canvas->Transform().FindChild(name) != nullptr ? 1 : 0;
        for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
            n += root->Name() == name && !root->IsDestroyRequested() ? 1 : 0;
        return n;
    }

    engine::Canvas* canvases[3] = {};
    engine::GameObject* holder = nullptr;
    engine::GameObject* panel = nullptr;
    ServiceProvider* provider = nullptr;
};

}  // namespace

TEST_F(DarkeningServiceTest, TheObjectIsLiftedAboveTheScreenOnTheChosenCanvasAndComesBack) {
    const engine::Vector3 onScreen = panel->Transform().Position();
    Darken(panel, RenderModeType::Front);
    EXPECT_EQ(Played(), std::vector<std::string>({"entry"}));
    ASSERT_EQ(ParentOf(panel), Front());
    EXPECT_EQ(panel->Transform().Position(), onScreen) << "it keeps its place on screen";
    // The screen keeps its own placement in the canvas; the object draws above it.
    engine::Transform* screen = Front()->FindChild("Darkening screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LocalPosition(), kScreenPlacement);
    EXPECT_EQ(panel->Transform().SiblingIndex(), Front()->ChildCount() - 1);
    EXPECT_TRUE(Service().IsDarkeningObject());

    // A second request while lifted is ignored, for any object and canvas.
    engine::GameObject* other = &holder->Transform().FindChild("Other child")->GameObject();
    Darken(other, RenderModeType::Back, 1);
    EXPECT_EQ(ParentOf(other), &holder->Transform());
    EXPECT_EQ(Played().size(), 1u);

    // The round ends: back where it came from, at its place on screen.
    Deliver("G4{777,0}");
    EXPECT_EQ(ParentOf(panel), &holder->Transform());
    EXPECT_EQ(panel->Transform().Position(), onScreen);
    EXPECT_EQ(Played(), std::vector<std::string>({"entry", "exit"}));
    EXPECT_FALSE(Service().IsDarkeningObject());
    ReleaseGameQueue();
    // Nothing lifted: another end of round does nothing.
    Deliver("G4{777,1}");
    EXPECT_EQ(Played().size(), 2u);
    ReleaseGameQueue();

    // The next request reuses the one screen, now on the back canvas, and
    // another layer value reads the default canvas.
    Darken(panel, RenderModeType::Back);
    EXPECT_EQ(ParentOf(panel), &canvases[0]->Transform());
    EXPECT_EQ(Screens(), 1u);
    Service().UnDarkenObject();
    Darken(panel, static_cast<RenderModeType>(9));
    EXPECT_EQ(ParentOf(panel), &canvases[1]->Transform());
    EXPECT_EQ(Screens(), 1u);
}

TEST_F(DarkeningServiceTest, TheCountdownEndsItsOwnDarkeningUnlessCancelled) {
    // 0 starts no countdown: lifted until something else ends it.
    Darken(panel, RenderModeType::Front, 0);
    StepFor(engine::Seconds(10));
    EXPECT_EQ(ParentOf(panel), Front());
    Service().UnDarkenObject();

    // Two seconds of scaled game time.
    Darken(panel, RenderModeType::Front, 2);
    StepFor(engine::Seconds(1.8));
    EXPECT_EQ(ParentOf(panel), Front());
    StepFor(engine::Seconds(0.4));
    EXPECT_EQ(ParentOf(panel), &holder->Transform());
    EXPECT_EQ(Played(), std::vector<std::string>({"entry", "exit", "entry", "exit"}));

    // A cancelled countdown leaves the object lifted.
    engine::CancellationTokenSource cancel;
    Darken(panel, RenderModeType::Front, 2, cancel.Token());
    StepFor(engine::Seconds(1));
    cancel.Cancel();
    StepFor(engine::Seconds(3));
    EXPECT_EQ(ParentOf(panel), Front());
    Deliver("G4{777,0}");
    EXPECT_EQ(ParentOf(panel), &holder->Transform());
    ReleaseGameQueue();

    // A countdown whose darkening ended early does not end the next one.
    Darken(panel, RenderModeType::Front, 2);
    Service().UnDarkenObject();
    Darken(panel, RenderModeType::Front, 0);
    StepFor(engine::Seconds(3));
    EXPECT_EQ(ParentOf(panel), Front());
}

TEST_F(DarkeningServiceTest, AScreenThatCannotBeMadeLeavesEverythingAndIsTriedAgain) {
    ExpectErrors({kNullLine});
    struct Row {
        const char* key;
        std::size_t lines;
    };
    for (const Row& row : {Row{kMissing, 1}, Row{kScreenWithoutView, 0}}) {
        SCOPED_TRACE(row.key);
        const std::size_t before = CountLines(kNullLine);
        Service()._darkeningBackgroundAssetReference = engine::AssetRef<engine::Template>(row.key);
        Darken(panel, RenderModeType::Front, 1);
        EXPECT_EQ(CountLines(kNullLine) - before, row.lines);
        EXPECT_EQ(ParentOf(panel), &holder->Transform());
        EXPECT_FALSE(Service().IsDarkeningObject());
        StepFor(engine::Seconds(2));
        EXPECT_TRUE(Played().empty());
    }
    Step();
    // The screen without its view is not left on the table.
    EXPECT_EQ(Screens("Darkening screen without view"), 0u);

    // The next request loads again.
    Service()._darkeningBackgroundAssetReference =
        engine::AssetRef<engine::Template>(kDarkeningScreen);
    Darken(panel);
    EXPECT_EQ(ParentOf(panel), Front());
    EXPECT_EQ(Played(), std::vector<std::string>({"entry"}));
}

TEST_F(DarkeningServiceTest, UnRegisterDestroysTheScreenAndStopsFollowingTheRound) {
    Darken(panel);
    Service().UnDarkenObject();
    ASSERT_EQ(Screens(), 1u);
    Service().UnRegister();
    Step();
    EXPECT_EQ(Screens(), 0u);
    Darken(panel);
    Deliver("G4{777,0}");
    EXPECT_EQ(ParentOf(panel), Front()) << "the end of the round is no longer heard";
    ReleaseGameQueue();
    // The provider's own unregistration at the end of the table scene.
    engine::Destroy(&provider->GameObject());
    Step();
    EXPECT_EQ(Screens(), 0u);
}
