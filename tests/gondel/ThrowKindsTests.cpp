// The throw kinds on cards of the shipped template: how long each throw
// takes and where the card ends, the discarded row's speed-up and sounds,
// the plus-N number, the random turns and the spin, the table's shake, the
// last card's capture without a renderer, and the throws that fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WarpImage.h"
#include "gondel/flow/cards/ThrowTableFixture.h"
#include "gondel/presentation/animations/GondelDiscardAllReturnOnTableCardsAnimation.h"
#include "gondel/presentation/animations/GondelDiscardAllThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelDiscardedThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelEndPhaseThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelKingThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelLastCardThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelPlusTwoThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelRegularThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelSpinningThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationBase.h"
#include "platform/logging/QuarloLogger.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Factory = GondelThrowCardAnimationData::ThrowAnimationFactory;

namespace {

// A scale curve whose key 3 lies at `endTime` seconds.
engine::AnimationCurve ScaleCurveEndingAt(float endTime) {
    // Four keys are needed because the discard-all kind reads the time of key 3 and fails on a
    // shorter curve. The tests pass 1.6 and 0.6, both later than 0.2, so the added key is also the
    // last one in time.
    engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.1f, 0.5f);
    curve.AddKey(0.2f, 0.9f);
    curve.AddKey(endTime, 1);
    return curve;
}

// Making a throw and starting it are separate steps. Throw prepares the card and its record, the
// test may then change either of them, and Start launches the flight. A change to the record after
// Start may come too late, as a kind can read its values at once.
class ThrowKindsTest : public ThrowTableFixture {
protected:
    // Throws a card of every kind as the table does and steps to the end.
    struct Thrown {
        // The card pointer is borrowed, while the record and its throw object are shared. The task
        // is kept here so that a test can look at its state and its failure after the flight.
        GondelCardPresenter* card = nullptr;
        std::shared_ptr<GondelThrowCardAnimationData> record;
        engine::Task<void> task;
    };
    // withParams picks the record's type, not its values: the parameter map starts without the
    // kinds' keys, and a test adds what it needs. maxOffset bounds the random turn, and zero
    // switches the turn off.
    Thrown Throw(const Factory& kind, const std::string& vfx, bool withParams = false,
                 float maxOffset = kMaxOffset) {
        Thrown thrown;
        thrown.card = &MakeGondelCard("R7", {-300, -500});
        if (withParams)
            thrown.record = RecordFor<GondelThrowCardAnimationDataWithParams>(*thrown.card, vfx,
                                                                              kind, maxOffset);
        else
            thrown.record = RecordFor(*thrown.card, vfx, kind, maxOffset);
        return thrown;
    }
    // The reference points into the given Thrown, so it is valid only as long as that object lives
    // and is not started again.
    const engine::Task<void>& Start(Thrown& thrown) {
        thrown.task = thrown.card->DoCardThrowAnimation(thrown.record);
        return thrown.task;
    }
    // A cast to a reference throws std::bad_cast when the record is a plain one, so this is only
    // for throws made with withParams set.
    static GondelThrowCardAnimationDataWithParams& Params(Thrown& thrown) {
        return dynamic_cast<GondelThrowCardAnimationDataWithParams&>(*thrown.record);
    }
    // Gives null when the throw object is of another kind. The record owns the object, so the
    // pointer must not outlive it.
    template <typename Kind>
    static Kind* KindOf(const Thrown& thrown) {
        return dynamic_cast<Kind*>(thrown.record->ThrowAnimationClassAbstract.get());
    }
    // Landing means more than a new parent: the card must also sit at the slot's anchor and have
    // shrunk or grown to the table scale. The tolerances absorb the rounding left by the tweens.
    void ExpectInSlot(const GondelCardPresenter& card) {
        EXPECT_EQ(card.Transform().Parent(), slot);
        EXPECT_NEAR(card.Rect()->AnchoredPosition().x, 0, 0.01f);
        EXPECT_NEAR(card.Rect()->AnchoredPosition().y, 0, 0.01f);
        EXPECT_NEAR(card.Transform().LocalScale().x, kTableScale, 1e-3f);
        EXPECT_NEAR(card.Transform().LocalScale().y, kTableScale, 1e-3f);
    }
};

TEST_F(ThrowKindsTest, EveryKindRunsToItsEndWithItsTimingAndSoundAndLandsInTheSlot) {
    struct Case {
        const char* kind;
        Factory make;
        const char* vfx;
        bool withParams;
        // Seconds the throw lasts; the clip's length when negative.
        double seconds;
        std::vector<std::string> sounds;
        bool moves;
        // The time of the scale curve's key 3.
        float endKey = 1.6f;
    };
    const Case cases[] = {
        {"regular",
         Make<GondelRegularThrowCardsAnimation>(),
         "RegularThrowVfx",
         false,
         -1,
         {},
         true},
        {"spinning",
         Make<GondelSpinningThrowCardsAnimation>(),
         "SpinningThrowVfx",
         false,
         -1,
         {"SpinningThrowCard"},
         true},
        // d + 0.05 s + 0.15 s, whatever the clip's 0.9 s.
        {"king",
         Make<GondelKingThrowCardsAnimation>(),
         "KingThrowVfx",
         false,
         kSpeed + 0.2,
         {},
         true},
        {"end phase",
         Make<GondelEndPhaseThrowCardsAnimation>(),
         "EndPhaseThrowVfx",
         false,
         -1,
         {},
         true},
        {"plus two",
         Make<GondelPlusTwoThrowCardsAnimation>(),
         "PlusTwoThrowVfx",
         true,
         -1,
         {},
         true},
        {"discard-all return",
         Make<GondelDiscardAllReturnOnTableCardsAnimation>(),
         "DiscardAllReturnVfx",
         false,
         -1,
         {"DiscardLast"},
         true},
        {"discarded",
         Make<GondelDiscardedThrowCardsAnimation>(),
         "DiscardedThrowVfx",
         true,
         0,
         {"Discard1"},
         true},
        // Key 3 cut to whole seconds: 1.6 s waits 1 s, 0.6 s not at all.
        {"discard-all", Make<GondelDiscardAllThrowCardsAnimation>(), "", false, 1, {}, true},
        {"discard-all, short",
         Make<GondelDiscardAllThrowCardsAnimation>(),
         "",
         false,
         0,
         {},
         true,
         0.6f},
        // Headless: the capture is skipped, the flight is not.
        {"last card",
         Make<GondelLastCardThrowCardsAnimation>(),
         "LastCardThrowVfx",
         false,
         -1,
         {"LastCardFlight"},
         true},
        {"neutral", Make<GondelThrowCardsAnimationBase>(), "", false, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without clearing, the sounds of earlier cases would still be in the list compared below.
        audio->Clear();
        Thrown thrown = Throw(c.make, c.vfx, c.withParams);
        thrown.record->cardScaleCurve = ScaleCurveEndingAt(c.endKey);
        engine::Transform* before = thrown.card->Transform().Parent();
        // A negative number stands for the length of the card's own clip. The regular throw with
        // -1 is thus measured against RegularThrowVfx, while the king's kSpeed + 0.2 is used as
        // written.
        const double expected = c.seconds >= 0 ? c.seconds : ClipSeconds(*thrown.card, c.vfx);
        const double took = SecondsUntilDone(Start(thrown));
        EXPECT_FALSE(thrown.task.IsFaulted()) << Failure(thrown.task);
        // The lower bound allows only for rounding, so a throw that ends early fails. The upper
        // one leaves 0.035 s for the task to finish on a later frame.
        EXPECT_GE(took, expected - 1e-9);
        EXPECT_LE(took, expected + 0.035);
        // A sound starts once its clip is loaded, a few frames on.
        StepFor(engine::Seconds(0.05), kTick);
        EXPECT_THAT(audio->PlayedClips(), ElementsAreArray(c.sounds));
        // The task's end is not always the card's landing. The discarded kind and the short
        // discard-all kind finish after 0 s with the card still on its way, so another second
        // passes before the position is checked.
        StepFor(engine::Seconds(1), kTick);
        if (c.moves) {
            ExpectInSlot(*thrown.card);
            // The throw also moves the slot behind its siblings: among three children it must have
            // index 2.
            EXPECT_EQ(slot->SiblingIndex(), slot->Parent()->ChildCount() - 1);
        } else {
            // The neutral kind leaves the card under the parent it had before the start.
            EXPECT_EQ(thrown.card->Transform().Parent(), before);
        }
    }
}

TEST_F(ThrowKindsTest, DiscardedCardsSpeedUpAlongTheRowAndClimbThroughFiveSounds) {
    struct Case {
        int queueNumber;
        int variation;
        float k;
    };
    // From number 1 on, k is 0.99 raised to 2^n, so each value is the square of the one before:
    // 0.9801, then 0.9801 x 0.9801 = 0.9606, then 0.9227. Number 0 gives exactly 1 and a negative
    // number gives 0.99. The sound is n + 1 held between 1 and 5, so 3 plays Discard4 while both 4
    // and 6 play Discard5.
    const Case cases[] = {{0, 1, 1},
                          {1, 2, 0.9801f},
                          {2, 3, 0.96060f},
                          {3, 4, 0.92274f},
                          {4, 5, 0.85146f},
                          {5, 5, 0.72498f},
                          {6, 5, 0.52560f},
                          // Out of the row's range: the first sound, and no overflow.
                          {-2, 1, 0.99f},
                          {5000, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queueNumber);
        EXPECT_NEAR(GondelDiscardedThrowCardsAnimation::SpeedCoefCalculate(c.queueNumber), c.k,
                    5e-5f);
        audio->Clear();
        Thrown thrown =
            Throw(Make<GondelDiscardedThrowCardsAnimation>(), "DiscardedThrowVfx", true);
        // Must be set before the start, because the kind copies it into queueNumber when the throw
        // begins.
        Params(thrown).Params["CardCount"] = c.queueNumber;
        Start(thrown);
        // It does not wait for its tweens.
        EXPECT_TRUE(thrown.task.Completed());
        EXPECT_FALSE(thrown.task.IsFaulted()) << Failure(thrown.task);
        EXPECT_EQ(KindOf<GondelDiscardedThrowCardsAnimation>(thrown)->queueNumber, c.queueNumber);
        StepFor(engine::Seconds(0.05), kTick);
        EXPECT_THAT(audio->PlayedClips(), ElementsAre("Discard" + std::to_string(c.variation)));
        // The same k is used twice, as the clip's speed here and as the factor on the tweens'
        // duration below. For 5000 it has fallen to 0 and the tweens take no time at all.
        EXPECT_NEAR(thrown.card->_animation->GetClip("DiscardedThrowVfx")->speed, c.k, 5e-5f);
        EXPECT_TRUE(thrown.card->_animation->IsPlaying("DiscardedThrowVfx"));
        // Every tween lasts d x k.
        StepFor(engine::Seconds(kSpeed * c.k + 0.01), kTick);
        ExpectInSlot(*thrown.card);
        // Puts the clip back to normal speed, so that no k is left in it for a later throw.
        thrown.card->_animation->SetSpeed("DiscardedThrowVfx", 1);
    }
    // Negative numbers are not scaled: -3 gives the same 0.99 as -2.
    EXPECT_FLOAT_EQ(GondelDiscardedThrowCardsAnimation::SpeedCoefCalculate(-3), 0.99f);
}

TEST_F(ThrowKindsTest, ARecordWithoutTheKindsParametersEndsTheThrowAtOnceWithoutMoving) {
    struct Case {
        const char* kind;
        Factory make;
        bool withParams;
    };
    // Parameter-less records for the two kinds that need parameters; then
    // parameters without the key the discarded kind reads.
    const Case cases[] = {
        {"discarded", Make<GondelDiscardedThrowCardsAnimation>(), false},
        {"plus two", Make<GondelPlusTwoThrowCardsAnimation>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        audio->Clear();
        // Both kinds get the same clip name, which does not matter because the throw ends before
        // anything is played.
        Thrown thrown = Throw(c.make, "DiscardedThrowVfx", c.withParams);
        engine::Transform* before = thrown.card->Transform().Parent();
        Start(thrown);
        EXPECT_TRUE(thrown.task.Completed());
        EXPECT_FALSE(thrown.task.IsFaulted());
        EXPECT_EQ(thrown.card->Transform().Parent(), before);
        EXPECT_TRUE(audio->PlayedClips().empty());
    }

    // Here the record has the right type but lacks the key. That is no reason to stop: the number
    // stays 0, InitQueueNumber reports false, and the clip keeps speed 1, which is also the k of
    // the row's first card.
    Thrown discarded = Throw(Make<GondelDiscardedThrowCardsAnimation>(), "DiscardedThrowVfx", true);
    Start(discarded);
    EXPECT_EQ(KindOf<GondelDiscardedThrowCardsAnimation>(discarded)->queueNumber, 0);
    EXPECT_FALSE(KindOf<GondelDiscardedThrowCardsAnimation>(discarded)->InitQueueNumber());
    EXPECT_FLOAT_EQ(discarded.card->_animation->GetClip("DiscardedThrowVfx")->speed, 1);

    // A null record is accepted too: the task completes at once and without a fault, even on a
    // throw object that has only been initialised.
    GondelEndPhaseThrowCardsAnimation endPhase;
    endPhase.Init(discarded.card->_animation);
    engine::Task<void> none = endPhase.DoAnimation(nullptr);
    EXPECT_TRUE(none.Completed());
    EXPECT_FALSE(none.IsFaulted());
}

TEST_F(ThrowKindsTest, ThePlusTwoKindReadsItsNumberAndShowsItOnTheCard) {
    Thrown plain = Throw(Make<GondelPlusTwoThrowCardsAnimation>(), "PlusTwoThrowVfx", true);
    Start(plain);
    auto* kind = KindOf<GondelPlusTwoThrowCardsAnimation>(plain);
    // 2 is the default when the key is missing. The init method then returns false, which tells a
    // caller that the default is in use and does not stop the throw.
    EXPECT_EQ(kind->plusTwoNumber, 2);
    EXPECT_FALSE(kind->InitPlustTwoNumber());

    Thrown four = Throw(Make<GondelPlusTwoThrowCardsAnimation>(), "PlusTwoThrowVfx", true);
    Params(four).Params["PlusTwoNumber"] = 4;
    Start(four);
    // The pointer has to be fetched again, since until now it refers to the first throw's object.
    kind = KindOf<GondelPlusTwoThrowCardsAnimation>(four);
    EXPECT_EQ(kind->plusTwoNumber, 4);
    // No throw shows the number by itself.
    engine::GameObject* number = Child(*four.card, "CardView/Holder/Vfx/PlusTwo");
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->ActiveSelf());

    // Called directly because the throw itself leaves the number hidden. The number is switched on
    // at once but starts fully transparent. By 0.5 s it is opaque and scaled to 3.2, and by 0.95 s
    // it has switched itself off again.
    kind->PlusTwoTextAppearing(*four.card);
    EXPECT_TRUE(number->ActiveSelf());
    // The label has to stay the first child of the PlusTwo object, as it is looked up by position
    // and not by name.
    auto* text = number->Transform().GetChild(0)->GameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "+4");
    EXPECT_EQ(number->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    StepFor(engine::Seconds(0.5), kTick);
    EXPECT_FLOAT_EQ(number->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_NEAR(number->Transform().LocalScale().x, 3.2f, 1e-3f);
    EXPECT_TRUE(number->ActiveSelf());
    StepFor(engine::Seconds(0.45), kTick);
    EXPECT_FALSE(number->ActiveSelf());
}

TEST_F(ThrowKindsTest, RandomTurnsStayInTheirKindsRangeOnBothSidesAndVanishWithoutAnOffset) {
    struct Case {
        const char* kind;
        Factory make;
        const char* vfx;
        bool withParams;
        float from;
        float to;
    };
    // The last two numbers are factors on the offset, for the size of the turn without its sign.
    // With an offset of 10 a regular throw would end between 10 and 20 degrees to either side, and
    // a king between 2 and 10.
    const Case cases[] = {
        {"regular", Make<GondelRegularThrowCardsAnimation>(), "RegularThrowVfx", false, 1, 2},
        {"king", Make<GondelKingThrowCardsAnimation>(), "KingThrowVfx", false, 0.2f, 1},
        {"end phase", Make<GondelEndPhaseThrowCardsAnimation>(), "EndPhaseThrowVfx", false, 0.2f,
         1},
        {"plus two", Make<GondelPlusTwoThrowCardsAnimation>(), "PlusTwoThrowVfx", true, 0.2f, 1},
        {"discard-all return", Make<GondelDiscardAllReturnOnTableCardsAnimation>(),
         "DiscardAllReturnVfx", false, 0.8f, 1},
        {"discarded", Make<GondelDiscardedThrowCardsAnimation>(), "DiscardedThrowVfx", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::set<int> sides;
        for (int i = 0; i < 10; ++i) {
            Thrown thrown = Throw(c.make, c.vfx, c.withParams);
            Start(thrown);
            // A fixed wait, not the task's end, because the discarded kind completes before its
            // turn has been made.
            StepFor(engine::Seconds(1.2), kTick);
            const float angle = ZAngle(thrown.card->Transform());
            EXPECT_GE(std::abs(angle), c.from * kMaxOffset - 1e-3f);
            EXPECT_LE(std::abs(angle), c.to * kMaxOffset + 1e-3f);
            // An angle of exactly zero belongs to neither side. The discarded kind's range starts
            // at 0, so such a turn is allowed there.
            if (angle != 0)
                sides.insert(angle > 0 ? 1 : -1);
        }
        EXPECT_EQ(sides.size(), 2u);

        // The offset is a factor of the turn, so zero has to cancel it whatever the random part
        // was.
        Thrown flat = Throw(c.make, c.vfx, c.withParams, 0);
        Start(flat);
        StepFor(engine::Seconds(1.2), kTick);
        EXPECT_NEAR(ZAngle(flat.card->Transform()), 0, 1e-3f);
    }
}

// After 720 degrees the card faces the same way as after none, so the final angle cannot tell the
// two modes apart. The test therefore adds up the turn frame by frame.
TEST_F(ThrowKindsTest, TheSpinFollowsTheRecordsRotateMode) {
    struct Case {
        engine::RotateMode mode;
        float turned;
    };
    // 720 degrees: two whole turns beyond 360, none the shortest way.
    const Case cases[] = {{engine::RotateMode::FastBeyond360, 720}, {engine::RotateMode::Fast, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turned);
        Thrown thrown = Throw(Make<GondelSpinningThrowCardsAnimation>(), "SpinningThrowVfx");
        thrown.record->vector3DoLocalRotate = {0, 0, 720};
        thrown.record->cardRotationMode = c.mode;
        Start(thrown);
        float turned = 0;
        float last = ZAngle(thrown.card->Transform());
        for (int i = 0; i < 60; ++i) {
            Step(kTick);
            const float now = ZAngle(thrown.card->Transform());
            float delta = now - last;
            // Takes out the jump where the angle wraps round. From 170 to -170 the raw difference
            // is -340; divided by 360 it rounds to -1, which leaves the true step of 20. This
            // holds only while the card turns less than 180 degrees per frame.
            delta -= 360 * std::round(delta / 360);
            turned += delta;
            last = now;
        }
        // Only the amount counts here, not the direction of the spin.
        EXPECT_NEAR(std::abs(turned), c.turned, 1);
        EXPECT_TRUE(thrown.task.Completed());
    }
}

TEST_F(ThrowKindsTest, ThePanelAndTheBackgroundShakeInTheirWindowAndComeBackToRest) {
    Thrown thrown = Throw(Make<GondelKingThrowCardsAnimation>(), "KingThrowVfx");
    Start(thrown);
    bool shookEarly = false;
    bool panelShook = false;
    bool backgroundShook = false;
    double t = 0;
    // The limit of 2 s ends the loop if the throw does not finish, and the check after it then
    // reports that.
    while (!thrown.task.Completed() && t < 2) {
        Step(kTick);
        t += 0.01;
        const bool panelMoved = panel->Transform().LocalPosition() != engine::Vector3::Zero();
        const bool backgroundMoved =
            background->Transform().LocalPosition() != engine::Vector3::Zero();
        // The shake may begin 0.05 s after the flight of kSpeed seconds. The small margin keeps
        // the rounding gathered in t from counting the window's first frame as early.
        if (t < kSpeed + 0.05 - 1e-6)
            shookEarly = shookEarly || panelMoved || backgroundMoved;
        panelShook = panelShook || panelMoved;
        backgroundShook = backgroundShook || backgroundMoved;
    }
    EXPECT_TRUE(thrown.task.Completed());
    EXPECT_FALSE(shookEarly);
    EXPECT_TRUE(panelShook);
    EXPECT_TRUE(backgroundShook);
    // The comparison is exact, so the shake has to put the resting position back and not merely
    // fade out close to it.
    EXPECT_EQ(panel->Transform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(background->Transform().LocalPosition(), engine::Vector3::Zero());
}

TEST_F(ThrowKindsTest, ALastCardThrowWithoutARendererKeepsTheSpriteAndRemovesItsCaptureObjects) {
    // The level is lowered only around the start, because the message looked for below is written
    // at debug level.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    Thrown thrown = Throw(Make<GondelLastCardThrowCardsAnimation>(), "LastCardThrowVfx");
    auto* image = Child(*thrown.card, "CardView/Holder/Vfx/LastCard/FrontSide")
                      ->GetComponent<engine::WarpImage>();
    Start(thrown);
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    auto* kind = KindOf<GondelLastCardThrowCardsAnimation>(thrown);
    EXPECT_TRUE(Logs().Contains("this run draws nothing"));
    // Without a capture there is nothing to show, so the image has no sprite and the camera no
    // target texture. Both must be checked before the next step, which removes the camera.
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_EQ(kind->camera->TargetTexture(), nullptr);
    // The capture objects still exist directly after the start and are gone one frame later. The
    // references then read as false, so the throw object is not left with dangling pointers, and
    // the flight goes on without them.
    ASSERT_TRUE(kind->captureObject);
    Step(kTick);
    EXPECT_FALSE(kind->captureObject);
    EXPECT_FALSE(kind->camera);
    EXPECT_GE(SecondsUntilDone(thrown.task), 0);
    EXPECT_FALSE(thrown.task.IsFaulted()) << Failure(thrown.task);
}

TEST_F(ThrowKindsTest, ALastCardWithoutItsWarpImageLogsAndEndsWithoutMoving) {
    // Announces the error before the throw that logs it.
    ExpectErrors({"LastCard/FrontSide"});
    Thrown thrown = Throw(Make<GondelLastCardThrowCardsAnimation>(), "LastCardThrowVfx");
    // The image is looked up by its path, so a new name is enough to make it unfindable. This has
    // to happen between making the throw and starting it.
    Child(*thrown.card, "CardView/Holder/Vfx/LastCard/FrontSide")->SetName("Elsewhere");
    engine::Transform* before = thrown.card->Transform().Parent();
    Start(thrown);
    EXPECT_TRUE(thrown.task.Completed());
    // A missing image is handled by the kind itself: it logs and completes normally, unlike the
    // missing parts in the next test, which make the task fail.
    EXPECT_FALSE(thrown.task.IsFaulted());
    EXPECT_TRUE(Logs().Contains("no warp image at CardView/Holder/Vfx/LastCard/FrontSide"));
    EXPECT_EQ(thrown.card->Transform().Parent(), before);
    EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(ThrowKindsTest, AThrowThatCannotFindWhatItNeedsFailsWithItsNameAndCrashesNothing) {
    struct Case {
        const char* what;
        Factory make;
        const char* vfx;
        // Damages the finished throw just before it starts. It may be empty when the case is
        // already wrong by its arguments, as with the unknown clip.
        std::function<void(ThrowKindsTest&, Thrown&)> spoil;
        const char* message;
    };
    // A rect that exists but lies in no table panel, which sets this case apart from having no
    // slot at all.
    engine::RectTransform* canvas = DefaultCanvas().GameObject().RectTransformOrNull();
    const Case cases[] = {
        {"no shadow", Make<GondelRegularThrowCardsAnimation>(), "RegularThrowVfx",
         [](ThrowKindsTest&, Thrown& t) {
             Child(*t.card, "CardView/Holder/Shadow_Side")->SetName("Gone");
         },
         "CardView/Holder/Shadow_Side"},
        {"unknown clip", Make<GondelKingThrowCardsAnimation>(), "NoSuchClip", nullptr,
         "'NoSuchClip'"},
        {"no clip player", Make<GondelEndPhaseThrowCardsAnimation>(), "EndPhaseThrowVfx",
         [](ThrowKindsTest&, Thrown& t) { t.card->_animation = nullptr; }, "'EndPhaseThrowVfx'"},
        {"short scale curve", Make<GondelDiscardAllThrowCardsAnimation>(), "",
         [](ThrowKindsTest&, Thrown& t) {
             // Two keys make a valid curve, yet the discard-all kind needs key 3. The message must
             // state how many keys it found.
             engine::AnimationCurve shortCurve;
             shortCurve.AddKey(0, 0);
             shortCurve.AddKey(1, 1);
             t.record->cardScaleCurve = shortCurve;
         },
         "cardScaleCurve holds 2 keys"},
        {"slot outside a panel", Make<GondelKingThrowCardsAnimation>(), "KingThrowVfx",
         [canvas](ThrowKindsTest&, Thrown& t) {
             t.record->cardPosOnTable = engine::Ref<engine::RectTransform>(canvas);
         },
         "no table panel"},
        {"no slot", Make<GondelPlusTwoThrowCardsAnimation>(), "PlusTwoThrowVfx",
         [](ThrowKindsTest&, Thrown& t) { t.record->cardPosOnTable = nullptr; },
         "has no slot on the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Records with parameters are used throughout, since without them the plus-two kind would
        // end quietly before it noticed the missing slot. The other kinds take such a record as
        // well.
        Thrown thrown = Throw(c.make, c.vfx, true);
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.spoil)
            c.spoil(*this, thrown);
        Start(thrown);
        // The time is ignored because a throw may fail at once or only after some frames. What
        // counts is that the task ends, since a failure that left it pending would hold up whoever
        // awaits the throw.
        SecondsUntilDone(thrown.task);
        ASSERT_TRUE(thrown.task.Completed());
        EXPECT_THAT(Failure(thrown.task), HasSubstr(c.message));
        // Whatever had started runs on harmlessly.
        StepFor(engine::Seconds(1), kTick);
    }
}

}  // namespace
