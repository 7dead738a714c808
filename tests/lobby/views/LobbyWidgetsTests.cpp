// The lobby's widgets on the manual clock: the play-button reminder's rule
// and flow (lobby entry, the village's portal, touches from the pointer
// injector), the top-centre slot's priority, the ad-hoc mission holder and
// the side banners' shift when the ad-hoc panel hides and shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "crafting/model/QuarloCraftingModel.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyEntryAnimation.h"
#include "lobby/IPriorityFeature.h"
#include "lobby/views/AdHocMissionViewHolder.h"
#include "lobby/views/FeaturePriorityView.h"
#include "lobby/views/LobbyPlayButtonReminder.h"
#include "lobby/views/SideBannersPositionAdjuster.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "support/EngineFixture.h"
#include "support/LogRecorder.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using Structures = std::vector<std::tuple<int32_t, int32_t, int64_t>>;

// The village's portal as the lobby sees it: it fills the portal slot while
// it exists and raises its events when told.
class FakePortal : public engine::Component, public ICraftingUIPortal {
public:
    // These hand out the public members themselves, so invoking portal.endLeave in a test reaches
    // whoever subscribed through the interface.
    engine::Event<>& OnBeginEnterAnimation() override { return beginEnter; }
    engine::Event<>& OnEndEnterAnimation() override { return endEnter; }
    engine::Event<>& OnBeginLeaveAnimation() override { return beginLeave; }
    engine::Event<>& OnEndLeaveAnimation() override { return endLeave; }
    bool ShowingCrafting() const override { return false; }
    void Leave() override {}

    engine::Event<> beginEnter, endEnter, beginLeave, endLeave;

protected:
    void Created() override {
        // Registering on creation lets a portal appear after its listeners exist. Destroyed takes
        // the same pointer out again, so the slot does not go on naming a dead portal.
        CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal>(this));
    }
    void Destroyed() override { CraftingUIPortalSlot::Unregister(this); }
};

// A slot feature that records whether it was asked and hidden.
class RecordingFeature : public engine::Component, public IPriorityFeature {
public:
    // Asking is recorded apart from the answer, which lets a test tell a feature that declined
    // from one that was never consulted.
    bool ShouldShow() override {
        asked = true;
        return answer;
    }
    void HideFeature() override { hidden = true; }

    bool answer = false;
    bool asked = false;
    bool hidden = false;
};

class LobbyWidgetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }

    // A tier of (level, max level, cost) structures at a balance and level.
    static void SetVillage(const Structures& structures, int64_t balance, int32_t level) {
        // Every structure is made InProgress, even a finished one, so being finished shows only in
        // its numbers: {5, 5, 10} has reached its top level, while {1, 5, 50} has a next build
        // that costs 50. The model is a shared instance, so this replaces the tier, balance and
        // level that a reminder made earlier or later will read.
        std::vector<CraftingStructureModel> made;
        for (const auto& [current, max, cost] : structures)
            made.emplace_back(CraftingStructureState::InProgress, current, max, current, cost,
                              QuarloGoodsList{}, nullptr);
        QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        model.Tier =
            std::make_shared<CraftingTierModel>(1, CraftingTierState::InProgress, std::move(made),
                                                std::nullopt, std::nullopt, std::nullopt);
        model.SetTokenBalance(balance);
        model.CraftingLevel = level;
    }
    // The reminder beside a play button, with a container to move under.
    LobbyPlayButtonReminder& MakeReminder(bool closeOnInput = false, bool loop = false) {
        // The object stays inactive until its fields are set, so the component is first enabled
        // with its bubble, container and flags in place. The bubble is a child of its own: hiding
        // it leaves the reminder's object active and its flow able to run.
        engine::RectTransform& rect = MakeRect(*ui.rect, "Reminder", {0, 0, 200, 80});
        rect.GameObject().SetActive(false);
        auto& reminder = rect.GameObject().AddComponent<LobbyPlayButtonReminder>();
        reminder.reminderObject = &MakeRect(rect, "Bubble", {0, 0, 200, 80}).GameObject();
        reminder.reminderContainer = &MakeRect(*ui.rect, "PlayButton", {0, 0, 260, 84});
        reminder._immediatelyCloseReminderOnInput = closeOnInput;
        reminder._loop = loop;
        rect.GameObject().SetActive(true);
        return reminder;
    }
    // Looks at the bubble and not at the reminder's own object, which stays active between
    // showings.
    static bool Visible(const LobbyPlayButtonReminder& reminder) {
        return reminder.reminderObject->ActiveSelf();
    }
    FakePortal& MakePortal() {
        return engine::GameObject::Create("Portal", nullptr)->AddComponent<FakePortal>();
    }
    void Tap() {
        // Press and release fall in separate frames, so input code that looks once a frame can see
        // both.
        finger.Down({900, 900});
        Step();
        finger.Up({900, 900});
        Step();
    }

    UiRoot ui;
    // The injector advances frames through this fixture's Step, which keeps pointer input on the
    // same manual clock as the timers under test.
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(LobbyWidgetsTest, TheReminderIsDueOnlyWhileNoBuildIsAffordableBelowCraftingLevelTwo) {
    struct Case {
        const char* name;
        Structures structures;
        int64_t balance;
        int32_t level;
        bool due;
    };
    // A build counts as affordable when the balance equals its cost: 50 against {50, 60} is not
    // due, 40 is. In the fourth case 40 would cover the cost of 10, but that structure is at level
    // 5 of 5 and is passed over, leaving 60 out of reach. With everything finished even a balance
    // of 1000 buys nothing, and the level alone decides: 0 and 1 are due, 2 is not.
    const std::vector<Case> cases = {
        {"short of both, level 1", {{1, 5, 50}, {0, 5, 60}}, 40, 1, true},
        {"short of both, level 2", {{1, 5, 50}, {0, 5, 60}}, 40, 2, false},
        {"affords the cheaper", {{1, 5, 50}, {0, 5, 60}}, 50, 1, false},
        {"a finished cheap one is no build", {{5, 5, 10}, {0, 5, 60}}, 40, 1, true},
        {"all finished, level 0", {{5, 5, 10}, {3, 3, 10}}, 1000, 0, true},
        {"all finished, level 1", {{5, 5, 10}, {3, 3, 10}}, 1000, 1, true},
        {"all finished, level 2", {{5, 5, 10}, {3, 3, 10}}, 1000, 2, false},
    };
    LobbyPlayButtonReminder& reminder = MakeReminder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVillage(c.structures, c.balance, c.level);
        EXPECT_EQ(reminder.ShouldShowReminder(), c.due);
    }
    QuarloCraftingModel::Instance().Tier = nullptr;
    EXPECT_FALSE(reminder.ShouldShowReminder());
}

TEST_F(LobbyWidgetsTest, TheReminderShowsTenSecondsAfterTheLobbyEntryForTwoSecondsOnce) {
    SetVillage({{1, 5, 50}, {0, 5, 60}}, 40, 1);
    LobbyPlayButtonReminder& reminder = MakeReminder();
    Step();
    // Being enabled in a village where the rule holds is not enough; the bubble waits for an entry
    // event.
    EXPECT_FALSE(Visible(reminder));
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Invoke();
    // The checks sit close around the limits: hidden at 9.9 seconds, visible at 10.1, hidden again
    // at 12.1. A change to the wait or to the showing time has to move these numbers with it.
    StepFor(engine::Seconds(9.9));
    EXPECT_FALSE(Visible(reminder));
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(Visible(reminder));
    // It sits under its container at scale 1.
    EXPECT_EQ(reminder.Transform().Parent(), reminder.reminderContainer.Get());
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(Visible(reminder));
    // Without _loop it does not come again.
    StepFor(engine::Seconds(12));
    EXPECT_FALSE(Visible(reminder));

    // Not due (the player can build): an entry shows nothing.
    SetVillage({{1, 5, 50}}, 100, 1);
    // A balance of 100 covers the cost of 50. Eleven seconds lands in the middle of the span from
    // 10 to 12 in which a bubble would be up, so a wrong showing could not slip past between
    // checks.
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Invoke();
    StepFor(engine::Seconds(11));
    EXPECT_FALSE(Visible(reminder));
}

TEST_F(LobbyWidgetsTest, TheReminderFollowsThePortalThatComesAfterIt) {
    SetVillage({{1, 5, 50}}, 0, 1);
    // Loops and ignores taps. The portal does not exist yet, so the reminder has to pick it up
    // when it registers, not just when the reminder itself is enabled.
    LobbyPlayButtonReminder& reminder = MakeReminder(false, true);
    Step();
    FakePortal& portal = MakePortal();
    Step();
    // Back from the village: a flow starts; entering hides the reminder.
    portal.endLeave.Invoke();
    StepFor(engine::Seconds(10.1));
    EXPECT_TRUE(Visible(reminder));
    portal.beginEnter.Invoke();
    // No frame passes between the event and this check: the hiding has to happen inside the event
    // call, not on the next update.
    EXPECT_FALSE(Visible(reminder));
    // Looping, it comes again after the next wait.
    StepFor(engine::Seconds(10));
    // The new wait counts from the hide: hidden at 10.1 seconds, visible again by 20.1. If the
    // interrupted showing first ran to its end at 12, the next one would not come before 22 and
    // this would fail.
    EXPECT_TRUE(Visible(reminder));
    // Disabled, it follows nothing more and the loop ends.
    reminder.GameObject().SetActive(false);
    reminder.GameObject().SetActive(true);
    EXPECT_FALSE(Visible(reminder));
    StepFor(engine::Seconds(25));
    EXPECT_FALSE(Visible(reminder));
}

TEST_F(LobbyWidgetsTest, ATapHidesTheVisibleReminderOnlyWhenSoSet) {
    SetVillage({{1, 5, 50}}, 0, 1);
    for (bool closeOnInput : {false, true}) {
        SCOPED_TRACE(closeOnInput);
        // Made anew for both settings, with looping off, so that each round has a single showing
        // to close.
        LobbyPlayButtonReminder& reminder = MakeReminder(closeOnInput);
        Step();
        LobbyEntryAnimationSlot::OnLobbyAnimEnter().Invoke();
        StepFor(engine::Seconds(10.1));
        ASSERT_TRUE(Visible(reminder));
        // The bubble is up from 10 to 12 seconds and the tap comes at about 10.1, so a bubble gone
        // right after it was closed by the touch and not by its timer. With the flag off it must
        // outlast the tap and still end on time.
        Tap();
        EXPECT_EQ(Visible(reminder), !closeOnInput);
        StepFor(engine::Seconds(2));
        EXPECT_FALSE(Visible(reminder));
        // The entry event is static and shared, so the old reminder has to go before the next
        // round raises it. The step gives the destruction a frame to take effect.
        engine::Destroy(&reminder.GameObject());
        Step();
    }
}

// The answers false, true, true cover the three outcomes: the first is asked, declines and is
// hidden; the second is asked and kept; the third is hidden without being asked, although it would
// have said yes, because the slot is already taken.
TEST_F(LobbyWidgetsTest, TheSlotKeepsTheFirstFeatureThatShouldShowAndHidesEveryOther) {
    auto& slot =
        engine::GameObject::Create("TopCentre", nullptr)->AddComponent<FeaturePriorityView>();
    std::vector<RecordingFeature*> features;
    for (bool answer : {false, true, true}) {
        engine::GameObject* object = engine::GameObject::Create("Feature", &slot.Transform());
        // Found on a child of the listed object.
        auto& feature = engine::GameObject::Create("Inner", &object->Transform())
                            ->AddComponent<RecordingFeature>();
        feature.answer = answer;
        features.push_back(&feature);
        slot._featureObjects.emplace_back(object);
    }
    // Absent entries and objects without a feature are skipped.
    slot._featureObjects.insert(slot._featureObjects.begin(), engine::Ref<engine::GameObject>());
    // Together with the empty entry at the front this puts a useless entry at both ends of the
    // list, so neither may end the walk or count as the winner.
    slot._featureObjects.emplace_back(engine::GameObject::Create("Plain", &slot.Transform()));
    slot.HandleTopCenterFeaturePriority();
    EXPECT_TRUE(features[0]->asked);
    EXPECT_TRUE(features[0]->hidden);
    EXPECT_TRUE(features[1]->asked);
    EXPECT_FALSE(features[1]->hidden);
    EXPECT_FALSE(features[2]->asked);
    EXPECT_TRUE(features[2]->hidden);
}

TEST_F(LobbyWidgetsTest, TheAdHocMissionAlwaysAsksToShowAndHidingDestroysItsPanel) {
    engine::GameObject* panel = engine::GameObject::Create("AdHocPanel", nullptr);
    panel->SetActive(false);
    // Built detached and inactive so that _holder is assigned before the component wakes.
    // Attaching and activating it is then what turns on the panel that was switched off above.
    auto root = engine::GameObject::CreateDetached("AdHoc", false);
    auto& holder = root->AddComponent<AdHocMissionViewHolder>();
    holder._holder = panel;
    engine::GameObject::Attach(std::move(root), nullptr)->SetActive(true);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(holder.ShouldShow());
    holder.HideFeature();
    Step();
    // The reference tests false once its panel is destroyed, so this checks the destruction itself
    // and not merely that the panel was switched off.
    EXPECT_FALSE(holder._holder);
}

TEST_F(LobbyWidgetsTest, TheSideBannersMoveByThePanelsHeightAndTheOffsetBothWays) {
    // The ad-hoc panel, 120 high, finds no missions when it starts and hides.
    engine::RectTransform& panelRect = MakeRect(*ui.rect, "AdHocPanel", {0, 0, 400, 120});
    panelRect.GameObject().SetActive(false);
    auto& panel = panelRect.GameObject().AddComponent<ChallengesMainPanelView>();
    engine::RectTransform& column = MakeRect(*ui.rect, "SideBanners", {0, 200, 180, 560});
    column.GameObject().SetActive(false);
    auto& adjuster = column.GameObject().AddComponent<SideBannersPositionAdjuster>();
    adjuster._adhocPanel = &panel;
    adjuster._extraVerticalOffset = 10;
    // The column goes active before the panel does. The adjuster must already be listening when
    // the panel starts and hides itself, or it would miss the first shift. The starting height is
    // read in between, while nothing has moved.
    column.GameObject().SetActive(true);
    const float start = column.AnchoredPosition().y;
    panelRect.GameObject().SetActive(true);
    Step();
    EXPECT_FALSE(panelRect.GameObject().ActiveSelf());
    // The shift is the panel's height plus the extra offset: 120 + 10 = 130, upwards when the
    // panel hides.
    EXPECT_FLOAT_EQ(column.AnchoredPosition().y, start + 130);
    // Raising the event by hand stands for the panel showing again. The same 130 is taken off, so
    // hide and show cancel out and repeated rounds do not make the banners drift.
    panel.OnEnablePanel.Invoke(panelRect.Rect());
    EXPECT_FLOAT_EQ(column.AnchoredPosition().y, start);

    // Without a panel: a warning, and the banners stay.
    LogRecorder logs;
    engine::RectTransform& other = MakeRect(*ui.rect, "Other", {0, 0, 180, 560});
    other.GameObject().SetActive(false);
    // Its panel reference is left unset. The recorder already exists at this point, since the
    // warning is expected during activation, with no frame stepped before the check.
    other.GameObject().AddComponent<SideBannersPositionAdjuster>();
    other.GameObject().SetActive(true);
    EXPECT_TRUE(logs.Contains("cannot shift banners due to not referencing ad hoc panel!"));
}

}  // namespace
