// The village screen's leave button: blocked while builds are under way,
// released by their comets, a jackpot without goods or a new village, and
// its action reminder on the first village between the portal's entry and
// leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "crafting/views/CraftingLeaveButtonView.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "goods/kinds/GoodCoins.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

#include "PortalViewsFixture.h"

namespace {

// Checks when a CraftingLeaveButtonView lets the player out of the village and when it shows its
// action reminder. Controller events put structure indexes on the view's list of running builds,
// and the static comet signal takes them off; the tests read that list next to the button's
// interactable flag. The reminder tests instead drive a portal through entry and leave on the
// manual clock. The comet signal is shared by all views, so a loop destroys its button and steps
// once before it makes the next.
constexpr const char* REMINDER = "Test/LeaveReminder";

class CraftingLeaveButtonViewTest : public PortalViewsFixture {
protected:
    void SetUp() override {
        PortalViewsFixture::SetUp();
        ui = MakeUi();
        // The view finds its reminder by this key, so the registration has to use the same one as
        // the Template made in MakeButton. The factory returns a detached object, and the view
        // places it under itself.
        engine::Templates::Register(REMINDER,
                                    [] { return engine::GameObject::CreateDetached("Reminder"); });
    }

    CraftingLeaveButtonView& MakeButton() {
        engine::Button& pressed = ::MakeButton(*ui.rect, "LeaveButton", {40, 40, 200, 100});
        // Inactive while the fields go in, so the view's enable hooks find the button and the
        // reminder template already set.
        pressed.GameObject().SetActive(false);
        auto& view = pressed.GameObject().AddComponent<CraftingLeaveButtonView>();
        view.button = &pressed;
        view.actionReminderView = std::make_shared<engine::Template>(REMINDER);
        pressed.GameObject().SetActive(true);
        return view;
    }
    // A tier in progress of two structures costing 100 and 150 on a
    // village, at a balance.
    void SetVillage(int32_t village, int64_t balance) {
        // Replaces the tier's structures, so the second one's cost has to be set after it.
        SetLevels({1, 2});
        (*Model().Tier->Structures())[1].Cost = 150;
        Model().CraftingLevel = village;
        Model().SetTokenBalance(balance);
    }
    static bool Interactable(const CraftingLeaveButtonView& view) {
        return view.button->Interactable();
    }

    UiRoot ui;
};

TEST_F(CraftingLeaveButtonViewTest,
       TwoBuildsBlockItUntilBothCometsArriveUnlessTheJackpotIsAwarded) {
    for (const bool awarded : {false, true}) {
        SCOPED_TRACE(awarded ? "jackpot awarded" : "no jackpot record");
        TestCraftingController& controller = MakeController();
        SetVillage(2, 500);
        if (awarded)
            Model().JackpotModel = std::make_shared<CraftingJackpotResponseModel>(
                CraftingJackpotResponseModel{{}, std::nullopt, JackpotState::Awarded});
        CraftingLeaveButtonView& view = MakeButton();
        Step();
        // Makes sure the button starts out released; otherwise the blocked state after the clicks
        // would prove nothing.
        ASSERT_TRUE(Interactable(view));
        controller.OnStructureClicked.Invoke(0);
        controller.OnStructureClicked.Invoke(1);
        // No step since the clicks: the block is set inside the event, so there is no frame in
        // which a press could slip through between a build and its block.
        EXPECT_FALSE(Interactable(view));
        EXPECT_EQ(view.BuildingStructureIndexes(), (std::vector<int32_t>{0, 1}));
        BaseCraftingVillageUI::OnCometFinished.Invoke(1);
        // Comet 1 leaves index 0 on the list. With no jackpot record the button stays blocked for
        // it; with an awarded jackpot the first comet to arrive is enough.
        EXPECT_EQ(Interactable(view), awarded);
        BaseCraftingVillageUI::OnCometFinished.Invoke(0);
        EXPECT_TRUE(Interactable(view));
        EXPECT_TRUE(view.BuildingStructureIndexes().empty());
        engine::Destroy(&view.GameObject());
        Step();
    }
}

TEST_F(CraftingLeaveButtonViewTest, AFailedBuildClearsTheListAndAnUnknownIndexIsLogged) {
    TestCraftingController& controller = MakeController();
    SetVillage(2, 500);
    CraftingLeaveButtonView& view = MakeButton();
    Step();
    controller.OnStructureClicked.Invoke(0);
    controller.OnStructureClicked.Invoke(1);
    // An index of -1 reports a failed build without saying which. The whole list goes, here both 0
    // and 1, because an entry left behind would have no comet to release it.
    BaseCraftingVillageUI::OnCometFinished.Invoke(-1);
    EXPECT_TRUE(view.BuildingStructureIndexes().empty());
    EXPECT_TRUE(Interactable(view));
    EXPECT_EQ(LinesWith("Structure build finished but with failure. Unsure which structure "
                        "failed, so we're going to clear the building list to not block the "
                        "button.")
                  .size(),
              1u);
    controller.OnStructureClicked.Invoke(0);
    // An index that isn't on the list is logged and changes nothing else, so 0 stays listed and
    // keeps the button blocked.
    BaseCraftingVillageUI::OnCometFinished.Invoke(7);
    EXPECT_EQ(LinesWith("Uh-oh. Trying to remove structure index 7 from list of structures that "
                        "are currently building, but doesn't appear here. This isn't good, since "
                        "it means we're out of sync.")
                  .size(),
              1u);
    EXPECT_FALSE(Interactable(view));
    EXPECT_EQ(view.BuildingStructureIndexes(), std::vector<int32_t>{0});
    // Disabled, the list goes with the hooks.
    view.GameObject().SetActive(false);
    EXPECT_TRUE(view.BuildingStructureIndexes().empty());
    view.GameObject().SetActive(true);
    // The build clicked before the disable is forgotten, so its late comet now counts as unknown.
    // The log line also shows that the comet hook is back after the enable.
    BaseCraftingVillageUI::OnCometFinished.Invoke(0);
    EXPECT_EQ(LinesWith("Uh-oh. Trying to remove structure index 0").size(), 1u);
}

TEST_F(CraftingLeaveButtonViewTest, AJackpotWithoutGoodsAndANewVillageReleaseIt) {
    TestCraftingController& controller = MakeController();
    SetVillage(2, 500);
    CraftingLeaveButtonView& view = MakeButton();
    Step();
    controller.OnStructureClicked.Invoke(0);
    QuarloGoodsList goods;
    // With goods in the jackpot its collection leaves the block in place; the empty list below is
    // what releases the button.
    goods.AddGood(GoodCoins(100, 0));
    controller.OnJackpotCollected.Invoke(goods);
    EXPECT_FALSE(Interactable(view));
    controller.OnJackpotCollected.Invoke(QuarloGoodsList{});
    EXPECT_TRUE(Interactable(view));
    // Blocks the button again, so that the release by the new village is seen apart from the one
    // by the jackpot.
    controller.OnStructureClicked.Invoke(1);
    EXPECT_FALSE(Interactable(view));
    controller.OnVillageInstantiated.Invoke();
    EXPECT_TRUE(Interactable(view));
}

TEST_F(CraftingLeaveButtonViewTest, OnTheFirstVillageTheActionReminderLivesFromEntryToLeave) {
    struct Case {
        int32_t village;
        int64_t balance;
        bool shown;
    };
    // The structures cost 100 and 150. The reminder is due on village 1 when neither can be paid
    // for, so 50 shows it and 100, exactly the cheaper cost, does not.
    for (const Case& c : {Case{1, 50, true}, Case{2, 50, false}, Case{1, 100, false}}) {
        SCOPED_TRACE("village " + std::to_string(c.village) + " at " + std::to_string(c.balance));
        MakeController();
        SetVillage(c.village, c.balance);
        CraftingUIPortal& portal = MakePortal();
        CraftingLeaveButtonView& view = MakeButton();
        Step();
        portal.Enter();
        // The reminder comes two seconds after the entry: at 1.9 it is still pending and at 2.1 it
        // exists.
        StepFor(engine::Seconds(1.9));
        EXPECT_EQ(view.ActionReminder(), nullptr);
        EXPECT_EQ(view.ActionReminderPending(), c.shown);
        StepFor(engine::Seconds(0.2));
        ASSERT_EQ(view.ActionReminder() != nullptr, c.shown);
        if (c.shown)
            EXPECT_EQ(view.ActionReminder()->Transform().Parent(), &view.Transform());
        portal.Leave();
        Step();
        EXPECT_EQ(view.ActionReminder(), nullptr);
        // A leave within the delay cancels it.
        const std::size_t cancelled =
            LinesWith("actionReminderCancellationToken - has been canceled").size();
        // Leaves one second into the two-second delay and then waits three more, well past the
        // moment at which a delay still running would have made the reminder.
        portal.Enter();
        StepFor(engine::Seconds(1));
        portal.Leave();
        StepFor(engine::Seconds(3));
        EXPECT_EQ(view.ActionReminder(), nullptr);
        // Compared with the count taken before this entry, since earlier lines stay in the log.
        // Where no reminder was due there is no delay to cancel, and the count must not move.
        EXPECT_EQ(LinesWith("actionReminderCancellationToken - has been canceled").size(),
                  cancelled + (c.shown ? 1 : 0));
        engine::Destroy(&view.GameObject());
        // The portal's screen goes too, so that the next round's portal doesn't meet the one from
        // this round.
        engine::Destroy(screenObject.Get());
        Step();
    }
}

TEST_F(CraftingLeaveButtonViewTest, APressLeavesThroughThePortalAndWithoutOneOnlyWarns) {
    MakeController();
    SetVillage(2, 500);
    CraftingLeaveButtonView& view = MakeButton();
    Step();
    EXPECT_EQ(LinesWith("Crafting UI Portal is null, so the leave button will not follow").size(),
              1u);
    view.OnClick();
    EXPECT_EQ(LinesWith("Crafting UI Portal is null, so the village can't be left.").size(), 1u);
    engine::Destroy(&view.GameObject());
    Step();

    // Made before the second button, which then finds it as it starts and logs no further warning.
    CraftingUIPortal& portal = MakePortal();
    CraftingLeaveButtonView& again = MakeButton();
    Step();
    // The portal has to be in the village first, or the press would have nothing to leave.
    EnterFully(portal);
    PointerInjector finger([this] { Step(); });
    finger.Click(again.GameObject());
    EXPECT_FALSE(portal.ShowingCrafting());
    // Just the last entry is compared, because the entry into the village has put its own steps in
    // the list.
    EXPECT_EQ(order.back(), "begin-leave");
}

}  // namespace
