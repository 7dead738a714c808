// The freeze effects on their shipped templates: the seat's frozen-out
// indicator and its clips, the freeze comet's flight, callback and end, and
// the freeze card's effect sending comets to real cards and running its
// particles, all on the manual clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/GondelFreezeComet.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "support/LogRecorder.h"

namespace {

using ::testing::ElementsAre;

// Checks the seat view, the comet and the card effect by starting one action and reading their
// state just before and just after something is due. The usual pattern is StepFor(due time -
// kFrame * 2) followed by StepFrames(3), which ends one frame past the due time. Comets are tested
// alone through Initialize first, then as the children that PlayFreezeAnimation adds to the
// effect's container. Flights and effect animations that may still be running are handed to
// Finish, so they end inside the test that began them.
class FreezeEffectsTest : public OverlayFixture {
protected:
    GondelPlayerFreezeView& Indicator() {
        return Load<GondelPlayerFreezeView>("GondelPlayerFreezeIndicator");
    }
    static bool Playing(GondelPlayerFreezeView& view, const engine::ClipInfo& clip) {
        return view.playerAnimation->IsPlaying(clip.name);
    }
    static std::string Shown(GondelPlayerFreezeView& view) {
        return view._freezeIndicatorText->GetText();
    }

    // A comet of the shipped template under the Default canvas at world
    // (x, y).
    GondelFreezeComet& Comet(engine::Vector3 at = {}) {
        auto& comet = Load<GondelFreezeComet>("FreezeComet");
        comet.Transform().SetPosition(at);
        return comet;
    }
    // World position of the point on the card's freeze overlay that comets aim for. The card must
    // still have its overlay, so a test that clears _freezeCardView cannot use this.
    static engine::Vector3 LandingOf(GondelCardPresenter& card) {
        return card.FreezeCardView()->GetFreezeCometTarget()->Position();
    }
    // The value of the X curve's key at that time, if there is one.
    static std::optional<float> KeyAt(const engine::AnimationCurve& curve, float time) {
        // The comparison is exact, with no tolerance, so the caller has to pass the very value the
        // key was made with; the curve test passes the comet's own _offsetKeyTime.
        for (const auto& key : curve.Keys())
            if (key.time == time)
                return key.value;
        return std::nullopt;
    }

    SpecialCardFreezePresenter& Effect() {
        return Load<SpecialCardFreezePresenter>("FreezeSpecialCardMVP");
    }
    // Counts the container's children, so a comet counts from its creation until it is destroyed,
    // even after it has landed and faded.
    static int CometsFlying(SpecialCardFreezePresenter& effect) {
        return effect._cometsContainer->ChildCount();
    }
};

TEST_F(FreezeEffectsTest, AFreezePlaysTheFreezeClipThenTheIdleLoop) {
    GondelPlayerFreezeView& seat = Indicator();
    seat.FreezePlayer(2);
    EXPECT_TRUE(seat.IsFrozen());
    EXPECT_EQ(Shown(seat), "2");
    EXPECT_TRUE(Playing(seat, seat.freezePlayerAnim));
    EXPECT_TRUE(Waiting("Wait for freeze player animation", TaskType::Animation));
    // Two frames short of the clip's end the idle loop must not have begun; the three frames that
    // follow cross the end by one.
    StepFor(engine::Seconds(seat.freezePlayerAnim.length) - kFrame * 2);
    EXPECT_FALSE(Playing(seat, seat.freezeIdlePlayerAnim));
    StepFrames(3);
    EXPECT_TRUE(Playing(seat, seat.freezeIdlePlayerAnim));
}

TEST_F(FreezeEffectsTest, AFreezeOfAFrozenSeatChangesTheNumberWithoutTheFreezeClip) {
    GondelPlayerFreezeView& seat = Indicator();
    seat.FreezePlayer(2);
    StepFor(engine::Seconds(1));
    // Without the idle loop running here, the later check that the change clip replaced it would
    // prove nothing.
    ASSERT_TRUE(Playing(seat, seat.freezeIdlePlayerAnim));

    seat.FreezePlayer(3);
    EXPECT_TRUE(Playing(seat, seat._changeFrozenOutIndicatorAnim));
    EXPECT_FALSE(Playing(seat, seat.freezePlayerAnim));
    EXPECT_FALSE(Playing(seat, seat.freezeIdlePlayerAnim));
    EXPECT_TRUE(Waiting("wait for indicator change animation", TaskType::Delay));
    EXPECT_TRUE(Waiting("delay for change frozen out indicator text", TaskType::Delay));
    // The number turns during the change clip, after its delay.
    StepFor(engine::Seconds(seat._delayForChangeFrozenOutIndicator) - kFrame * 2);
    EXPECT_EQ(Shown(seat), "2");
    StepFrames(3);
    EXPECT_EQ(Shown(seat), "3");
    EXPECT_TRUE(Playing(seat, seat._changeFrozenOutIndicatorAnim));
    // The clip has already run for the delay plus about a frame, so stepping its whole length
    // again ends well past its end, where the idle loop must be back.
    StepFor(engine::Seconds(seat._changeFrozenOutIndicatorAnim.length));
    EXPECT_TRUE(Playing(seat, seat.freezeIdlePlayerAnim));
    EXPECT_FALSE(Playing(seat, seat.freezePlayerAnim));
    EXPECT_TRUE(seat.IsFrozen());
}

TEST_F(FreezeEffectsTest, AChangeToTheRecordedNumberIsSkipped) {
    GondelPlayerFreezeView& seat = Indicator();
    seat.FreezePlayer(2);
    StepFor(engine::Seconds(1));
    // Passing the view's own record makes the argument equal to it by construction, which is the
    // condition for the skip. The idle loop then carries on undisturbed and no change clip starts.
    seat.FreezePlayer(seat._currentFrozenOutIndicator);
    EXPECT_TRUE(Playing(seat, seat.freezeIdlePlayerAnim));
    EXPECT_FALSE(Playing(seat, seat._changeFrozenOutIndicatorAnim));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Shown(seat), "2");
}

TEST_F(FreezeEffectsTest, AnUnfreezeActsOnlyOnAFrozenSeat) {
    GondelPlayerFreezeView& seat = Indicator();
    // The seat has never been frozen, so this call must leave the animation player idle; a stray
    // unfreeze must not play its clip.
    seat.UnfreezePlayer();
    EXPECT_FALSE(seat.IsFrozen());
    EXPECT_FALSE(seat.playerAnimation->IsPlaying());

    seat.FreezePlayer(1);
    StepFor(engine::Seconds(1));
    seat.UnfreezePlayer();
    EXPECT_FALSE(seat.IsFrozen());
    EXPECT_TRUE(Playing(seat, seat.unfreezePlayerAnim));
    EXPECT_FALSE(Playing(seat, seat.freezeIdlePlayerAnim));
    // An unfreeze during the freeze clip keeps the idle loop away too.
    seat.FreezePlayer(1);
    // No frame passes between the two calls, so the wait for the freeze clip is still pending. The
    // second stepped afterwards is as long as the one that brought the idle loop in above, so a
    // wait left running would show.
    seat.UnfreezePlayer();
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(Playing(seat, seat.freezeIdlePlayerAnim));
}

// The key's value is power + share * (1.2 - power), where share is the sideways distance over the
// threshold. At distance 0.15 and threshold 0.3 the share is 0.5, so a key power of 0.4 would give
// 0.8. A threshold of 0 is replaced by 0.01: distance 0.005 again gives 0.5, while distance 0 is
// nudged to 0.05, beyond 0.01, and gets no key.
TEST_F(FreezeEffectsTest, TheCurveKeyGrowsWithTheStartingDistance) {
    struct Case {
        float threshold;
        float distance;
        std::optional<float> share;  // of the way from the key power to 1.2
    };
    // A comet right above its target is nudged 0.05 sideways first; from
    // the threshold on there is no key.
    const std::vector<Case> cases = {
        {0.3f, 0.0f, 0.05f / 0.3f}, {0.3f, 0.15f, 0.5f},        {0.3f, 0.301f, std::nullopt},
        {0.0f, 0.005f, 0.5f},       {0.0f, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.distance);
        GondelCardPresenter& card = MakeGondelCard("R5", {0, 200});
        Step();
        const engine::Vector3 landing = LandingOf(card);
        GondelFreezeComet& comet = Comet({landing.x + c.distance, landing.y - 1, 0});
        // Must be set before Initialize, which reads the threshold, corrects a zero one and adds
        // the key, all before the first step of the clock.
        comet._offsetTreshold = c.threshold;
        const std::size_t keys = comet._curveX.Keys().size();
        auto flight = comet.Initialize(&card, nullptr);
        const float power = comet._offsetKeyPower;
        const std::optional<float> key = KeyAt(comet._curveX, comet._offsetKeyTime);
        if (c.share.has_value()) {
            ASSERT_TRUE(key.has_value());
            EXPECT_NEAR(*key, power + *c.share * (1.2f - power), 1e-3f);
            EXPECT_EQ(comet._curveX.Keys().size(), keys + 1);
        } else {
            // An unchanged count is the proof that no key was added, at this time or at another.
            EXPECT_EQ(comet._curveX.Keys().size(), keys);
        }
        if (c.threshold == 0) {
            EXPECT_EQ(comet._offsetTreshold, 0.01f);
        }
        Finish(std::move(flight));
    }
}

TEST_F(FreezeEffectsTest, TwoCometsFromOneTemplateLeaveItsCurveUnchanged) {
    GondelCardPresenter& card = MakeGondelCard("B2", {0, 200});
    Step();
    const engine::Vector3 landing = LandingOf(card);
    GondelFreezeComet& first = Comet({landing.x, landing.y - 1, 0});
    const engine::AnimationCurve authored = first._curveX;
    auto flight = first.Initialize(&card, nullptr);
    // Guards the test's premise: if the first comet's curve had not changed, finding the second
    // one as authored would say nothing about sharing.
    ASSERT_NE(first._curveX, authored);
    GondelFreezeComet& second = Comet({landing.x, landing.y - 1, 0});
    EXPECT_EQ(second._curveX, authored);
    auto again = second.Initialize(&card, nullptr);
    // The first flight is still under way here. Exactly one key more than authored means that the
    // second comet added its own and inherited none from the first.
    EXPECT_EQ(second._curveX.Keys().size(), authored.Keys().size() + 1);
    Finish(std::move(flight));
    Finish(std::move(again));
}

TEST_F(FreezeEffectsTest, TheCallbackRunsOnItsOwnTimerAndShowsTheBurst) {
    // A flight that ends before the callback's time, and one that ends after.
    for (const float flightSeconds : {0.1f, 1.0f}) {
        SCOPED_TRACE(flightSeconds);
        GondelCardPresenter& card = MakeGondelCard("G7", {150, 200});
        Step();
        GondelFreezeComet& comet = Comet();
        comet._animDuration = flightSeconds;
        comet._fadeDuration = 0.1f;
        comet._onCometCompleteDelay = 0.5f;
        // Long enough to keep the comet and its burst object in existence while they are read
        // after the callback.
        comet._delayBeforeDestroy = 2;
        std::vector<engine::Transform*> called;
        auto flight =
            comet.Initialize(&card, [&](engine::Transform* target) { called.push_back(target); });
        EXPECT_FALSE(comet._particlesGondel->GameObject().ActiveSelf());
        StepFor(engine::Seconds(0.5) - kFrame * 2);
        EXPECT_TRUE(called.empty());
        EXPECT_FALSE(comet._particlesGondel->GameObject().ActiveSelf());
        // With the 0.1 second fade the short flight is over at 0.2 seconds, before the callback's
        // 0.5, and the long one at 1.1. The callback must therefore wait on neither the flight nor
        // its completion.
        EXPECT_EQ(flight.Completed(), flightSeconds < 0.5f);
        StepFrames(3);
        // The callback is handed the card's own transform, not the overlay's landing point.
        EXPECT_THAT(called, ElementsAre(&card.Transform()));
        EXPECT_TRUE(comet._particlesGondel->GameObject().ActiveSelf());
        Finish(std::move(flight));
        // Runs on past the destroy delay to show that the callback came once and is not repeated.
        StepFor(engine::Seconds(2.5));
        EXPECT_THAT(called, ElementsAre(&card.Transform()));
    }
}

TEST_F(FreezeEffectsTest, ACometWithoutATargetOrOverlayDestroysItselfAndCallsNothing) {
    for (const bool withCard : {false, true}) {
        SCOPED_TRACE(withCard);
        LogRecorder log;
        GondelCardPresenter& card = MakeGondelCard("Y3", {0, 200});
        // Matters only in the round that passes the card; the other round passes null and must end
        // the same way, but without the log message.
        card._freezeCardView = {};
        GondelFreezeComet& comet = Comet();
        comet._delayBeforeDestroy = 0.5f;
        // Turns false once the comet is destroyed, so it can be tested afterwards where the plain
        // reference could not be used.
        engine::Ref<GondelFreezeComet> alive(&comet);
        bool called = false;
        auto flight = comet.Initialize(withCard ? &card : nullptr,
                                       [&](engine::Transform*) { called = true; });
        EXPECT_TRUE(flight.Completed());
        EXPECT_EQ(log.Contains("has no freeze overlay"), withCard);
        StepFor(engine::Seconds(0.5) - kFrame * 2);
        EXPECT_TRUE(alive);
        StepFor(engine::Seconds(2));
        EXPECT_FALSE(alive);
        EXPECT_FALSE(called);
    }
}

TEST_F(FreezeEffectsTest, CometsStartApartAndTheEffectEndsWithTheLast) {
    SpecialCardFreezePresenter& effect = Effect();
    std::vector<engine::Ref<BaseCardPresenter>> targets;
    std::vector<GondelCardPresenter*> cards;
    for (int i = 0; i < 3; ++i) {
        cards.push_back(&MakeGondelCard("R" + std::to_string(i + 1), {-150.0f + 150 * i, 250}));
        targets.emplace_back(cards.back());
    }
    Step();
    auto animation = effect.PlayFreezeAnimation(targets);
    EXPECT_EQ(CometsFlying(effect), 1);
    const engine::Duration between = engine::Seconds(effect._delayBetweenComets);
    StepFor(between - kFrame * 2);
    EXPECT_EQ(CometsFlying(effect), 1);
    StepFrames(3);
    EXPECT_EQ(CometsFlying(effect), 2);
    StepFor(between);
    EXPECT_EQ(CometsFlying(effect), 3);
    // No wait after the last: the effect ends with the last comet's flight
    // and fade.
    auto* last =
        effect._cometsContainer->GetChild(2)->GameObject().GetComponent<GondelFreezeComet>();
    ASSERT_NE(last, nullptr);
    const engine::Duration flight =
        engine::Seconds(last->_animDuration) + engine::Seconds(last->_fadeDuration);
    // The margin is wider than usual because the last comet may have started a frame or so before
    // this point: four frames short, then six, ends two frames past the computed time.
    StepFor(flight - kFrame * 4);
    EXPECT_FALSE(animation.Completed());
    StepFrames(6);
    EXPECT_TRUE(animation.Completed());
    for (GondelCardPresenter* card : cards)
        EXPECT_TRUE(card->FreezeCardView()->IsFrozen());
    StepFrames(2);
    // The comet sound plays once for the whole effect, while the freeze sound plays once for each
    // of the three cards.
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Comet", "Freeze_Card_Freeze",
                                                  "Freeze_Card_Freeze", "Freeze_Card_Freeze"));
}

TEST_F(FreezeEffectsTest, ACardFreezesWhenItsCometLandsBeforeTheFade) {
    SpecialCardFreezePresenter& effect = Effect();
    GondelCardPresenter& card = MakeGondelCard("B9", {0, 250});
    Step();
    auto animation = effect.PlayFreezeAnimation({engine::Ref<BaseCardPresenter>(&card)});
    auto* comet =
        effect._cometsContainer->GetChild(0)->GameObject().GetComponent<GondelFreezeComet>();
    ASSERT_NE(comet, nullptr);
    // Keeps the full alpha check below meaningful: the callback has to fall inside the flight,
    // before any fade can begin.
    ASSERT_LT(comet->_onCometCompleteDelay, comet->_animDuration);
    auto* item = comet->_cometItem->GameObject().GetComponent<engine::CanvasGroup>();
    StepFor(engine::Seconds(comet->_onCometCompleteDelay) - kFrame * 2);
    EXPECT_FALSE(card.FreezeCardView()->IsFrozen());
    StepFrames(3);
    EXPECT_TRUE(card.FreezeCardView()->IsFrozen());
    EXPECT_EQ(item->Alpha(), 1.0f);
    Finish(std::move(animation));
}

TEST_F(FreezeEffectsTest, OnlyGondelCardsWithAnOverlayGetAComet) {
    LogRecorder log;
    SpecialCardFreezePresenter& effect = Effect();
    BaseCardPresenter& plain = MakeCard("R2");
    GondelCardPresenter& bare = MakeGondelCard("R3", {-150, 250});
    bare._freezeCardView = {};
    GondelCardPresenter& card = MakeGondelCard("R4", {150, 250});
    Step();
    auto animation = effect.PlayFreezeAnimation({engine::Ref<BaseCardPresenter>(&plain),
                                                 engine::Ref<BaseCardPresenter>(&bare),
                                                 engine::Ref<BaseCardPresenter>(&card)});
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(animation.Completed());
    EXPECT_TRUE(card.FreezeCardView()->IsFrozen());
    // Two of the three cards get no comet but the message appears once, so one of them is passed
    // over without it.
    EXPECT_EQ(log.CountContaining("has no freeze overlay"), 1u);
    EXPECT_EQ(CometsFlying(effect), 0);
}

TEST_F(FreezeEffectsTest, ParticlesPlayAfterTheStartDelayUnlessToldNotTo) {
    for (const bool toldNot : {false, true}) {
        SCOPED_TRACE(toldNot);
        SpecialCardFreezePresenter& effect = Effect();
        engine::ParticleSystem& particles = *effect._particleSystem;
        effect.StartParticlesSystem();
        StepFor(engine::Seconds(effect._particlesStartDelay) - kFrame * 3);
        EXPECT_FALSE(particles.IsPlaying());
        // Told three frames before the start is due, so the call has to cancel a delay already
        // running, not merely block later starts.
        if (toldNot)
            effect.DoNotPlayParticles();
        StepFrames(4);
        EXPECT_EQ(particles.IsPlaying(), !toldNot);
        // Once told, never again.
        effect.StartParticlesSystem();
        StepFor(engine::Seconds(effect._particlesStartDelay + 0.1));
        EXPECT_EQ(particles.IsPlaying(), !toldNot);
    }
}

TEST_F(FreezeEffectsTest, StoppingTheParticlesLetsTheEmittedOnesFinish) {
    SpecialCardFreezePresenter& effect = Effect();
    engine::ParticleSystem& particles = *effect._particleSystem;
    particles.Play(true);
    StepFor(engine::Seconds(0.5));
    // Particles must exist before the stop, or their outliving it could not be shown.
    ASSERT_TRUE(particles.IsAlive());
    effect.StopParticlesSystem();
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(particles.IsAlive());
    // The longest lifetime plus a margin, counted from the stop, outlasts even a particle emitted
    // in the last frame before it.
    StepFor(engine::Seconds(particles.StartLifetime().max + 0.1));
    EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
