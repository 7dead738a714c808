/*
 * Feeds the match flow frames ("L1", "G1" to "G6", "G8", "S1") to their commands and checks the
 * records, signals and log lines that follow. SetUp registers one command for each code and
 * collects lobby, bad-reconnect and maintenance requests in signals, while RecordAll attaches a
 * recorder to each command's event. DescribeFlowRecord turns records into text so that tables can
 * compare them. Two pieces of state carry over between frames: the lock on the game queue, which
 * tests free with ReleaseGameQueue, and what is known of the match, which ForgetTheMatch drops.
 * Each command also keeps its last record in Dto, and several tests read it there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MatchMessageFixture.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "cardgame/records/FindGameCommandDTO.h"
#include "cardgame/records/PlayCardCommandDTO.h"
#include "cardgame/records/PlayerStatusCommandDTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/core/GameObject.h"
#include "platform/rest/Response.h"
#include "platform/user/QuarloPlatformUserController.h"

namespace {

using namespace std::chrono_literals;

// The avatar stands in round brackets and has ~ where JSON has a comma, because the comma already
// separates the values of the frame. Users writes this user as "[1001 Me M12]".
const std::string kMe = "{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40}";
const std::string kOpponent = "{1002,2,1,(\"gEr\": \"F\"~ \"id\": 3),Bo,700,5,4,20,0}";
const std::string kUsers = "{" + kMe + "," + kOpponent + "}";

// Writes only the id, nickname and avatar of a user. The other numbers in the user composites do
// not show in the text, so the rows comparing it do not check them.
std::string Users(const UsersData& users) {
    std::string text;
    for (const auto& u : users.Users)
        text += "[" + std::to_string(u.UserId) + " " + u.NickName + " " + u.FlatAvatarData.gEr +
                std::to_string(u.FlatAvatarData.id) + "]";
    return text;
}

// One line per record kind with every field, so that rows compare records.
std::string DescribeFlowRecord(const std::shared_ptr<DTO>& record) {
    using std::to_string;
    // The fields come from the composite after the status: "L1{5,{120,777,3}}" gives missing funds
    // 120, game 777 and table 3. They stay 0 when that value is absent or is no composite.
    if (auto r = std::dynamic_pointer_cast<FindGameCommandDTO>(record))
        return "L1 " + to_string(r->Status) + " " + to_string(r->IllegalStatusData.MissingFunds) +
               " " + to_string(r->IllegalStatusData.GameId) + " " +
               to_string(r->IllegalStatusData.TableId);
    if (auto r = std::dynamic_pointer_cast<StartGameCommandDTO>(record))
        return "G1 " + to_string(r->GameId) + " " + Users(r->UsersData) + " " +
               to_string(r->DealerCoinFlip) + " " + to_string(r->StartFirstRoundTime) + " " +
               to_string(r->TurnTime);
    // The start time is not part of the frame. A fresh record has 0, which to_string writes as
    // "0.000000" for a floating-point value.
    if (auto r = std::dynamic_pointer_cast<StartRoundCommandDTO>(record))
        return "G2 " + to_string(r->GameId) + " " + to_string(r->RoundNumber) + " " +
               to_string(r->DealerPosition) + " " + to_string(r->RoundStartTime);
    if (auto r = std::dynamic_pointer_cast<StartTurnCommandDTO>(record))
        return "G3 " + to_string(r->GameID) + " " + to_string(r->TurnNumber) + " " +
               to_string(r->CurrentPlayingPosition) + " " + to_string(r->StartPlayingTime);
    if (auto r = std::dynamic_pointer_cast<EndRoundCommandDTO>(record))
        return "G4 " + to_string(r->GameID) + " " + to_string(r->StartRoundTime);
    // The two game counts come from the last value of the frame when it is a pair: {4,9} gives "4
    // 9", while a plain 5 leaves both at 0. Winners are each closed by a semicolon, so {1,2} gives
    // "1;2;".
    if (auto r = std::dynamic_pointer_cast<EndGameCommandDTO>(record)) {
        std::string winners;
        for (int32_t w : r->GameWinners.WinnersPos())
            winners += to_string(w) + ";";
        return "G5 " + to_string(r->GameID) + " " + r->EndGameType + " " + winners + " " +
               to_string(r->GamesWon) + " " + to_string(r->TotalGames) + " " +
               to_string(r->WasInitiated) + " " + r->PayoutDataFromServer().ToString();
    }
    if (auto r = std::dynamic_pointer_cast<PlayerStatusCommandDTO>(record))
        return "G6 " + to_string(r->GameID) + " " + to_string(r->Position) + " " +
               to_string(static_cast<int32_t>(r->PlayerState)) + " " +
               to_string(r->IsFromReconnect);
    if (auto r = std::dynamic_pointer_cast<ReconnectCommandDTO>(record))
        return "G8 " + to_string(r->Status) + " " + to_string(r->GameId) + " " +
               Users(r->UsersData) + " " + to_string(r->TurnTime) + " " +
               to_string(r->RoundNumber) + " " + to_string(r->TurnNumber) + " " +
               to_string(r->Position) + " " + to_string(r->DealerPosition) + " " +
               to_string(r->CurrentPlayingPosition) + " " + to_string(r->CurrentPlayingTime);
    if (auto r = std::dynamic_pointer_cast<PlayCardCommandDTO>(record))
        return "S1 " + to_string(r->GameID) + " " + to_string(r->Status) + " " +
               to_string(r->Position);
    // "?" marks a record type that has no branch above. Two such records would compare as equal,
    // so the test that compares two forms of a message also checks that the text is not "?".
    return record ? "?" : "null";
}

// Exposes the bad-status hook of "S1" as the game's command overrides it.
class WatchedPlayCardCommand : public PlayCardCommand {
public:
    std::vector<int32_t> badStatuses;

protected:
    // Stores the status and does not call the base handler, so nothing the base would do on a bad
    // status happens in these tests.
    void HandleBadStatus(const MMessage&, int32_t status) override {
        badStatuses.push_back(status);
    }
};

class MatchFlowCommandsTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        MatchMessageFixture::SetUp();
        findGame = Register<FindGameCommand>("L1");
        startGame = Register<StartGameCommand>("G1");
        startRound = Register<StartRoundCommand>("G2");
        startTurn = Register<StartTurnCommand>("G3");
        endRound = Register<EndRoundCommand>("G4");
        endGame = Register<EndGameCommand>("G5");
        playerStatus = Register<PlayerStatusCommand>("G6");
        reconnect = Register<ReconnectCommand>("G8");
        playCard = Register<WatchedPlayCardCommand>("S1");
        // The flag is kept in the text because rows depend on it: "L1" with status 1 expects
        // "lobby(true)", with status 7 "lobby(false)".
        lobbyRequests = BasicCommand::OnBadCommandLobbyRequest().AddScoped([this](bool removeAll) {
            signals.push_back(removeAll ? "lobby(true)" : "lobby(false)");
        });
        badReconnects = ReconnectCommand::OnBadReconnectStatus().AddScoped(
            [this] { signals.push_back("badReconnect"); });
        // The maintenance popup is asked for through the user controller's
        // event, which the start-up wiring connects to the popups.
        QuarloPlatformUserController& users =
            QuarloPlatformUserController::Initialize(std::nullopt, -1, std::nullopt, false);
        // Shares the signals list with the other two handlers, so the order can be compared:
        // status 7 asks for the lobby first and for the maintenance popup second.
        maintenance = users.OnShowMaintenancePopup.AddScoped(
            [this](const Response&) { signals.push_back("maintenance"); });
    }

    // Every command's event, recorded.
    struct Events {
        // Held by pointer, so a recorder keeps its address while the vector grows and when Events
        // is returned from RecordAll.
        std::vector<std::unique_ptr<Recorder>> all;
        std::size_t Count() const {
            std::size_t n = 0;
            for (const auto& r : all)
                n += r->records.size();
            return n;
        }
        // Gives the newest record of the first recorder that has one, which is not the newest of
        // all when several events have fired. It is exact where only one record has come in, so
        // callers check Count() as well. Null means that nothing was recorded.
        std::shared_ptr<DTO> Last() const {
            for (const auto& r : all)
                if (!r->records.empty())
                    return r->records.back();
            return nullptr;
        }
    };
    // Each call makes new, empty recorders, so a loop that calls it in each pass counts only the
    // records of that pass. The returned Events has to be kept until the records have been read.
    Events RecordAll() {
        Events events;
        for (DTOEvent* event : {&FindGameCommand::OnCommandArrived(),
                                &StartGameCommand::StartGameReceivedFromServer(),
                                &StartRoundCommand::OnCommandReceived(),
                                &StartTurnCommand::StartTurnReceivedFromServer(),
                                &EndRoundCommand::EndRoundReceivedFromServer(),
                                &EndGameCommand::EndGameReceivedFromServer(),
                                &PlayerStatusCommand::PlayerStatusReceivedFromServer(),
                                &ReconnectCommand::OnCommandReceived(),
                                &PlayCardCommand::OnPlayCardCommandReturned()})
            events.all.push_back(Record(*event));
        return events;
    }
    // Gives the nine commands as base pointers, so a test can go through their Dto without knowing
    // the types.
    std::vector<std::shared_ptr<BasicCommand>> Commands() const {
        return {findGame, startGame,    startRound, startTurn, endRound,
                endGame,  playerStatus, reconnect,  playCard};
    }

    std::shared_ptr<FindGameCommand> findGame;
    std::shared_ptr<StartGameCommand> startGame;
    std::shared_ptr<StartRoundCommand> startRound;
    std::shared_ptr<StartTurnCommand> startTurn;
    std::shared_ptr<EndRoundCommand> endRound;
    std::shared_ptr<EndGameCommand> endGame;
    std::shared_ptr<PlayerStatusCommand> playerStatus;
    std::shared_ptr<ReconnectCommand> reconnect;
    std::shared_ptr<WatchedPlayCardCommand> playCard;
    std::vector<std::string> signals;
    // These three follow signals in the class and are therefore destroyed before it, so no handler
    // can write to a list that is gone.
    engine::ScopedSubscription lobbyRequests;
    engine::ScopedSubscription badReconnects;
    engine::ScopedSubscription maintenance;
};

// One frame with all it must cause; signals has to match completely and in order, so an empty list
// means that none may come.
struct MessageRow {
    std::string frame;
    std::string record;  // DescribeFlowRecord of the event's record; "" for none
    std::vector<std::string> signals;
    bool corrupt = false;  // the "Corrupt command Arrived" line
};

// An "L1" with status 0, or with data behind its status, gives a record. A lone bad status is
// corrupt, and the reaction depends on it: 1 and 6 ask for the lobby, 7 also for the maintenance
// popup, and 4 for nothing.
TEST_F(MatchFlowCommandsTest, EachMessageGivesItsRecordOrItsBadStatusHandling) {
    ExpectErrors({"Corrupt command Arrived"});
    const std::string me = "[1001 Me M12][1002 Bo F3]";
    // For "G8" the length matters as well as the status. Status 2 in a frame of three values asks
    // for the lobby and reports a bad reconnect, but with twelve values the same status is only
    // corrupt. Status 0 needs the full ten values to give a record.
    const std::vector<MessageRow> rows = {
        {"L1{5,{120,777,3}}", "L1 5 120 777 3", {}},
        {"L1{0}", "L1 0 0 0 0", {}},
        {"L1{0,x}", "L1 0 0 0 0", {}},  // [1] not a composite
        {"L1{1}", "", {"lobby(true)"}, true},
        {"L1{6}", "", {"lobby(true)"}, true},
        {"L1{7}", "", {"lobby(false)", "maintenance"}, true},
        {"L1{4}", "", {}, true},
        {"G1{777," + kUsers + ",1,3,20}", "G1 777 " + me + " 1 3 20", {}},
        {"G1{777," + kUsers + ",1,3}", "", {}, true},
        {"G2{777,2,1}", "G2 777 2 1 0.000000", {}},
        {"G3{777,4,2,1700000000123}", "G3 777 4 2 1700000000123", {}},
        {"G4{777,30}", "G4 777 30", {}},
        {"G4{777}", "", {}, true},
        {"G5{777,Q,{1},{[],[]},5}", "G5 777 Q 1; 0 0 1 coins 0 | Exp 0 | goods List ", {}},
        {"G5{777,T,{1,2},{[],[]},{4,9}}", "G5 777 T 1;2; 4 9 1 coins 0 | Exp 0 | goods List ", {}},
        {"G6{777,2,3}", "G6 777 2 3 0", {}},
        {"G8{0,777," + kUsers + ",20,2,4,1,0,2,15}", "G8 0 777 " + me + " 20 2 4 1 0 2 15", {}},
        {"G8{2,777,x}", "", {"lobby(true)", "badReconnect"}, true},
        {"G8{4,777,x}", "", {}, true},
        {"G8{2,777,x,4,5,6,7,8,9,10,11,12}", "", {}, true},
        {"G8{0,777,x}", "", {}, true},
        {"S1{777,0,1}", "S1 777 0 1", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        // Each row is read on its own, not as the next message of a match.
        ForgetTheMatch();
        const auto events = RecordAll();
        signals.clear();
        const std::size_t corruptBefore = CountLines("Corrupt command Arrived");
        Deliver(row.frame);
        ReleaseGameQueue();
        // Counts the records of all nine events, so a frame that raised the event of another
        // command as well would fail here.
        EXPECT_EQ(row.record.empty() ? std::size_t{0} : std::size_t{1}, events.Count());
        if (!row.record.empty()) {
            EXPECT_EQ(DescribeFlowRecord(events.Last()), row.record);
        }
        EXPECT_EQ(signals, row.signals);
        EXPECT_EQ(CountLines("Corrupt command Arrived") - corruptBefore, row.corrupt ? 1u : 0u);
    }
    EXPECT_TRUE(Logs().Contains("Bad find Game Command 1,going back to lobby"));
    // The 4 after "params=" is the parameter itself, from the row "L1{4}", and not a count.
    EXPECT_TRUE(Logs().Contains(
        "Corrupt command Arrived, check previous logs for more info [Message: code=L1, params=4]"));
    // The last record of each kind stays with its command.
    EXPECT_EQ(DescribeFlowRecord(findGame->GetDTO()), "L1 0 0 0 0");
    // The short "G1" row that follows the valid one leaves the stored record alone, just as the
    // later corrupt "L1" rows leave the record of "L1{0,x}" in place.
    EXPECT_EQ(DescribeFlowRecord(startGame->Dto), "G1 777 " + me + " 1 3 20");
}

TEST_F(MatchFlowCommandsTest, AMessageWithoutParametersIsCorrupt) {
    ExpectErrors({"arrived null or with no params", "Corrupt command Arrived"});
    const auto events = RecordAll();
    // "L1" without braces has no parameters at all and gets a log line of its own, yet it also
    // counts as corrupt. That is why two corrupt lines are expected below but only one
    // missing-parameter line.
    DeliverAll({"L1", "G6{}"});
    // "{}" is one empty value: G6 then has too few parameters.
    EXPECT_TRUE(Logs().Contains("message L1 arrived null or with no params"));
    EXPECT_EQ(CountLines("Corrupt command Arrived"), 2u);
    EXPECT_EQ(events.Count(), 0u);
}

TEST_F(MatchFlowCommandsTest, PlayCardHandsTheStatusOfATwoParameterAnswerToItsHandler) {
    ExpectErrors({"Corrupt command Arrived"});
    const auto events = RecordAll();
    // With two values, the second is taken as the status and goes to HandleBadStatus. The message
    // still counts as corrupt and gives no record.
    Deliver("S1{777,3}");
    ReleaseGameQueue();
    Deliver("S1{777}");
    ReleaseGameQueue();
    // Only the 3 arrives: "S1{777}" has no status to hand over, so the handler is not called for
    // it.
    EXPECT_EQ(playCard->badStatuses, (std::vector<int32_t>{3}));
    EXPECT_EQ(CountLines("Corrupt command Arrived"), 2u);
    EXPECT_EQ(events.Count(), 0u);
    EXPECT_EQ(playCard->Dto, nullptr);
}

TEST_F(MatchFlowCommandsTest, TheGameLengthFormsGiveTheSameFrameworkRecords) {
    const std::string hand = "R5|B7|G2";
    // Each pair has the short form first and then the same message with further values behind it.
    // Those extra values must not change the fields that the description shows.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"G1{777," + kUsers + ",1,3,20}", "G1{777," + kUsers + ",1,3,20,600,3}"},
        {"G2{777,2,1}", "G2{777,2,1," + hand + ",Y4}"},
        {"G3{777,4,2,1700000000123}",
         "G3{777,4,2,1700000000123," + hand + ",90,2,1,{{1,0}},,{SC}}"},
        {"G4{777,30}", "G4{777,30,{{1,2,1,1,1,10,20},{2,2,1,0,1,5,5}}}"},
        {"G8{0,777," + kUsers + ",20,2,4,1,0,2,15}",
         "G8{0,777," + kUsers + ",20,2,4,1,0,2,15,1," + hand +
             ",R1,0,600,450,{{1,0}},3,2,,0,{SC},1,0,x}"},
        {"S1{777,0,1}", "S1{777,0,1,1,2,(\"pCd\": \"R5\"),{A},x}"},
    };
    for (const auto& [shortForm, gameForm] : rows) {
        SCOPED_TRACE(gameForm);
        const auto events = RecordAll();
        // Both forms are read as the first message of a match.
        ForgetTheMatch();
        Deliver(shortForm);
        ReleaseGameQueue();
        ForgetTheMatch();
        Deliver(gameForm);
        ReleaseGameQueue();
        // Both forms have to get through; the two indexes below rely on it.
        ASSERT_EQ(events.Count(), 2u);
        std::vector<std::string> described;
        // Both records come from the same event and so from one recorder, which holds them in the
        // order of delivery: the short form first, the long form second.
        for (const auto& r : events.all)
            for (const auto& record : r->records)
                described.push_back(DescribeFlowRecord(record));
        EXPECT_EQ(described[0], described[1]);
        EXPECT_NE(described[0], "?");
    }
}

TEST_F(MatchFlowCommandsTest, PlayerStatusRunsWhileTheGameQueueIsLocked) {
    const auto events = RecordAll();
    DeliverAll({"G2{777,2,1}", "G3{777,4,2,1}", "G6{777,2,2}"});
    // G2 holds the Game queue: G3 waits, G6 does not.
    ASSERT_EQ(events.Count(), 2u);
    EXPECT_EQ(DescribeFlowRecord(playerStatus->Dto), "G6 777 2 2 0");
    EXPECT_EQ(startTurn->Dto, nullptr);
    // Ends the lock taken by "G2", and the waiting "G3" runs. Until then its command had no
    // record, although the message had already been delivered.
    ReleaseGameQueue();
    EXPECT_EQ(DescribeFlowRecord(startTurn->Dto), "G3 777 4 2 1");
    ReleaseGameQueue();
}

TEST_F(MatchFlowCommandsTest, MalformedMessagesLeaveNoRecordAndTheDrainGoesOn) {
    ExpectErrors({"failed and its message was dropped"});
    const std::vector<std::string> frames = {
        "L1{x}",                            // not a number
        "L1{5,{120,x,3}}",                  // not a number inside [1]
        "L1{{5}}",                          // a composite where a number is expected
        "G1{777,users,1,3,20}",             // users not a composite
        "G1{777," + kUsers + ",1,{3},20}",  // composite for a number
        "G3{777,4,2,}",                     // 64-bit value missing
        "G5{777,N,1,{[],[]},{4,9}}",        // winners not a composite
        "G5{777,N,{1},payout,{4,9}}",       // payout not a composite
        "G5{777,N,{1,},{[],[]},{4,9}}",     // an empty winner
        "G6{777,2,two}",
        "G8{0,777,users,20,2,4,1,0,2,15}",                   // users not a composite
        "G8{0,777," + kUsers + ",20,2,4,1,0,2,9999999999}",  // beyond 32 bits
        "S1{777,,1}",                                        // empty where parsed as integer
        "S1{777,x}",                                         // bad status of a two-parameter answer
        "G1{777,{{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,50x,10,12,55,40}},1,3,20}",
    };
    // These frames have a usable number of values but one that cannot be read. They are reported
    // as a failure of their command, under the code in their first two characters, and not as
    // corrupt.
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame);
        const auto events = RecordAll();
        const std::string code = frame.substr(0, 2);
        const std::size_t before = CountLines("Socket command " + code + " failed");
        // The "G6" behind the bad frame is the probe: if the failure stopped the processing or
        // left a lock that blocks it, its record would be missing.
        DeliverAll({frame, "G6{777,1,1}"});
        ReleaseGameQueue();
        EXPECT_EQ(CountLines("Socket command " + code + " failed") - before, 1u);
        // Only the G6 after it went through.
        ASSERT_EQ(events.Count(), 1u);
        EXPECT_EQ(DescribeFlowRecord(events.Last()), "G6 777 1 1 0");
    }
    // A message that fails halfway must not leave a partly filled record behind, so after all the
    // rows the commands still have none. "G6" is left out because its valid probes did store one.
    for (const auto& command : Commands()) {
        if (command != playerStatus) {
            EXPECT_EQ(command->Dto, nullptr) << DescribeFlowRecord(command->Dto);
        }
    }
}

TEST_F(MatchFlowCommandsTest, AnInvalidGameMessageKeepsTheQueueUntilItsLockTimesOut) {
    ExpectErrors({"Corrupt command Arrived"});
    std::vector<std::string> reports;
    // The reporter is static and its lambda refers to the local vector, so it has to be reset
    // before this test ends.
    QuarloSocketServerCommandManager::BugReporter =
        [&reports](const std::string& title, const std::string&, const std::string&) {
            reports.push_back(title);
        };
    const auto events = RecordAll();
    // The first "G2" is too short and gives no record, but it still takes the queue. Nothing here
    // releases it, so the valid second one has to wait for the timeout.
    DeliverAll({"G2{777}", "G2{777,3,1}"});
    EXPECT_EQ(events.Count(), 0u);
    // At 4.9 seconds the lock still holds. The further 200 ms bring the total to 5.1, past the
    // limit of five seconds, and the waiting message runs.
    StepFor(4900ms, 100ms);
    EXPECT_EQ(events.Count(), 0u);
    StepFor(200ms, 100ms);
    QuarloSocketServerCommandManager::BugReporter = nullptr;
    EXPECT_EQ(DescribeFlowRecord(startRound->Dto), "G2 777 3 1 0.000000");
    EXPECT_TRUE(Logs().Contains("Game Queue Lock release timer executed after 5 seconds!"));
    // One timeout gives one report; the lock of the second "G2" has only just begun.
    EXPECT_EQ(reports, (std::vector<std::string>{"Release Queue Lock Timeout"}));
    // Frees the lock that the second "G2" took when it ran.
    ReleaseGameQueue();
}

TEST_F(MatchFlowCommandsTest, AStartRoundCopyStartsItsTimeAgain) {
    Deliver("G2{777,2,1}");
    ReleaseGameQueue();
    auto record = std::dynamic_pointer_cast<StartRoundCommandDTO>(startRound->Dto);
    ASSERT_NE(record, nullptr);
    // Any value other than 0 will do: it makes a copied time differ from one that was started
    // again.
    record->RoundStartTime = 12.5f;
    // The copy constructor takes over the ids and numbers but sets the time back to 0. A plain
    // member-by-member copy would carry 12.5 along and break this.
    const StartRoundCommandDTO copy(*record);
    EXPECT_EQ(copy.RoundStartTime, 0.0f);
    EXPECT_EQ(copy.GameId, 777);
    EXPECT_EQ(copy.RoundNumber, 2);
    EXPECT_EQ(copy.DealerPosition, 1);
}

}  // namespace
