// The small widgets around the seats: the clip queue of a seat, the
// last-card bubble, the global-timer widget, the Kelmo button, the floating
// deck's counter, the draw arrow's sound hook, the end-round seat and the
// table's goods tooltip width.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AudioClip.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/AnimationQueueHandler.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/table/GondelEndRoundPlayerView.h"
#include "gondel/presentation/table/GondelFloatingDeckPresenter.h"
#include "gondel/presentation/table/GondelGlobalTimerView.h"
#include "gondel/presentation/table/GondelGoodsInventoryTooltipView.h"
#include "gondel/presentation/table/GondelManualDrawIndicator.h"
#include "gondel/presentation/table/KelmoButtonPresenter.h"
#include "gondel/presentation/table/LastCardBubbleView.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds each small widget by hand on the default canvas, wires its references, steps a frame and
// then calls it as the table would. Most tests run a table of rows, and each row there makes a
// fresh object and destroys it before the next, so no clip or text carries over. Clips come from
// Clip() with known lengths, which lets the timing checks be worked out exactly. One test loads
// the shipped floating deck instead, to check the template's own wiring.
class SeatWidgetsTest : public OverlayFixture {
protected:
    // The object belongs to the canvas, not to the caller; a test that reuses a name in a loop
    // destroys the object at the end of the row.
    engine::GameObject& Object(const char* name) {
        return *engine::GameObject::Create(name, &DefaultCanvas().Transform(), true);
    }
    // Clips play once unless told otherwise, and a clip that loops never ends by itself. That
    // difference decides whether a queued clip has to wait.
    static engine::ClipInfo Clip(const char* name, float length,
                                 engine::ClipWrapMode wrap = engine::ClipWrapMode::Once) {
        return engine::ClipInfo{name, length, wrap, 1};
    }
};

TEST_F(SeatWidgetsTest, AQueuedClipWaitsOnlyBehindAPlayingClipThatEnds) {
    struct Case {
        const char* name;
        const char* playing;  // "" for none
        bool playsAtOnce;
    };
    // Waiting behind "Idle" would last for ever, so a looping clip is cut off at once, just as if
    // nothing were playing; only "Show" holds "Hide" back.
    const Case cases[] = {{"nothing playing", "", true},
                          {"behind a clip that ends", "Show", false},
                          {"behind a looping clip", "Idle", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& seat = Object("Seat");
        auto& player = seat.AddComponent<engine::ClipPlayer>();
        // Without this a clip could start by itself and spoil the row where nothing is playing.
        player.SetPlayAutomatically(false);
        player.AddClip(Clip("Show", 0.5f));
        player.AddClip(Clip("Idle", 1, engine::ClipWrapMode::Loop));
        player.AddClip(Clip("Hide", 0.5f));
        auto& queue = seat.AddComponent<AnimationQueueHandler>();
        queue._animation = engine::Ref<engine::ClipPlayer>(&player);
        Step();
        if (*c.playing != '\0')
            player.Play(c.playing);
        Step();
        queue.Play("Hide");
        EXPECT_EQ(player.IsPlaying("Hide"), c.playsAtOnce);
        if (!c.playsAtOnce) {
            EXPECT_TRUE(player.IsPlaying(c.playing));
            // "Show" lasts 0.5 s, so after this time it has ended and the queue must have moved on
            // to "Hide".
            StepFor(engine::Seconds(0.5));
            EXPECT_TRUE(player.IsPlaying("Hide"));
        } else if (*c.playing != '\0') {
            EXPECT_FALSE(player.IsPlaying(c.playing));
        }
        engine::Destroy(&seat);
        Step();
    }
}

TEST_F(SeatWidgetsTest, TheBubbleDisappearsTwoSecondsAfterItStartedToAppear) {
    struct Case {
        float appearSeconds;
        double disappearAfter;  // seconds from the call
    };
    // The wait is two seconds less the length of the appear clip, and not below zero: 2 - 0.5 =
    // 1.5 and 2 - 0.25 = 1.75. At 2 s or longer nothing is left to wait for, and the disappear
    // clip starts within the call.
    const Case cases[] = {{0.5f, 1.5}, {0.25f, 1.75}, {2.0f, 0}, {3.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appearSeconds);
        engine::GameObject& object = Object("Bubble");
        auto& player = object.AddComponent<engine::ClipPlayer>();
        player.SetPlayAutomatically(false);
        auto& bubble = object.AddComponent<LastCardBubbleView>();
        bubble._appearAnimationClip = Clip("Appear", c.appearSeconds);
        // Five seconds is long enough for the clip to be still playing whenever a row looks for
        // it.
        bubble._diappearAnimationClip = Clip("Disappear", 5);
        player.AddClip(bubble._appearAnimationClip);
        player.AddClip(bubble._diappearAnimationClip);
        bubble._animation = engine::Ref<engine::ClipPlayer>(&player);
        Step();
        bubble.ShowLastCard();
        if (c.disappearAfter == 0) {
            EXPECT_TRUE(player.IsPlaying("Disappear"));
        } else {
            EXPECT_TRUE(player.IsPlaying("Appear"));
            // Stops two frames short of the due time and then runs three more, so the start is
            // pinned to within a few frames without asking for the exact one.
            StepFor(engine::Seconds(c.disappearAfter) - kFrame * 2);
            EXPECT_FALSE(player.IsPlaying("Disappear"));
            StepFrames(3);
            EXPECT_TRUE(player.IsPlaying("Disappear"));
        }
        engine::Destroy(&object);
        Step();
    }
}

TEST_F(SeatWidgetsTest, TheGlobalTimerShowsItsTimerOnlyWhenAsked) {
    for (bool showTimer : {true, false}) {
        SCOPED_TRACE(showTimer);
        engine::GameObject& object = Object("GlobalTimer");
        engine::GameObject& timer = *engine::GameObject::Create("Timer", &object.Transform(), true);
        auto& ticking = timer.AddComponent<engine::ClipPlayer>();
        ticking.SetPlayAutomatically(false);
        ticking.AddClip(Clip("Ticking", 1, engine::ClipWrapMode::Loop));
        ticking.SetDefaultClip("Ticking");
        auto& view = object.AddComponent<GondelGlobalTimerView>();
        view.timerObject = engine::Ref<engine::GameObject>(&timer);
        view.tickingIdleAnimation = engine::Ref<engine::ClipPlayer>(&ticking);
        // Starts inactive, so that the check after Activate proves that the call itself turned the
        // object on.
        object.SetActive(false);
        Step();
        view.Activate(showTimer);
        EXPECT_TRUE(object.ActiveSelf());
        // The object comes on in both rows; only the timer child and its ticking follow the flag.
        EXPECT_EQ(timer.ActiveSelf(), showTimer);
        EXPECT_EQ(ticking.IsPlaying("Ticking"), showTimer);
        Step();
        view.Deactivate();
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_FALSE(ticking.IsPlaying("Ticking"));
        engine::Destroy(&object);
        Step();
    }
}

TEST_F(SeatWidgetsTest, TheKelmoButtonDropsItsSubscribersWhenDestroyed) {
    engine::GameObject& object = Object("Kelmo");
    auto& view = object.AddComponent<KelmoButtonView>();
    auto& button = object.AddComponent<KelmoButtonPresenter>();
    button.View = engine::Ref<KelmoButtonView>(&view);
    Step();
    // The test sets only the view; the model has to be there by itself after the first step.
    ASSERT_NE(button.Model, nullptr);
    int pressed = 0;
    button.OnKelmoButtonClicked.Add([&pressed] { ++pressed; });
    button.KelmoButtonClicked();
    EXPECT_EQ(pressed, 1);
    button.DestroyPresenter();
    EXPECT_TRUE(button.OnKelmoButtonClicked.Empty());
    // The presenter is still a live object here, as no frame has run since DestroyPresenter. The
    // press therefore goes through but finds no subscriber, and the count stays at 1.
    button.KelmoButtonClicked();
    EXPECT_EQ(pressed, 1);
    Step();
}

TEST_F(SeatWidgetsTest, TheFloatingDeckShowsCountsUpToItsMaximum) {
    struct Case {
        int number;
        const char* shown;  // "" when hidden
        int stored;
    };
    // Each row starts from a shown 4.
    const Case cases[] = {{7, "7", 7}, {9, "9", 9}, {0, "", 0}, {10, "4", 4}, {-1, "", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        engine::GameObject& object = Object("FloatingDeck");
        engine::GameObject& count = *engine::GameObject::Create("Count", &object.Transform(), true);
        auto& text = count.AddComponent<engine::Text>();
        auto& view = object.AddComponent<GondelFloatingDeckView>();
        view.numberOfCardsText = engine::Ref<engine::Text>(&text);
        auto& deck = object.AddComponent<GondelFloatingDeckPresenter>();
        deck.View = engine::Ref<GondelFloatingDeckView>(&view);
        // Set by hand, since a presenter made in code has no template to take its limit from.
        deck._maxAmountToPresent = 9;
        Step();
        deck.UpdateFloatingDeckNumber(4);
        deck.UpdateFloatingDeckNumber(c.number);
        const bool shown = *c.shown != '\0';
        EXPECT_EQ(count.ActiveSelf(), shown);
        if (shown) {
            EXPECT_EQ(text.GetText(), c.shown);
        }
        EXPECT_EQ(deck.Model->NumberOfCards, c.stored);
        engine::Destroy(&object);
        Step();
    }
}

TEST_F(SeatWidgetsTest, TheShippedFloatingDeckStartsHiddenAndCounts) {
    auto& deck = Load<GondelFloatingDeckPresenter>("GondelFloatingDeck");
    Step();
    ASSERT_NE(deck.View.Get(), nullptr);
    engine::Text* text = deck.View->numberOfCardsText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->GameObject().ActiveSelf());
    deck.UpdateFloatingDeckNumber(12);
    EXPECT_TRUE(text->GameObject().ActiveSelf());
    EXPECT_EQ(text->GetText(), "12");
    // One above the template's own limit, read from the deck rather than written here. The refused
    // number must leave the 12 in place.
    deck.UpdateFloatingDeckNumber(deck._maxAmountToPresent + 1);
    EXPECT_EQ(text->GetText(), "12");
}

TEST_F(SeatWidgetsTest, TheDrawArrowsClipEventPlaysItsSound) {
    for (bool withClip : {true, false}) {
        SCOPED_TRACE(withClip);
        // Sounds played in an earlier row would otherwise be counted in this one.
        audio->Clear();
        engine::GameObject& object = Object("DrawArrow");
        auto& arrow = object.AddComponent<GondelManualDrawIndicator>();
        // The second row leaves the clip unset; the event must then pass without a sound.
        if (withClip)
            arrow.drawAudioClip =
                std::make_shared<engine::AudioClip>("ArrowSound", engine::Seconds(0.5));
        Step();
        arrow.AnimEventPlayArrowSound();
        StepFrames(2);
        if (withClip) {
            EXPECT_THAT(audio->PlayedClips(), ElementsAre("ArrowSound"));
        } else {
            EXPECT_THAT(audio->PlayedClips(), IsEmpty());
        }
        engine::Destroy(&object);
        Step();
    }
}

TEST_F(SeatWidgetsTest, TheEndRoundSeatCancelsItsWorkWhenThereIsAny) {
    engine::GameObject& object = Object("EndRoundSeat");
    auto& seat = object.AddComponent<GondelEndRoundPlayerView>();
    // No cancellation source exists yet, and the call has to get by without one.
    seat.DestroySelf();
    seat._cancellationTokenSource.emplace();
    // The token is taken before DestroySelf, so it can be asked afterwards whatever becomes of the
    // source.
    engine::CancellationToken token = seat._cancellationTokenSource->Token();
    seat.DestroySelf();
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(SeatWidgetsTest, TheTooltipIsNeverNarrowerThanItsMinimum) {
    struct Case {
        int columns;
        float width;
    };
    // The width is the columns times the 60 of a cell, raised to 150 where it falls short: 1 gives
    // 60 and 2 gives 120, so both become 150, while 3 gives 180 and 5 gives 300.
    const Case cases[] = {{1, 150}, {2, 150}, {3, 180}, {5, 300}};
    engine::GameObject& object = Object("Tooltip");
    auto& tooltip = object.AddComponent<GondelGoodsInventoryTooltipView>();
    tooltip._minimumWidth = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        EXPECT_FLOAT_EQ(tooltip.GetWidth({c.columns, 1}, {60, 60}), c.width);
    }
}

}  // namespace
