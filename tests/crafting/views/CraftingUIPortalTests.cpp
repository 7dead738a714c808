// The 2D village portal's transitions on the manual clock: the order of
// its events, the elements it shows and hides, its sounds through the
// controller, cancellation by a newer transition and the lobby's slot.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PortalViewsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class CraftingUIPortalTest : public PortalViewsFixture {};

TEST_F(CraftingUIPortalTest, OneVisitRaisesTheEventsInOrderAroundTheElements) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 2});
    CraftingUIPortal& portal = MakePortal();
    elements->SetActive(false);
    Step();

    portal.Enter();
    EXPECT_TRUE(portal.ShowingCrafting());
    EXPECT_EQ(order, Strings{"begin-enter"});
    EXPECT_EQ(sounds->Names(), (Strings{"stop leave", "play enter"}));
    Step();
    EXPECT_EQ(PortalState(), "EnterVillage");
    // Not before the whole enter wait.
    StepFor(engine::Seconds(0.95));
    EXPECT_EQ(order, Strings{"begin-enter"});
    EXPECT_TRUE(controller.jackpotChecks.empty());
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter"}));
    EXPECT_TRUE(elements->ActiveSelf());
    // The elements came after the end-enter event, then the tier check.
    EXPECT_EQ(elementsAt, (std::vector<bool>{false, false}));
    EXPECT_EQ(controller.jackpotChecks, std::vector<bool>{true});
    EXPECT_EQ(sounds->Names(), (Strings{"stop leave", "play enter", "play idle looped"}));

    sounds->calls.clear();
    portal.Leave();
    EXPECT_FALSE(portal.ShowingCrafting());
    // The elements went before the begin-leave event.
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter", "begin-leave"}));
    EXPECT_EQ(elementsAt.back(), false);
    EXPECT_EQ(sounds->Names(), (Strings{"stop idle", "stop enter", "play leave"}));
    Step();
    EXPECT_EQ(PortalState(), "LeaveVillage");
    StepFor(engine::Seconds(0.45));
    EXPECT_EQ(order.size(), 3u);
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter", "begin-leave", "end-leave"}));
}

TEST_F(CraftingUIPortalTest, ALeaveDuringTheEnterWaitEndsTheEntryWithNothingMore) {
    TestCraftingController& controller = MakeController();
    SetLevels({1});
    CraftingUIPortal& portal = MakePortal();
    elements->SetActive(false);
    Step();
    portal.Enter();
    StepFor(engine::Seconds(0.5));
    portal.Leave();
    StepFor(engine::Seconds(2));
    EXPECT_EQ(order, (Strings{"begin-enter", "begin-leave", "end-leave"}));
    EXPECT_FALSE(elements->ActiveSelf());
    EXPECT_TRUE(controller.jackpotChecks.empty());
    for (const std::string& sound : sounds->Names())
        EXPECT_NE(sound, "play idle looped");

    // An entry during the leave wait leaves the leave to its end.
    order.clear();
    portal.Leave();
    StepFor(engine::Seconds(0.2));
    portal.Enter();
    StepFor(engine::Seconds(1.5));
    EXPECT_EQ(order, (Strings{"begin-leave", "begin-enter", "end-leave", "end-enter"}));
    EXPECT_TRUE(elements->ActiveSelf());
}

TEST_F(CraftingUIPortalTest, APortalOnAnotherScreenRaisesEveryEventAndTogglesNothing) {
    TestCraftingController& controller = MakeController();
    SetLevels({1});
    CraftingUIPortal& portal = MakePortal(false);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        order.clear();
        elements->SetActive(shown);
        EnterFully(portal);
        portal.Leave();
        StepFor(engine::Seconds(0.6));
        EXPECT_EQ(order, (Strings{"begin-enter", "end-enter", "begin-leave", "end-leave"}));
        EXPECT_EQ(elements->ActiveSelf(), shown);
    }
    EXPECT_EQ(controller.jackpotChecks, (std::vector<bool>{true, true}));
}

TEST_F(CraftingUIPortalTest, AListenerThatCameFirstHearsTheLoadedPortalThroughTheSlot) {
    MakeController();
    SetLevels({1});
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), nullptr);
    int begins = 0;
    engine::ScopedSubscription begin;
    engine::ScopedSubscription loaded =
        BaseCraftingUIPortal::OnCraftingUIPortalLoaded().AddScoped([&] {
            BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
            ASSERT_NE(portal, nullptr);
            begin = portal->OnBeginEnterAnimation().AddScoped([&] { ++begins; });
        });
    CraftingUIPortal& portal = MakePortal();
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), &portal);
    EXPECT_EQ(CraftingUIPortalSlot::Instance(), &portal);
    portal.Enter();
    EXPECT_EQ(begins, 1);

    // Gone with its screen: the slot reads absent, and so does Instance.
    engine::Destroy(screenObject.Get());
    Step();
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), nullptr);
    EXPECT_EQ(CraftingUIPortalSlot::Instance(), nullptr);
}

TEST_F(CraftingUIPortalTest, AThrowingSubscriberIsLoggedAndTheOthersStillRun) {
    ExpectErrors({"listener failed"});
    MakeController();
    SetLevels({1});
    CraftingUIPortal& portal = MakePortal();
    Step();
    engine::ScopedSubscription throwing =
        portal.OnEndEnterAnimation().AddScoped([] { throw std::runtime_error("listener failed"); });
    int later = 0;
    engine::ScopedSubscription after = portal.OnEndEnterAnimation().AddScoped([&] { ++later; });
    EnterFully(portal);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter"}));
    EXPECT_TRUE(elements->ActiveSelf());
    EXPECT_EQ(LinesWith("listener failed").size(), 1u);
    // The Notify operations raise through the same guard.
    portal.NotifyEndEnterAnimation();
    EXPECT_EQ(later, 2);
}

TEST_F(CraftingUIPortalTest, AVillagePlacedWhileShownShowsTheElementsAgain) {
    TestCraftingController& controller = MakeController();
    SetLevels({1});
    CraftingUIPortal& portal = MakePortal();
    Step();
    EnterFully(portal);
    ASSERT_TRUE(elements->ActiveSelf());
    // The screen sets its start state (hidden), then the portal shows them.
    controller.OnVillageInstantiated.Invoke();
    EXPECT_TRUE(elements->ActiveSelf());

    // Not after the leave, and not while the portal is disabled.
    portal.Leave();
    StepFor(engine::Seconds(0.6));
    controller.OnVillageInstantiated.Invoke();
    EXPECT_FALSE(elements->ActiveSelf());
    EnterFully(portal);
    portal.SetEnabled(false);
    controller.OnVillageInstantiated.Invoke();
    EXPECT_FALSE(elements->ActiveSelf());
}

}  // namespace
