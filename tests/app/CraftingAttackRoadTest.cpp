/*
 * Drives one long play-through of the social village and its attack screen, compiled only where
 * GONDEL_DEV_TOOLS is set. SetUp prepares the cheats panel before anything boots, EnterTheVillage
 * boots the app and ends inside the village, and the test then works through two attacks. Control
 * alternates between a tap, a wait for a condition within a limit of game time, and a short step
 * that lets things settle before the checks. Results are read from the live objects and from the
 * requests recorded by the crafting peer. The second attack builds on the first: it reuses the
 * same portal and screen pointers, and the request counts run on.
 */
#include "AppStartupFixture.h"

#if GONDEL_DEV_TOOLS

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/views/AttackVillageUI.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingAttackAnimationManager.h"
#include "crafting/views/CraftingAttackOverlayView.h"
#include "crafting/views/CraftingAttackUIPortal.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingStructureAttackButtonView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "crafting/views/TierAssignJackpotCollectPopupView.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// Attacks from the Lobby of a development build, as a developer plays them:
// the social village, its cheats panel's "Attack" row, a tap on a structure
// of the village to attack, the flight and the overlay (won, then blocked),
// and its close back to the village; the shipped attack screen and villages
// against the peer's social commands.
class CraftingAttackRoadTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        // As the app does in a development build: the crafting cheats panel
        // in the village screen.
        engine::Assets::AddCatalogFile(engine::Paths::ReadOnlyAssets() / "crafting" / "dev" /
                                       "catalog.json");
        // Comes before any Boot, so the hook is in place when the village screen is made. The
        // scope member below is constructed with the fixture, hence before SetUp, so this
        // registration falls within its lifetime.
        CraftingCheatsView::AuthorInTheVillageScreen();
    }
    // Passed to Boot to change the configuration. The cast to QuarloCraftingSocialController in
    // EnterTheVillage relies on this choice.
    static void Social(engine::Json& doc) { doc["game"]["_craftingControllerType"] = "Social"; }
    // A running total for the whole test, not per attack: ATTACK stands at 1 after the first
    // attack and at 2 after the second.
    size_t Count(const std::string& command) const { return crafting.BodiesOf(command).size(); }

    // From the Lobby into the social village, past its tier-assign popup.
    void EnterTheVillage() {
        // The player is set before Boot, so the start-up already meets these values. The ASSERT
        // macros below return from the function they stand in, which is why this helper returns
        // void and hands back no pointers.
        server.SetPlayer("xp", 5);
        Boot(&Social);
        ASSERT_TRUE(ReachLobby());
        auto* controller =
            dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance());
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(
            PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
        StepFor(engine::Seconds(2));
        // The village screen takes taps in the Lobby while see-through: its
        // cheats panel waits there hidden.
        auto* village =
            dynamic_cast<CraftingVillageUI*>(BaseCraftingUIPortal::Instance()->VillageUI());
        ASSERT_NE(village, nullptr);
        ASSERT_NE(village->cheatsView.Get(), nullptr);
        EXPECT_FALSE(village->cheatsView->ActiveInHierarchy());
        CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
        ASSERT_NE(enter, nullptr);
        finger.Click(enter->GameObject());
        // The lambda returns the popup pointer itself, so the wait ends as soon as the instance is
        // not null.
        ASSERT_TRUE(
            PumpForGameTime([&] { return controller->TierAssignJackpotCollectInstance(); }, 40s));
        auto* popup = dynamic_cast<TierAssignJackpotCollectPopupView*>(
            controller->TierAssignJackpotCollectInstance());
        ASSERT_NE(popup, nullptr);
        // The popup exists before its button can be pressed, so this second wait is needed: a tap
        // sent earlier would find the button still inactive.
        ASSERT_TRUE(
            PumpForGameTime([&] { return popup->progressButton->GameObject().ActiveInHierarchy(); },
                            engine::Seconds(5)));
        StepFor(engine::Seconds(1));
        finger.Click(popup->progressButton->GameObject());
        // Waits for the popup to be gone, not just tapped, so that the caller's next taps land on
        // the village.
        ASSERT_TRUE(PumpForGameTime(
            [&] { return controller->TierAssignJackpotCollectInstance() == nullptr; }, 40s));
        StepFor(engine::Seconds(1));
    }

    // Drops the panel's hook for the tests after this one.
    engine::TemplateRegistrationScope scope;
};

TEST_F(CraftingAttackRoadTest, TheCheatsPanelsAttackRowPlaysAttacksAndReturnsToTheVillage) {
    // Set up ahead of EnterTheVillage, which does the booting; the same renderer takes all the
    // snapshots below.
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(CraftingAttackUIPortal::AttackInstance(), nullptr)
        << "no attack screen before a developer asks for one";
    EnterTheVillage();
    BaseCraftingUIPortal* villagePortal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(villagePortal, nullptr);
    EXPECT_TRUE(villagePortal->ShowingCrafting());

    // The village's cheats panel, shown with its elements.
    CraftingCheatsView* cheats = Only<CraftingCheatsView>();
    ASSERT_NE(cheats, nullptr);
    auto* village = dynamic_cast<CraftingVillageUI*>(villagePortal->VillageUI());
    ASSERT_NE(village, nullptr);
    // Compares addresses: the panel found in the scene is the very object the village screen
    // holds, the one EnterTheVillage saw hidden in the Lobby.
    EXPECT_EQ(village->cheatsView.Get(), &cheats->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return cheats->cheatsButton->GameObject().ActiveInHierarchy(); },
                        engine::Seconds(2)));
    finger.Click(cheats->cheatsButton->GameObject());
    // The pointer is tested first, so a missing button fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(cheats->attackButton && cheats->attackButton->GameObject().ActiveInHierarchy());
    finger.Click(cheats->attackButton->GameObject());
    EXPECT_FALSE(cheats->cheatsContainer->ActiveSelf()) << "the row closes the panel";

    // The attack screen, made on the village screen, over the panel.
    CraftingAttackUIPortal* portal = CraftingAttackUIPortal::AttackInstance();
    ASSERT_NE(portal, nullptr);
    // Opening the attack must leave the base portal's instance alone, because villagePortal is
    // used until the end to tell whether the village is showing.
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), villagePortal);
    AttackVillageUI* screen = portal->_attackVillageUI.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Transform().Parent(), cheats->Transform().Parent());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            // Both halves matter: the manager is dereferenced further on, and the button search
            // below skips inactive objects, so it needs the holder to be active.
            return screen->AnimationManager() != nullptr &&
                   screen->_elementsHolder->ActiveInHierarchy();
        },
        40s));
    StepFor(engine::Seconds(1));
    // Comparing the whole list checks the count as well as the body: a repeated request would give
    // two entries and fail.
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::VILLAGE_TO_ATTACK),
              std::vector<std::string>{"{}"});
    ASSERT_NE(CraftingAttackVillageCamera::Instance(), nullptr) << "the attack village's camera";
    EXPECT_EQ(screen->VillageAttackRenderTexture()->RenderTexture(),
              CraftingAttackVillageCamera::Instance()->TargetTexture());
    EXPECT_NE(&CraftingAttackVillageCamera::Instance()->GameObject(),
              &BaseCraftingVillageCamera::Instance()->GameObject())
        << "the village keeps its own camera";
    // Inactive buttons are left out, so the one tapped can take the tap. The check for an empty
    // list must come before back(), which is undefined on an empty vector.
    std::vector<CraftingStructureAttackButtonView*> buttons =
        screen->GameObject().GetComponentsInChildren<CraftingStructureAttackButtonView>(
            engine::IncludeInactive::No);
    ASSERT_FALSE(buttons.empty());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-attack-road-village.png")));

    // A tap on a structure: the attack goes out, the flight and the drop
    // play, and the success overlay comes up with the rewards.
    CraftingStructureAttackButtonView* target = buttons.back();
    finger.Click(target->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return Count(FakeCraftingServer::ATTACK) == 1; }, 40s));
    CraftingAttackAnimationManager* manager = screen->AnimationManager();
    // The flight is caught while its tween is active; waiting straight for the overlay would miss
    // it. The 0.8 seconds that follow put the snapshot part-way through.
    ASSERT_TRUE(PumpForGameTime([&] { return manager->AttackTween().IsActive(); }, 40s));
    StepFor(engine::Seconds(0.8));
    EXPECT_TRUE(manager->_attackObject->GameObject().ActiveSelf());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-attack-road-flight.png")));
    CraftingAttackOverlayView* overlay = manager->_attackSuccessOverlay.Get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(
        PumpForGameTime([&] { return overlay->GameObject().ActiveSelf(); }, engine::Seconds(6)));
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(manager->_attackBlockedOverlay->GameObject().ActiveSelf());
    EXPECT_FALSE(overlay->_attackMultiplierPanel->ActiveSelf()) << "multiplier 1";
    EXPECT_FALSE(overlay->_opponentName->GetText().empty());
    EXPECT_TRUE(overlay->_rewardGoodsContainer->GameObject().ActiveSelf());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-attack-road-success.png")));

    // Its close leaves the attack, back to the village.
    finger.Click(overlay->_closeButton->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return screen->VillageInstance() == nullptr; }, engine::Seconds(2)));
    StepFor(engine::Seconds(1));
    // The animation manager lasts for one attack, so the pointer taken above must not be used from
    // here on.
    EXPECT_EQ(screen->AnimationManager(), nullptr);
    EXPECT_FALSE(screen->_elementsHolder->ActiveSelf());
    EXPECT_TRUE(villagePortal->ShowingCrafting()) << "back in the village";
    EXPECT_TRUE(cheats->GameObject().ActiveInHierarchy());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-attack-road-back.png")));

    // Another attack, blocked this time, on the same attack screen.
    crafting.SetAnswer(FakeCraftingServer::ATTACK,
                       engine::Json{{"aRt", "F"}, {"rGs", engine::Json::array()}, {"bAd", 0}});
    // The peer's new answer is already set when the tap goes out. The panel has to be opened again
    // because the attack row closed it.
    finger.Click(cheats->cheatsButton->GameObject());
    finger.Click(cheats->attackButton->GameObject());
    EXPECT_EQ(CraftingAttackUIPortal::AttackInstance(), portal) << "no second attack screen";
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return screen->AnimationManager() != nullptr &&
                   screen->_elementsHolder->ActiveInHierarchy();
        },
        40s));
    StepFor(engine::Seconds(1));
    // The first attack's village is gone, so its button pointers are stale and the list is
    // gathered anew. This time the tap takes the front of the list, where the first attack took
    // the back.
    buttons = screen->GameObject().GetComponentsInChildren<CraftingStructureAttackButtonView>(
        engine::IncludeInactive::No);
    ASSERT_FALSE(buttons.empty());
    finger.Click(buttons.front()->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return Count(FakeCraftingServer::ATTACK) == 2; }, 40s));
    // Read again for the same reason: the screen is the old one, but its manager belongs to this
    // attack.
    manager = screen->AnimationManager();
    CraftingAttackOverlayView* blocked = manager->_attackBlockedOverlay.Get();
    ASSERT_NE(blocked, nullptr);
    ASSERT_TRUE(
        PumpForGameTime([&] { return blocked->GameObject().ActiveSelf(); }, engine::Seconds(6)));
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(manager->_attackSuccessOverlay->GameObject().ActiveSelf());
    EXPECT_FALSE(blocked->_rewardGoodsContainer->GameObject().ActiveSelf()) << "nothing won";
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-attack-road-blocked.png")));
    finger.Click(blocked->_closeButton->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return screen->VillageInstance() == nullptr; }, engine::Seconds(2)));
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(villagePortal->ShowingCrafting());
    // Two attacks, two requests: reopening the existing screen asks the peer for a village again
    // instead of showing the earlier one.
    EXPECT_EQ(Count(FakeCraftingServer::VILLAGE_TO_ATTACK), 2u);
    // Covers both attacks, so a blocked one must not log a warning or an error either. Comparing
    // with an empty list makes a failure print the offending lines.
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
