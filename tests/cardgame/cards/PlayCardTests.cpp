/*
 * Drives the play-card logic of a turn through a real hand, table and loopback wire, and checks
 * when a card may be played, what is sent and when the play ends. The fixture replaces the round's
 * seats with ones that own a card deck and log the calls made on them, then hands its own
 * play-card object to the turn. Tests deal cards, deliver a turn message, release cards through
 * their views and deliver the server's answer. Counters subscribed to the play-card events show
 * how often each was raised. The play-card object must be in place before a turn is delivered, and
 * the turn must let go of it before it is destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/table/RoundFixture.h"
#include "engine/storage/Files.h"

namespace {

using namespace std::chrono_literals;

// A seat whose hand is a real CardDeck; it records the play-card calls.
class HandSeat : public Player {
public:
    CardDeck* deck = nullptr;
    std::vector<std::string> calls;

    // The presenter goes into the std::any as a plain BaseCardPresenter*. An any gives its value
    // back only for the exact stored type, so the pointer type used here matters.
    void ReceiveTableObject(BaseCardPresenter* card) override { deck->AddObject(std::any(card)); }
    // The call is logged before the lookup, so "Use R5" appears even if the deck finds nothing.
    // The lookup key is the address of the card's data, a const Card*, not the presenter.
    BaseCardPresenter* UseTableObject(const Card& card) override {
        calls.push_back("Use " + card.ToString());
        return deck->GetObject(std::any(&card));
    }
    bool IsLastObject() override { return deck->GetCardAmountInDeck() == 1; }
    // Gives a card only when exactly one is left; an empty hand and a hand of two both give null.
    BaseCardPresenter* GetLastObject() override {
        const auto cards = deck->GetAllCards();
        return cards.size() == 1 ? cards[0] : nullptr;
    }
    void EnablePlayableDeck(const std::any& context) override {
        // The pointer form of any_cast gives null for another type instead of throwing. The log
        // then reads "Enable turn" only if the context holds a start-turn record that is not null,
        // and plain "Enable" otherwise.
        const auto* turn = std::any_cast<std::shared_ptr<StartTurnCommandDTO>>(&context);
        calls.push_back(std::string("Enable") + (turn != nullptr && *turn ? " turn" : ""));
        for (BaseCardPresenter* card : deck->GetAllCards())
            card->SetCardInteraction(true);
    }
    void DisablePlayableDeck() override {
        calls.push_back("Disable");
        for (BaseCardPresenter* card : deck->GetAllCards())
            card->SetCardInteraction(false);
    }
    // The three flags end up in the log text: false, true, false gives "Reveal sorted". Only
    // shouldSort reaches the deck; the spread itself gets true as its first argument whatever
    // immediate says, so the layout does not depend on that flag.
    void RevealPlayerDeck(bool immediate, bool shouldSort, bool force) override {
        calls.push_back(std::string("Reveal") + (immediate ? " immediate" : "") +
                        (shouldSort ? " sorted" : "") + (force ? " forced" : ""));
        deck->SpreadDeck(true, shouldSort);
    }
    // Joins the cards in deck order with a bar between them and none at the ends: R5 and B7 give
    // "R5|B7", an empty hand gives an empty text.
    std::string GetPlayerHand() override {
        std::string hand;
        for (BaseCardPresenter* card : deck->GetAllCards())
            hand += (hand.empty() ? "" : "|") + card->Card()->ToString();
        return hand;
    }
    void PlayerEndTurn() override { calls.push_back("EndTurn"); }
};

// A play-card handler that records its calls.
class RecordingHandler : public IPlayCardHandler {
public:
    void TryPlayChosenCard(IGameDataProvider*, IPlayCard*, IPlayer*, BaseCardPresenter*) override {
        ++calls;
    }
    engine::Task<bool> TryEndPlayCard(IGameDataProvider*, IPlayer*, IPlayCard*,
                                      std::shared_ptr<PlayCardCommandDTO>,
                                      std::shared_ptr<StartTurnCommandDTO>,
                                      std::shared_ptr<PlayCardCommandDTO>) override {
        ++calls;
        co_return true;
    }
    int calls = 0;
};

// The game's play-card logic as far as the base needs it: its code and its
// two handlers.
class CodedPlayCard : public PlayCard {
public:
    IPlayCardHandler* PlayerCardHandler() override { return &player; }
    IPlayCardHandler* OpponentCardHandler() override { return &opponent; }
    std::string GetPlayCardCommandCode() override { return "S1"; }
    // Exposes the base's choice between the two handlers, so a test can compare it with the
    // address of player or opponent.
    IPlayCardHandler* Chosen() const { return _currentPlayCardHandler; }

    RecordingHandler player;
    RecordingHandler opponent;
};

class PlayCardTest : public RoundFixture {
protected:
    static constexpr const char* kHandSeat = "PlayCardTest/HandSeat";
    // The two answers name the cards the tests deal: R5 for the client's play and G2 for the
    // opponent's. A test that delivers one has to deal that card to the matching seat.
    static constexpr const char* kClientAnswer = "S1{777,0,1,0,{R5,,,()},,0,}";
    static constexpr const char* kOpponentAnswer = "S1{777,0,0,0,{G2,,,()},,0,}";

    void SetUp() override {
        RoundFixture::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failure in the base's
        // SetUp has to be asked for here before its objects are used.
        if (HasFatalFailure())
            return;
        AddCardSound();
        // The seat's template has to be registered before the director is given its key and builds
        // the players from it.
        engine::Templates::Register(kHandSeat, [] {
            auto object = engine::GameObject::CreateDetached("HandSeat", true);
            object->AddComponent<HandSeat>()._playerAsset =
                engine::AssetRef<engine::Template>("SeatsTest/SeatView");
            return object;
        });
        // The seats again, with hands.
        director->DestroyPlayers();
        director->_player = kHandSeat;
        Finish(director->SetupPlayers(provider.get()));
        for (IPlayer* seat : director->Players()) {
            // The cast proves that the director really built the seats from the new template; the
            // rest of the fixture relies on it.
            auto* hand = dynamic_cast<HandSeat*>(seat);
            ASSERT_NE(hand, nullptr);
            hand->deck =
                &MakeDeck(hand->IsClient(), {},
                          hand->IsClient() ? engine::Vector2{0, -500} : engine::Vector2{0, 500});
        }
        playCard = std::make_unique<CodedPlayCard>();
        StartRound();
        turn->playCard = playCard.get();
        // The subscriptions capture the fixture, so they are kept in members and dropped in
        // TearDown, while the counters still exist.
        available = PlayCard::PlayCardAvailable().AddScoped([this] { ++availableRaised; });
        chosen = PlayCard::StartPlayChosenCard().AddScoped([this] { ++chosenRaised; });
        played = playCard->OnCardPlayed.AddScoped([this] { ++playEndsRaised; });
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that returned early, when there may be no turn yet. The
        // turn holds a plain pointer, so it is cleared before the play-card object goes.
        if (turn != nullptr)
            turn->playCard = nullptr;
        playCard.reset();
        available = {};
        chosen = {};
        played = {};
        RoundFixture::TearDown();
    }

    HandSeat& ClientHand() { return *dynamic_cast<HandSeat*>(Client()); }
    HandSeat& OpponentHand() { return *dynamic_cast<HandSeat*>(Opponent()); }

    // The cards, in order, into the seat's hand, laid out.
    std::vector<BaseCardPresenter*> Deal(HandSeat& seat, const std::vector<std::string>& cards) {
        std::vector<BaseCardPresenter*> dealt;
        for (const std::string& text : cards) {
            BaseCardPresenter& card = MakeCard(text);
            seat.ReceiveTableObject(&card);
            dealt.push_back(&card);
        }
        // Spreading without sorting leaves the cards in the order dealt, so index 0 of the result
        // is the first text and also the first card in the hand.
        seat.deck->SpreadDeck(true, false);
        return dealt;
    }
    // Puts the card at rest at height 0 and then lift units above it.
    static void Lift(BaseCardPresenter& card, float lift, bool swiped = false) {
        // Only the height changes; x and z stay where the spread put the card. With a lift of 30
        // the card's rest height is 0 and its current height 30, so the difference a test sees is
        // exactly the lift.
        const engine::Vector3 at = card.Transform().Position();
        card.View->SetOriginalPosition({at.x, 0, at.z});
        card.Transform().SetPosition({at.x, lift, at.z});
        card.View->HasSwipe = swiped;
    }
    // The player lets go of the card, as its view reports it.
    static void Release(BaseCardPresenter& card) { card.View->CardClicked(); }

    // Counts over the whole haptic log, which keeps growing during a test. Callers take the count
    // before an action and compare with it afterwards.
    std::size_t Selections() {
        std::size_t n = 0;
        for (const auto& entry : device.Haptics().Entries())
            n += entry.kind == device::HapticKind::Selection ? 1 : 0;
        return n;
    }

    std::unique_ptr<CodedPlayCard> playCard;
    int availableRaised = 0;
    int chosenRaised = 0;
    int playEndsRaised = 0;

private:
    // The sound and the catalogue naming it are written to disk before the catalogue is added. The
    // client play test later looks for the key CardSetSoundEffect among the played clips.
    void AddCardSound() {
        const auto dir = PersistentDir() / "play-card";
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        ASSERT_TRUE(engine::Files::WriteText(dir / "sound.ogg", "OggS"));
        ASSERT_TRUE(
            engine::Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [ { "key": "CardSetSoundEffect", "type": "AudioClip", "file": "sound.ogg",
                           "length": 0.3 } ] })"));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }

    engine::ScopedSubscription available;
    engine::ScopedSubscription chosen;
    engine::ScopedSubscription played;
};

// With a single card the hand is never enabled and no availability event is raised: the card is
// used, the hand disabled and revealed again, and S1{{R5}} goes out without a release. The play
// still ends only once the answer has come.
TEST_F(PlayCardTest, ALastCardOfTheClientIsPlayedWithoutATouch) {
    Deal(ClientHand(), {"R5"});
    Deliver(kClientTurn);
    StepFrames(2);
    EXPECT_EQ(CountLines("Auto play last card"), 1u);
    EXPECT_EQ(ClientHand().calls, (std::vector<std::string>{"Use R5", "Disable", "Reveal sorted"}));
    EXPECT_EQ(availableRaised, 0);
    EXPECT_EQ(chosenRaised, 1);
    FlushClient();
    EXPECT_EQ(Received("S1"), std::vector<std::string>{"S1{{R5}}"});

    Deliver(kClientAnswer);
    StepFor(400ms);
    EXPECT_EQ(turn->playsEnded, 1);
    EXPECT_EQ(playEndsRaised, 1);
}

TEST_F(PlayCardTest, AnOpponentTurnEnablesNothingButLetsTheQueueRunAndWaitsForTheAnswer) {
    Deal(ClientHand(), {"R5", "B7"});
    Deal(OpponentHand(), {"G2"});
    Deliver(kOpponentTurn);
    StepFrames(2);
    EXPECT_EQ(playCard->Chosen(), &playCard->opponent);
    EXPECT_TRUE(ClientHand().calls.empty());
    // The opponent holds one card as well, so this shows that automatic play of a last card is
    // limited to the client's seat.
    EXPECT_TRUE(OpponentHand().calls.empty()) << "not even its one card is played";
    EXPECT_EQ(availableRaised, 0);
    EXPECT_EQ(GameQueueTimeline().back(), "release StartPlayCardLogic");
    StepFor(2s);
    EXPECT_EQ(turn->playsEnded, 0) << "the play waits for the server's answer";
    // Two seconds without an answer leave the wait running; no time limit ends the play within
    // that span.
    EXPECT_EQ(Running("AwaitGate(IsConditionMet)PlayCard"), std::vector<TaskType>{TaskType::Core});

    Deliver(kOpponentAnswer);
    StepFor(400ms);
    EXPECT_EQ(turn->playsEnded, 1);
    EXPECT_EQ(OpponentHand().calls, std::vector<std::string>{"EndTurn"});
    EXPECT_EQ(playCard->opponent.calls + playCard->player.calls, 0)
        << "the handlers are the game's to call";
}

struct LiftCase {
    float lift;
    bool swiped;
    bool counts;
};

TEST_F(PlayCardTest, ACardCountsWhenLiftedMoreThanTheThresholdOrSwiped) {
    BaseCardPresenter& card = *Deal(ClientHand(), {"R5"})[0];
    // The comparison is strict: a lift equal to the threshold does not count. As 1.0 fails and 1.9
    // passes, the threshold lies from 1.0 up to just below 1.9. A swipe counts at any height
    // listed, even at -3.0, below the resting place.
    const std::vector<LiftCase> cases = {
        {PlayCard::PLAY_CARD_THRESHOLD, false, false},
        {1.0f, false, false},
        {-3.0f, false, false},
        {1.9f, false, true},
        {40.0f, false, true},
        {0.0f, true, true},
        {-3.0f, true, true},
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lift) + (c.swiped ? " swiped" : ""));
        Lift(card, c.lift, c.swiped);
        EXPECT_EQ(playCard->CanPlayCard(&card), c.counts);
    }
    EXPECT_FALSE(playCard->CanPlayCard(nullptr));
}

TEST_F(PlayCardTest, AClientPlayTakesThePlayedCardToTheTableAndTheWireAndEndsAfterTheAnswer) {
    const auto cards = Deal(ClientHand(), {"R5", "B7"});
    BaseCardPresenter& red = *cards[0];
    BaseCardPresenter& blue = *cards[1];
    Deliver(kClientTurn);
    StepFrames(2);
    EXPECT_EQ(ClientHand().calls, std::vector<std::string>{"Enable turn"});
    EXPECT_EQ(availableRaised, 1);
    EXPECT_EQ(playCard->Chosen(), &playCard->player);

    // Not lifted enough: back to its place, with the selection haptic.
    const std::size_t selections = Selections();
    // Exactly the threshold, the highest lift that still sends the card back.
    Lift(blue, PlayCard::PLAY_CARD_THRESHOLD);
    Release(blue);
    EXPECT_EQ(blue.Transform().Position().y, 0.0f);
    EXPECT_EQ(Selections(), selections + 1);

    // A booster overlay stops card play, and its closing restores it.
    playCard->EnableDisableCardPlay(true);
    Lift(blue, 30);
    Release(blue);
    EXPECT_EQ(blue.Transform().Position().y, 30.0f) << "nobody took the release";
    playCard->EnableDisableCardPlay(false);
    Lift(blue, 0);
    Release(blue);
    // Two more than at the start: one for the first release and one for this one. The release
    // under the overlay added none.
    EXPECT_EQ(Selections(), selections + 2);
    FlushClient();
    EXPECT_TRUE(Received("S1").empty());

    // Lifted far enough: played.
    Lift(red, 30);
    Release(red);
    EXPECT_EQ(chosenRaised, 1);
    EXPECT_EQ(ClientHand().calls,
              (std::vector<std::string>{"Enable turn", "Use R5", "Disable", "Reveal sorted"}));
    EXPECT_EQ(ClientHand().GetPlayerHand(), "B7");
    EXPECT_FALSE(red.IsInteractable());
    EXPECT_FALSE(blue.IsInteractable());
    EXPECT_EQ(std::count(PlacementCalls().begin(), PlacementCalls().end(), "Place ? new"), 1);
    FlushClient();
    EXPECT_EQ(Received("S1"), std::vector<std::string>{"S1{{R5}}"});
    // The keyed sound loads before it plays, in real time under load.
    const auto cardSets = [&] {
        const auto clips = audio->PlayedClips();
        return std::count(clips.begin(), clips.end(), "CardSetSoundEffect");
    };
    EXPECT_TRUE(PumpUntil([&] { return cardSets() > 0; }, 5s));
    EXPECT_EQ(cardSets(), 1);
    // Nothing else can be played now.
    blue.SetCardInteraction(true);
    // Interaction was switched back on by hand because playing R5 had disabled B7. Without that,
    // the missing second S1 could be due to the disabled card and would not show that the play
    // itself is closed.
    Lift(blue, 30);
    Release(blue);
    FlushClient();
    EXPECT_EQ(Received("S1").size(), 1u);

    // The answer opens the gate; the play ends 250 ms later.
    Deliver(kClientAnswer);
    EXPECT_TRUE(playCard->Release());
    EXPECT_EQ(ClientHand().calls.back(), "EndTurn");
    EXPECT_EQ(playEndsRaised, 1);
    // The end is bracketed: at 200 ms the 250 ms delay is still running, and 100 ms more take it
    // to 300 ms, past its end.
    StepFor(200ms);
    EXPECT_EQ(turn->playsEnded, 0);
    EXPECT_EQ(Running("Delay 250"), std::vector<TaskType>{TaskType::Delay});
    StepFor(100ms);
    EXPECT_EQ(turn->playsEnded, 1);
    const auto timeline = GameQueueTimeline();
    // Compares the last four entries only, so locks and releases from the start of the round do
    // not matter. The order shows the turn's message handled first and the answer after it.
    EXPECT_EQ(std::vector<std::string>(timeline.end() - 4, timeline.end()),
              (std::vector<std::string>{"lock G3", "release StartPlayCardLogic", "lock S1",
                                        "release EvaluateTurn"}));
}

TEST_F(PlayCardTest, ASecondStartNeverDoublesAHandler) {
    Deal(ClientHand(), {"R5", "B7", "G2"});
    for (int i = 0; i < 2; ++i) {
        Deliver(kClientTurn);
        StepFrames(2);
        // Both events are static and outlive a play, so a handler left over from the first pass
        // would show up here as a count of 2 in the second.
        EXPECT_EQ(BaseCardPresenter::OnCardPlayed().Count(), 1u);
        EXPECT_EQ(PlayCardCommand::OnPlayCardCommandReturned().Count(), 1u);
        Deliver(kClientAnswer);
        StepFor(400ms);
        EXPECT_EQ(turn->playsEnded, i + 1);
        EXPECT_EQ(BaseCardPresenter::OnCardPlayed().Count(), 0u);
    }
    // Two starts without an answer in between.
    engine::Task<void> first =
        playCard->StartPlayCardLogic(Client(), provider.get(), provider->CurrentTurnData(), turn);
    engine::Task<void> second =
        playCard->StartPlayCardLogic(Client(), provider.get(), provider->CurrentTurnData(), turn);
    // The second start replaces the first one's handlers instead of adding to them. One answer
    // must then complete both tasks, or the first would wait forever.
    EXPECT_EQ(BaseCardPresenter::OnCardPlayed().Count(), 1u);
    EXPECT_EQ(PlayCardCommand::OnPlayCardCommandReturned().Count(), 1u);
    Deliver(kClientAnswer);
    ReleaseGameQueue();
    StepFor(400ms);
    EXPECT_TRUE(first.Completed());
    EXPECT_TRUE(second.Completed());
}

TEST_F(PlayCardTest, APlayWhoseLogicIsDestroyedEndsWithoutIt) {
    Deal(ClientHand(), {"R5", "B7"});
    Deliver(kClientTurn);
    StepFrames(2);
    ASSERT_EQ(BaseCardPresenter::OnCardPlayed().Count(), 1u);
    // No answer is delivered in this test. Destroying the logic has to remove its handlers from
    // the static events and also let the turn's waiting play finish, here within two frames.
    turn->playCard = nullptr;
    playCard.reset();
    EXPECT_EQ(BaseCardPresenter::OnCardPlayed().Count(), 0u);
    EXPECT_EQ(PlayCardCommand::OnPlayCardCommandReturned().Count(), 0u);
    StepFrames(2);
    EXPECT_EQ(turn->playsEnded, 1);
}

struct BoosterEventCase {
    const char* name;
    // A pointer to the static accessor, not to the event, so the table can hold events of
    // different classes that share the same bool signature.
    engine::Event<bool>& (*event)();
};

TEST_F(PlayCardTest, TheBoosterEventsStopAndRestoreCardPlayWhileThePlayIsOpen) {
    const std::vector<BoosterEventCase> cases = {
        {"overlay", &PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed},
        {"super cube play", &PlayerSuperCubeBoosterGameStep::OnSuperCubePlay},
        {"in-game booster play", &PlayerInGameBoosterGameStep::OnInGameBoostersPlayFromServer},
    };
    std::vector<BaseCardPresenter*> cards = Deal(ClientHand(), {"R5", "B7"});
    Deliver(kClientTurn);
    StepFrames(2);
    ASSERT_FALSE(BaseCardPresenter::OnCardPlayed().Empty()) << "card play opens";
    for (const auto& c : cases) {
        // True closes card play and false opens it again, so each case leaves the state the next
        // one starts from.
        c.event().Invoke(true);
        EXPECT_TRUE(BaseCardPresenter::OnCardPlayed().Empty()) << c.name;
        c.event().Invoke(false);
        EXPECT_FALSE(BaseCardPresenter::OnCardPlayed().Empty()) << c.name;
    }

    // A played card ends what the booster events may do in this turn.
    Lift(*cards[0], 5.0f);
    Release(*cards[0]);
    // Only false is raised here, since it is the value that would reopen card play; after a card
    // is played it must no longer do so.
    for (const auto& c : cases) {
        c.event().Invoke(false);
        EXPECT_TRUE(BaseCardPresenter::OnCardPlayed().Empty()) << c.name << " after the play";
    }
}

}  // namespace
