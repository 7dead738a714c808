// The Gondel offline mock with the shipped mock configuration: each canned
// message and each message the mock builds passes the command that reads
// it; "L1" sent through the table's socket service plays the script on the
// frame clock; the client's plays are answered, followed by the next turn,
// or refused; the last card ends the round and the game; ignored and other
// codes answer nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/mock/MockConfiguration.h"
#include "engine/core/Clock.h"
#include "gondel/flow/match/GondelFixture.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "gondel/rules/mock/GondelQuarloSocketServerManagerMock.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kTick = std::chrono::milliseconds(10);
constexpr const char* kHand = "R5|R7|B7|B2|G2";

// An "S1" as the client sends it: {card, usage}.
MMessage PlayOf(const std::string& card) {
    MMessage message("S1");
    auto played = std::make_shared<CompositeParam>();
    played->AddValueParam(card);
    played->AddValueParam(std::string());
    message.Params.push_back(played);
    return message;
}

class GondelOfflineMockTest : public GondelFixture {
protected:
    void SetUp() override {
        GondelFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        auto data = LoadData("MockConfiguration");
        ASSERT_NE(data, nullptr);
        configuration = data->ParseAs<MockConfiguration>();
        ASSERT_NE(configuration, nullptr);
        // Shipped off: a table plays online unless it is told otherwise.
        EXPECT_FALSE(configuration->UseMockSocket);
        configuration->UseMockSocket = true;
        ServiceProvider& provider =
            CreateTable("Services", [this](engine::GameObject& services, ServiceProvider& p) {
                p.MockConfiguration = configuration;
                p.SocketCommunicationService = engine::Ref<SocketCommunicationService>(
                    &services.AddComponent<GondelSocketCommunicationService>());
            });
        socket = provider.SocketCommunicationService.Get();
        Follow("L1", FindGameCommand::OnCommandArrived());
        Follow("G1", StartGameCommand::StartGameReceivedFromServer());
        Follow("G2", StartRoundCommand::OnCommandReceived());
        Follow("G3", StartTurnCommand::StartTurnReceivedFromServer());
        Follow("S1", PlayCardCommand::OnPlayCardCommandReturned());
        Follow("G4", EndRoundCommand::EndRoundReceivedFromServer());
        Follow("G5", EndGameCommand::EndGameReceivedFromServer());
    }

    struct Arrival {
        std::string code;
        int64_t atMs;
        std::shared_ptr<DTO> dto;
    };

    void Follow(const std::string& code, DTOEvent& event) {
        hooks.push_back(event.AddScoped([this, code](std::shared_ptr<DTO> dto) {
            arrivals.push_back({code, elapsedMs, std::move(dto)});
        }));
    }
    // Frames of 10 ms for `total` of game time, counting it.
    void Advance(std::chrono::milliseconds total) {
        for (auto passed = 0ms; passed < total; passed += kTick) {
            elapsedMs += kTick.count();
            Step(kTick);
        }
    }
    GondelQuarloSocketServerManagerMock& Mock() {
        return static_cast<GondelQuarloSocketServerManagerMock&>(
            GondelQuarloSocketServerManagerMock::Instance());
    }
    // The script up to the client's first turn.
    void ToFirstTurn() {
        socket->Send(MMessage("L1"));
        Advance(5000ms);
        ASSERT_EQ(arrivals.size(), 4u);
        arrivals.clear();
    }
    template <typename T>
    const T* Last(const std::string& code) const {
        for (auto it = arrivals.rbegin(); it != arrivals.rend(); ++it)
            if (it->code == code)
                return dynamic_cast<const T*>(it->dto.get());
        return nullptr;
    }

    std::shared_ptr<MockConfiguration> configuration;
    SocketCommunicationService* socket = nullptr;
    std::vector<engine::ScopedSubscription> hooks;
    std::vector<Arrival> arrivals;
    int64_t elapsedMs = 0;
};

// Every canned message and both built ones run through the command of their
// kind without being refused.
TEST_F(GondelOfflineMockTest, EveryMessageTheMockHandsToACommandPassesItsValidation) {
    ASSERT_TRUE(Mock().Connect().Completed());
    struct Case {
        std::string code;
        std::function<MMessage()> message;
        std::function<void(const MMessage&)> execute;
    };
    const auto canned = [this](const std::string& code) {
        return [this, code] { return *Mock().GetMMessageForSocketMockCommand(code); };
    };
    const auto with = [](auto command) {
        return [command](const MMessage& m) mutable { command->Execute(m); };
    };
    const std::vector<Case> cases{
        {"L1", canned("L1"), with(std::make_shared<FindGameCommand>())},
        {"G1", canned("G1"), with(std::make_shared<StartGameCommandGondelExtension>())},
        {"G2", canned("G2"), with(std::make_shared<StartRoundCommandGondelExtension>())},
        {"G3", canned("G3"), with(std::make_shared<StartTurnCommandGondelExtension>())},
        {"G4", canned("G4"), with(std::make_shared<EndRoundCommandGondelExtension>())},
        {"G5", canned("G5"), with(std::make_shared<EndGameCommand>())},
        {"S1", [this] { return Mock().BasicPlayCardCommandReturn("R5"); },
         with(std::make_shared<GondelPlayCardCommand>())},
        {"G3", [this] { return Mock().BasicStartTurnCommandReturn(GondelHand("R7|B2")); },
         with(std::make_shared<StartTurnCommandGondelExtension>())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        arrivals.clear();
        c.execute(c.message());
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].code, c.code);
    }
    EXPECT_EQ(LinesWith("Corrupt command"), 0u);

    // The built answer names the other seat as the next; the built turn is
    // the client's with the hand given as its playable cards.
    arrivals.clear();
    std::make_shared<GondelPlayCardCommand>()->Execute(Mock().BasicPlayCardCommandReturn("R5"));
    const auto* play = Last<GondelPlayCardCommandDTO>("S1");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Position, 0);
    EXPECT_EQ(play->NextPositionToPlay, 1);
}

// Init writes the signed-in user's id where the start of the game names
// the first user.
TEST_F(GondelOfflineMockTest, InitWritesTheUserIdIntoTheFirstUserOfTheStartOfTheGame) {
    classCommandsMockMessageCreatorDTO creator;
    creator.UserId = 31337;
    configuration->socketMockMMessageDataHolder.Init(creator);
    const std::optional<MMessage> start = Mock().GetMMessageForSocketMockCommand("G1");
    ASSERT_TRUE(start.has_value());
    const auto* users = dynamic_cast<const CompositeParam*>(start->Params[1].get());
    ASSERT_NE(users, nullptr);
    const auto* first = dynamic_cast<const CompositeParam*>(users->Params()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Params()[0]->Value(), "31337");
    EXPECT_EQ(Mock().GetGameId(), "9999");
}

// "L1" through the table's socket service starts the script: the canned
// records in order, with the 300 ms waits, the first round's delay twice and
// the 2000 ms before the first turn, counted on the frame clock.
TEST_F(GondelOfflineMockTest, FindGameStartsTheScriptWithItsWaitsOnTheFrameClock) {
    EXPECT_EQ(socket->SocketServerManager(), &GondelQuarloSocketServerManagerMock::Instance());
    socket->Send(MMessage("L1"));
    Advance(6000ms);
    struct Expected {
        const char* code;
        int64_t atMs;
    };
    // "G1Return" holds a first-round delay of 1 s.
    const std::vector<Expected> expected{{"L1", 300}, {"G1", 1600}, {"G2", 2600}, {"G3", 4600}};
    ASSERT_EQ(arrivals.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(arrivals[i].code, expected[i].code);
        EXPECT_GE(arrivals[i].atMs, expected[i].atMs);
        EXPECT_LE(arrivals[i].atMs, expected[i].atMs + 4 * kTick.count());
    }
    const auto* round = Last<GondelStartRoundCommandDTO>("G2");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->Hand.ToString(), kHand);
    EXPECT_EQ(Mock().PlayerCurrentCards().ToString(), kHand);
    const auto* turn = Last<GondelStartTurnCommandDTO>("G3");
    ASSERT_NE(turn, nullptr);
    // Written when it is sent: the turn's timer starts full.
    EXPECT_NEAR(static_cast<double>(turn->StartPlayingTime),
                static_cast<double>(engine::Clock::UnixMillis()), 2000.0);
    EXPECT_EQ(turn->PlayableCards.ToString(), kHand);
    for (const char* line : {"L1 sent", "L1 return", "G1 return"})
        EXPECT_EQ(LinesWith(line), 1u) << line;
}

// A card of the hand is answered and 1000 ms later the next turn starts
// with the rest of the hand; a card not in it gets nothing; the last card
// brings the end of the round and of the game.
TEST_F(GondelOfflineMockTest, PlaysAreAnsweredUntilTheLastCardEndsTheRoundAndTheGame) {
    ToFirstTurn();
    socket->Send(PlayOf("Y9"));
    Advance(1500ms);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(LinesWith("No Card In Player Deck"), 1u);

    std::string rest = kHand;
    const std::vector<std::string> cards{"R5", "R7", "B7", "B2"};
    int32_t lastTurn = 0;
    for (std::size_t played = 1; played <= cards.size(); ++played) {
        const std::string& card = cards[played - 1];
        SCOPED_TRACE(card);
        arrivals.clear();
        socket->Send(PlayOf(card));
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].code, "S1");
        const int64_t answeredAt = elapsedMs;
        Advance(1100ms);
        ASSERT_EQ(arrivals.size(), 2u);
        EXPECT_EQ(arrivals[1].code, "G3");
        EXPECT_GE(arrivals[1].atMs - answeredAt, 1000);
        rest = rest.substr(3);
        const auto* turn = Last<GondelStartTurnCommandDTO>("G3");
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->PlayableCards.ToString(), rest);
        EXPECT_EQ(turn->CurrentPlayingPosition, 0);
        EXPECT_GT(turn->TurnNumber, lastTurn);
        lastTurn = turn->TurnNumber;
        // Both seats' hands: the client's shrinks, the opponent's stays.
        EXPECT_EQ(turn->PlayersHandSize.at(0), static_cast<int32_t>(5 - played));
        EXPECT_EQ(turn->PlayersHandSize.at(1), 5);
    }
    arrivals.clear();
    socket->Send(PlayOf("G2"));
    // The round's result stays for the pause its end gives, before the end
    // of the game follows.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].code, "G4");
    const auto* endRound = Last<GondelEndRoundCommandDTO>("G4");
    ASSERT_NE(endRound, nullptr);
    EXPECT_EQ(endRound->StartRoundTime, 3);
    Advance(2990ms);
    EXPECT_EQ(arrivals.size(), 1u) << "no end of the game during the pause";
    Advance(20ms);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1].code, "G5");
    EXPECT_TRUE(Mock().PlayerCurrentCards().IsEmpty());
}

// An ignored code says so and sends nothing; any other code is dropped.
TEST_F(GondelOfflineMockTest, IgnoredAndUnknownCodesAnswerNothing) {
    Mock().AddIgnoreCommand("S1");
    socket->Send(PlayOf("R5"));
    socket->Send(MMessage("S3"));
    socket->Send(MMessage("GC"));
    Advance(3000ms);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(LinesWith("command S1 is listed for ignore, not sending it"), 1u);
}

}  // namespace
