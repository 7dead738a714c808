// Drawing in a match against the loopback peer: who may ask for a draw, the
// automatic draw, draw-and-play with Keep and Play, drawn cards animated
// into either hand, a reset during a draw result, and the draws the server
// may send that the table must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gondel/rules/messages/DrawMatchFixture.h"
#include "support/PointerInjector.h"

namespace {

class DrawCardTest : public DrawMatchFixture {
protected:
    void SetUp() override {
        DrawMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        drawn = DrawCard::OnCardsDrawn().AddScoped([this] { ++cardsDrawn; });
        flying = DrawCard::OnCardsDrawAnimationStarted().AddScoped([this] { ++opponentFlights; });
        played = DrawCard::DrawAndPlayed().AddScoped(
            [this](BaseCardPresenter* card) { playedCards.push_back(card); });
    }

    // Real time: the draw's answer crosses the loopback socket first.
    DrawAndPlayView* OpenChoice() {
        PumpUntil(
            [&] {
                DrawAndPlayView* view = draw->DrawAndPlayViewInstance();
                return view != nullptr && view->_KeepButton->GameObject().ActiveInHierarchy();
            },
            std::chrono::seconds(10));
        return draw->DrawAndPlayViewInstance();
    }

    int cardsDrawn = 0;
    int opponentFlights = 0;
    std::vector<BaseCardPresenter*> playedCards;
    engine::ScopedSubscription drawn;
    engine::ScopedSubscription flying;
    engine::ScopedSubscription played;
};

TEST_F(DrawCardTest, ARequestIsSentOnlyForTheClientWithNoCardPlayedWhileDrawingIsAllowed) {
    struct Case {
        std::string name;
        bool canDraw;
        bool cardPlayed;
        bool opponent;
    };
    const std::vector<Case> refused{
        {"a card was played", true, true, false},
        {"drawing is blocked", false, false, false},
        {"the opponent's seat", true, false, true},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        draw->SetCanDraw(c.canDraw);
        EXPECT_FALSE(draw->DrawCardRequest(c.opponent ? &Opponent() : &Client(), c.cardPlayed));
    }
    EXPECT_FALSE(draw->DrawCardRequest(nullptr, false));
    int requested = 0;
    std::vector<bool> rights;
    auto counting = DrawCard::DrawCardRequested().AddScoped([&] { ++requested; });
    auto shown =
        DrawCard::OnSetCanDraw().AddScoped([&](bool canDraw) { rights.push_back(canDraw); });
    draw->SetCanDraw(true);
    EXPECT_TRUE(pile->_highlightObject->ActiveSelf()) << "the pile invites the draw";
    ClientDraws(1, "Y3", false);
    EXPECT_EQ(requested, 1);
    EXPECT_FALSE(draw->CanDrawCard()) << "one request per turn";
    EXPECT_FALSE(pile->_highlightObject->ActiveSelf());
    EXPECT_EQ(rights, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(socketPeer.Received("S3"), (std::vector<std::string>{"S3"}))
        << "only the allowed request left the client";
}

TEST_F(DrawCardTest, TheClientDrawsOnItsOwnOnlyWhenNothingElseCanBeDone) {
    struct Case {
        std::string name;
        int playable;
        int accumulatedDraw;
        bool booster;
        bool instantBooster;
        bool frozenOut;
        bool opponent;
        bool draws;
    };
    const std::vector<Case> cases{
        {"no draw owed", 0, -1, false, false, false, false, false},
        {"nothing to play", 0, 0, false, false, false, false, true},
        {"a penalty to take", 0, 4, false, false, false, false, true},
        {"a playable card", 1, 0, false, false, false, false, false},
        {"the opponent's turn", 0, 0, false, false, false, true, false},
        {"a playable booster", 0, 0, true, false, false, false, false},
        {"a playable instant booster", 0, 2, false, true, false, false, false},
        {"a booster while frozen out", 0, 0, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawing blocked: the answer does not depend on the request's.
        draw->SetCanDraw(false);
        EXPECT_EQ(
            draw->TryAutoDrawCard(c.opponent ? &Opponent() : &Client(), c.playable,
                                  c.accumulatedDraw, c.booster, c.instantBooster, c.frozenOut),
            c.draws);
    }
    EXPECT_TRUE(socketPeer.Received("S3").empty());
    draw->SetCanDraw(true);
    ASSERT_TRUE(draw->TryAutoDrawCard(&Client(), 0, 0, false, false, false));
    AwaitRequest("S3", 1);
}

TEST_F(DrawCardTest, KeepPassesTheTurnAtOnceAndSortsTheCardIntoTheHand) {
    DealTo(Client(), {"R5", "B7"});
    ClientDraws(1, "G4", true);
    DrawAndPlayView* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_playButton->GameObject().ActiveInHierarchy());
    EXPECT_EQ(HandTexts(Client()).size(), 2u) << "the card waits for the choice";

    PointerInjector finger([this] { Step(); });
    finger.Click(view->_keepClickArea->GameObject());
    AwaitRequest("S4", 1);
    EXPECT_EQ(socketPeer.Received("S4"), (std::vector<std::string>{"S4"}));
    ASSERT_TRUE(StepUntil([&] { return HandTexts(Client()).size() == 3; }, engine::Seconds(5)));
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"R5", "B7", "G4"}));
    EXPECT_TRUE(
        StepUntil([&] { return draw->DrawAndPlayViewInstance() == nullptr; }, engine::Seconds(2)));
    EXPECT_TRUE(playedCards.empty());
    EXPECT_EQ(cardsDrawn, 0);
    EXPECT_TRUE(GameQueueReleased());
}

TEST_F(DrawCardTest, AChoiceLeftOpenAMinuteIsNoStuckQueueAndThePlayGoesOn) {
    DealTo(Client(), {"R5", "B7"});
    ClientDraws(1, "G4", true);
    DrawAndPlayView* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    // The draw result holds the Game queue while the player thinks.
    for (int second = 0; second < 60; ++second)
        StepFor(engine::Seconds(1));
    EXPECT_EQ(CountLines("Queue Lock release timer executed"), 0u)
        << "the player's choice was taken for a stuck lock";
    EXPECT_NE(draw->DrawAndPlayViewInstance(), nullptr) << "the choice is still open";
    EXPECT_FALSE(GameQueueReleased());

    PointerInjector finger([this] { Step(); });
    finger.Click(view->_keepClickArea->GameObject());
    AwaitRequest("S4", 1);
    ASSERT_TRUE(StepUntil([&] { return HandTexts(Client()).size() == 3; }, engine::Seconds(5)));
    EXPECT_TRUE(GameQueueReleased());
    EXPECT_EQ(CountLines("Queue Lock release timer executed"), 0u);
}

TEST_F(DrawCardTest, PlayHandsTheDrawPilesCardToThePlay) {
    ClientDraws(1, "Y8", true);
    DrawAndPlayView* view = OpenChoice();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->IdleCards().size(), 1u);
    BaseCardPresenter* shown = view->IdleCards().front().Get();
    PointerInjector finger([this] { Step(); });
    finger.Click(view->_playClickArea->GameObject());
    ASSERT_TRUE(StepUntil([&] { return !playedCards.empty(); }, engine::Seconds(2)));
    EXPECT_EQ(playedCards, (std::vector<BaseCardPresenter*>{shown}));
    EXPECT_EQ(playedCards.front()->Card()->ToString(), "Y8");
    EXPECT_TRUE(socketPeer.Received("S4").empty());
    EXPECT_EQ(cardsDrawn, 0);
    EXPECT_TRUE(GameQueueReleased());
    StepFrames(2);
    EXPECT_TRUE(engine::Ref<BaseCardPresenter>(shown)) << "the played card outlives the view";
}

TEST_F(DrawCardTest, DrawnCardsThatCannotBePlayedGoIntoTheHand) {
    struct Case {
        int count;
        std::string cards;
        bool playable;
        std::vector<std::string> hand;
    };
    const std::vector<Case> cases{
        {1, "Y3", false, {"Y3"}},
        {2, "Y3|G5", true, {"Y3", "G5"}},  // two cards never wait for a choice
        // A hand shorter than its count is filled with blank cards.
        {3, "B1", false, {"B1", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const std::vector<std::string> before = HandTexts(Client());
        const int drawsBefore = cardsDrawn;
        ClientDraws(c.count, c.cards, c.playable);
        ASSERT_TRUE(StepUntil([&] { return cardsDrawn > drawsBefore; }, engine::Seconds(10)));
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), c.hand.begin(), c.hand.end());
        std::vector<std::string> hand = HandTexts(Client());
        std::sort(hand.begin(), hand.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hand, expected);
        EXPECT_EQ(cardsDrawn, drawsBefore + 1);
        EXPECT_GE(OnPile(), pile->_minimumNumberOfCards);
        // The listeners of OnCardsDrawn release the queue, not the draw.
        EXPECT_EQ(CountLines("releasing queue: Game by: DrawCardReceived"), 0u);
        ReleaseGameQueue();
    }
    EXPECT_EQ(opponentFlights, 0) << "only the opponent's cards announce their flight";
}

TEST_F(DrawCardTest, TheOpponentsDrawnCardsFlyToItsHandOneByOne) {
    const std::size_t before = Opponent().GetAllCardsFromPlayer().size();
    ASSERT_TRUE(socketPeer.Send(script.OpponentDraw(3)));
    ASSERT_TRUE(PumpUntil([&] { return opponentFlights >= 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(opponentFlights, 1) << "one card at a time";
    ASSERT_TRUE(StepUntil([&] { return cardsDrawn == 1; }, engine::Seconds(10)));
    EXPECT_EQ(opponentFlights, 3);
    EXPECT_EQ(Opponent().GetAllCardsFromPlayer().size(), before + 3);
    EXPECT_GE(OnPile(), pile->_minimumNumberOfCards);
}

TEST_F(DrawCardTest, AResetDuringADrawResultReleasesTheQueueAndSkipsTheAnimation) {
    ClientDraws(1, "G4", true);
    ASSERT_NE(OpenChoice(), nullptr);
    draw->Reset();
    EXPECT_TRUE(GameQueueReleased());
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(HandTexts(Client()).empty());
    EXPECT_EQ(cardsDrawn, 0);
    EXPECT_EQ(draw->DrawAndPlayViewInstance(), nullptr);
    EXPECT_FALSE(draw->CanDrawCard());
}

// A draw result that finds a penalty move still running after 5 s goes on:
// the server has counted the cards.
TEST_F(DrawCardTest, ADrawAfterAStuckPenaltyMoveStillReachesTheHand) {
    ConsumeCard::IsAnimating() = true;
    ClientDraws(1, "R2", false);
    // The draw's answer comes over loopback: real time as well as game time.
    ASSERT_TRUE(PumpUntil([&] { return cardsDrawn == 1; }, std::chrono::seconds(12)));
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"R2"}));
    EXPECT_EQ(CountLines("Waiting for consume card animation timed out"), 1u);
}

// Without a draw-and-play view the drawn cards go to the seat at once, on
// either side, and no pile card is taken.
TEST_F(DrawCardTest, WithoutTheDrawAndPlayViewTheCardsGoStraightToTheHand) {
    ASSERT_EQ(draw->DrawAndPlayViewInstance(), nullptr);
    const int onPile = OnPile();
    for (GondelPlayer* seat : {&Client(), &Opponent()}) {
        SCOPED_TRACE(seat->IsClient() ? "client" : "opponent");
        const std::size_t before = seat->GetAllCardsFromPlayer().size();
        auto record = std::make_shared<GondelDrawCardCommandDTO>(
            777, 0, seat->GetPosition(), 2, GondelHand("B6|R1"), CardPlayableType::NotPlayable);
        engine::Task<void> animation = seat->IsClient()
                                           ? draw->AnimatePlayerDrawnCards(record, seat, 2)
                                           : draw->AnimateOpponentDrawCards(record, seat, 2);
        EXPECT_TRUE(animation.Completed()) << "no animation";
        StepUntil([&] { return seat->GetAllCardsFromPlayer().size() == before + 2; },
                  engine::Seconds(1));
        EXPECT_EQ(seat->GetAllCardsFromPlayer().size(), before + 2);
        EXPECT_EQ(OnPile(), onPile);
        EXPECT_EQ(opponentFlights, 0);
    }
    EXPECT_EQ(HandTexts(Client()), (std::vector<std::string>{"B6", "R1"}));
}

TEST_F(DrawCardTest, DrawResultsTheTableCannotUseLeaveItWhole) {
    ExpectErrors({"draw card command received corrupted", "Match message S3 refused"});
    GondelDrawCardCommand::DrawCardReceivedFromServer().Invoke(
        std::make_shared<ReconnectCommandDTO>(0, 777, UsersData(), 20, 1, 3, 1, 0, 1, 15));
    StepFrames(2);
    EXPECT_EQ(CountLines("draw card command received corrupted"), 1u);

    // A count of no card or fewer is not a draw: refused with its Error line,
    // nothing drawn. A count far beyond the pile still tops the pile up card
    // by card.
    const int refused[] = {0, -3};
    for (const int count : refused) {
        SCOPED_TRACE(count);
        const std::size_t before = HandTexts(Client()).size();
        const int drawsBefore = cardsDrawn;
        const std::size_t errors = CountLines("Match message S3 refused");
        ClientDraws(count, "", false);
        ASSERT_TRUE(StepUntil([&] { return CountLines("Match message S3 refused") > errors; },
                              engine::Seconds(5)));
        StepFrames(10);
        EXPECT_EQ(CountLines("Match message S3 refused"), errors + 1);
        EXPECT_EQ(cardsDrawn, drawsBefore);
        EXPECT_EQ(HandTexts(Client()).size(), before);
        ReleaseGameQueue();
    }
    {
        const std::size_t before = HandTexts(Client()).size();
        const int drawsBefore = cardsDrawn;
        ClientDraws(12, "", false);
        ASSERT_TRUE(StepUntil([&] { return cardsDrawn > drawsBefore; }, engine::Seconds(20)));
        EXPECT_EQ(HandTexts(Client()).size(), before + 12);
        EXPECT_GE(OnPile(), pile->_minimumNumberOfCards);
        ReleaseGameQueue();
    }
}

}  // namespace
