// The lobby's enter button: its labels, state and badge from the crafting
// model, its bar's fills, the press, and the reminder on the manual clock
// with touches from the pointer injector.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/ProgressBarView.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

#include "PortalViewsFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Drives a CraftingEnterButtonView built in code on a test canvas and reads back its labels,
// badge, bar, tooltip, sounds, haptics and log lines. A test makes the controller and puts a tier
// in the model, makes a portal before the button where entering matters, and then moves the clock
// with Step and StepFor. The reminder tests start the flow themselves and look on both sides of
// its limits: ten seconds without a touch, then two seconds visible. Sounds add up in the
// fixture's recorder, so a loop that compares reminder counts clears it in each round.
class CraftingEnterButtonViewTest : public PortalViewsFixture {
protected:
    // "Show" and "Hide" triggers into 0.25 s states; a trigger "Stuck"
    // that no transition takes.
    static constexpr const char* TOOLTIP_STATES = R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Show", "type": "trigger" },
                      { "name": "Hide", "type": "trigger" },
                      { "name": "Stuck", "type": "trigger" } ],
      "clips": [ { "name": "In", "length": 0.25, "loop": false },
                 { "name": "Out", "length": 0.25, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "Idle",
        "states": [ { "name": "Idle", "clip": null },
                    { "name": "Shown", "clip": "In" },
                    { "name": "Hidden", "clip": "Out" } ],
        "transitions": [
          { "from": "Any", "to": "Shown", "duration": 0,
            "conditions": [ { "param": "Show", "op": "trigger" } ] },
          { "from": "Any", "to": "Hidden", "duration": 0,
            "conditions": [ { "param": "Hide", "op": "trigger" } ] } ] } ] })";

    void SetUp() override {
        PortalViewsFixture::SetUp();
        ui = MakeUi();
        reminderClip = Clip("reminder");
    }

    // The button as the lobby holds it, enabled at once unless told.
    CraftingEnterButtonView& MakeButton(bool withTooltipAnimator = false, bool active = true) {
        // The leading :: picks the free helper; the plain name would find this member function,
        // which hides it.
        engine::Button& pressed = ::MakeButton(*ui.rect, "EnterButton", {40, 40, 400, 160});
        auto& rect = static_cast<engine::RectTransform&>(pressed.Transform());
        // Its hooks run once the fields are in, as in a template.
        rect.GameObject().SetActive(false);
        engine::GameObject& object = rect.GameObject();
        auto& view = object.AddComponent<CraftingEnterButtonView>();
        view.button = &pressed;
        view.buttonText = &Child(rect, "Label").AddComponent<engine::Text>();
        view.buttonTextAlt = &Child(rect, "AltLabel").AddComponent<engine::Text>();
        view._darkenObject = &Child(rect, "Darken");
        view.noPlanContainer = &Child(rect, "NoPlan");
        view.notificationContainer = &Child(rect, "Badge");
        view.notificationText =
            &Child(static_cast<engine::RectTransform&>(view.notificationContainer->Transform()),
                   "Count")
                 .AddComponent<engine::Text>();
        // The slider and its ProgressBarView share one object. The test keeps the ProgressBarView
        // in `bar` as well, so that it can read the slider's value without going through the
        // button's view.
        engine::RectTransform& barRect = MakeRect(rect, "Bar", {0, 0, 400, 30});
        auto& slider = barRect.GameObject().AddComponent<engine::Slider>();
        slider.SetFillRect(&MakeRect(barRect, "Fill", {0, 0, 400, 30}));
        bar = &barRect.GameObject().AddComponent<ProgressBarView>();
        bar->progressBar = &slider;
        view.progressBar = bar;
        view.reminderTooltip = &Child(rect, "Tooltip");
        // Hidden from the start, so a tooltip seen active later was switched on by the reminder
        // flow.
        view.reminderTooltip->SetActive(false);
        view.reminderContainer = &Child(rect, "TooltipHolder").Transform();
        view.reminderAudioClip = reminderClip;
        // The first number is the amplitude, which the press test reads back as 0.3.
        view.buttonClickHapticPreset = {0.3f, 0.2f, 0.1f};
        // Without an animator the flow shows and hides the tooltip directly, so its visible time
        // is the plain two seconds. With one, the show and hide states add their own time before
        // and after.
        if (withTooltipAnimator) {
            auto& animator = view.reminderTooltip->AddComponent<engine::Animator>();
            animator.SetController(engine::AnimatorControllerParser::Parse(TOOLTIP_STATES, "t"));
            view.tooltipAnimator = &animator;
        }
        // Passing false leaves the object inactive, so a test can set up the model before the
        // view's first enable and then switch it on itself.
        object.SetActive(active);
        return view;
    }
    static engine::GameObject& Child(engine::RectTransform& parent, const std::string& name) {
        return MakeRect(parent, name, {0, 0, 100, 40}).GameObject();
    }
    // Reads the object's own flag, not its parents', so a badge can count as shown under a
    // disabled button. An unset reference counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // The tier in progress with structures of (level, max level, cost), on
    // a village, at a balance.
    void SetTier(const std::vector<std::tuple<int32_t, int32_t, int64_t>>& structures,
                 int32_t village, int64_t balance) {
        // The balance goes in last: setting it raises the event on which a live view refreshes its
        // badge, and by then the new structures, village and plan state are in place.
        SetStructures(structures);
        Model().CraftingLevel = village;
        Model().PlanState = CraftingPlanState::InProgress;
        Model().SetTokenBalance(balance);
    }
    // A level 10 player on village 2 who affords the cheaper structure.
    void ReminderDue() {
        // Level 10 and village 2 lie inside the reminder's limit of 25 for both, and 250 pays for
        // the structure at 100 but not for the one at 300, so one build is possible.
        general.level = 10;
        SetTier({{1, 5, 100}, {2, 5, 300}}, 2, 250);
    }
    // Counts since the recorder's calls were last cleared. The sound name comes from the clip made
    // in SetUp, so the two must stay in step.
    int Reminders() const {
        int n = 0;
        for (const std::string& sound : sounds->Names())
            n += sound == "play reminder";
        return n;
    }
    // The point lies well away from the button's rectangle, so the touch counts as activity
    // without being a press. The step between down and up gives each of them a frame of its own.
    void Touch() {
        finger.Down({900, 900});
        Step();
        finger.Up({900, 900});
        Step();
    }

    UiRoot ui;
    // Set by MakeButton and owned by the scene, so it dangles once the button is destroyed and
    // points at the newest button after another MakeButton.
    ProgressBarView* bar = nullptr;
    std::shared_ptr<engine::AudioClip> reminderClip;
    // The injector calls back into Step to let frames pass during a gesture such as Click, so the
    // fixture must outlive it; as a member it does.
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(CraftingEnterButtonViewTest, TheLabelsAndTheStateFollowThePlanStateAndTheTier) {
    struct Case {
        const char* name;
        CraftingPlanState plan;
        bool tier;
        const char* label;  // null: the main label is hidden
        const char* alt;    // null: the second label is hidden
        bool darkened, noPlanMark, bar;
    };
    const std::vector<Case> cases = {
        {"no plan", CraftingPlanState::NoPlan, true, nullptr, "Server Error", true, true, false},
        {"no more content", CraftingPlanState::NoMoreContent, true, nullptr,
         "New Villages Coming Soon", true, false, false},
        {"in progress", CraftingPlanState::InProgress, true, "Village #3", nullptr, false, false,
         true},
        {"no tier", CraftingPlanState::InProgress, false, "Next Village", nullptr, false, false,
         false},
    };
    MakeController();
    // One view serves all cases. It starts inactive and is disabled again at the end of each
    // round, so each enable has to redraw everything from the model, including what the case
    // before had shown or hidden.
    CraftingEnterButtonView& view = MakeButton(false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTier({{1, 5, 100}, {2, 4, 100}}, 3, 1000);
        // Must follow SetTier, which sets the plan state to in progress.
        Model().PlanState = c.plan;
        if (!c.tier)
            Model().Tier = nullptr;
        view.GameObject().SetActive(true);
        Step();
        EXPECT_EQ(view.buttonText->GameObject().ActiveSelf(), c.label != nullptr);
        if (c.label != nullptr)
            EXPECT_EQ(view.buttonText->GetText(), c.label);
        EXPECT_EQ(view.buttonTextAlt->GameObject().ActiveSelf(), c.alt != nullptr);
        if (c.alt != nullptr)
            EXPECT_EQ(view.buttonTextAlt->GetText(), c.alt);
        EXPECT_EQ(Shown(view._darkenObject), c.darkened);
        EXPECT_EQ(Shown(view.noPlanContainer), c.noPlanMark);
        EXPECT_EQ(bar->GameObject().ActiveSelf(), c.bar);
        if (c.bar) {
            // The bar adds up the tier's levels: the maximum is 5 + 4 = 9 and the value 1 + 2 = 3.
            // The first fill after an enable is immediate, so one step is enough for exact values.
            EXPECT_FLOAT_EQ(bar->progressBar->MaxValue(), 9);
            EXPECT_FLOAT_EQ(bar->progressBar->Value(), 3);
        }
        // Only a tier in progress has a badge.
        EXPECT_EQ(Shown(view.notificationContainer), c.bar);
        view.GameObject().SetActive(false);
    }
}

TEST_F(CraftingEnterButtonViewTest, TheBadgeCountsTheUnfinishedStructuresTheBalanceAffords) {
    MakeController();
    // At 250 the structures at 100 and 250 count, a cost equal to the balance being enough. The
    // one at 10 is already at its maximum level and the one at 300 is too dear, which leaves 2.
    SetTier({{1, 5, 100}, {2, 5, 250}, {5, 5, 10}, {0, 3, 300}}, 3, 250);
    CraftingEnterButtonView& view = MakeButton();
    Step();
    EXPECT_TRUE(Shown(view.notificationContainer));
    EXPECT_EQ(view.notificationText->GetText(), "2");
    // The balance event refreshes it; at 0 it hides.
    Model().SetTokenBalance(300);
    // Read without a step, so the refresh has to happen inside the balance event itself. At 300
    // the fourth structure joins the count.
    EXPECT_EQ(view.notificationText->GetText(), "3");
    // At 50 the balance would still cover the finished structure at 10, so this also shows that
    // finished ones are left out.
    Model().SetTokenBalance(50);
    EXPECT_FALSE(Shown(view.notificationContainer));
    // Every structure finished: nothing is due.
    SetTier({{5, 5, 10}, {3, 3, 10}}, 3, 500);
    view.UpdateView();
    EXPECT_FALSE(Shown(view.notificationContainer));
}

TEST_F(CraftingEnterButtonViewTest, TheFirstFillAfterEnablingIsImmediateAndTheNextAnimated) {
    TestCraftingController& controller = MakeController();
    SetTier({{1, 5, 100}, {2, 5, 100}}, 3, 1000);
    CraftingEnterButtonView& view = MakeButton();
    // Checked before any step: the fill is already at 1 + 2 = 3 when the enable returns.
    EXPECT_FLOAT_EQ(bar->progressBar->Value(), 3);
    EXPECT_EQ(view.LastProgress(), 3);
    // A build: from the value shown before, over time.
    (*Model().Tier->Structures())[0].Level = 3;
    // The level is changed in the model before the event goes out, since the view takes its new
    // total of 3 + 2 = 5 from there.
    controller.OnStructureBuilt.Invoke(Reply(0, 3));
    Step();
    // After one frame the value must lie from 3 up to but not including 5. Reaching 5 would mean a
    // jump, and falling below 3 would mean that the animation began from zero.
    EXPECT_LT(bar->progressBar->Value(), 5);
    EXPECT_GE(bar->progressBar->Value(), 3);
    StepFor(engine::Seconds(2));
    EXPECT_FLOAT_EQ(bar->progressBar->Value(), 5);
    // Enabled again: immediate once more.
    view.GameObject().SetActive(false);
    (*Model().Tier->Structures())[1].Level = 4;
    view.GameObject().SetActive(true);
    // The level changed while the view was disabled and no event told of it, so 3 + 4 = 7 can come
    // only from the enable reading the model again.
    EXPECT_FLOAT_EQ(bar->progressBar->Value(), 7);
}

TEST_F(CraftingEnterButtonViewTest, APressPlaysTheHapticAndEntersThroughThePortal) {
    MakeController();
    // A balance of 50 can't pay for the structure at 100, and the press must still enter: entering
    // doesn't depend on being able to build.
    SetTier({{1, 5, 100}}, 3, 50);
    CraftingUIPortal& portal = MakePortal();
    CraftingEnterButtonView& view = MakeButton();
    Step();
    // Goes through the pointer and the button, unlike a direct call of OnClick, so it also covers
    // the view's hook on the button's click.
    finger.Click(view.GameObject());
    EXPECT_TRUE(portal.ShowingCrafting());
    EXPECT_EQ(order, Strings{"begin-enter"});
    ASSERT_EQ(haptics->calls.size(), 1u);
    EXPECT_FLOAT_EQ(haptics->calls[0].preset.amplitude, 0.3f);
}

TEST_F(CraftingEnterButtonViewTest, WithoutAPortalTheButtonWarnsInsteadOfFailing) {
    MakeController();
    SetTier({{1, 5, 100}}, 3, 50);
    CraftingEnterButtonView& view = MakeButton();
    Step();
    // Logged once as the view starts, since no portal was made. The press below adds a warning of
    // its own.
    EXPECT_EQ(LinesWith("Crafting UI Portal is null, so the enter button's reminder").size(), 1u);
    view.OnClick();
    EXPECT_EQ(LinesWith("Crafting UI Portal is null, so the village can't be entered.").size(), 1u);
    // The haptic answers the press even when there is no portal to enter through.
    ASSERT_EQ(haptics->calls.size(), 1u);
}

TEST_F(CraftingEnterButtonViewTest, OnlyLowLevelPlayersOnEarlyVillagesWhoCanBuildSeeTheReminder) {
    struct Case {
        int32_t level, village;
        int64_t balance;
        bool shown;
    };
    // The limits are inclusive: 25 on 25 is shown, while 26 in either place is not. In the last
    // case 50 covers just the finished structure at 10, so nothing can be built and no reminder is
    // due.
    for (const Case& c : {Case{25, 25, 250, true}, Case{26, 3, 250, false}, Case{3, 26, 250, false},
                          Case{3, 3, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + " on " + std::to_string(c.village) + " with " +
                     std::to_string(c.balance));
        sounds->calls.clear();
        MakeController();
        general.level = c.level;
        SetTier({{1, 5, 100}, {5, 5, 10}}, c.village, c.balance);
        CraftingEnterButtonView& view = MakeButton();
        Step();
        engine::Forget(view.StartReminderFlow(true), "test");
        StepFor(engine::Seconds(10.2));
        EXPECT_EQ(Shown(view.reminderTooltip), c.shown);
        EXPECT_EQ(Reminders(), c.shown ? 1 : 0);
        // The button has to be gone before the next round, or its flow would go on running on the
        // same clock and sounds. The step lets the destruction go through.
        engine::Destroy(&view.GameObject());
        Step();
    }
}

TEST_F(CraftingEnterButtonViewTest, TouchesKeepTheReminderAwayAndTenIdleSecondsShowItForTwo) {
    MakeController();
    ReminderDue();
    CraftingEnterButtonView& view = MakeButton();
    Step();
    engine::Forget(view.StartReminderFlow(true), "test");
    EXPECT_TRUE(
        Logged("Crafting reminder flow on enter button started. Waiting until inactivity "
               "to show reminder."));
    // Five rounds of nine seconds make 45 seconds in all, but each touch starts the idle time
    // anew, so no stretch reaches ten.
    for (int i = 0; i < 5; ++i) {
        StepFor(engine::Seconds(9));
        Touch();
    }
    EXPECT_EQ(Reminders(), 0);
    EXPECT_FALSE(Shown(view.reminderTooltip));
    // Counted from the last touch, 9.8 seconds is just short of the limit and the next 0.3 carries
    // it to 10.1.
    StepFor(engine::Seconds(9.8));
    EXPECT_EQ(Reminders(), 0);
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(Reminders(), 1);
    EXPECT_TRUE(Shown(view.reminderTooltip));
    // Moved into its holder, at scale 1.
    EXPECT_EQ(view.reminderTooltip->Transform().Parent(), view.reminderContainer.Get());
    // The tooltip has been up for about 0.1 seconds here, so this checks it at about 1.9 and the
    // next step at about 2.2, on either side of its two seconds.
    StepFor(engine::Seconds(1.8));
    EXPECT_TRUE(Shown(view.reminderTooltip));
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(Shown(view.reminderTooltip));
    // Once shown, not again until a restart.
    engine::Forget(view.StartReminderFlow(true), "test");
    StepFor(engine::Seconds(30));
    EXPECT_EQ(Reminders(), 1);
    // Clears the mark that the reminder was shown and begins a new wait, which a plain start of
    // the flow above did not.
    view.RestartReminder();
    StepFor(engine::Seconds(10.2));
    EXPECT_EQ(Reminders(), 2);
}

TEST_F(CraftingEnterButtonViewTest,
       EnteringCancelsTheReminderAndLeavingRestartsItAfterTheTutorial) {
    TestCraftingController& controller = MakeController();
    ReminderDue();
    CraftingUIPortal& portal = MakePortal();
    CraftingEnterButtonView& view = MakeButton();
    Step();
    engine::Forget(view.StartReminderFlow(true), "test");
    // Halfway through the ten idle seconds, so the entry meets a flow that is still waiting.
    StepFor(engine::Seconds(5));
    portal.Enter();
    StepFor(engine::Seconds(20));
    EXPECT_EQ(Reminders(), 0);
    // Entering marks the reminder as shown although no sound was played; having found the village,
    // the player isn't reminded until a restart clears the mark.
    EXPECT_TRUE(view.WasReminderShown());

    // The tutorial is not done: the restarted flow waits for it.
    Model().Ftue = std::make_shared<CraftingFtueModel>(false, 0);
    portal.Leave();
    // Gives the portal's leave transition time to end before the log is checked.
    StepFor(engine::Seconds(0.6));
    EXPECT_TRUE(Logged("Waiting until crafting FTUE is complete before starting reminder flow."));
    StepFor(engine::Seconds(30));
    EXPECT_EQ(Reminders(), 0);
    // The idle time starts here and not at the leave: the 30 seconds before the event don't count,
    // so the reminder comes 9.8 to 10.1 seconds after it.
    controller.OnFtueCompleted.Invoke();
    StepFor(engine::Seconds(9.8));
    EXPECT_EQ(Reminders(), 0);
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(Reminders(), 1);
}

TEST_F(CraftingEnterButtonViewTest, AModelWithoutATutorialRecordCountsAsTutorialDone) {
    MakeController();
    ReminderDue();
    Model().Ftue = nullptr;
    CraftingEnterButtonView& view = MakeButton();
    Step();
    engine::Forget(view.StartReminderFlow(true), "test");
    // The ten seconds run from the start of the flow, with no wait for the tutorial's completion
    // event before them.
    StepFor(engine::Seconds(10.2));
    EXPECT_EQ(Reminders(), 1);
    EXPECT_FALSE(Logged("Waiting until crafting FTUE is complete"));
}

TEST_F(CraftingEnterButtonViewTest, ThePortalHooksFollowTheButtonAcrossADisableAndAnEnable) {
    MakeController();
    ReminderDue();
    CraftingUIPortal& portal = MakePortal();
    CraftingEnterButtonView& view = MakeButton();
    Step();
    // The lobby hides its widgets while the village is shown.
    view.GameObject().SetActive(false);
    // Two rounds, so that hooks lost on a disable and hooks added twice on an enable both have a
    // chance to show.
    view.GameObject().SetActive(true);
    view.GameObject().SetActive(false);
    view.GameObject().SetActive(true);
    engine::Forget(view.StartReminderFlow(true), "test");
    StepFor(engine::Seconds(5));
    portal.Enter();
    StepFor(engine::Seconds(12));
    EXPECT_EQ(Reminders(), 0);
    // Leaving restarts it, once.
    portal.Leave();
    // Covers the leave transition and the ten idle seconds after it. A count of 2 here or after
    // the 30 seconds below would mean that one leave had restarted the flow more than once.
    StepFor(engine::Seconds(10.7));
    EXPECT_EQ(Reminders(), 1);
    StepFor(engine::Seconds(30));
    EXPECT_EQ(Reminders(), 1);
}

TEST_F(CraftingEnterButtonViewTest, TheTooltipAnimatesAndATriggerNothingTakesWaitsAtMost15Frames) {
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "a show trigger that no transition takes" : "show and hide");
        sounds->calls.clear();
        MakeController();
        ReminderDue();
        CraftingEnterButtonView& view = MakeButton(true);
        // The parameter exists in the controller, but no transition has it as a condition, so the
        // trigger stays set and the view has to give up on it by itself.
        if (stuck)
            view.tooltipShowTrigger = "Stuck";
        Step();
        engine::Forget(view.StartReminderFlow(true), "test");
        StepFor(engine::Seconds(10.1));
        ASSERT_EQ(Reminders(), 1);
        // Show (0.25 s or 15 frames), 2 s visible, Hide (0.25 s).
        StepFor(engine::Seconds(2.1));
        // The tooltip came up about 0.1 seconds before the last check, so it is now about 2.2
        // seconds old, just under the 2.25 of show and visible time. Half a second later it is
        // past the 2.5 that includes hiding.
        EXPECT_TRUE(Shown(view.reminderTooltip));
        StepFor(engine::Seconds(0.5));
        EXPECT_FALSE(Shown(view.reminderTooltip));
        EXPECT_EQ(LinesWith("Trigger Stuck was not consumed by the animator on Tooltip within 15 "
                            "frames; going on.")
                      .size(),
                  stuck ? 1u : 0u);
        // Giving up on the show trigger must not spoil the hide, whose transition starts from any
        // state.
        EXPECT_TRUE(LinesWith("Trigger Hide was not consumed").empty());
        engine::Destroy(&view.GameObject());
        Step();
    }
}

}  // namespace
