// The shipped in-game booster row in a whole plain-card match against the
// loopback peer's script with its in-game booster frames on: the script's
// "B4" draws the row, a tap sends "B5" with the booster's card, and the
// answer throws the card, which the match's own play-card handling plays
// once ("S1"), with the balance redrawn from the answer. The match runs the
// game's matchmaking, start-game and round steps (the deal with the shipped
// booster-deal template) and the match template's in-game booster step.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "engine/core/Clock.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/match/GondelEndRound.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/match/PlainMatchParts.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelPlayerInGameBoosterGameStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/boosters/BoosterCardDealView.h"
#include "gondel/lobby/boosters/InGameBoostersView.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterPresenter.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/phases/GondelTurnFixture.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/model/LobbyModels.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace {

using namespace std::chrono_literals;

// Each test walks the match's steps by hand: SetUp only builds them, FindGameAndStart runs
// matchmaking and the start-game step, and DealRound then starts the round. That order matters,
// because the provider holds the round's data once the start-game step is done. The round step's
// task stays in roundStep, so a test can tell a round that is still open from a finished one while
// it waits for the client's turn.
class InGameBoosterWholeMatchTest : public GondelTurnFixture, protected plain_match::Parts {
protected:
    void SetUp() override {
        GondelTurnFixture::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
        StartScript(kUserId);
        ASSERT_FALSE(token.empty());
        // Set before the script is installed on the peer, so the booster frames are on from the
        // first message it handles.
        match->SetInGameBoosterFrames(true);
        match->Install(socketPeer);
        // These bind the peer's short message codes to the command types. "G1" is not in the list
        // because RegisterStartGameCommand binds it.
        Register<StartRoundCommandGondelExtension>("G2");
        Register<EndRoundCommandGondelExtension>("G4");
        Register<EndMatchCommand>("F2");
        Register<GondelStartPhaseCommand>("S2");
        ASSERT_TRUE(ShowTurnArrows(*turn, DefaultCanvas().Transform()));
        BuildStepsBeforeTheRound(provider.get());
        // The row's step as the match template has it.
        rowStep = &flow->AddComponent<GondelPlayerInGameBoosterGameStep>();
        // The template reference is filled in before InitStep, so the step already has it when it
        // is initialised. The row itself does not exist yet: Row() stays null until the script's
        // frame arrives.
        rowStep->_inGameBoostersViewAssetRef =
            engine::AssetRef<engine::Template>("GondelInGameBoosters");
        rowStep->InitStep(provider.get());
        // The round as the match template builds it.
        starts = {};
        BuildRound(provider.get(), draw->GameObject(), *turn, "GondelBoosterCardsDeal", 6);
        // The event is static and so not tied to one hand, which is why the first test clears the
        // list just before its tap. The lambda captures this, so the subscription must end before
        // the fixture does; TearDown resets it.
        played = BaseCardPresenter::OnCardPlayed().AddScoped([this](BaseCardPresenter* card) {
            if (card->Card() != nullptr)
                playedCards.push_back(card->Card()->ToString());
        });
    }
    // Overrides a hook of the base fixture, so that "G1" is read as the game's extended start
    // command.
    void RegisterStartGameCommand() override { Register<StartGameCommandGondelExtension>("G1"); }
    void TearDown() override {
        // This hook is static and outlives the test. The second test makes it return true, and a
        // later match in the same program would otherwise start as if boosters had been chosen for
        // it.
        GondelDealCards::HasPreGameController() = nullptr;
        played = {};
        // The peer stops before match is released at the end, because the script is installed on
        // the peer and may still be called while frames arrive.
        socketPeer.Stop();
        GondelTurnFixture::TearDown();
        match.reset();
    }

    // Runs the two steps to completion one after the other, each under its own limit of game time,
    // so a stuck step fails here and not later in the deal. A failed ASSERT only leaves this
    // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void FindGameAndStart() {
        const engine::Task<void> found = matchmaking->StartStep(provider.get());
        ASSERT_TRUE(PumpForGameTime([&] { return found.Completed(); }, 10s));
        const engine::Task<void> started = startGame->StartStep(provider.get());
        ASSERT_TRUE(PumpForGameTime([&] { return started.Completed(); }, 5s));
        Opponent().ShowPlayerObject(true, false);
        Opponent().SetDeckVisibility(true);
    }
    void FindGameStartAndDeal() {
        ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
        ASSERT_NO_FATAL_FAILURE(DealRound());
    }
    // Returns once the cards are dealt, not when the round ends: the step's task runs on through
    // the turns. The deal counts as done when the log shows the StartRound entry released from the
    // queue. The count has to be exactly 1, so the helper serves one round per test; a second
    // release would make it 2 and the wait would time out.
    void DealRound() {
        roundStep = round->StartStep(provider.get());
        ASSERT_TRUE(PumpForGameTime(
            [&] { return Logs().CountContaining("releasing queue: Game by: StartRound") == 1; },
            20s));
    }
    // The turn data alone does not tell whether the table is at rest. The client may move only
    // when the data names its seat, the turn component agrees, and no card animation, consume
    // animation or draw-and-play view is under way.
    bool ClientMayMove() {
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        return current && current->CurrentPlayingPosition == PlainCardMatchScript::kClientSeat &&
               Turn::IsPlaying() && turn->CurrentPlayingPlayer() == &Client() &&
               !GondelPlayCard::IsCardsAnimating && !ConsumeCard::IsAnimating() &&
               draw->DrawAndPlayViewInstance() == nullptr;
    }
    // Null until the step has a presenter, which is how the first test notices that the row has
    // been drawn.
    PlayerInGameBoosterPresenter* Row() const {
        return dynamic_cast<PlayerInGameBoosterPresenter*>(rowStep->Presenter());
    }
    // The client plays its first playable card, or draws.
    void PlainMove() {
        // Call this only while ClientMayMove() holds: it has checked that the turn data is of this
        // type, so the cast gives no null here.
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        // Both message kinds are counted together before the move, so that either one shows up as
        // a rise above this number.
        const std::size_t moves =
            socketPeer.Received("S1").size() + socketPeer.Received("S3").size();
        if (current->PlayableCards.IsEmpty()) {
            // Nothing is tapped in this branch. With no playable card the client is expected to
            // act on its own, and the wait ends at its next "S3" or "S1".
            ASSERT_TRUE(PumpForGameTime(
                [&] {
                    return socketPeer.Received("S3").size() + socketPeer.Received("S1").size() >
                           moves;
                },
                5s));
        } else {
            BaseCardPresenter* card =
                CardOf(Client(), current->PlayableCards.Cards.front().ToString());
            // Null would mean that the turn data lists a card the shown hand does not hold.
            ASSERT_NE(card, nullptr);
            ReleaseAt(*card, 0.6f);
        }
        // The move is over as soon as the client may no longer move, be it through an animation or
        // a change of turn. A completed round ends the wait too, since no further turn would come.
        ASSERT_TRUE(
            PumpForGameTime([&] { return roundStep.Completed() || !ClientMayMove(); }, 10s));
    }

    GondelPlayerInGameBoosterGameStep* rowStep = nullptr;
    // A member, because the step is still running when DealRound returns.
    engine::Task<void> roundStep;
    std::vector<std::string> playedCards;
    engine::ScopedSubscription played;
};

}  // namespace

TEST_F(InGameBoosterWholeMatchTest, TheScriptsStatusDrawsTheRowAndATapPlaysTheBoosterCardOnce) {
    ASSERT_NO_FATAL_FAILURE(FindGameStartAndDeal());
    // The client's turns until the script's "B4" has drawn the row.
    for (int move = 0; move < 20 && Row() == nullptr; ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        // A round that ends early also stops the wait, so the next check fails at once instead of
        // after 20 seconds.
        ASSERT_TRUE(PumpForGameTime([&] { return roundStep.Completed() || ClientMayMove(); }, 20s));
        ASSERT_FALSE(roundStep.Completed());
        // The row can appear during this second, hence the second look at Row() before another
        // card is spent.
        StepFor(1s);
        if (Row() != nullptr)
            break;
        ASSERT_NO_FATAL_FAILURE(PlainMove());
    }
    // The loop gives up after 20 moves, so a row that never came is reported here and the match
    // does not go on without end.
    ASSERT_NE(Row(), nullptr) << "the script's B4";
    // The loop can end while the opponent is playing or a card is still moving, so the client's
    // turn is awaited again before the tap.
    ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 20s));
    StepFor(1s);
    InGameBoosterItemView* ld4 = Row()->View->ItemFor("LD4");
    ASSERT_NE(ld4, nullptr);
    ASSERT_TRUE(ld4->GameObject().ActiveInHierarchy());
    EXPECT_FALSE(Row()->View->ItemFor("LFR")->GameObject().ActiveSelf()) << "hidden in the B4";

    // The plain moves have sent "S1" as well. The baseline is taken right before the tap, and the
    // booster's play must raise it by exactly one.
    const std::size_t plays = socketPeer.Received("S1").size();
    playedCards.clear();
    pointer.Click(ld4->GameObject());
    // The waits follow the booster's path in order: the request to the peer, the card thrown on
    // the table, then the ordinary play message.
    ASSERT_TRUE(PumpForGameTime([&] { return !socketPeer.Received("B5").empty(); }, 5s));
    EXPECT_EQ(socketPeer.Received("B5"), std::vector<std::string>{"B5{LD4}"});
    ASSERT_TRUE(PumpForGameTime([&] { return !playedCards.empty(); }, 10s));
    EXPECT_EQ(playedCards, std::vector<std::string>{"LD4"});
    ASSERT_TRUE(PumpForGameTime([&] { return socketPeer.Received("S1").size() > plays; }, 10s));
    // Leaves time for a second "S1" to arrive, since the wait above already ends at the first one.
    StepFor(2s);
    EXPECT_EQ(socketPeer.Received("S1").size(), plays + 1) << "played once";
    EXPECT_EQ(socketPeer.Received("S1").back(), "S1{{LD4,}}");
    // The balance is checked in the model and then in the label, because a stored balance does not
    // prove that the row was redrawn.
    EXPECT_EQ(provider->InGameBoostersData()->Boosters[0].Balance, 2) << "the answer's stock";
    engine::GameObject* stock = ld4->_inGameBoosterInventoryView.Get();
    EXPECT_EQ(stock->Transform()
                  .FindByPath("Count/Label")
                  ->GameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "2");
    // The booster's task went through the game queue once and gave it free again.
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: PlayBoosterTask"), 1u);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(InGameBoosterWholeMatchTest, TheDealShowsTheTwoChosenBoosterCardsAndTheHandGetsAllSeven) {
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    // The round's data is there before the round step starts, so the test can choose boosters from
    // the hand that is about to be dealt.
    auto dealt = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(provider->RoundData());
    ASSERT_NE(dealt, nullptr);
    std::vector<std::string> hand;
    for (const Card& card : dealt->Hand.Cards)
        hand.push_back(card.ToString());
    ASSERT_EQ(hand.size(), 7u);
    // The player chose two boosters in the pre-game popup: the hand's last two.
    GondelDealCards::HasPreGameController() = [] { return true; };
    // Places count from zero: of seven cards a to g, the chosen ones are f and g. Both the hook
    // and the selection are set before the round step starts, as the deal depends on them.
    provider->SetCommandBoostersSelectedSymbol({hand[5], hand[6]});

    roundStep = round->StartStep(provider.get());
    // The shipped booster deal shows its layout for two cards.
    InGameBoostersView* view = nullptr;
    // The object is looked up anew on each poll, because it exists only for part of the deal. The
    // holders are indexed by card count less one: two cards light holder 1, while 0 and 2 stay
    // off.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            engine::GameObject* object = deal->DealBoosterCardsObject();
            view = object != nullptr ? object->GetComponent<InGameBoostersView>() : nullptr;
            return view != nullptr && view->boostersHolder[1]->GameObject().ActiveSelf();
        },
        20s));
    // Read straight after the wait, with no pumping in between, because the view goes away with
    // the booster deal.
    EXPECT_FALSE(view->boostersHolder[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(view->boostersHolder[2]->GameObject().ActiveSelf());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return Logs().CountContaining("releasing queue: Game by: StartRound") == 1; }, 20s));
    EXPECT_EQ(deal->DealBoosterCardsObject(), nullptr) << "the booster deal is gone";
    std::vector<std::string> held = HandTexts(Client());
    // Sorting both lists limits this check to which cards arrived; their order is checked
    // separately below.
    std::sort(held.begin(), held.end());
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(held, hand) << "every card of the round";
    const std::string order = Client().GetPlayerHand();
    // Each entry is a two-character card text and a bar, so the last two take 2 x 3 = 6
    // characters. A longer text such as "LD4" would need another length. The expected cards come
    // from dealt, because hand has been sorted and its places 5 and 6 may now hold other cards.
    EXPECT_EQ(order.substr(order.size() - 6),
              dealt->Hand.Cards[5].ToString() + "|" + dealt->Hand.Cards[6].ToString() + "|")
        << "the booster cards came last";
}
