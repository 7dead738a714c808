// The lucky-draw overlay from its shipped template: the client's face-up
// spread and pick (the handler's card outlives the overlay), a teardown
// during the pick, a short list from the server, and the opponent's pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/LuckyDrawView.h"
#include "gondel/rules/specialcards/ILuckyDrawHandler.h"

namespace {

using ::testing::ElementsAre;

// Loads the lucky-draw overlay, sets it up for the client or the opponent, then steps the engine
// clock and checks the cards, the animator's selected index, the sounds and the reported pick. A
// client's tap is reported through the handler once the select clip is over, while an opponent's
// pick comes back as the result of a task. Tests that look at cards after the overlay is gone copy
// its list of refs first, because the view and its lists die with it. A ref turns false when its
// object is destroyed, which is how the tests tell surviving cards from lost ones.
class RecordingLuckyDrawHandler : public ILuckyDrawHandler {
public:
    void LuckyDrawSelected(BaseCardPresenter* cardPresenter) override {
        // Kept as a ref rather than the raw pointer, so a test can ask frames later whether the
        // card still lives.
        picked.emplace_back(cardPresenter);
    }
    std::vector<engine::Ref<BaseCardPresenter>> picked;
};

class LuckyDrawViewTest : public OverlayFixture {
protected:
    LuckyDrawView& LoadView() {
        LuckyDrawView& view = Load<LuckyDrawView>("LuckyDrawMVP");
        Step();
        return view;
    }
    // The first character is the colour and the rest the value, while Card takes the value first:
    // "R3" becomes Card("3", "R"). An empty text would make substr(1) throw.
    static std::vector<Card> Cards(const std::vector<std::string>& texts) {
        std::vector<Card> cards;
        for (const std::string& t : texts)
            cards.emplace_back(t.substr(1), t.substr(0, 1));
        return cards;
    }
    // Returns a copy of the list, so its refs can still be read after the view that owns the
    // original is destroyed.
    static std::vector<engine::Ref<GondelCardPresenter>> Spread(
        const std::vector<engine::Ref<GondelCardPresenter>>& cards) {
        return cards;
    }
    static bool FaceUp(GondelCardPresenter& card) {
        return !card.CardView()->_backImage->GameObject().ActiveSelf();
    }

    TablePlayer client{true, nullptr};
    TablePlayer opponent{false, nullptr};
    RecordingLuckyDrawHandler handler;
};

TEST_F(LuckyDrawViewTest, TappingTheThirdCardReportsItAfterTheSelectClipAndItOutlivesTheOverlay) {
    LuckyDrawView& view = LoadView();
    // Taken now because the view reference must not be touched once the overlay is destroyed.
    engine::Ref<engine::GameObject> overlay(&view.GameObject());
    auto cards = Spread(view._clientCards);
    view.Init(client, Cards({"R3", "G7", "B1"}), &handler);
    EXPECT_TRUE(view._clientHolder->ActiveSelf());
    EXPECT_FALSE(view._opponentHolder->ActiveSelf());
    EXPECT_EQ(Texts(cards), (std::vector<std::string>{"R3", "G7", "B1"}));
    for (auto& card : cards)
        EXPECT_TRUE(FaceUp(*card));
    StepFrames(2);

    // Read before the tap: the card has moved to another parent by the time it is reported, and
    // its x must not jump.
    const engine::Vector3 before = cards[2]->Transform().Position();
    pointer.Click(ViewOf(*cards[2]).GameObject());
    engine::Animator& animator = *view._playerAnimator;
    EXPECT_EQ(animator.GetInteger(LuckyDrawView::SELECTED_ANIMATION_INT), 2);
    EXPECT_EQ(LastHaptic(), device::HapticKind::Selection);
    // A second tap counts for nothing.
    pointer.Click(ViewOf(*cards[0]).GameObject());
    EXPECT_EQ(animator.GetInteger(LuckyDrawView::SELECTED_ANIMATION_INT), 2);

    // The select clip "LuckyDrawPick" lasts 0.6 s.
    StepFor(engine::Milliseconds(450));
    // At 450 of 600 ms nothing may be reported yet. The next wait allows 200 ms more, so the
    // report must come by about 650 ms.
    EXPECT_TRUE(handler.picked.empty());
    EXPECT_TRUE(StepUntil([&] { return !handler.picked.empty(); }, engine::Milliseconds(200)));
    StepFrames(2);
    ASSERT_EQ(handler.picked.size(), 1u);
    EXPECT_TRUE(handler.picked[0]);
    EXPECT_EQ(handler.picked[0].Get(), static_cast<BaseCardPresenter*>(cards[2].Get()));
    // The picked card now hangs under the default canvas instead of the overlay, so it is not
    // destroyed along with its two neighbours.
    EXPECT_EQ(handler.picked[0]->Transform().Parent(), &DefaultCanvas().Transform());
    EXPECT_NEAR(handler.picked[0]->Transform().Position().x, before.x, 0.01);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(cards[0]);
    EXPECT_FALSE(cards[1]);
    // ElementsAre wants exactly these clips in this order, so the ignored second tap must add no
    // sound.
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("LuckyDrawAppear", "LuckyDrawSelected"));
}

TEST_F(LuckyDrawViewTest, ATeardownDuringThePickReportsNothing) {
    LuckyDrawView& view = LoadView();
    auto cards = Spread(view._clientCards);
    view.Init(client, Cards({"R3", "G7", "B1"}), &handler);
    Step();
    pointer.Click(ViewOf(*cards[1]).GameObject());
    // The teardown falls 200 ms into the 600 ms clip. The second that follows runs well past the
    // clip's end, where a report still pending would show up.
    StepFor(engine::Milliseconds(200));
    view.DestroyView();
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(handler.picked.empty());
    // The tapped card goes too: before the report it still belongs to the overlay.
    for (auto& card : cards)
        EXPECT_FALSE(card);
}

TEST_F(LuckyDrawViewTest, AShortListFillsTheFirstSlotsAndHidesTheRest) {
    LuckyDrawView& view = LoadView();
    auto cards = Spread(view._clientCards);
    view.Init(client, Cards({"Y4", "B8"}), &handler);
    EXPECT_EQ(LinesWith("2 cards for 3 slots"), 1u);
    EXPECT_TRUE(cards[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(cards[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(cards[2]->GameObject().ActiveSelf());
    // The third slot is left out, as the list holds no card for it.
    EXPECT_EQ(Texts(std::vector<engine::Ref<GondelCardPresenter>>{cards[0], cards[1]}),
              (std::vector<std::string>{"Y4", "B8"}));
    Step();
    pointer.Click(ViewOf(*cards[1]).GameObject());
    EXPECT_TRUE(StepUntil([&] { return !handler.picked.empty(); }, engine::Seconds(1)));
    EXPECT_EQ(handler.picked[0].Get(), static_cast<BaseCardPresenter*>(cards[1].Get()));
}

TEST_F(LuckyDrawViewTest, TheOpponentsPickIsRevealedAndReturnedAfter750Ms) {
    LuckyDrawView& view = LoadView();
    auto backs = Spread(view._opponentCards);
    // The opponent's cards start without values; the picked one gets its card from
    // ShowOpponentSelect.
    view.Init(opponent, {}, &handler);
    EXPECT_FALSE(view._clientHolder->ActiveSelf());
    EXPECT_TRUE(view._opponentHolder->ActiveSelf());

    engine::Task<BaseCardPresenter*> pick = view.ShowOpponentSelect(Card("5", "G"));
    // The test does not fix which back is picked, so it reads the index from the animator and
    // checks the range before using it on the list.
    const int index = view._opponentAnimator->GetInteger(LuckyDrawView::SELECTED_ANIMATION_INT);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    GondelCardPresenter& chosen = *backs[static_cast<std::size_t>(index)];
    EXPECT_EQ(chosen.Card()->ToString(), "G5");
    // The waits add up from the call: face down at 230 ms, face up at 270, still pending at 720
    // and complete by 780 at the latest, which brackets the 750 ms.
    StepFor(engine::Milliseconds(230));
    EXPECT_FALSE(FaceUp(chosen));
    StepFor(engine::Milliseconds(40));
    EXPECT_TRUE(FaceUp(chosen));
    StepFor(engine::Milliseconds(450));
    EXPECT_FALSE(pick.Completed());
    EXPECT_TRUE(StepUntil([&] { return pick.Completed(); }, engine::Milliseconds(60)));
    EXPECT_EQ(pick.Result(), static_cast<BaseCardPresenter*>(&chosen));
    EXPECT_THAT(audio->PlayedClips(),
                ElementsAre("OpponentLuckyDrawAppear", "OpponentLuckyDrawSelected"));
    for (std::size_t i = 0; i < backs.size(); ++i) {
        if (static_cast<int>(i) != index) {
            EXPECT_FALSE(backs[i]) << i;
        }
    }
}

TEST_F(LuckyDrawViewTest, AnOpponentPickWithNoCardLeftCompletesWithNone) {
    LuckyDrawView& view = LoadView();
    view.Init(opponent, {}, &handler);
    view._opponentCards.clear();
    ExpectErrors({"no opponent card left to pick"});
    engine::Task<BaseCardPresenter*> pick = view.ShowOpponentSelect(Card("5", "G"));
    // No step lies between the call and this check: with no card to pick the task must be complete
    // on return, not after the usual delay.
    ASSERT_TRUE(pick.Completed());
    EXPECT_EQ(pick.Result(), nullptr);
    EXPECT_EQ(LinesWith("no opponent card left to pick"), 1u);
}

}  // namespace
