// A whole plain-card match against the loopback peer's script, from the
// find-game request "L1" to the end of the game "G5": the game's matchmaking
// step (its table and user through its hook, as the game root gives them)
// and start-game step, the real seats, table, draw pile, cards, turn
// arrows, hint controller and Gondel turn, the real command manager with its
// lock timers, input from the pointer, and the framework's round step with
// its end of round driving the turn. A thin test stand-in deals the round:
// the "G2" hand to the client, as many face-down cards to the opponent and
// the top card to the discard pile before the round starts, and the round
// releases the Game queue when it starts ("StartRound"). Snapshots of the
// client's first turn and of the opponent's first play are written to
// build/.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FeltSnapshot.h"
#include "GondelTurnFixture.h"
#include "cardgame/EndGameCommand.h"
#include "cardgame/EndRound.h"
#include "cardgame/EndRoundCommand.h"
#include "cardgame/RoundFixture.h"
#include "cardgame/StartRoundCommandDTO.h"
#include "engine/core/Templates.h"
#include "gondel/flow/GondelMatchmakingStep.h"
#include "gondel/flow/GondelStartGameStep.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/rules/EndMatchCommand.h"
#include "gondel/rules/EndRoundCommandGondelExtension.h"
#include "gondel/rules/GondelStartRoundCommandDTO.h"
#include "gondel/rules/StartGameCommandGondelExtension.h"
#include "gondel/rules/StartRoundCommandGondelExtension.h"
#include "lobby/model/LobbyModels.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace {

using namespace std::chrono_literals;

// Mirrors the engine's wall clock for the peer's thread, once per frame,
// so that the script's turn start times are the game's.
class ClockMirror : public engine::Component {
public:
    std::atomic<int64_t>* out = nullptr;

protected:
    void Update() override {
        if (out != nullptr)
            *out = engine::Clock::UnixMillis();
    }
};

class GondelPlainMatchTest : public TableSnapshot<GondelTurnFixture> {
protected:
    void SetUp() override {
        TableSnapshot<GondelTurnFixture>::SetUp();
        if (HasFatalFailure())
            return;
        AsShippedTable(*viewDirector->Table());
        token = QuarloRestClient::LoginToken().value_or("");
        ASSERT_FALSE(token.empty());
        clockMs = engine::Clock::UnixMillis();
        engine::GameObject::Create("Clock")->AddComponent<ClockMirror>().out = &clockMs;
        match = std::make_unique<PlainCardMatchScript>(kUserId, token, PlainCardMatchScript::kSeed,
                                                       [this] { return clockMs.load(); });
        match->Install(socketPeer);
        Register<StartRoundCommandGondelExtension>("G2");
        Register<EndRoundCommandGondelExtension>("G4");
        Register<EndMatchCommand>("F2");
        auto* arrows = engine::Instantiate("GondelTurnIndicator", &DefaultCanvas().Transform());
        ASSERT_NE(arrows, nullptr);
        turn->_turnIndicatorView = engine::Ref<GondelTurnIndicatorView>(
            arrows->GetComponentInChildren<GondelTurnIndicatorView>());
        // The match flow's steps before the round: the matchmaking asks for
        // table 7 for the signed-in user, the start of the game keeps "G2".
        GondelMatchmakingStep::PlayerAndTableData() = [] {
            auto table = std::make_shared<LobbyTableModel>();
            table->TableId = PlainCardMatchScript::kTableId;
            return GondelMatchmakingStep::PlayerAndTable{table, QO::M().User()};
        };
        engine::GameObject* flow = engine::GameObject::Create("Flow");
        matchmaking = &flow->AddComponent<GondelMatchmakingStep>();
        matchmaking->_oppFoundMatchmakingClip = engine::ClipInfo{"MatchMakingOpponentFound", 2.0f};
        startGame = &flow->AddComponent<GondelStartGameStep>();
        matchmaking->InitStep(provider.get());
        startGame->InitStep(provider.get());
        // The framework's round drives the turn from here on: it stores each
        // "G3" and starts it, ends the round at "G4" and the step at "G5".
        starts = {};
        engine::GameObject* roundObject = &draw->GameObject();
        round = &roundObject->AddComponent<ReleasingRound>();
        auto& endRound = roundObject->AddComponent<EndRound>();
        round->_turn = engine::Ref<::Turn>(turn);
        round->_endRound = engine::Ref<EndRound>(&endRound);
        round->InitStep(provider.get());
        subscriptions.push_back(EndMatchCommand::EndMatchReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++matchEndsReceived; }));
    }
    // The game's command reads "G1".
    void RegisterStartGameCommand() override { Register<StartGameCommandGondelExtension>("G1"); }
    void TearDown() override {
        subscriptions.clear();
        socketPeer.Stop();
        TableSnapshot<GondelTurnFixture>::TearDown();
        match.reset();
    }
    // The steps before the round, each run to its end.
    void FindGameAndStart() {
        const engine::Task<void> found = matchmaking->StartStep(provider.get());
        ASSERT_TRUE(PumpUntil([&] { return found.Completed(); }, 10s));
        const engine::Task<void> started = startGame->StartStep(provider.get());
        ASSERT_TRUE(PumpUntil([&] { return started.Completed(); }, 5s));
    }

    // The round's deal of the "G2" the start of the game kept, then the
    // Game queue released ("StartRound").
    void DealRound() {
        auto dealt = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(provider->RoundData());
        ASSERT_NE(dealt, nullptr);
        std::vector<std::string> hand;
        for (const Card& card : dealt->Hand.Cards)
            hand.push_back(card.ToString());
        ASSERT_NO_FATAL_FAILURE(DealTo(Opponent(), std::vector<std::string>(hand.size(), "")));
        Opponent().ShowPlayerObject(true, false);
        Opponent().SetDeckVisibility(true);
        Opponent().RevealPlayerDeck(true, true, false);
        // The top card comes from the client's deal so that it lies face up.
        ASSERT_FALSE(dealt->DiscardPileTopCard.IsEmpty());
        const std::string top = dealt->DiscardPileTopCard.Cards.front().ToString();
        hand.push_back(top);
        ASSERT_NO_FATAL_FAILURE(DealTo(Client(), hand));
        BaseCardPresenter* card = Client().UseTableObject(GondelHand::GetCardFromValue(top));
        ASSERT_NE(card, nullptr);
        CardTablePlacementData placement("", card, -1, true, {}, true);
        engine::Task<void> placed = table->PlaceObjectOnTable(placement, &Client(), true, nullptr);
        ASSERT_TRUE(StepUntil([&] { return placed.Completed(); }, 5s));
        roundStep = round->StartStep(provider.get());
    }

    // The client's hand (with a drawn card waiting for Play or Keep), the
    // opponent's count and the discard top are the server's.
    bool InStep() {
        std::vector<std::string> mine = HandTexts(Client());
        if (DrawAndPlayView* view = WaitingDrawAndPlay())
            for (const auto& card : view->IdleCards())
                if (card && card->Card() != nullptr)
                    mine.push_back(card->Card()->ToString());
        std::vector<std::string> theirs = match->Hand(PlainCardMatchScript::kClientSeat);
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs &&
               HandTexts(Opponent()).size() ==
                   match->Hand(PlainCardMatchScript::kOpponentSeat).size() &&
               table->GetFirstDiscardCard() == match->Top();
    }
    // The client may move: its turn's play is open and nothing animates.
    bool ClientMayMove() {
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        return current && current->CurrentPlayingPosition == PlainCardMatchScript::kClientSeat &&
               Turn::IsPlaying() && turn->CurrentPlayingPlayer() == &Client() &&
               !GondelPlayCard::IsCardsAnimating && !ConsumeCard::IsAnimating() && InStep();
    }
    DrawAndPlayView* WaitingDrawAndPlay() {
        DrawAndPlayView* view = draw->DrawAndPlayViewInstance();
        return view != nullptr && view->_playButton &&
                       view->_playButton->GameObject().ActiveInHierarchy()
                   ? view
                   : nullptr;
    }
    engine::GameObject* WinButton() {
        engine::GameObject* button = Part(Client(), "Client/WinButton");
        return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
    }

    std::string token;
    std::atomic<int64_t> clockMs{0};
    std::unique_ptr<PlainCardMatchScript> match;
    std::vector<engine::ScopedSubscription> subscriptions;
    GondelMatchmakingStep* matchmaking = nullptr;
    GondelStartGameStep* startGame = nullptr;
    ReleasingRound* round = nullptr;
    engine::Task<void> roundStep;
    int matchEndsReceived = 0;
};

TEST_F(GondelPlainMatchTest, APlainCardMatchRunsFromTheFindGameToTheEndOfTheGame) {
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    EXPECT_EQ(socketPeer.Received("L1"),
              std::vector<std::string>{"L1{" + std::to_string(kUserId) + "," + token + ",7,{}}"});
    ASSERT_NO_FATAL_FAILURE(DealRound());

    int drags = 0, plays = 0, keeps = 0, wins = 0;
    for (int move = 0; move < 60 && !roundStep.Completed(); ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        const std::size_t drawsBefore = socketPeer.Received("S3").size();
        ASSERT_TRUE(PumpUntil(
            [&] {
                return roundStep.Completed() ||
                       (ClientMayMove() &&
                        (WaitingDrawAndPlay() != nullptr || WinButton() != nullptr ||
                         !HandTexts(Client()).empty()));
            },
            20s))
            << "the client never got its turn back";
        if (roundStep.Completed())
            break;
        StepFor(1s);
        ASSERT_TRUE(InStep()) << "both hands and the discard top match the server's";
        if (renderer != nullptr && move == 0)
            Snapshot("gondel-match-first-turn.png");
        if (renderer != nullptr && move == 1)
            Snapshot("gondel-match-after-opponent-turn.png");
        if (DrawAndPlayView* view = WaitingDrawAndPlay()) {
            const bool keep = plays == 1 && keeps == 0;
            pointer.Click(keep ? view->_KeepButton->GameObject() : view->_playButton->GameObject());
            ++(keep ? keeps : plays);
        } else if (engine::GameObject* button = WinButton()) {
            pointer.Click(*button);
            ++wins;
        } else {
            auto current =
                std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
            if (current->PlayableCards.IsEmpty()) {
                // Nothing to play: the turn has drawn by itself.
                ASSERT_TRUE(
                    PumpUntil([&] { return socketPeer.Received("S3").size() > drawsBefore; }, 5s));
            } else {
                BaseCardPresenter* card =
                    CardOf(Client(), current->PlayableCards.Cards.front().ToString());
                ASSERT_NE(card, nullptr);
                ReleaseAt(*card, 0.6f);
                ++drags;
            }
        }
        ASSERT_TRUE(PumpUntil(
            [&] {
                return roundStep.Completed() ||
                       (!ClientMayMove() || WaitingDrawAndPlay() != nullptr);
            },
            10s));
    }
    ASSERT_TRUE(PumpUntil([&] { return roundStep.Completed() && matchEndsReceived == 1; }, 10s));
    ASSERT_NE(provider->EndGameData(), nullptr);
    EXPECT_TRUE(match->Ended());
    EXPECT_EQ(round->endRoundsArrived, 1);
    EXPECT_GE(drags, 1);
    // Each draw was the turn's own, with nothing to play; one of them was
    // not playable.
    EXPECT_EQ(socketPeer.Received("S3").size(), 3u);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(keeps, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(match->Hand(PlainCardMatchScript::kClientSeat).empty());
    EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u)
        << "no lock ran into its time-out";
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(Logs().CountContaining(token), 0u);
}

}  // namespace
