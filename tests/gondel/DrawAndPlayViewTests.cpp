// The draw-and-play presentation from its shipped template: drawn cards
// landing spread in the middle of the table, the single playable card's
// idle motion and the Play and Keep choice, and the cards' way into the
// client's and the opponent's hands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"

namespace {

using ::testing::ElementsAre;

// Drives the draw-and-play view through its stages: cards are added, a lone playable card waits
// for a choice, and the cards then move to a player's deck. The tests read the results from the
// cards' parents and positions, the buttons' states, the list of idle cards and the calls the
// player receives. Those that need the choice reported subscribe through LoadView; the others load
// the view bare.
class DrawAndPlayViewTest : public OverlayFixture {
protected:
    // Steps a frame before subscribing. A raised event adds one string built from both flags, so a
    // pair with both set would show as "playpass" and one with neither as an empty string, and
    // neither could pass for a proper choice.
    DrawAndPlayView& LoadView() {
        DrawAndPlayView& view = Load<DrawAndPlayView>("PassNPlayMVP");
        Step();
        view.ActionPerformed.Add([this](bool isPlay, bool isPass) {
            actions.push_back(std::string(isPlay ? "play" : "") + (isPass ? "pass" : ""));
        });
        return view;
    }
    static bool OutlineShown(GondelCardPresenter& card) {
        return card.Transform()
            .FindByPath(DrawAnimationController::CARD_OUTLINE)
            ->GameObject()
            .ActiveSelf();
    }
    // Both choices have two buttons, the visible one and a click area. All four are checked
    // together, because one left open would still take a click after the choice.
    static std::vector<engine::Button*> Buttons(DrawAndPlayView& view) {
        return {view._playButton.Get(), view._playClickArea.Get(), view._KeepButton.Get(),
                view._keepClickArea.Get()};
    }

    std::vector<std::string> actions;
};

TEST_F(DrawAndPlayViewTest, TheViewStartsHiddenWithItsButtonsClosed) {
    DrawAndPlayView& view = Load<DrawAndPlayView>("PassNPlayMVP");
    Step();
    EXPECT_FALSE(view._visuals->ActiveSelf());
    EXPECT_FALSE(view._playButton->GameObject().ActiveSelf());
    EXPECT_FALSE(view._KeepButton->GameObject().ActiveSelf());
    for (engine::Button* button : Buttons(view))
        EXPECT_FALSE(button->Interactable());
    // Showing the visuals and opening the choice are separate calls; the buttons are expected to
    // be usable after both.
    view.ToggleVisuals(true);
    view.SetSelection();
    EXPECT_TRUE(view._visuals->ActiveSelf());
    EXPECT_TRUE(view._playButton->GameObject().ActiveSelf());
    for (engine::Button* button : Buttons(view))
        EXPECT_TRUE(button->Interactable());
}

TEST_F(DrawAndPlayViewTest, ThreeDrawnCardsLandSpreadInTheOrderTheyCame) {
    DrawAndPlayView& view = LoadView();
    const engine::Vector2 spot = view._drawParent->AnchoredPosition();
    std::vector<GondelCardPresenter*> cards;
    std::vector<engine::Task<void>> moves;
    for (const char* text : {"R1", "G2", "B3"}) {
        cards.push_back(&MakeGondelCard(text, {0, 700}));
        // The three calls are made before any is finished, so later cards are added without
        // waiting for the earlier ones to land. The count of 3 is passed each time, which lets the
        // first card's place allow for the two still to come.
        moves.push_back(view.AddCardToDeck(cards.back(), 3, false));
    }
    for (auto& move : moves)
        Finish(std::move(move));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->Transform().Parent(),
                  static_cast<engine::Transform*>(view._drawParent.Get()));
        // The spread is centred on the parent's own spot: the cards lie at minus one spread, 0 and
        // plus one spread from it.
        EXPECT_NEAR(cards[i]->Rect()->AnchoredPosition().x, spot.x + (i - 1) * view._spread, 0.5);
        EXPECT_NEAR(cards[i]->Rect()->AnchoredPosition().y, spot.y, 0.5);
        EXPECT_FALSE(OutlineShown(*cards[i]));
    }
    EXPECT_EQ(view.IdleCards().size(), 3u);
    EXPECT_THAT(audio->PlayedClips(),
                ElementsAre("PlayerThrowCard", "PlayerThrowCard", "PlayerThrowCard"));
}

TEST_F(DrawAndPlayViewTest, ASinglePlayableCardIdlesUntilPlayOrKeep) {
    struct Case {
        bool play;
        const char* raised;
    };
    for (const Case& c : {Case{true, "play"}, Case{false, "pass"}}) {
        SCOPED_TRACE(c.raised);
        actions.clear();
        DrawAndPlayView& view = LoadView();
        GondelCardPresenter& card = MakeGondelCard("Y5", {0, 700});
        // With the last argument true, the card goes under the draw-and-play parent instead of the
        // common one, and its outline shows that it is idling.
        Finish(view.AddCardToDeck(&card, 1, true));
        EXPECT_EQ(card.Transform().Parent(),
                  static_cast<engine::Transform*>(view._drawAndPlayParent.Get()));
        EXPECT_TRUE(OutlineShown(card));
        view.SetSelection();
        pointer.Click((c.play ? view._playButton : view._KeepButton)->GameObject());
        // The list must hold exactly one entry, so a click that raised the event twice would fail
        // here too.
        EXPECT_THAT(actions, ElementsAre(c.raised));
        EXPECT_FALSE(OutlineShown(card));
        for (engine::Button* button : Buttons(view))
            EXPECT_FALSE(button->Interactable());
        // Both objects are removed before the next round, which loads a view of its own and must
        // not find the old one's card or buttons on the table.
        engine::Destroy(&view.GameObject());
        engine::Destroy(&card.GameObject());
        Step();
    }
}

TEST_F(DrawAndPlayViewTest, PlayWithNobodyListeningChangesNothing) {
    // Loaded without LoadView, so ActionPerformed has no listener. The buttons must then stay
    // open, whereas a choice that somebody hears closes all four.
    DrawAndPlayView& view = Load<DrawAndPlayView>("PassNPlayMVP");
    Step();
    view.SetSelection();
    view.Play();
    view.Pass();
    for (engine::Button* button : Buttons(view))
        EXPECT_TRUE(button->Interactable());
}

TEST_F(DrawAndPlayViewTest, ACardOfAnotherKindIsLoggedAndSkipped) {
    DrawAndPlayView& view = LoadView();
    ExpectErrors({"Draw and play card is not gondelCardPresenter"});
    BaseCardPresenter& plain = MakeCard("R1");
    engine::Task<void> added = view.AddCardToDeck(&plain, 1, true);
    // No frame is stepped between the call and this check: the skipped card must not leave a
    // caller waiting.
    EXPECT_TRUE(added.Completed());
    EXPECT_EQ(LinesWith("Draw and play card is not gondelCardPresenter"), 1u);
    EXPECT_TRUE(view.IdleCards().empty());
}

TEST_F(DrawAndPlayViewTest, TheOpponentsCardsGoToTheHandsOrigin60MsApart) {
    DrawAndPlayView& view = LoadView();
    engine::RectTransform& deck = DeckRect({0, 800});
    TablePlayer opponent(false, &deck);
    std::vector<GondelCardPresenter*> cards;
    for (const char* text : {"R1", "G2"}) {
        cards.push_back(&MakeGondelCard(text, {0, 700}));
        Finish(view.AddCardToDeck(cards.back(), 2, false));
    }
    view.ToggleVisuals(true);
    // The task is kept rather than finished, because the checks below look at the state right
    // after the call: the visuals hidden, the first card already in the deck, the second held back
    // by the delay.
    engine::Task<void> move = view.MoveCardToDeck(opponent);
    EXPECT_FALSE(view._visuals->ActiveSelf());
    EXPECT_EQ(cards[0]->Transform().Parent(), static_cast<engine::Transform*>(&deck));
    EXPECT_NE(cards[1]->Transform().Parent(), static_cast<engine::Transform*>(&deck));
    EXPECT_TRUE(Waiting("Delay between draw cards to deck", TaskType::Delay));
    // At 50 ms the second card is still waiting; 20 ms more makes 70, past the 60 ms gap.
    StepFor(engine::Milliseconds(50));
    EXPECT_NE(cards[1]->Transform().Parent(), static_cast<engine::Transform*>(&deck));
    StepFor(engine::Milliseconds(20));
    EXPECT_EQ(cards[1]->Transform().Parent(), static_cast<engine::Transform*>(&deck));
    Finish(std::move(move));
    for (GondelCardPresenter* card : cards) {
        EXPECT_NEAR(card->Transform().LocalPosition().x, 0, 0.5);
        EXPECT_NEAR(card->Transform().LocalPosition().y, 0, 0.5);
        EXPECT_NEAR(card->Transform().LocalEulerAngles().z, 0, 0.5);
    }
    // The order matters: each card is received and revealed before the next one is received, not
    // both received first.
    EXPECT_THAT(opponent.calls, ElementsAre("Receive", "Reveal 110", "Receive", "Reveal 110"));
    EXPECT_TRUE(view.IdleCards().empty());
}

TEST_F(DrawAndPlayViewTest, TheClientsCardsGoToTheirSortedPlaces) {
    DrawAndPlayView& view = LoadView();
    engine::RectTransform& deck = DeckRect({0, -700});
    TablePlayer client(true, &deck);
    std::vector<GondelCardPresenter*> cards;
    for (const char* text : {"R1", "G2"}) {
        cards.push_back(&MakeGondelCard(text, {0, 700}));
        Finish(view.AddCardToDeck(cards.back(), 2, false));
    }
    Finish(view.MoveCardToDeck(client));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->Transform().Parent(), static_cast<engine::Transform*>(&deck));
        // The deck gives each card its own place: the first at x 0 without a turn, the second at x
        // 100 turned by 5 degrees.
        EXPECT_NEAR(cards[i]->Transform().LocalPosition().x, i * 100.0f, 0.5);
        EXPECT_NEAR(cards[i]->Transform().LocalEulerAngles().z, i * 5.0f, 0.5);
    }
    EXPECT_EQ(client.received.size(), 2u);
}

}  // namespace
