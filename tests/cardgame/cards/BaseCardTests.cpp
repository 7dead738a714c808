/*
 * Presses and drags a card on a built table with a simulated pointer and checks the events,
 * position and shadows that result. Pointer calls take effect when a frame is stepped, so each
 * gesture alternates between the two. The card's events go into `seen` in the order raised, and
 * gestures start from `centre`, the card's place on the screen. Both follow `card`, so a test that
 * switches to another card has to measure `centre` again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CardTableFixture.h"
#include "engine/core/Destroy.h"

namespace {

class BaseCardTest : public CardTableFixture {
protected:
    // The order matters: the card joins the deck and is spread before its centre is measured, and
    // the listeners come last so that `seen` starts without events from the set-up.
    void SetUp() override {
        CardTableFixture::SetUp();
        BuildTable();
        deck = &MakeDeck(true, {"R"}, {0, -300});
        card = &MakeCard("R7");
        deck->AddObject(card);
        deck->SpreadDeck(true, true);
        card->SetCardInteraction(true);
        Step();  // the view has started
        centre = ScreenCentreOf(*card);
        subscriptions.push_back(BaseCardPresenter::OnCardPlayed().AddScoped(
            [this](BaseCardPresenter* p) { Seen("played", p); }));
        subscriptions.push_back(BaseCardPresenter::OnCardClick().AddScoped(
            [this](BaseCardPresenter* p) { Seen("click", p); }));
        subscriptions.push_back(BaseCardPresenter::OnCardPointerDown().AddScoped(
            [this](BaseCardPresenter* p) { Seen("down", p); }));
        subscriptions.push_back(BaseCardPresenter::OnStartDrag().AddScoped(
            [this](BaseCardPresenter* p) { Seen("start drag", p); }));
        subscriptions.push_back(BaseCardPresenter::OnEndDrag().AddScoped(
            [this](BaseCardPresenter* p) { Seen("end drag", p); }));
        subscriptions.push_back(BaseCardPresenter::OnStaticCardInteractedStatic().AddScoped(
            [this](BaseCardPresenter* p) { Seen("static", p); }));
    }

    void Seen(const std::string& what, BaseCardPresenter* p) {
        // Compares with `card` at the time of the event, so after a test reassigns it the label
        // follows the new card.
        seen.push_back(p == card ? what : what + " (another card)");
    }

    // Down at the card, held for `hold`, up there.
    void Press(engine::Duration hold) {
        pointer.Down(centre);
        Step();
        pointer.Up(centre);
        // The release is queued before the clock moves, so it is handled exactly `hold` after the
        // press. Adding a frame's 16 ms or so would push the 150 ms case over the threshold.
        Step(hold);
    }

    // A drag that begins well past the drag threshold and ends `delta` from
    // the card's centre, with a card that does not follow.
    void DragTo(engine::Vector2 delta) {
        // With no follow speed the card stays put, so `centre` holds for the next drag as well.
        card->View->_dragDelaySpeed = 0;
        pointer.Down(centre);
        Step();
        // Starts the drag whatever `delta` is; a move of 5 might be too short to start one. The
        // swipe is then judged by where the pointer ends.
        pointer.Move(centre + engine::Vector2{0, 60});
        Step();
        pointer.Move(centre + delta);
        Step();
        pointer.Up(centre + delta);
        Step();
    }

    CardDeck* deck = nullptr;
    BaseCardPresenter* card = nullptr;
    engine::Vector2 centre;
    std::vector<std::string> seen;
    // Declared after `seen`, so destroyed before it: the listeners are gone before the list they
    // write to.
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(BaseCardTest, APressUpToTheThresholdIsAClick) {
    struct Case {
        int milliseconds;
        bool click;
    };
    // The limit is inclusive: 150 ms is a click and 151 ms is not. The 20 ms press afterwards
    // shows that a press held too long does not block the next one.
    for (const Case c : {Case{150, true}, Case{151, false}, Case{20, true}}) {
        seen.clear();
        Press(std::chrono::milliseconds(c.milliseconds));
        const std::vector<std::string> clicked{"down", "played", "click"};
        EXPECT_EQ(seen, c.click ? clicked : std::vector<std::string>{"down"}) << c.milliseconds;
    }
}

TEST_F(BaseCardTest, APressPlaysTheSelectionHapticAndShowsTheActiveShadow) {
    // Cleared so that the single entry expected below belongs to this press.
    device.Haptics().Clear();
    pointer.Down(centre);
    Step();
    ASSERT_EQ(device.Haptics().Entries().size(), 1u);
    EXPECT_EQ(device.Haptics().Entries()[0].kind, device::HapticKind::Selection);
    EXPECT_TRUE(card->View->IsPointerOn);
    EXPECT_TRUE(card->View->_activeShadow->ActiveSelf());
    EXPECT_FALSE(card->View->_disabledShadow->ActiveSelf());
    pointer.Up(centre);
    Step();
    EXPECT_FALSE(card->View->IsPointerOn);
}

TEST_F(BaseCardTest, ANonInteractableCardTakesNoPressAndItsClickPlaysNothing) {
    card->SetCardInteraction(false);
    Press(std::chrono::milliseconds(50));
    // Not even "down" is raised, so the press is stopped before it reaches the listeners.
    EXPECT_TRUE(seen.empty());
    // Clicked all the same (by the game's view): not played.
    card->View->CardClicked();
    EXPECT_TRUE(seen.empty());
}

TEST_F(BaseCardTest, WithDragOnlyAClickRaisesNothingAndAHighlightIsRefused) {
    card->SetCardsGesturesFlag(AvailableCardGesturesFlag::Drag);
    Press(std::chrono::milliseconds(50));
    // The press itself is still reported; without the click gesture "played" and "click" are both
    // missing.
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    const engine::Vector2 rest = card->Rect()->AnchoredPosition();
    card->HighLightCard();
    // Long enough for a highlight to have moved the card if it had been accepted.
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(card->IsHighlighted());
    EXPECT_EQ(card->Rect()->AnchoredPosition(), rest);
}

TEST_F(BaseCardTest, TheSwipeRuleAtTheEndOfADrag) {
    struct Case {
        engine::Vector2 delta;
        bool swipe;
        DirectionType direction;  // as left after the drag
    };
    // More than 5 sideways is a swipe, to the left as well: 5 fails and 5.01 passes. Upwards
    // counts too, but downwards does not, even at 9, and leaves `Down` as the direction.
    const Case cases[] = {
        {{5, 0}, false, DirectionType::None},
        {{5.01f, 0}, true, DirectionType::None},
        {{-6, 1}, true, DirectionType::None},
        {{0, 7}, true, DirectionType::None},
        // Equal |dx| and |dy| count as vertical: downwards here.
        {{4, -4}, false, DirectionType::Down},
        {{0, -9}, false, DirectionType::Down},
    };
    for (const Case& c : cases) {
        DragTo(c.delta);
        // The same card serves all the cases, so the downward ones also show that an earlier swipe
        // does not stick.
        EXPECT_EQ(card->HasSwipe(), c.swipe) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(card->View->Direction(), c.direction) << c.delta.x << ", " << c.delta.y;
        EXPECT_FALSE(card->IsDragging());
    }
}

TEST_F(BaseCardTest, ADraggedCardLagsBehindThePointerOnTop) {
    // The second card of two, drawn below the first until dragged.
    BaseCardPresenter& other = MakeCard("R8");
    deck->AddObject(&other);
    deck->SpreadDeck(true, true);
    other.SetCardInteraction(true);
    // Makes `Seen` treat the dragged card as the expected one; its events would otherwise be
    // marked "(another card)".
    card = &other;
    Step();
    centre = ScreenCentreOf(*card);
    ASSERT_EQ(card->Rect()->SiblingIndex(), 0);
    seen.clear();
    pointer.Down(centre);
    Step();
    pointer.Move(centre + engine::Vector2{0, 200});
    Step();
    EXPECT_TRUE(card->IsDragging());
    EXPECT_EQ(card->Rect()->SiblingIndex(), 1) << "drawn on top";
    const engine::Vector3 start = card->View->GetCurrentBasePosition();
    // 15 per second over a 60th of a second: a quarter of the way per frame.
    const float before = card->Transform().Position().y;
    Step();
    const float after = card->Transform().Position().y;
    // 15 / 60 = 0.25 of the remaining distance: with 160 left to go, the card moves 40 in this
    // frame.
    EXPECT_NEAR(after - before, (start.y + 200 - before) * 0.25f, 0.5f);
    // After 40 frames 0.75^40 of the gap is left, about 0.002 of 200, well inside the tolerance.
    StepFrames(40);
    EXPECT_NEAR(card->Transform().Position().y, start.y + 200, 0.5f);
    EXPECT_EQ(card->Transform().LocalPosition().z, 0);
    pointer.Up(centre + engine::Vector2{0, 200});
    Step();
    // A release after a drag ends the drag and is not taken for a click.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "start drag", "end drag"}));
    // Puts the card back at its base position at once; the check follows without a frame.
    card->ResetCardPosition();
    EXPECT_NEAR(card->Transform().Position().y, start.y, 1e-3);
}

TEST_F(BaseCardTest, ACardMadeNonInteractableDuringADragStopsAtOnce) {
    pointer.Down(centre);
    Step();
    pointer.Move(centre + engine::Vector2{0, 100});
    Step();
    ASSERT_TRUE(card->IsDragging());
    card->SetCardInteraction(false);
    // Read before any frame is stepped, so the call itself has to end the drag.
    EXPECT_FALSE(card->IsDragging());
    const engine::Vector3 stopped = card->Transform().Position();
    pointer.Move(centre + engine::Vector2{0, 300});
    // Five frames with the pointer 200 further on would show any following that was left.
    StepFrames(5);
    EXPECT_EQ(card->Transform().Position(), stopped);
    EXPECT_FALSE(card->View->IsDragRoutineRunning());
    pointer.Up(centre + engine::Vector2{0, 300});
    Step();
}

TEST_F(BaseCardTest, ADestroyCandidateStopsItsDragOnTheNextFrame) {
    pointer.Down(centre);
    Step();
    pointer.Move(centre + engine::Vector2{0, 100});
    Step();
    ASSERT_TRUE(card->View->IsDragRoutineRunning());
    card->DestroyCard();
    // The object still exists after `DestroyCard`, so its position can be compared. Unlike the
    // loss of interaction above, the drag routine is checked after one more frame, and the card
    // must not move in that frame.
    const engine::Vector3 stopped = card->Transform().Position();
    pointer.Move(centre + engine::Vector2{0, 300});
    Step();
    EXPECT_FALSE(card->View->IsDragRoutineRunning());
    EXPECT_EQ(card->Transform().Position(), stopped);
    // Unwired: its gestures reach no listener.
    seen.clear();
    card->View->CardClicked();
    EXPECT_TRUE(seen.empty());
    pointer.Up(centre + engine::Vector2{0, 300});
    Step();
}

TEST_F(BaseCardTest, AStaticCardTapRaisesTheInstanceEventThenTheStaticOne) {
    auto instance = card->OnStaticCardInteracted.AddScoped(
        [this](BaseCardPresenter* p) { Seen("instance", p); });
    // Raised on the view; the presenter passes it on to its own listeners first and then to the
    // static ones.
    card->View->OnStaticCardInteracted.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"instance", "static"}));
}

TEST_F(BaseCardTest, TheViewsSmallParts) {
    // The template's fields were all read.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    EXPECT_EQ(card->View->_renderLayer, RenderModeType::Default);
    EXPECT_TRUE(card->View->_hitArea && card->View->_visualHolder && card->View->_tint &&
                card->View->_activeShadow && card->View->_disabledShadow);
    int invalid = 0;
    auto alert = BaseCardView::NotValidCardClicked().AddScoped([&invalid] { ++invalid; });
    card->View->NotPlayableAlert();
    EXPECT_EQ(invalid, 1);
    card->TintCard(true);
    EXPECT_TRUE(card->View->_tint->GameObject().ActiveSelf());
    // With both arguments true neither shadow is shown, not even the active one.
    card->HandleShadow(true, true);
    EXPECT_FALSE(card->View->_activeShadow->ActiveSelf());
    EXPECT_FALSE(card->View->_disabledShadow->ActiveSelf());
    card->ForceSwipe();
    EXPECT_TRUE(card->HasSwipe());
    // The base view and presenter refuse these two calls by throwing, so a caller needs a type
    // that supports them.
    EXPECT_THROW(card->View->UpdateView(std::any(1)), std::logic_error);
    EXPECT_THROW(card->FadeCard(), std::logic_error);
    card->View->InitializeView(true);
    EXPECT_EQ(card->Card()->ToString(), "R7");
    // No frame is stepped here: the base reveal has nothing to wait for and returns a finished
    // task.
    EXPECT_TRUE(card->RevealCardWithAnimation().Completed());
    EXPECT_EQ(card->View->AvailableBaseCardGesturesFlag, BaseCardView::kAllGestures);
}

}  // namespace
