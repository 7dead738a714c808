// The special cards' effect overlays from their shipped templates, driven in
// the order the special-card rules call them: the change-colour pick by card
// taps and buttons (plain and dual), the opponent's colour, the discard-all
// counter and its closing, the king's clip, the plus card's colour clip and
// the plus-two counter.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardChangeDualColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusTwoPresenter.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loads each effect overlay from its template and calls it step by step, watching the animator
// state, the counter texts and the colours reported. Colours arrive through a static event that
// SetUp subscribes to, so the list "chosen" gathers the picks of whatever overlay a test has open.
// Hand cards must be in the static state for a tap to count as a pick, which HandCard sees to.
// Timed clips are checked just before and just after their end, so changing a clip's length in a
// template also means changing the numbers here.
class SpecialCardEffectsTest : public OverlayFixture {
protected:
    // The base fixture is set up first; the subscription comes before any overlay is loaded, so no
    // pick can be missed.
    void SetUp() override {
        OverlayFixture::SetUp();
        subscription = SpecialCardChangeColorPresenter::OnPlayerChoseColor().Add(
            [this](std::string color) { chosen.push_back(std::move(color)); });
    }

    // A card of the hand, in the static state, below the overlay's buttons.
    GondelCardPresenter& HandCard(const std::string& text, float x = 0) {
        GondelCardPresenter& card = MakeGondelCard(text, {x, -700});
        card.SetCardStaticState(true);
        return card;
    }
    // Goes through the pointer like a player's tap, so a card covered by something else would not
    // be hit.
    void Tap(GondelCardPresenter& card) { pointer.Click(ViewOf(card).GameObject()); }
    static engine::Button& ButtonOf(SpecialCardChangeColorPresenter& effect, std::size_t i) {
        // at() throws for an index the template has no button for, instead of reading past the
        // end.
        return *effect.GondelChangeColorView()->buttons.at(i).Get();
    }

    std::vector<std::string> chosen;
    engine::SubscriptionId subscription;
};

TEST_F(SpecialCardEffectsTest, AGreenCardTappedReportsGOnceAndSetsItsTrigger) {
    auto& effect = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    effect.InitClientFlow();
    effect.InitClientFlow();  // subscribed once all the same
    engine::Animator& animator = *effect.GondelChangeColorView()->GetAnimator();
    EXPECT_TRUE(animator.GetBool(SpecialCardChangeColorView::ShouldIdleAnim));
    Step();
    EXPECT_EQ(animator.GetCurrentStateInfo(0).IsName("ChangeColorEntrance"), true);

    GondelCardPresenter& green = HandCard("G5");
    // Set 200 to the side, so that the two cards can be tapped apart.
    GondelCardPresenter& red = HandCard("R3", 200);
    Tap(green);
    EXPECT_THAT(chosen, ElementsAre("G"));
    // The trigger set by the tap shows as a state only after the animator has run a frame.
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("ChangeColor_G"));
    // The first valid tap settled the choice. Neither another colour nor the same card again may
    // add to the list.
    Tap(red);
    Tap(green);
    EXPECT_THAT(chosen, ElementsAre("G"));
}

TEST_F(SpecialCardEffectsTest, TappedCardsReportTheirColourOnEachOverlay) {
    struct Case {
        const char* overlay;
        const char* card;
        const char* reported;  // "" for an ignored tap
    };
    // The plain overlay reports the card's own colour letter and ignores LD2 and SC. The dual one
    // reports a pair: R, Y and SC give S, while G, B and FC give F. LD2 has no colour for either.
    const Case cases[] = {
        {"ChangeColorSpecialCard", "G5", "G"},        {"ChangeColorSpecialCard", "B1", "B"},
        {"ChangeColorSpecialCard", "LD2", ""},        {"ChangeColorSpecialCard", "SC", ""},
        {"ChooseDualColorSpecialCardMVP", "R7", "S"}, {"ChooseDualColorSpecialCardMVP", "Y2", "S"},
        {"ChooseDualColorSpecialCardMVP", "G4", "F"}, {"ChooseDualColorSpecialCardMVP", "B9", "F"},
        {"ChooseDualColorSpecialCardMVP", "SC", "S"}, {"ChooseDualColorSpecialCardMVP", "FC", "F"},
        {"ChooseDualColorSpecialCardMVP", "LD2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.overlay) + " " + c.card);
        // The list lives as long as the test, so the pick of the row before has to go.
        chosen.clear();
        auto& effect = Load<SpecialCardChangeColorPresenter>(c.overlay);
        Step();
        effect.InitClientFlow();
        GondelCardPresenter& card = HandCard(c.card);
        Tap(card);
        if (*c.reported == '\0')
            EXPECT_THAT(chosen, IsEmpty());
        else
            EXPECT_THAT(chosen, ElementsAre(c.reported));
        // The overlay listens to a static event; left alive, it would also hear the tap of the
        // next row.
        engine::Destroy(&effect.GameObject());
        engine::Destroy(&card.GameObject());
        Step();
    }
}

TEST_F(SpecialCardEffectsTest, ButtonsReportUntilAValidCardTapAndABadTapLeavesThem) {
    auto& effect = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    effect.InitClientFlow();
    // The buttons stand in the order green, red, yellow, then the fourth, so index 2 reports Y.
    pointer.Click(ButtonOf(effect, 2).GameObject());  // yellow
    EXPECT_THAT(chosen, ElementsAre("Y"));

    GondelCardPresenter& black = HandCard("LD2");
    // A card without a colour is no choice, so it must not shut the buttons off.
    Tap(black);
    pointer.Click(ButtonOf(effect, 0).GameObject());  // green: still reports
    EXPECT_THAT(chosen, ElementsAre("Y", "G"));

    GondelCardPresenter& blue = HandCard("B4", 200);
    Tap(blue);
    pointer.Click(ButtonOf(effect, 1).GameObject());  // red: no longer reports
    // B comes from the card tap. The click on red after it adds nothing, which leaves three
    // entries.
    EXPECT_THAT(chosen, ElementsAre("Y", "G", "B"));

    effect.DisableButtons();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(ButtonOf(effect, i).Interactable()) << i;
}

TEST_F(SpecialCardEffectsTest, TheColourClipIsWaitedAndADestroyedEffectHearsNoMoreTaps) {
    auto& effect = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    // The event is static and others may be subscribed to it, so the checks compare with this
    // count and not with zero.
    const std::size_t before = BaseCardPresenter::OnStaticCardInteractedStatic().Count();
    effect.InitClientFlow();
    EXPECT_EQ(BaseCardPresenter::OnStaticCardInteractedStatic().Count(), before + 1);
    GondelCardPresenter& card = HandCard("R2");
    Tap(card);
    effect.DisableButtons();

    // "ChangeColorChosen" lasts 0.5 s in the template.
    engine::Task<void> wait = effect.WaitForColorChosenAnimation();
    // The clip ends at 500 ms; the looks at 480 and 520 ms lie on either side of it.
    StepFor(engine::Milliseconds(480));
    EXPECT_FALSE(wait.Completed());
    StepFor(engine::Milliseconds(40));
    EXPECT_TRUE(wait.Completed());

    engine::Destroy(&effect.GameObject());
    Step();
    EXPECT_EQ(BaseCardPresenter::OnStaticCardInteractedStatic().Count(), before);
    // The card outlives the overlay and can still be tapped, but nobody is left to turn the tap
    // into a pick, so R stays alone in the list.
    Tap(card);
    EXPECT_THAT(chosen, ElementsAre("R"));
}

TEST_F(SpecialCardEffectsTest, TheOpponentsColourPlaysTheEntranceThenItsStateUntilItStops) {
    auto& effect = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    engine::Animator& animator = *effect.GondelChangeColorView()->GetAnimator();
    effect.DisableButtons();

    // A colour without a clip completes at once and leaves the animator alone.
    engine::Task<void> none = effect.ShowOppCardPressedAnimation("L");
    EXPECT_TRUE(none.Completed());
    // A trigger left set here would start the entrance later, with no colour to follow it.
    EXPECT_FALSE(animator.GetTriggerSet(SpecialCardChangeColorView::StartPlayAnim));

    // Turned on by hand, so that the next check shows the call turning it off.
    animator.SetBool(SpecialCardChangeColorView::ShouldIdleAnim, true);
    engine::Task<void> shown = effect.ShowOppCardPressedAnimation("B");
    EXPECT_FALSE(animator.GetBool(SpecialCardChangeColorView::ShouldIdleAnim));
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("ChangeColorEntrance"));
    // The entrance (0.4 s), then the colour's state (0.5 s) to its end.
    StepFor(engine::Milliseconds(450));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("ChangeColor_B"));
    EXPECT_FALSE(shown.Completed());
    EXPECT_TRUE(StepUntil([&] { return shown.Completed(); }, engine::Milliseconds(600)));
    // The opponent's colour is only shown; it must not be reported as a pick of the player's.
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(SpecialCardEffectsTest, TheDiscardAllCounterCountsAndDestroyRemovesTheEffectAfterClosing) {
    auto& effect = Load<SpecialCardDiscardAllPresenter>("DiscardAllSpecialCard");
    Step();
    // The reference turns false once its object is gone, which is how the end of the closing is
    // seen.
    engine::Ref<engine::GameObject> object(&effect.GameObject());
    engine::Text& number =
        *effect.GondelDiscardAllView()->discardAllSpecialCardMvpAnimation->numberText;
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        effect.IncreaseCounter();
        shown.push_back(number.GetText());
    }
    EXPECT_THAT(shown, ElementsAre("1", "2", "3"));
    EXPECT_EQ(effect.GondelDiscardAllModel()->Counter, 3);

    effect.Destroy();
    // The closing waits 500 ms and fades for 0.2 s before the effect goes.
    StepFor(engine::Milliseconds(400));
    EXPECT_TRUE(object);
    EXPECT_TRUE(StepUntil([&] { return !object; }, engine::Seconds(1)));
}

TEST_F(SpecialCardEffectsTest, TheCounterTextsReadAndWriteDecimals) {
    auto& effect = Load<SpecialCardPlusTwoPresenter>("GondelTest/PlusTwoSpecialCard");
    Step();
    SpecialCardPlusTwoView& view = *effect.GondelPlusTwoView();
    // The counter works through the view alone here: no Init was called and there is no model.
    EXPECT_EQ(effect.GondelPlusTwoModel(), nullptr);
    EXPECT_FALSE(view.counter->GameObject().ActiveSelf());
    // While it is hidden the counter reads as 0; setting it both shows it and writes the text that
    // Counter() reads back.
    EXPECT_EQ(view.Counter(), 0);
    effect.SetCounter(4);
    EXPECT_TRUE(view.counter->GameObject().ActiveSelf());
    EXPECT_EQ(view.counter->GetText(), "4");
    EXPECT_EQ(view.Counter(), 4);

    auto& discard = Load<SpecialCardDiscardAllPresenter>("DiscardAllSpecialCard");
    Step();
    discard.GondelDiscardAllView()->SetCounter(12);
    EXPECT_EQ(discard.GondelDiscardAllView()->Counter(), 12);
}

TEST_F(SpecialCardEffectsTest, TheKingsLengthIsItsDefaultClip) {
    struct Case {
        const char* key;
        float length;
    };
    // Both keys load the same presenter, so the length has to come from the clip in the template,
    // not from the code.
    for (const Case& c : {Case{"KingSpecialCard", 1.0f}, Case{"KingPlusSpecialCard", 1.2f}}) {
        auto& effect = Load<SpecialCardKingPresenter>(c.key);
        Step();
        // The model is checked right after Init, which comes before the length is asked for.
        effect.Init();
        EXPECT_NE(effect.GondelKingModel(), nullptr);
        EXPECT_FLOAT_EQ(effect.GetAnimationLength(), c.length) << c.key;
    }
}

TEST_F(SpecialCardEffectsTest, ThePlusCardPlaysItsColourAfterTheDelayAndWarnsForAnUnknownOne) {
    auto& effect = Load<SpecialCardPlusPresenter>("PlusSpecialCardMVP");
    Step();
    engine::Task<void> unknown = effect.PlayAnimation("L");
    // An unknown colour must not leave its caller waiting: the task is complete on return, and a
    // single log line tells of it.
    EXPECT_TRUE(unknown.Completed());
    EXPECT_EQ(LinesWith("Can't get AnimationClip for SpecialCardPlusView L color"), 1u);

    engine::Animator& animator = *effect.SpecialCardPlusView()->_animator;
    engine::Task<void> played = effect.PlayAnimation("R");
    // The looks at 280 and 320 ms lie on either side of the delay: the card is still hidden at the
    // first and in its colour's state at the second.
    StepFor(engine::Milliseconds(280));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Hidden"));
    StepFor(engine::Milliseconds(40));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Plus_R"));
    EXPECT_FALSE(played.Completed());
    // "Plus_R" lasts 0.8 s.
    EXPECT_TRUE(StepUntil([&] { return played.Completed(); }, engine::Milliseconds(900)));
}

TEST_F(SpecialCardEffectsTest, GenericInitialisersFailButOnTheChangeColourView) {
    auto& discard = Load<SpecialCardDiscardAllPresenter>("DiscardAllSpecialCard");
    auto& plusTwo = Load<SpecialCardPlusTwoPresenter>("GondelTest/PlusTwoSpecialCard");
    auto& change = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    // The casts to the shared base give the list one type and make the calls through the base's
    // generic functions.
    for (SpecialCardView* view : {static_cast<SpecialCardView*>(discard.GondelDiscardAllView()),
                                  static_cast<SpecialCardView*>(plusTwo.GondelPlusTwoView())}) {
        EXPECT_THROW(view->InitializeView(1), std::logic_error);
        EXPECT_THROW(view->UpdateView(1), std::logic_error);
    }
    // The change-colour view accepts both calls, whatever the type of the argument: a number here
    // and a string in the next.
    EXPECT_NO_THROW(change.GondelChangeColorView()->InitializeView(1));
    EXPECT_NO_THROW(change.GondelChangeColorView()->UpdateView(std::string("x")));
}

TEST_F(SpecialCardEffectsTest, AViewsClipEventPlaysItsSound) {
    auto& effect = Load<SpecialCardKingPresenter>("KingSpecialCard");
    Step();
    // Two clip events are sent but one sound is expected, so the second call must add nothing.
    effect.GondelKingView()->PlayAnimationSound(std::string("LuckyDrawAppear"));
    effect.GondelKingView()->PlayAnimationSound(std::string());
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("LuckyDrawAppear"));
}

}  // namespace
