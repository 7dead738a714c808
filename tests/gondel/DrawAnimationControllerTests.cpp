// The draw animations with the shipped controller's tuning (the defaults):
// to the presentation spot, into the hand, to the opponent, and the idle
// bob, on cards of the shipped card template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/animations/DrawAnimationController.h"

namespace {

// Runs the controller's draws on real cards and checks them at chosen moments of game time. Most
// timing tests note the start, begin a draw and step just short of a moment and then just past it,
// so that both an early and a late change fail. The presentation also records the shadow's resting
// offset, which ending the animation later puts back, so the idle test presents its card first.
class DrawAnimationControllerTest : public GondelDeckFixture {
protected:
    // The base fixture goes first, since the controller is placed on its canvas. A failed
    // assertion here keeps the test body from running, so the tests can use draw without checking
    // it.
    void SetUp() override {
        GondelDeckFixture::SetUp();
        engine::GameObject* object =
            engine::Instantiate("GondelDrawAnimationController", &DefaultCanvas().Transform());
        ASSERT_NE(object, nullptr);
        draw = object->GetComponent<DrawAnimationController>();
        ASSERT_NE(draw, nullptr);
    }

    // A face-down card at (x, y) on the canvas.
    GondelCardPresenter& DrawnCard(const std::string& text, engine::Vector2 at = {300, 500}) {
        GondelCardPresenter& card = MakeGondelCard(text, at);
        card.CardView()->_backImage->GameObject().SetActive(true);
        return card;
    }
    // Reads the card's back image: a card counts as revealed once the back is switched off, which
    // is why DrawnCard switches it on.
    static bool Revealed(const GondelCardPresenter& card) {
        return !card.CardView()->_backImage->GameObject().ActiveSelf();
    }
    engine::Transform& Holder(const std::string& name, engine::Vector2 at = {0, 0}) {
        engine::GameObject* object =
            engine::GameObject::Create(name, &DefaultCanvas().Transform(), true);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        return object->Transform();
    }
    // Steps 2 ms frames until the moment t seconds after the operation
    // started (t0), so that moments a frame apart are told apart.
    void StepTo(double t0, double t) {
        // The moment is counted from t0, not from the last call: going to 0.16 and then to 0.19
        // steps only 30 ms more. The small tolerance keeps rounding in the summed frame times from
        // adding a frame.
        while (engine::Time::Time() - t0 < t - 1e-6)
            Step(engine::Milliseconds(2));
    }
    // Brings angles above 180 into the negative range, so 352 reads as -8. Without this, a part
    // resting a hair below 0 would read as nearly 360 and fail a comparison with 0.
    static engine::Vector3 LocalEuler(engine::Transform& part) {
        engine::Vector3 e = part.LocalEulerAngles();
        for (float* v : {&e.x, &e.y, &e.z})
            if (*v > 180)
                *v -= 360;
        return e;
    }

    DrawAnimationController* draw = nullptr;
};

TEST_F(DrawAnimationControllerTest, TheShippedTuningIsTheDefaults) {
    const DrawAnimationController defaults;
    EXPECT_FLOAT_EQ(draw->cardSpeedPresentation, 0.5f);
    EXPECT_FLOAT_EQ(draw->cardSizeMultiplierPresentation, defaults.cardSizeMultiplierPresentation);
    EXPECT_FLOAT_EQ(draw->delayCoefficientBeforeRotate, 0.3375f);
    EXPECT_FLOAT_EQ(draw->cardSpeedToHand, 0.36f);
    EXPECT_FLOAT_EQ(draw->overlapTime, 0.35f);
    EXPECT_FLOAT_EQ(draw->cardSpeedOpponent, 0.4f);
    EXPECT_FLOAT_EQ(draw->cardSizeMultiplierOpponent, 0.6f);
    EXPECT_FLOAT_EQ(draw->overlapTimeOpponent, 0.3f);
    EXPECT_FLOAT_EQ(draw->cardShadowScale, 0.67f);
    EXPECT_EQ(draw->shadowOffsetOpponent, (engine::Vector3{-100, -186, 0}));
    EXPECT_FLOAT_EQ(draw->cardSpeedIdle, 2.7f);
    EXPECT_GT(draw->cardMoveCurveIdle.Length(), 0);
}

TEST_F(DrawAnimationControllerTest, APresentationRevealsAfterAThirdAndEndsAtHalfASecond) {
    GondelCardPresenter& card = DrawnCard("R5");
    engine::Transform& spot = Holder("Spot", {0, 100});
    // Gives the spot a child beforehand; in an empty spot the card would get index 0 whether or
    // not it was put on top.
    Holder("Above", {0, 0}).SetParent(&spot, engine::KeepWorld::No);
    engine::Transform& shadow =
        *card.Transform().FindByPath(DrawAnimationController::CARD_SHADOW_PATH);
    // Must be read before the draw starts, because the presentation moves the shadow to another
    // offset.
    const engine::Vector3 shadowAtRest = shadow.LocalPosition();
    const double t0 = engine::Time::Time();
    engine::Task<void> presented = draw->DrawToPresentation(&card, &spot, {0, 40});
    EXPECT_EQ(card.Rect()->Parent(), &spot);
    EXPECT_EQ(card.Rect()->SiblingIndex(), 1);  // on top of what the spot holds
    EXPECT_EQ(draw->OriginalShadowOffset(), shadowAtRest);
    // The reveal is due at 0.3375 of the 0.5 s presentation, about 0.169 s, which lies between the
    // checks at 0.16 and 0.19.
    StepTo(t0, 0.16);
    EXPECT_FALSE(Revealed(card));
    StepTo(t0, 0.19);
    EXPECT_TRUE(Revealed(card));
    // The same bracketing for the end at 0.5 s: still running at 0.48, done at 0.52.
    StepTo(t0, 0.48);
    EXPECT_FALSE(presented.Completed());
    StepTo(t0, 0.52);
    EXPECT_TRUE(presented.Completed());
    EXPECT_NEAR(card.Rect()->AnchoredPosition().x, 0, 0.01);
    EXPECT_NEAR(card.Rect()->AnchoredPosition().y, 40, 0.01);
    EXPECT_NEAR(card.Rect()->LocalScale().x, 1.5, 1e-3);
    EXPECT_NEAR(LocalEuler(*card.Rect()).z, 0, 0.01);
    EXPECT_NEAR((shadow.LocalPosition() - draw->shadowOffset).Magnitude(), 0, 0.01);
    engine::Transform& back = *card.Transform().FindByPath(DrawAnimationController::CARD_BACK_PATH);
    EXPECT_NEAR(LocalEuler(back).y, draw->vector3RotationPresentation.y, 0.01);
    engine::Transform& front =
        *card.Transform().FindByPath(DrawAnimationController::CARD_FRONT_PATH);
    EXPECT_NEAR(LocalEuler(front).y, 0, 0.01);
    EXPECT_EQ(LinesWith("DrawAnimationController"), 0u);  // the shipped card has every part
}

TEST_F(DrawAnimationControllerTest, ACardDestroyedBeforeItsRevealEndsThePresentationQuietly) {
    GondelCardPresenter& card = DrawnCard("R5");
    engine::Task<void> presented = draw->DrawToPresentation(&card, &Holder("Spot"), {0, 40});
    // 0.1 s is before the reveal at about 0.169 s. The further 0.15 s passes that moment but not
    // the 0.5 s end, so the task must stop at the reveal instead of waiting out the full time.
    StepFor(engine::Seconds(0.1));
    engine::Destroy(&card.GameObject());
    StepFor(engine::Seconds(0.15));
    EXPECT_TRUE(presented.Completed());
    EXPECT_FALSE(presented.IsFaulted());
    // A card gone before the start: done at once.
    EXPECT_TRUE(draw->DrawToPresentation(nullptr, &Holder("Spot2"), {0, 0}).Completed());
}

TEST_F(DrawAnimationControllerTest, ADrawToHandGoesBelowTheHandAt035AndCallsBackAt036) {
    engine::Transform& hand = Holder("Hand", {0, -600});
    // Two cards already in the hand make the change of order visible: the drawn card enters on top
    // at index 2 and later drops to 0.
    MakeGondelCard("Y1", {0, 0}, &hand);
    MakeGondelCard("Y2", {0, 0}, &hand);
    GondelCardPresenter& card = DrawnCard("B3", {0, 100});
    std::vector<GondelCardPresenter*> done;
    const double t0 = engine::Time::Time();
    engine::Task<void> moved = draw->DrawToHand(&card, &hand, {120, 30, 0}, {0, 0, -8},
                                                [&](GondelCardPresenter* c) { done.push_back(c); });
    EXPECT_EQ(card.Rect()->Parent(), &hand);
    StepTo(t0, 0.34);
    EXPECT_EQ(card.Rect()->SiblingIndex(), 2);
    // Falls between the reorder at 0.35 s and the callback at 0.36 s. The two are only 10 ms
    // apart, which is why StepTo uses such short frames.
    StepTo(t0, 0.354);
    EXPECT_EQ(card.Rect()->SiblingIndex(), 0);
    EXPECT_TRUE(done.empty());
    StepTo(t0, 0.37);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], &card);
    EXPECT_TRUE(moved.Completed());
    EXPECT_NEAR(card.Rect()->LocalPosition().x, 120, 0.01);
    EXPECT_NEAR(card.Rect()->LocalPosition().y, 30, 0.01);
    EXPECT_NEAR(LocalEuler(*card.Rect()).z, -8, 0.01);
    EXPECT_NEAR(card.Rect()->LocalScale().x, 1.5, 1e-3);
}

TEST_F(DrawAnimationControllerTest, AnOpponentDrawCallsBackAt03WhileItsTweensRunOn) {
    struct Case {
        const char* name;
        bool emptyHand;
    };
    for (const Case c :
         {Case{"onto the hand's last card", false}, Case{"into an empty hand", true}}) {
        SCOPED_TRACE(c.name);
        engine::Transform& hand = Holder("OpponentHand", {0, 700});
        GondelCardPresenter* last = nullptr;
        if (!c.emptyHand) {
            MakeGondelCard("", {-80, 10}, &hand);
            last = &MakeGondelCard("", {-140, 20}, &hand);
            // The last card's tilt gives the flight a rotation to match; at 0 the check of the
            // angle could pass without any turning.
            last->Rect()->SetLocalEulerAngles({0, 0, 12});
        }
        GondelCardPresenter& card = DrawnCard("", {0, 0});
        std::vector<GondelCardPresenter*> done;
        const double t0 = engine::Time::Time();
        engine::Task<void> flown = draw->OpponentDraw(
            &card, &hand, [&](GondelCardPresenter* drawn) { done.push_back(drawn); });
        // Taken after the call so that it includes whatever the draw changes at its start. For an
        // empty hand this is also the expected end, as there is no last card to fly to.
        const engine::Vector2 start = card.Rect()->AnchoredPosition();
        EXPECT_EQ(card.Rect()->SiblingIndex(), 0);
        engine::Canvas* layer = card.GameObject().GetComponent<engine::Canvas>();
        ASSERT_NE(layer, nullptr);
        // During the flight the card sorts through a canvas of its own, because index 0 would
        // otherwise put it beneath the hand's other cards.
        EXPECT_TRUE(layer->OverrideSorting());
        EXPECT_EQ(layer->SortingOrder(), 65);
        StepTo(t0, 0.28);
        EXPECT_TRUE(done.empty());
        // Just past the overlap time of 0.3 s: the callback and the task are done, while the 0.4 s
        // tweens go on.
        StepTo(t0, 0.31);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_TRUE(flown.Completed());
        // The 0.4 s tweens are not over yet.
        EXPECT_GT(card.Rect()->LocalScale().x, 0.6 + 1e-3);
        // The temporary canvas is looked for one frame after the callback, and the tweens must
        // still reach their targets without it.
        Step();
        EXPECT_EQ(card.GameObject().GetComponent<engine::Canvas>(), nullptr);
        StepTo(t0, 0.45);
        EXPECT_NEAR(card.Rect()->LocalScale().x, 0.6, 1e-3);
        const engine::Vector2 target = c.emptyHand ? start : last->Rect()->AnchoredPosition();
        EXPECT_NEAR(card.Rect()->AnchoredPosition().x, target.x, 0.01);
        EXPECT_NEAR(card.Rect()->AnchoredPosition().y, target.y, 0.01);
        EXPECT_NEAR(LocalEuler(*card.Rect()).z, c.emptyHand ? 0 : 12, 0.01);
        engine::Transform& shadow =
            *card.Transform().FindByPath(DrawAnimationController::CARD_SHADOW_PATH);
        EXPECT_NEAR((shadow.LocalPosition() - draw->shadowOffsetOpponent).Magnitude(), 0, 0.01);
        EXPECT_NEAR(shadow.LocalScale().x, 0.67, 1e-3);
        engine::Destroy(&hand.GameObject());
        Step();
    }
}

TEST_F(DrawAnimationControllerTest, TheIdleBobReturnsAtOnceAndRunsUntilKilled) {
    GondelCardPresenter& card = DrawnCard("G7", {0, 0});
    engine::Transform& spot = Holder("Spot");
    // Records the shadow's resting offset, which the checks after KillAnimation compare with.
    Finish(draw->DrawToPresentation(&card, &spot, {0, 0}));
    engine::GameObject& outline =
        card.Transform().FindByPath(DrawAnimationController::CARD_OUTLINE)->GameObject();
    EXPECT_FALSE(outline.ActiveSelf());
    engine::Task<void> idle = draw->PassNPlayIdle(&card);
    // The idle motion has no end of its own, so the task completes at once; a caller awaiting it
    // would otherwise hang.
    EXPECT_TRUE(idle.Completed());
    EXPECT_TRUE(outline.ActiveSelf());
    // Still bobbing and swaying after many loops.
    StepFor(engine::Seconds(2.7 * 20 + 0.5));
    const float y = card.Rect()->AnchoredPosition().y;
    const float z = LocalEuler(*card.Rect()).z;
    // Two samples 0.3 s apart show motion in both height and tilt; a single one could not tell a
    // moving card from one stopped midway.
    StepFor(engine::Seconds(0.3));
    EXPECT_NE(card.Rect()->AnchoredPosition().y, y);
    EXPECT_NE(LocalEuler(*card.Rect()).z, z);

    draw->KillAnimation(&card);
    EXPECT_FALSE(outline.ActiveSelf());
    const engine::Vector2 still = card.Rect()->AnchoredPosition();
    StepFor(engine::Seconds(0.5));
    // Compared exactly, without a tolerance: after the kill no tween may write to the card again.
    EXPECT_EQ(card.Rect()->AnchoredPosition(), still);
    engine::Transform& shadow =
        *card.Transform().FindByPath(DrawAnimationController::CARD_SHADOW_PATH);
    EXPECT_EQ(shadow.LocalPosition(), draw->OriginalShadowOffset());
    EXPECT_NEAR(LocalEuler(shadow).y, 0, 1e-3);
    EXPECT_NEAR(LocalEuler(*card.Transform().FindByPath(DrawAnimationController::CARD_BACK_PATH)).y,
                0, 1e-3);
    EXPECT_TRUE(draw->PassNPlayIdle(nullptr).Completed());
}

TEST_F(DrawAnimationControllerTest, ACardWithoutAPartMovesWithoutItAndSaysWhich) {
    GondelCardPresenter& card = DrawnCard("R2");
    engine::GameObject& back =
        card.Transform().FindByPath(DrawAnimationController::CARD_BACK_PATH)->GameObject();
    // Parts are found by their path of names, so renaming the back makes it missing for the
    // controller while the card stays otherwise whole.
    back.SetName("Elsewhere");
    engine::Task<void> presented = draw->DrawToPresentation(&card, &Holder("Spot"), {0, 0});
    StepFor(engine::Seconds(0.55));
    EXPECT_TRUE(presented.Completed());
    // The count covers the log so far: the presentation reports the missing part once, and
    // KillAnimation, which looks for it again, brings the total to 2.
    EXPECT_EQ(LinesWith("has no CardView/Holder/Card_Back"), 1u);
    // The scale still reaches 1.5, so a missing part drops only its own motion and not the card's.
    EXPECT_NEAR(card.Rect()->LocalScale().x, 1.5, 1e-3);
    draw->KillAnimation(&card);
    EXPECT_EQ(LinesWith("has no CardView/Holder/Card_Back"), 2u);
}

}  // namespace
