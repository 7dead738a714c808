// The pre-game popup's momentum panel, fed by the game root's pre-game
// controller from the fake game server: the looks by momentum state, the
// streak last seen in the device store and the animation from it to the
// current streak (sounds, haptics, triggers), the bar's dividers and the
// info popup.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PreGamePanelsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"
#include "support/RecordingAudio.h"

namespace {

constexpr const char* kFill = MomentumPanelView::FILLING_UP_SOUND;
constexpr const char* kEmpty = MomentumPanelView::EMPTYING_SOUND;
constexpr const char* kFull = MomentumPanelView::FULL_SOUND;

class MomentumPanelTest : public PreGamePanelsFixture {
protected:
    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
    // The panel reads and writes its last seen streak under this exact key, so a test that seeds
    // or checks the store depends on the two matching.
    static std::string Key() { return "4242lastSeenStringKey"; }
    // The bar's value is a fraction from 0 to 1, so a streak of 3 out of 5 reads as 0.6.
    static float Bar(const MomentumPanelView& panel) {
        return panel._winStreakProgressBar->GetProgressBarValue();
    }
    // The clips played whose names start with prefix.
    std::vector<std::string> Sounds(const std::string& prefix = "MomentumPreGame") const {
        std::vector<std::string> momentum;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The default prefix leaves out the info popup's clips, such as
        // "Momentum_Info_Button", so a case where that popup opens by itself still counts the
        // bar's sounds alone.
        for (const std::string& clip : audio->PlayedClips())
            if (clip.rfind(prefix, 0) == 0)
                momentum.push_back(clip);
        return momentum;
    }
    bool InfoPopupShown() const {
        // The queue is searched by name, so a popup counts from the moment it is queued, before
        // its entry has run.
        for (engine::GameObject* popup : popups->Queue())
            if (popup->Name() == MomentumPanelView::INFO_POPUP_KEY)
                return true;
        return false;
    }
    // The panel of a popup whose data the controller showed.
    MomentumPanelView* OpenPanel() {
        // A popup that failed to open gives null here, so callers assert on the result before they
        // use it.
        PanelsPopupView* view = Open();
        return view != nullptr ? view->momentum.Get() : nullptr;
    }
};

}  // namespace

// Each case seeds the stored streak, serves the current one and opens the popup. The panel is then
// checked three times: right after the data is shown, when it still has the old look, after the
// short delay, when it must still be silent, and well after the animation, when it must match the
// current streak.
TEST_F(MomentumPanelTest, TheLastSeenStreakAnimatesToTheCurrentOne) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        const char* state;
        int streak;
        // The stored streak over the maximum of 5, so a stored 4 starts at 0.8 even though the
        // current streak is 5. With nothing stored there is nothing to animate from, and the
        // current streak shows at once: 2 / 5 = 0.4.
        float atOnce;  // the bar right after the data is shown
        bool info;     // the info popup opened by itself
        std::vector<std::string> sounds;
        const char* animatorState;  // at the end
    };
    const Case cases[] = {
        {"first showing", std::nullopt, "I", 2, 0.4f, true, {}, "InProgress"},
        {"filling", 1, "I", 3, 0.2f, false, {kFill}, "InProgress"},
        {"emptied after a spent momentum", 5, "I", 0, 1.0f, false, {kEmpty}, "InProgress"},
        {"filled up to active", 4, "A", 5, 0.8f, false, {kFill, kFull}, "Active"},
        {"unchanged", 3, "I", 3, 0.6f, false, {}, "InProgress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel writes to the store itself, so a case without a stored streak has to delete
        // the key rather than trust that it is absent.
        if (c.stored)
            Store().SetInt(Key(), *c.stored);
        else
            Store().DeleteKey(Key());
        AnswerData(WithMomentum(c.state, c.streak, 5));
        // Cleared before the popup opens, so that a sound played too early, while opening, is
        // caught as well.
        audio->Clear();
        MomentumPanelView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        Haptics().Clear();
        // The fallback of -1 keeps a missing key apart from a stored streak of 0, which the
        // emptied case expects.
        EXPECT_EQ(Store().GetInt(Key(), -1), c.streak) << "stored before any animation";
        EXPECT_FLOAT_EQ(Bar(*panel), c.atOnce);
        EXPECT_TRUE(Shown(panel->_infoButtonObject));
        EXPECT_FALSE(Shown(panel->_noDataView));
        EXPECT_FALSE(Shown(panel->_lockedView));
        // The view shown first follows the stored streak, not the state served. A stored 4 starts
        // in progress although the state is already active, and a stored 5 starts active although
        // the momentum is spent. Nothing stored counts as 0.
        const bool inProgressShown = c.stored.value_or(0) < 5;
        EXPECT_EQ(Shown(panel->_inActiveView), inProgressShown);
        EXPECT_EQ(Shown(panel->_activeView), !inProgressShown);
        EXPECT_EQ(InfoPopupShown(), c.info);
        // Nothing moves before the popup's entry delay.
        StepFor(engine::Seconds(0.2));
        EXPECT_TRUE(Sounds().empty());
        StepFor(engine::Seconds(3));
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_FLOAT_EQ(Bar(*panel), static_cast<float>(c.streak) / 5);
        EXPECT_TRUE(panel->_animator->GetCurrentStateInfo(0).IsName(c.animatorState));
        // Nothing stored is no change: there was no earlier streak to move away from.
        const bool changed = c.stored && *c.stored != c.streak;
        // The bar's haptic (the info popup, opened by itself, has its own).
        if (!c.info) {
            // One haptic for the whole change, whether it fills or empties and however many steps
            // it covers. The assertion also guards the call to front() below.
            ASSERT_EQ(Haptics().Entries().size(), changed ? 1u : 0u);
            if (changed) {
                EXPECT_EQ(Haptics().Entries().front().kind, HapticPresetKind::Selection);
            }
        }
        if (std::string(c.state) == "A") {
            // The fill sound loops until the bar is full.
            bool looped = false;
            for (const auto& event : audio->Events())
                looped |= event.clip == kFill && event.op == RecordingAudio::Op::Play && event.loop;
            EXPECT_TRUE(looped);
            // A looping clip does not end by itself, so the panel has to stop it when the bar is
            // full.
            EXPECT_FALSE(audio->IsPlaying(kFill));
        }
        CloseAll();
    }
}

TEST_F(MomentumPanelTest, WithoutMomentumDataOrBelowItsLevelNothingIsStored) {
    ExpectErrors({"Init momentum panel failed - PreGameBoostersModel in null"});
    struct Case {
        const char* name;
        const char* state;
        bool locked;
    };
    for (const Case& c : {Case{"locked at level 7", "L", true}, Case{"no data", "N", false}}) {
        SCOPED_TRACE(c.name);
        // The stored 4 differs from the served streak of 2, so a panel that wrote to the store
        // would be noticed.
        Store().SetInt(Key(), 4);
        AnswerData(WithMomentum(c.state, 2, 5, 7));
        MomentumPanelView* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel->_lockedView), c.locked);
        EXPECT_EQ(Shown(panel->_noDataView), !c.locked);
        if (c.locked) {
            EXPECT_EQ(panel->_lockLevelText->GetText(), "Level 7");
        }
        EXPECT_FALSE(Shown(panel->_infoButtonObject));
        EXPECT_EQ(Store().GetInt(Key(), -1), 4);
        CloseAll();
    }
}

TEST_F(MomentumPanelTest, WithoutAPreGameControllerThePanelShowsNoData) {
    ExpectErrors({"Init momentum panel failed - PreGameBoostersModel in null"});
    Store().SetInt(Key(), 4);
    // Below the pre-game popup's level the game root makes no controller.
    User().SetLevel(1, 0, 0, false);
    engine::GameObject* object = engine::Instantiate("MomentumPanel", &canvas->Transform());
    ASSERT_NE(object, nullptr);
    MomentumPanelView* panel = object->GetComponent<MomentumPanelView>();
    // The panel is initialised directly, without a popup around it, and the test waits for the
    // task to end before it looks at the views.
    Await(panel->Init());
    EXPECT_EQ(GondelManager::Instance()->PreGameController(), nullptr);
    EXPECT_TRUE(Shown(panel->_noDataView));
    EXPECT_FALSE(Shown(panel->_infoButtonObject));
    EXPECT_EQ(CountLines("Init momentum panel failed - PreGameBoostersModel in null"), 1u);
    EXPECT_EQ(Store().GetInt(Key(), -1), 4);
}

TEST_F(MomentumPanelTest, TheBarHasADividerBetweenEachTwoSteps) {
    ExpectErrors({"Cannot initialized momentum progress bar"});
    struct Case {
        // A bar of max steps needs max - 1 dividers, rounded to a whole number: 5 gives 4, and 1
        // gives none.
        float max;
        size_t dividers;
        bool error;
    };
    // 1.5 and 2.5 dividers round half to even.
    const Case cases[] = {
        {5, 4, false}, {1, 0, false}, {2.5f, 2, false}, {3.5f, 2, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        engine::GameObject* object = engine::Instantiate("MomentumPanel", &canvas->Transform());
        ASSERT_NE(object, nullptr);
        PreGamePopupProgressBarView& bar =
            *object->GetComponent<MomentumPanelView>()->_winStreakProgressBar;
        // Logged lines add up over the cases, so each case compares with the count taken before
        // its own calls.
        const size_t errors = CountLines("Cannot initialized momentum progress bar");
        Await(bar.Init(c.max, 1, -1));
        // A second Init with another value must reuse the dividers of the first, not add more.
        // With a maximum of 0 both calls fail, and each logs its own error.
        Await(bar.Init(c.max, 0, -1));
        EXPECT_EQ(bar.DividerCount(), c.dividers) << "made once";
        EXPECT_EQ(CountLines("Cannot initialized momentum progress bar"),
                  errors + (c.error ? 2 : 0));
        engine::Destroy(object);
    }
}

TEST_F(MomentumPanelTest, TheInfoPopupOpensOverThePreGamePopupWithItsSound) {
    // A stored streak keeps the info popup from opening by itself, so that only the click below
    // can open it.
    Store().SetInt(Key(), 1);
    MomentumPanelView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(InfoPopupShown());
    audio->Clear();
    Haptics().Clear();
    panel->_infoButtonObject->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(StepUntil([&] { return InfoPopupShown(); }, engine::Seconds(2)));
    StepFrames(3);
    EXPECT_EQ(popups->ShownPopups(), 2) << "over the pre-game popup";
    // The shorter prefix takes in the button's clip as well as the popup's, and the comparison
    // fixes their order.
    EXPECT_EQ(Sounds("Momentum"),
              (std::vector<std::string>{"Momentum_Info_Button", "MomentumInfoEntry"}));
    ASSERT_EQ(Haptics().Entries().size(), 2u);
    EXPECT_EQ(Haptics().Entries()[0].kind, HapticPresetKind::Selection);
    EXPECT_EQ(Haptics().Entries()[1].kind, HapticPresetKind::Selection);

    // The popup added over the current one is at the front of the queue.
    MomentumInfoPopupView* info = popups->Queue().front()->GetComponent<MomentumInfoPopupView>();
    ASSERT_NE(info, nullptr);
    info->GameObject().GetComponentInChildren<engine::Button>()->Click();
    // Looked for in the events before anything settles, so the click itself has to stop the entry
    // sound, not the end of the closing.
    bool stopped = false;
    for (const auto& event : audio->Events())
        stopped |= event.clip == MomentumInfoPopupView::ENTRY_SOUND &&
                   event.op == RecordingAudio::Op::Stop;
    EXPECT_TRUE(stopped);
    Settle();
    EXPECT_FALSE(InfoPopupShown());
    EXPECT_EQ(popups->ShownPopups(), 1);
}
