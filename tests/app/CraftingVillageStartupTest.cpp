#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingLeaveButtonView.h"
#include "crafting/views/CraftingPlanDialogueView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "crafting/views/ProgressBarView.h"
#include "device/Services.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "lobby/LobbyManager.h"
#include "support/PointerInjector.h"
#include "support/RecordingHaptics.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// The village the Lobby's start places from gondel-peer's bundle, with the
// shipped content container through the platform adapter; haptics on a
// recording device.
class CraftingVillageStartupTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        device::Services::Current().Haptics = haptics;
    }
    static std::string Shown(const CraftingVillageStructureView& view) {
        std::string shown;
        for (const auto& child : view.LevelChildren())
            shown += child && child->GameObject().ActiveSelf() ? '1' : '0';
        return shown;
    }

    // Steps until a tap at `at` lands on target or one of its children,
    // within 20 s of game time.
    bool AwaitTapsOn(engine::Vector2 at, const engine::GameObject& target) {
        return PumpForGameTime(
            [&] {
                for (const engine::GameObject* hit = PointerInjector::Hit(at); hit != nullptr;
                     hit = hit->Transform().Parent() != nullptr
                               ? &hit->Transform().Parent()->GameObject()
                               : nullptr)
                    if (hit == &target)
                        return true;
                return false;
            },
            std::chrono::seconds(20));
    }
    // Drawn: active, and not faded out by a canvas group.
    static bool Visible(const engine::GameObject& object) {
        return object.ActiveInHierarchy() && engine::CanvasGroup::CombinedAlpha(object) > 0.99f;
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

// The Lobby places the peer's village with its three structure views at
// the tier's levels, their build animations from the shipped container and
// the village camera, without a Warning or an Error; a build goes to the
// server as "buildObject" and plays on the clicked structure only, ending
// with the new level, the award sound and haptics.
TEST_F(CraftingVillageStartupTest, TheLobbyPlacesThePeersVillageAndABuildPlaysOnIt) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    std::vector<CraftingVillageStructureView*> views;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            engine::GameObject* village = controller->VillageInstance();
            if (village == nullptr)
                return false;
            views.clear();
            for (const auto& view :
                 village->GetComponent<CraftingVillageStructureInitializerView>()->StructureViews())
                if (view && view->BuildStructureAnimation() != nullptr)
                    views.push_back(view.Get());
            return views.size() == 3;
        },
        120s));
    EXPECT_EQ(controller->VillageInstance()->Scene()->Name(), "Lobby");
    EXPECT_EQ(Shown(*views[0]), "010000");
    EXPECT_EQ(Shown(*views[1]), "100000");
    EXPECT_EQ(Shown(*views[2]), "0010");
    ASSERT_NE(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_EQ(&BaseCraftingVillageCamera::Instance()->GameObject().Transform().Root().GameObject(),
              controller->VillageInstance());
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
    // The village lies beneath the Lobby's screen until the village screen
    // shows its camera's picture.
    StepFor(engine::Seconds(3));
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "crafting-lobby-with-village.png"));

    // A build of structure 0: the server's reply takes it to level 2.
    haptics->Clear();
    audio->Clear();
    engine::Task<void> build = controller->StructureClicked(0, false);
    Step();
    EXPECT_TRUE(views[0]->BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_FALSE(views[1]->BuildStructureAnimation()->GameObject().ActiveSelf());
    Await(build);
    ASSERT_EQ(crafting.BodiesOf(FakeCraftingServer::BUILD).size(), 1u);
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD)[0]),
              (engine::Json{{"objIdx", 0}}));
    StepFor(engine::Seconds(1.6));
    EXPECT_EQ(Shown(*views[0]), "001000");
    StepFor(engine::Seconds(0.6));
    EXPECT_FALSE(views[0]->BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_THAT(*audio, PlayedInOrder({"Crafting/BuildLoop", "Crafting/BuildAward"}));
    // The award's haptic on the device (the build ticks' Android preset
    // is empty and plays nothing there).
    ASSERT_FALSE(haptics->Entries().empty());
    const RecordingHaptics::Entry& award = haptics->Entries().back();
    EXPECT_EQ(award.op, RecordingHaptics::Op::Constant);
    EXPECT_FLOAT_EQ(award.amplitude, 0.471f);
    EXPECT_FLOAT_EQ(award.duration, 0.04f);
}

// The Lobby loads with the screen hidden by its portal; with its elements
// shown, its buttons stand over the structures, and a tap on one sends
// "buildObject" for that structure.
TEST_F(CraftingVillageStartupTest, TheLobbyHoldsTheHiddenScreenAndATapBuilds) {
    UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(1));
    engine::GameObject* screenObject = nullptr;
    for (engine::GameObject* root : controller->VillageInstance()->Scene()->GetRootGameObjects())
        if (root->Name() == "LobbyCanvas")
            if (engine::Transform* found = root->Transform().FindChild("CraftingVillageScreen"))
                screenObject = &found->GameObject();
    ASSERT_NE(screenObject, nullptr);
    ASSERT_NE(BaseCraftingUIPortal::Instance(), nullptr);
    EXPECT_FALSE(BaseCraftingUIPortal::Instance()->ShowingCrafting());
    EXPECT_FLOAT_EQ(engine::CanvasGroup::CombinedAlpha(*screenObject), 0);
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});

    auto* screen = screenObject->GetComponent<CraftingVillageUI>();
    ASSERT_NE(screen, nullptr);
    screen->ToggleElements(true, false);
    StepFor(engine::Seconds(1));
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    CraftingStructureButtonView& first = *screen->CachedStructureButtonViews()[0];
    ASSERT_TRUE(first.button->GameObject().ActiveInHierarchy());

    PointerInjector pointer([this] { Step(); });
    pointer.Click(first.button->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); }, 40s));
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD)[0]),
              (engine::Json{{"objIdx", first.StructureIndex()}}));
    StepFor(engine::Seconds(4));
    EXPECT_TRUE(first.button->GameObject().ActiveInHierarchy());
    // The build's ticks carry an Android preset left silent, which plays
    // nothing and says nothing.
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

// The Lobby shows the enter button for the peer's tier (village 3, its
// three structures affordable at 250 tokens); a tap enters the village with
// the lobby's blocker up during the entry, a build button sends
// "buildObject" and its comet reaches the header, and the leave button
// brings the Lobby back, without a Warning or an Error.
TEST_F(CraftingVillageStartupTest, ATapEntersTheVillageABuildLandsAndTheLeaveButtonReturns) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(2));

    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->buttonText->GetText(), "Village #3");
    EXPECT_TRUE(enter->notificationContainer->ActiveInHierarchy());
    EXPECT_EQ(enter->notificationText->GetText(), "3");
    EXPECT_TRUE(enter->progressBar->GameObject().ActiveInHierarchy());
    EXPECT_FALSE(enter->_darkenObject->ActiveSelf());
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    auto* screen = dynamic_cast<CraftingVillageUI*>(portal->VillageUI());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Visible(screen->GameObject()));
    // The Lobby's taps reach the button, nothing of the village lies over it.
    const engine::Vector2 enterAt = PointerInjector::ScreenCenterOf(enter->GameObject());
    ASSERT_TRUE(AwaitTapsOn(enterAt, enter->GameObject()));
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
    EXPECT_TRUE(renderer->Snapshot(Snapshot("village-enter-button.png")));

    // In: the blocker is up for exactly the entry.
    LobbyManager* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    haptics->Clear();
    audio->Clear();
    finger.Click(enterAt);
    EXPECT_TRUE(portal->ShowingCrafting());
    EXPECT_TRUE(lobby->raycastBlocker->ActiveSelf());
    ASSERT_FALSE(haptics->Entries().empty());
    EXPECT_EQ(haptics->Entries().front().op, RecordingHaptics::Op::Constant);
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(lobby->raycastBlocker->ActiveSelf());
    StepFor(engine::Seconds(0.4));
    EXPECT_FALSE(lobby->raycastBlocker->ActiveSelf());
    EXPECT_THAT(*audio, PlayedInOrder({"Crafting/VillageEnter", "Crafting/VillageIdle"}));
    StepFor(engine::Seconds(1.5));
    EXPECT_TRUE(Visible(screen->GameObject()));
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    for (const auto& button : screen->CachedStructureButtonViews())
        EXPECT_TRUE(button->button->GameObject().ActiveInHierarchy());
    ASSERT_TRUE(screen->headerView);
    EXPECT_TRUE(screen->headerView->GameObject().ActiveInHierarchy());
    CraftingPlanDialogueView* dialogue = Only<CraftingPlanDialogueView>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->dialogueContainer->ActiveInHierarchy());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("village-from-lobby.png")));

    // A build: the request, then the comet at the header.
    int comets = 0;
    engine::ScopedSubscription landed =
        BaseCraftingVillageUI::OnCometFinished.AddScoped([&](int32_t) { ++comets; });
    CraftingLeaveButtonView* leave = Only<CraftingLeaveButtonView>();
    ASSERT_NE(leave, nullptr);
    CraftingStructureButtonView& first = *screen->CachedStructureButtonViews()[0];
    finger.Click(first.button->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); }, 40s));
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD)[0]),
              (engine::Json{{"objIdx", first.StructureIndex()}}));
    EXPECT_FALSE(leave->button->Interactable());
    ASSERT_TRUE(PumpForGameTime([&] { return comets == 1; }, 80s));
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(leave->button->Interactable());
    ASSERT_TRUE(QuarloCraftingModel::Instance().Tier);
    EXPECT_FLOAT_EQ(screen->headerView->progressBar->progressBar->Value(),
                    static_cast<float>(QuarloCraftingModel::Instance().Tier->Progress()));
    EXPECT_TRUE(renderer->Snapshot(Snapshot("village-after-build.png")));

    // Out: the leave button brings the Lobby back.
    finger.Click(leave->button->GameObject());
    EXPECT_FALSE(portal->ShowingCrafting());
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(Visible(screen->GameObject()));
    EXPECT_FALSE(dialogue->dialogueContainer->ActiveInHierarchy());
    EXPECT_TRUE(AwaitTapsOn(enterAt, enter->GameObject()));
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace
