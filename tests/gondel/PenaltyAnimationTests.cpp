// The draw penalty on the table: the floating number, its sounds and burst,
// the cards flying onto the floating deck and back, and the spread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PenaltyAnimationFixture.h"
#include "engine/core/Destroy.h"
#include "support/LogRecorder.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Both animations return a task that moves forward as the test steps frames. The helpers therefore
// step in 10 ms frames and watch the task, then step further, because the cards land after the
// task has completed.
class PenaltyAnimationTest : public PenaltyAnimationFixture {
protected:
    // Seconds of 10 ms frames until the task completed; -1 past `limit`.
    double SecondsUntilDone(const engine::Task<void>& task, double limit = 4) {
        double elapsed = 0;
        // Completion is checked before the first step, so a task that is already done yields 0,
        // not a frame's worth of time.
        while (!task.Completed() && elapsed < limit) {
            Step(std::chrono::milliseconds(10));
            elapsed += 0.01;
        }
        // Completed() is read again here, so a task that finishes on the very last frame still
        // counts as done; -1 is left for a real timeout and can't be mistaken for a duration.
        return task.Completed() ? elapsed : -1;
    }

    // Runs one penalty to its end and lets the cards finish their flights.
    void Penalty(const std::vector<BaseCardPresenter*>& cards, int n, bool fromReconnect = false) {
        engine::Task<void> task = penalty->PlusTwoAnimation(cards, n, fromReconnect);
        // Above 0 means the task needed at least one frame and did not time out. A failed ASSERT
        // returns from this helper but not from the test that called it.
        ASSERT_GT(SecondsUntilDone(task), 0);
        // The cards keep arriving, 0.3 s each.
        StepFor(engine::Seconds(0.4 * static_cast<double>(cards.size()) + 0.5));
    }

    static float Length(engine::Vector2 v) { return std::hypot(v.x, v.y); }
    // Euler angles come back as 0 to 360, so a card leaning slightly the other way reads as 350.
    // Mapping that to -10 lets angles be scaled by 2.1 and compared by size.
    static float SignedZ(const engine::RectTransform& rect) {
        const float z = rect.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(PenaltyAnimationTest, AFreshPenaltyGrowsTheNumberAndSettlesItOnTheFloatingDeck) {
    audio->Clear();
    engine::Task<void> task = penalty->PlusTwoAnimation(CardsOnPile(2), 2, false);
    bool waitedBeforeMove = false;
    bool waitedAtEnd = false;
    double elapsed = 0;
    float grown = 0;
    while (!task.Completed() && elapsed < 3) {
        Step(std::chrono::milliseconds(10));
        elapsed += 0.01;
        // The waits exist for just part of the run, so they are sampled after each frame and
        // latched with |=; a look after the loop would find neither.
        waitedBeforeMove |= Waiting("PlusTwoAnimation", TaskType::Delay);
        waitedAtEnd |= Waiting("DelayMoveCardToFloatingDeck", TaskType::Delay);
        // The number may not exist yet on a given frame, hence the null check before its largest
        // scale is recorded.
        if (Number() != nullptr)
            grown = std::max(grown, Number()->LocalScale().x);
    }
    ASSERT_TRUE(task.Completed());
    EXPECT_NEAR(elapsed, 1.5, 0.1);
    EXPECT_TRUE(waitedBeforeMove);
    EXPECT_TRUE(waitedAtEnd);
    // The out-back ease overshoots on its way to the grown scale.
    EXPECT_GE(grown, 3.2f);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("PlusTwoVFX"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Burst(i).IsPlaying()) << i;

    // The task is over, but the cards may still be flying and the number still settling; the extra
    // second brings both to rest before positions and child counts are compared.
    StepFor(engine::Seconds(1));
    ASSERT_NE(Number(), nullptr);
    EXPECT_EQ(TextOf(*Number()), "+2");
    EXPECT_NEAR(Number()->LocalScale().x, 1.38f, 1e-3);
    EXPECT_FLOAT_EQ(AlphaOf(*Number()), 1);
    EXPECT_EQ(Number()->AnchoredPosition(), Floating()->AnchoredPosition());
    EXPECT_EQ(Number()->Parent(), Floating()->Parent());
    EXPECT_EQ(NumbersShown(), 1);
    EXPECT_EQ(Floating()->ChildCount(), 2);
    EXPECT_EQ(Pile()->ChildCount(), 0);
}

TEST_F(PenaltyAnimationTest, EachPenaltyPlaysItsSoundAndPulsesTheNumberItJoins) {
    struct Case {
        int before;  // the penalty already shown (0: none)
        int newCards;
        int n;
        bool fromReconnect;
        const char* sound;
        float scale;
    };
    // The second to fourth rows all end at +4 and differ in how they got there: two cards joining
    // a +2 play the burst sound, four fresh cards play the sting, and the same four after a
    // reconnect play the burst sound again. The last row shows a two-digit number resting at a
    // smaller scale.
    const Case cases[] = {
        {0, 2, 2, false, "PlusTwoVFX", 1.38f},        {2, 2, 4, false, "PlusFourVFX", 1.38f},
        {0, 4, 4, false, "IGB_PlusFour_Play", 1.38f}, {0, 4, 4, true, "PlusFourVFX", 1.38f},
        {8, 2, 10, false, "PlusEightVFX", 1.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " then " + std::to_string(c.n));
        if (c.before > 0)
            Penalty(CardsOnPile(c.before), c.before);
        // Drops the sounds of the penalty set up just before, so ElementsAre sees those of the
        // joining one alone.
        audio->Clear();
        // Values from 20 up keep these cards' names apart from the earlier R1 to R8.
        Penalty(CardsOnPile(c.newCards, 20), c.n, c.fromReconnect);
        EXPECT_THAT(audio->PlayedClips(), ElementsAre(c.sound));
        ASSERT_NE(Number(), nullptr);
        EXPECT_EQ(TextOf(*Number()), "+" + std::to_string(c.n));
        EXPECT_NEAR(Number()->LocalScale().x, c.scale, 1e-3);
        EXPECT_EQ(NumbersShown(), 1);
        EXPECT_EQ(Floating()->ChildCount(), c.before + c.newCards);
        // Without animation the discard removes the number but leaves the cards where they lie, so
        // the loop below destroys them under both parents before the next case.
        engine::Task<void> discard = penalty->DiscardPlusTwoAnimation(false);
        ASSERT_GT(SecondsUntilDone(discard), 0);
        for (engine::Transform* parent : {Floating(), Pile()})
            for (int i = 0; i < parent->ChildCount(); ++i)
                engine::Destroy(&parent->GetChild(i)->GameObject());
        Step();
    }
}

TEST_F(PenaltyAnimationTest, TheBurstGrowsWithThePenalty) {
    struct Case {
        int n;
        bool a, b, c;
        int aMax;  // A's maximum after the call (its template value when unchanged)
    };
    // Read before the first call, since playing a burst can change this maximum.
    const int shipped = Burst(0).MaxParticles();
    const Case cases[] = {{2, false, false, false, shipped}, {3, false, false, false, shipped},
                          {4, true, false, false, 5},        {5, false, false, false, shipped},
                          {6, true, true, false, 7},         {7, false, false, false, shipped},
                          {8, true, true, true, 7},          {10, true, true, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Puts the template value back, so a row expecting `shipped` proves that its call left the
        // maximum alone. The odd sizes 3, 5 and 7 start no burst at all.
        Burst(0).SetMaxParticles(shipped);
        penalty->PlayPlusTwoVfx(c.n);
        StepFrames(3);
        EXPECT_EQ(Burst(0).IsPlaying(), c.a);
        EXPECT_EQ(Burst(1).IsPlaying(), c.b);
        EXPECT_EQ(Burst(2).IsPlaying(), c.c);
        EXPECT_EQ(Burst(0).MaxParticles(), c.aMax);
        // Clears live particles too; otherwise the burst of 6 could still count as playing when 7
        // is checked.
        penalty->plusTwoVFX->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    }
}

TEST_F(PenaltyAnimationTest, ANinthCardTakesTheLastSlot) {
    std::vector<BaseCardPresenter*> cards = CardsOnPile(9);
    Penalty(cards, 18);
    ASSERT_EQ(Floating()->ChildCount(), 9);
    // The two newest lie outside the spread: both on the eighth slot.
    EXPECT_EQ(cards[8]->Rect()->AnchoredPosition(), Slot(7)->AnchoredPosition());
    EXPECT_EQ(cards[7]->Rect()->AnchoredPosition(), Slot(7)->AnchoredPosition());
    // The newest card comes first in child order.
    EXPECT_EQ(Floating()->GetChild(0), cards[8]->Rect());
}

TEST_F(PenaltyAnimationTest, TheSpreadStaysWithinItsSlotsHoweverManyCardsArrive) {
    std::vector<BaseCardPresenter*> cards;
    for (int round = 0; round < 6; ++round) {
        std::vector<BaseCardPresenter*> pair = CardsOnPile(2, 1 + round * 2);
        cards.insert(cards.end(), pair.begin(), pair.end());
        // The total grows by two per round, from 2 up to 12, matching the cards on the floating
        // deck.
        Penalty(pair, 2 * (round + 1));
    }
    ASSERT_EQ(Floating()->ChildCount(), 12);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        // There are eight slots for twelve cards, so cards 8 to 11 are all measured against the
        // last one, index 7.
        const engine::RectTransform& slot = *Slot(std::min(k, 7));
        const engine::RectTransform& card = *cards[k]->Rect();
        // An upper bound, because newer cards may lie closer in than 2.1 times their slot; the
        // 0.01 absorbs float rounding.
        EXPECT_LE(Length(card.AnchoredPosition()), 2.1f * Length(slot.AnchoredPosition()) + 0.01f);
        EXPECT_LE(std::abs(SignedZ(card)), 2.1f * std::abs(SignedZ(slot)) + 0.01f);
    }
    // The five oldest show exactly at 2.1 times their slot.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector2 slot = Slot(k)->AnchoredPosition();
        EXPECT_NEAR(cards[k]->Rect()->AnchoredPosition().x, 2.1f * slot.x, 0.01f);
        EXPECT_NEAR(cards[k]->Rect()->AnchoredPosition().y, 2.1f * slot.y, 0.01f);
        EXPECT_NEAR(SignedZ(*cards[k]->Rect()), 2.1f * SignedZ(*Slot(k)), 0.01f);
    }
}

TEST_F(PenaltyAnimationTest, AnAnimatedDiscardCountsDownAndSendsEveryCardBack) {
    Penalty(CardsOnPile(3), 3);
    audio->Clear();
    engine::Task<void> discard = penalty->DiscardPlusTwoAnimation(true);
    std::vector<std::string> shown;
    while (!discard.Completed() && shown.size() < 400) {
        Step(std::chrono::milliseconds(10));
        // A text is stored when it differs from the previous one, so many frames of "+3" leave a
        // single entry and the list reads as the countdown.
        if (Number() != nullptr && (shown.empty() || shown.back() != TextOf(*Number())))
            shown.push_back(TextOf(*Number()));
        if (shown.size() > 10)
            break;
    }
    // The loop above has normally finished the task already, which gives 0 here; comparing with -1
    // accepts that and still rejects a timeout.
    ASSERT_GT(SecondsUntilDone(discard), -1);
    EXPECT_THAT(shown, ElementsAre("+3", "+2", "+1"));
    EXPECT_EQ(Number(), nullptr);
    EXPECT_EQ(penalty->currentNumber, 0);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(NumbersShown(), 0);
    EXPECT_FALSE(penalty->plusTwoVFX->IsPlaying());
    EXPECT_EQ(Floating()->ChildCount(), 0);
    ASSERT_EQ(Pile()->ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pile()->GetChild(i)->LocalPosition(), engine::Vector3::Zero()) << i;
    // Together with the count below: one return sound per card and no other sound.
    EXPECT_THAT(audio->PlayedClips(), Each(std::string("SingleCardReturnToDeck")));
    EXPECT_EQ(audio->PlayedClips().size(), 3u);
}

TEST_F(PenaltyAnimationTest, ADiscardWithoutAnimationFadesTheNumberAndLeavesTheCards) {
    std::vector<BaseCardPresenter*> cards = CardsOnPile(2);
    Penalty(cards, 4);
    // The pile puts its cards back itself before it asks.
    for (BaseCardPresenter* card : cards) {
        card->Rect()->SetParent(Pile(), engine::KeepWorld::No);
        // An arbitrary spot away from the origin, so any move made by the discard would show in
        // the comparison at the end.
        card->Rect()->SetAnchoredPosition({3, 4});
    }
    audio->Clear();
    engine::Task<void> discard = penalty->DiscardPlusTwoAnimation(false);
    EXPECT_NEAR(SecondsUntilDone(discard), 0.2, 0.05);
    EXPECT_EQ(Number(), nullptr);
    // Number() is cleared at once, while NumbersShown() walks the child objects, so the faded
    // object gets two frames to disappear.
    StepFrames(2);
    EXPECT_EQ(NumbersShown(), 0);
    EXPECT_FALSE(penalty->plusTwoVFX->IsPlaying());
    for (BaseCardPresenter* card : cards) {
        EXPECT_EQ(card->Rect()->Parent(), Pile());
        EXPECT_EQ(card->Rect()->AnchoredPosition(), engine::Vector2(3, 4));
    }
    EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(PenaltyAnimationTest, TheOverlayHidesAndShowsTheNumberOnlyWhenThereIsOne) {
    // True hides the number and false shows it. With no penalty running, neither call may create
    // one or fail.
    penalty->ChangeFloatingNumberViewState(true);
    penalty->ChangeFloatingNumberViewState(false);
    EXPECT_EQ(Number(), nullptr);
    EXPECT_EQ(NumbersShown(), 0);

    Penalty(CardsOnPile(2), 2);
    penalty->ChangeFloatingNumberViewState(true);
    EXPECT_FALSE(Number()->GameObject().ActiveSelf());
    penalty->ChangeFloatingNumberViewState(false);
    EXPECT_TRUE(Number()->GameObject().ActiveSelf());
    penalty->Clear();
    EXPECT_EQ(Number(), nullptr);
}

TEST_F(PenaltyAnimationTest, ACardWithoutAShadowMovesWithoutItAndSaysWhichPartIsMissing) {
    std::vector<BaseCardPresenter*> cards = CardsOnPile(2);
    engine::Destroy(&cards[1]
                         ->Transform()
                         .FindByPath(GondelConsumeCardAnimation::SHADOW_SIDE_PATH)
                         ->GameObject());
    // Lets the destruction take effect before the animation looks for the shadow.
    Step();
    LogRecorder log;
    Penalty(cards, 2);
    EXPECT_TRUE(
        log.Contains(std::string("has no ") + GondelConsumeCardAnimation::SHADOW_SIDE_PATH));
    EXPECT_EQ(cards[1]->Rect()->Parent(), Floating());
    // The card ends at 2.1 times its slot, just as an intact card does, so the lost shadow doesn't
    // alter its flight.
    EXPECT_NEAR(cards[1]->Rect()->AnchoredPosition().x, 2.1f * Slot(1)->AnchoredPosition().x,
                0.01f);
    EXPECT_NEAR(cards[1]->Rect()->AnchoredPosition().y, 2.1f * Slot(1)->AnchoredPosition().y,
                0.01f);
    // The bottom shadow is still there, so the log must name the side one alone.
    EXPECT_FALSE(log.Contains(GondelConsumeCardAnimation::SHADOW_BOTTOM_PATH));
    log.ExpectNoErrorsExcept();
}

}  // namespace
