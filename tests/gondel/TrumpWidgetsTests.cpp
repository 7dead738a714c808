// The trump selection overlay and the nav bar's trump indicator from their
// shipped templates: the suit's trigger with its sound, and the icon swap
// with its exit and entry clips.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/TrumpIndicatorComponent.h"
#include "gondel/presentation/animations/TrumpSelectPresenter.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test loads a widget from its template and steps once before using it. Calls into the widget
// then alternate with steps, so that what happens at once is told apart from what needs frames or
// time.
class TrumpWidgetsTest : public OverlayFixture {
protected:
    // Each call makes a new sprite, so the icon checks can tell hearts from spades by identity; no
    // image content is compared.
    static std::shared_ptr<const engine::Sprite> Suit(const char* file) {
        return std::make_shared<engine::Sprite>(file, engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{}, 100.0f);
    }
};

TEST_F(TrumpWidgetsTest, TheSuitsLetterSetsItsTriggerAfterTheSound) {
    struct Case {
        const char* trump;
        const char* trigger;  // "" for none
    };
    // The letter X matches no suit: no trigger may be set for it, yet the sound is still expected.
    const Case cases[] = {{"C", "ClubSelected"},
                          {"H", "HeartsSelected"},
                          {"D", "DiamondSelected"},
                          {"S", "SpadesSelected"},
                          {"X", ""}};
    const char* triggers[] = {"ClubSelected", "HeartsSelected", "DiamondSelected",
                              "SpadesSelected"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trump);
        // The audio record outlives a pass of the loop. Without clearing it, the second pass would
        // find two clips where exactly one is expected.
        audio->Clear();
        auto& trump = Load<TrumpSelectPresenter>("TrumpSelect");
        Step();
        trump.SetupTrump(TrumpSelectData{c.trump});
        engine::Animator& animator = *trump.View->_animator;
        // Every trigger is checked in each case, not just the expected one: for "H",
        // HeartsSelected must be set and the other three must not. Wrapping the name in
        // std::string compares text rather than pointers.
        for (const char* trigger : triggers)
            EXPECT_EQ(animator.GetTriggerSet(trigger), std::string(trigger) == c.trigger)
                << trigger;
        StepFrames(2);
        EXPECT_THAT(audio->PlayedClips(), ElementsAre("TrumpSelectSoundEffect"));
        engine::Destroy(&trump.GameObject());
        Step();
    }
}

TEST_F(TrumpWidgetsTest, AnotherContextLogsAndShowsNothing) {
    auto& trump = Load<TrumpSelectPresenter>("TrumpSelect");
    Step();
    // The context is a plain string instead of a TrumpSelectData. Although "H" is a valid suit
    // letter, the type decides, so one log line and no sound are expected.
    trump.View->InitializeView(std::string("H"));
    StepFrames(2);
    EXPECT_EQ(LinesWith("No trump was sent to TrumpSelectView to initialise"), 1u);
    EXPECT_THAT(audio->PlayedClips(), IsEmpty());
}

TEST_F(TrumpWidgetsTest, TheFirstIconEntersAtOnceAndTheNextAfterTheExitClip) {
    auto& indicator = Load<TrumpIndicatorComponent>("TrumpIndicator");
    Step();
    engine::ClipPlayer& clips = *indicator._animation;
    engine::Image& icon = *indicator.suitIcon;
    auto hearts = Suit("hearts.png");
    auto spades = Suit("spades.png");

    indicator.InitialTrumpIndicator();
    EXPECT_TRUE(clips.IsPlaying(TrumpIndicatorComponent::INITIAL_STATE_TRUMP_INDICATOR_INGAME));
    indicator.SetSuitIcon(hearts);
    EXPECT_EQ(icon.Sprite(), hearts);
    // The first icon clears this flag, and the next call then takes the longer way through the
    // exit clip.
    EXPECT_FALSE(indicator.firstRound);
    // The entry is queued after the initial state's 0.1 s.
    StepFor(engine::Milliseconds(150));
    EXPECT_TRUE(clips.IsPlaying(TrumpIndicatorComponent::ENTRY_TRUMP_INDICATOR_INGAME));
    StepFor(engine::Milliseconds(400));

    indicator.SetSuitIcon(spades);
    EXPECT_TRUE(clips.IsPlaying(TrumpIndicatorComponent::EXIT_TRUMP_INDICATOR_INGAME));
    // The swap hangs on a 300 ms delay. The two steps below close in on it from both sides: at 280
    // ms the old icon is still there, at 320 ms the new one is.
    EXPECT_TRUE(Waiting("delay 300", TaskType::Delay));
    EXPECT_EQ(icon.Sprite(), hearts);
    StepFor(engine::Milliseconds(280));
    EXPECT_EQ(icon.Sprite(), hearts);
    StepFor(engine::Milliseconds(40));
    EXPECT_EQ(icon.Sprite(), spades);
    // The entry clip is looked for one step after the icon has changed.
    Step();
    EXPECT_TRUE(clips.IsPlaying(TrumpIndicatorComponent::ENTRY_TRUMP_INDICATOR_INGAME));
}

}  // namespace
