/*
 * Builds the match log line from the records a GameDataProvider holds, and the prompt shown for
 * the player in turn, and compares both with exact text. The fixture puts two fake seats into a
 * director and gives that director to the provider, so the log code sees live seats as well as
 * stored records. Start-game data arrives through SendGame, while round, turn, booster and end
 * records go in through the provider's setters. Tables of cases share one provider, so what a row
 * leaves behind matters to the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/players/Player.h"
#include "cardgame/players/SeatsFixture.h"
#include "cardgame/records/BoosterBarData.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskData.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/GameObject.h"
#include "gondel/TwoSeatDirector.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/match/GondelSupportTextService.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"

namespace {

using F = LogDataInformationFlag;

// A seat whose client flag, position, hand text and last-card answer the
// test sets.
class LoggedSeat : public Player {
public:
    // The opponent's seat keeps these defaults, so it is no client, sits at position 0 and has an
    // empty hand. Position 0 is therefore the opponent's turn and position 1 the client's.
    bool client = false;
    int32_t position = 0;
    std::string hand;
    bool last = false;

    bool IsClient() const override { return client; }
    int32_t GetPosition() const override { return position; }
    std::string GetPlayerHand() override { return hand; }
    bool IsLastObject() override { return last; }
};

// The two seats of the record, or a table without a client seat.
using TwoSeats = TwoSeatDirector<LoggedSeat>;

// The match data log over a record whose start-game data came from a real
// "G1" on the loopback socket, with user 1001 signed in.
class GondelMatchLogTest : public SeatsFixture {
protected:
    void SetUp() override {
        SeatsFixture::SetUp();
        // A fatal assertion in the base's SetUp returns only from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        clientSeat = &engine::GameObject::Create("Client")->AddComponent<LoggedSeat>();
        clientSeat->client = true;
        clientSeat->position = 1;
        // Differs on purpose from the "R5|G2" that SetTurn stores in the turn record. An expected
        // line thus shows whether a hand was read from the live seat or from the record.
        clientSeat->hand = "R5|B7";
        opponentSeat = &engine::GameObject::Create("Opponent")->AddComponent<LoggedSeat>();
        seats.client = clientSeat;
        seats.opponent = opponentSeat;
        // The provider gets the address of the director, not of the seats, so a test can still
        // change seats.client later and the provider's next answer reflects it.
        provider = std::make_unique<GameDataProvider>(&seats, nullptr, nullptr, nullptr);
    }

    // The fixed "[text]" marks where the caller's text lands: after the game prefix and before the
    // other sections.
    std::string Line(LogDataInformationFlag flags) {
        return DataProviderLoggerExtension::BuildLine(provider.get(), flags, "[text]");
    }
    // Replaces the current turn with turn 4 of game 777. Only the playing position varies, because
    // that decides whether the hand section is printed.
    void SetTurn(int32_t position) {
        auto turn = std::make_shared<GondelStartTurnCommandDTO>(777, 4, position, 1700000000123,
                                                                "R5|G2", 90, 2, false, nullptr,
                                                                std::nullopt, BoosterNames{});
        // Printed as "0:7,1:2", which is position, colon and card count for each entry.
        turn->PlayersHandSize = {{0, 7}, {1, 2}};
        provider->SetCurrentTurnData(turn);
    }

    TwoSeats seats;
    LoggedSeat* clientSeat = nullptr;
    LoggedSeat* opponentSeat = nullptr;
};

}  // namespace

TEST_F(GondelMatchLogTest, TheLineHoldsTheChosenSectionsInTheirOrder) {
    SendGame(TwoPlayers());
    // The rows below need the start-game record for "(Game: 777)" and for the users section, so
    // there is no point in going on without it.
    ASSERT_NE(provider->GameData(), nullptr);
    // This section has no leading line break and follows the text directly, whereas the turn
    // section opens with one.
    const std::string users = "ClientID= 1001| Nick= Me| Position= 1";
    const std::string turn =
        "\nTurn Data: \nTurn Number= 4| Playing Pos= 1| StartPlayingTime= 1700000000123| First "
        "Discard Card=  \nGondel Turn Data: \nHand= R5|G2| Remaining Global time= 90| "
        "AccumulatedDraw= 2 | Players hand size= 0:7,1:2";
    struct Case {
        const char* name;
        // Runs inside the loop, after the provider's records are cleared, so a row states just the
        // records it needs. An empty function stands for a record that is absent.
        std::function<void()> set;
        LogDataInformationFlag flags;
        std::string line;
    };
    // A section whose record is absent adds nothing, not even its heading. The hand needs both its
    // flag and the client's turn: the same flags give "(Game: 777)[text]" at position 0 and add "
    // Player Hand: R5|B7" at position 1.
    const Case cases[] = {
        {"no additions: the caller's text only", [this] { SetTurn(1); }, F::NoAdditions, "[text]"},
        {"65 at the opponent's turn: basic and text", [this] { SetTurn(0); },
         F::BasicData | F::PlayerHand, "(Game: 777)[text]"},
        {"65 at the client's turn adds the hand", [this] { SetTurn(1); },
         F::BasicData | F::PlayerHand, "(Game: 777)[text] Player Hand: R5|B7"},
        {"the users section names the client", [] {}, F::UserData, "[text]" + users},
        {"a missing round", [] {}, F::RoundData, "[text]"},
        {"a framework round prints no hand part",
         [this] { provider->SetRoundData(std::make_shared<StartRoundCommandDTO>(777, 2, 0)); },
         F::RoundData, "[text]Round Number= 2| Round Start Time= 0 |"},
        {"a Gondel round",
         [this] {
             // The Gondel record extends the framework's, and its line does too: the common part
             // ends in " |", then the hand and the top card follow. The framework round above
             // stops at that bar.
             auto round = std::make_shared<GondelStartRoundCommandDTO>(
                 StartRoundCommandDTO(777, 3, 1), "R5|B7", "G2");
             // A fraction shows how the time is formatted: 12.5 prints as "12.5", while the
             // untouched time of the framework round prints as "0".
             round->RoundStartTime = 12.5f;
             provider->SetRoundData(round);
         },
         F::RoundData,
         "[text]Round Number= 3| Round Start Time= 12.5 | Client Hand= R5|B7| "
         "DicardPileTopCard= G2"},
        {"a missing turn", [] {}, F::TurnData, "[text]"},
        {"a Gondel turn; no placement controller, no discard top", [this] { SetTurn(1); },
         F::TurnData, "[text]" + turn},
        {"a framework turn",
         [this] {
             // A plain framework turn gets the common part alone, without the "Gondel Turn Data"
             // block.
             provider->SetCurrentTurnData(
                 std::make_shared<StartTurnCommandDTO>(777, 5, 0, 1700000000456));
         },
         F::TurnData,
         "[text]\nTurn Data: \nTurn Number= 5| Playing Pos= 0| StartPlayingTime= "
         "1700000000456| First Discard Card=  "},
        {"a missing booster bar", [] {}, F::BoosterData, "[text]"},
        {"a booster bar",
         [this] {
             // The constructor takes the number of stages before the current stage, but the line
             // prints them the other way round: 5 and 2 become "CurrentStage= 2| NumStages= 5".
             provider->SetBoosterBarData(
                 std::make_shared<BoosterBarStatusCommandDTO>(std::make_shared<BoosterBarData>(
                     777, 1, 40, 5, 2, 1, "SC", 0, 0, BoosterActivationType::Overlay, 0,
                     QuarloGoodsList())));
         },
         F::BoosterData,
         "[text]\nBoosterBarData Data: \nGood Balance= 40| CurrentStage= 2| NumStages= 5| Good "
         "Balance= 40|GeneratedBooster= SC"},
        {"missing end records", [] {}, F::EndGameData, "[text]"},
        {"the end of round and of game",
         [this] {
             // The phase fields stay unset and print as 0. The same seat is listed twice to pin
             // how entries are joined: the second "Position-1" follows the first "CurrentPhase-0"
             // with nothing between them.
             GondelRoundScoreData seat;
             seat.Position = 1;
             seat.RoundNumber = 1;
             seat.RoundPoints = 10;
             seat.TotalPoints = 30;
             provider->SetEndRoundData(std::make_shared<GondelEndRoundCommandDTO>(
                 EndRoundCommandDTO(777, 30), std::vector<GondelRoundScoreData>{seat, seat}));
             // One flag covers both end records, the round's first. The fields left alone here
             // show their defaults, such as no winners and "coins 0".
             auto endGame = std::make_shared<EndGameCommandDTO>();
             endGame->EndGameType = "N";
             endGame->GamesWon = 9;
             provider->SetEndGameData(endGame);
         },
         F::EndGameData,
         "[text]\nEnd Round Data: \n"
         "Position-1 RoundNumber-1 RoundPoints-10 TotalPoints-30 NumberOfPhases-0 "
         "CurrentPhase-0"
         "Position-1 RoundNumber-1 RoundPoints-10 TotalPoints-30 NumberOfPhases-0 "
         "CurrentPhase-0"
         "\nEnd Game Data: \nEnd Game Winners= | End Game Type= N| PayOut= coins 0 | Exp 0 | "
         "goods List | Player Games Won= 9|GeneratedBooster= "},
        {"every section", [this] { SetTurn(1); },
         F::BasicData | F::UserData | F::TurnData | F::PlayerHand,
         "(Game: 777)[text]" + users + turn + " Player Hand: R5|B7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row stored, as the rows expecting a bare "[text]" depend on it.
        // The start-game data is not cleared, so the game id and the users stay available to every
        // row.
        provider->SetRoundData(nullptr);
        provider->SetCurrentTurnData(nullptr);
        provider->SetBoosterBarData(nullptr);
        provider->SetEndRoundData(nullptr);
        provider->SetEndGameData(nullptr);
        c.set();
        EXPECT_EQ(Line(c.flags), c.line);
    }
}

// The section needs the client's seat and a user record with the signed-in id 1001. If either is
// absent the result is empty text, not a partly filled line.
TEST_F(GondelMatchLogTest, TheUsersSectionFindsTheClientById) {
    struct Case {
        const char* name;
        std::string game;
        bool clientSeat;
        std::string users;
    };
    const Case cases[] = {
        // The player director's order: the client's record first, its seat
        // number 1 pointing at the opponent's record.
        {"the client's record moved to the front",
         Game({User(1001, 1, "Me", 5000, 40), User(2002, 0, "Opp", 3000, 20)}), true,
         "ClientID= 1001| Nick= Me| Position= 1"},
        {"the message's order", TwoPlayers(), true, "ClientID= 1001| Nick= Me| Position= 1"},
        {"no client record", Game({User(2002, 0, "Opp", 3000, 20), User(2003, 1, "Two", 1, 1)}),
         true, ""},
        {"no client seat", TwoPlayers(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendGame(c.game);
        // The row's flag and the fixture's pointer share a name: c.clientSeat says whether the
        // table has a client, clientSeat is the seat itself. It is assigned for every row, so a
        // row without a seat cannot affect a later one.
        seats.client = c.clientSeat ? clientSeat : nullptr;
        EXPECT_EQ(DataProviderLoggerExtension::AddUsersData(provider.get()), c.users);
    }
    EXPECT_EQ(DataProviderLoggerExtension::AddUsersData(nullptr), "");
}

TEST_F(GondelMatchLogTest, TheLineIsWrittenOnceAtInfoEvenWithoutRecords) {
    // No game was sent in this test, so the id in the prefix is blank but the prefix itself is
    // still written.
    DataProviderLoggerExtension::LogData(provider.get(), F::BasicData | F::RoundData,
                                         "Turn Started");
    EXPECT_EQ(CountLines("(Game: )Turn Started"), 1u);
    // Without a provider the result has the same shape, even though the users and hand flags ask
    // for data that only a provider could supply.
    DataProviderLoggerExtension::LogData(nullptr, F::BasicData | F::UserData | F::PlayerHand,
                                         "No record");
    EXPECT_EQ(CountLines("(Game: )No record"), 1u);
}

TEST_F(GondelMatchLogTest, TheSupportTextForThePlayerInTurn) {
    const GondelClickableCardsStatusDTO colour(CardsAvailabilityStatusType::DeckAndDrawDisabled,
                                               "Select a color");
    // A status whose text is empty must act like no status at all: both fall back to "Play a
    // highlighted card".
    const GondelClickableCardsStatusDTO blank(CardsAvailabilityStatusType::DrawDisabled, "");
    struct Case {
        const char* name;
        bool clientInTurn;
        bool lastCard;
        bool cardPlayed;
        const GondelClickableCardsStatusDTO* status;
        std::string text;
    };
    // The rows fix an order of precedence. Another player's turn or a card already played comes
    // first, then the last card, then the status text, then the fallback. With the colour status,
    // a client holding its last card gets "Tap To Win" and not "Select a color".
    const Case cases[] = {
        {"the opponent's turn", false, false, false, nullptr, "Opponent's turn"},
        {"the opponent's turn with a status", false, true, false, &colour, "Opponent's turn"},
        {"the client played already", true, false, true, &colour, "Opponent's turn"},
        {"the client's last card", true, true, false, &colour, "Tap To Win"},
        {"a status text", true, false, false, &colour, "Select a color"},
        {"a status without text", true, false, false, &blank, "Play a highlighted card"},
        {"no status", true, false, false, nullptr, "Play a highlighted card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both seats get the flag, so the second row shows that an opponent's last card does not
        // change the text.
        clientSeat->last = c.lastCard;
        opponentSeat->last = c.lastCard;
        IPlayer* inTurn = c.clientInTurn ? static_cast<IPlayer*>(clientSeat) : opponentSeat;
        EXPECT_EQ(GondelSupportTextService::ActiveSupportText(inTurn, c.cardPlayed, c.status),
                  c.text);
    }
    // No player in turn counts as not being the client's turn.
    EXPECT_EQ(GondelSupportTextService::ActiveSupportText(nullptr, false, nullptr),
              "Opponent's turn");

    // The request runs the base's SupportError popup under the task name;
    // without a presenter it shows nothing and completes.
    auto& service = engine::GameObject::Create("Support")->AddComponent<GondelSupportTextService>();
    const engine::Task<void> request = service.RequestActiveSupportText(clientSeat, false, nullptr);
    StepFrames(1);
    EXPECT_TRUE(request.Completed());
    ASSERT_NE(tasks, nullptr);
    int registered = 0;
    // The finished popup task is looked for among the cancelled ones. Its name is compared whole
    // together with its type, and each match adds 1 to the sum, so a second registration would
    // fail the check as well.
    for (const TaskData& task : TaskService::CancelledTasks())
        registered +=
            task.Name == "SupportTextService.LoadSupportPopup(SupportTextsType.SupportError" &&
            task.TaskType == TaskType::General;
    EXPECT_EQ(registered, 1);
}
