/*
 * Sends match status, revive and award frames through the loopback socket and checks what the
 * commands publish and log, and what the game queue holds back. Event handlers append short text
 * lines to one shared vector, so a test compares plain strings and also sees the order of events
 * across commands. A test delivers its frames, releases the game queue where a command may have
 * locked it, and then compares the lines. The fixture is a template so that the same registrations
 * serve a bare engine and a fake server with a signed-in player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchMessageFixture.h"
#include "cardgame/messages/BattlePassAwardCommand.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/messages/MomentumStatusCommand.h"
#include "cardgame/messages/PauseGameTimerCommand.h"
#include "cardgame/messages/PreEndGameCommand.h"
#include "cardgame/messages/PreGameBoostersCommand.h"
#include "cardgame/messages/QuitGameCommand.h"
#include "cardgame/messages/QuitPenaltyCommand.h"
#include "cardgame/messages/ResumeGameTimerCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/messages/ReviveStatusCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "cardgame/records/BattlePassAwardCommandDTO.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/records/MomentumStatusCommandDTO.h"
#include "cardgame/records/PreEndGameCommandDTO.h"
#include "cardgame/records/PreGameBoostersCommandDTO.h"
#include "cardgame/records/QuitPenaltyCommandDTO.h"
#include "cardgame/records/ResumePauseGameTimerCommandDTO.h"
#include "cardgame/records/ReviveCommandDTO.h"
#include "cardgame/records/ReviveStatusCommandDTO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// Turns a record into one line that starts with the frame code it came from, by trying each record
// type in turn. A cast of a null pointer gives null, so a null record falls through every branch
// and ends as "null", while a record of an unlisted type ends as "?". Both then show up as a
// mismatch in the comparison instead of being lost.
std::string DescribeStatusRecord(const std::shared_ptr<DTO>& record) {
    using std::to_string;
    if (auto r = std::dynamic_pointer_cast<InGameInventoryCommandDTO>(record))
        return "GJ " + to_string(r->GameID) + " " + to_string(r->PlayerID) + " " +
               GoodsText(r->GoodsList);
    if (auto r = std::dynamic_pointer_cast<MomentumStatusCommandDTO>(record))
        return "GK " + to_string(r->GameId) + " " + to_string(r->PlayerPosition) + " " +
               r->MomentumStatus + " " + to_string(r->WinGames) + " " + to_string(r->TotalGames);
    // Pause and resume share this record type, so the Pause flag decides the code: true gives
    // "GD", false gives "GE".
    if (auto r = std::dynamic_pointer_cast<ResumePauseGameTimerCommandDTO>(record))
        return std::string(r->Pause ? "GD " : "GE ") + to_string(r->status) + " " +
               to_string(r->GameId);
    if (auto r = std::dynamic_pointer_cast<PreEndGameCommandDTO>(record))
        return "GF " + to_string(r->GameId) + " " + to_string(r->LosingPosition) + " " +
               to_string(r->MomentumLevel) + " " + to_string(r->ExtraOpponentMoves) + " " +
               to_string(r->ReviveGemsAmount) + " " + to_string(r->ReviveUserAttempts) + " " +
               to_string(static_cast<int32_t>(r->MomentumState)) + " " +
               GoodsText(r->DirectExchangeGoodsListCost);
    // Ids and symbols are parallel lists, paired by index: ids 5 and 7 with symbols AB and CD give
    // "BA 777 5AB 7CD". With fewer symbols than ids, at() throws; with more, the loop ends
    // normally and " mismatch" is added.
    if (auto r = std::dynamic_pointer_cast<PreGameBoostersCommandDTO>(record)) {
        std::string text = "BA " + to_string(r->GameId);
        for (std::size_t i = 0; i < r->BoostersIds.size(); ++i)
            text += " " + to_string(r->BoostersIds[i]) + r->BoostersSymbol.at(i);
        return text + (r->BoostersSymbol.size() == r->BoostersIds.size() ? "" : " mismatch");
    }
    if (auto r = std::dynamic_pointer_cast<QuitPenaltyCommandDTO>(record))
        return "GB " + to_string(r->QuitPenalty);
    if (auto r = std::dynamic_pointer_cast<ReviveCommandDTO>(record))
        return "GG " + to_string(r->Status) + " " + to_string(r->GameId) + " " +
               to_string(r->ExtraOpponentMoves) + " " + to_string(r->GemsBalance) + " " +
               GoodsText(r->GoodsBalance);
    if (auto r = std::dynamic_pointer_cast<ReviveStatusCommandDTO>(record))
        return "GI " + to_string(r->GameId) + " " + to_string(r->PlayerPosition) + " " +
               to_string(r->OpponentExtraMoves) + " " + to_string(r->GemsReviveOffer) + " " +
               to_string(r->ReviveUserAttempts) + " " + GoodsText(r->QuarloGoodsList);
    if (auto r = std::dynamic_pointer_cast<BattlePassAwardCommandDTO>(record))
        return "H4 " + to_string(r->BattlePassAwardAmount);
    return record ? "?" : "null";
}

// The commands of match status, revive and meta messages, each registered
// under its code, with every event recorded as a line.
template <typename Base>
class StatusCommands : public MatchMessages<Base> {
protected:
    void SetUp() override {
        MatchMessages<Base>::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure is
        // checked here before commands are registered on a connection that may not exist.
        if (this->HasFatalFailure())
            return;
        this->template Register<InGameInventoryCommand>("GJ");
        this->template Register<MomentumStatusCommand>("GK");
        this->template Register<PauseGameTimerCommand>("GD");
        this->template Register<ResumeGameTimerCommand>("GE");
        preEndGame = this->template Register<PreEndGameCommand>("GF");
        this->template Register<PreGameBoostersCommand>("BA");
        quitGame = this->template Register<QuitGameCommand>("G7");
        this->template Register<QuitPenaltyCommand>("GB");
        revive = this->template Register<ReviveCommand>("GG");
        this->template Register<ReviveStatusCommand>("GI");
        EXPECT_TRUE(QuarloSocketServerCommandManager::Instance().RegisterCommand(
            "GC", std::make_shared<TurnReminderCommand>()));
        this->template Register<BattlePassAwardCommand>("H4");
        // These events all carry a DTO, so one handler serves them all and the record's type tells
        // them apart. The loop takes the address of the event each accessor returns a reference
        // to, and subscribes to that same object.
        for (DTOEvent* event :
             {&InGameInventoryCommand::OnCommandReceived(),
              &MomentumStatusCommand::MomentumStatusReceivedFromServer(),
              &PauseGameTimerCommand::OnPauseGameTimerCommandArrived(),
              &ResumeGameTimerCommand::OnResumeGameTimerCommandArrived(),
              &PreEndGameCommand::PreEndGameFromServer(),
              &PreGameBoostersCommand::PreGameBoostersFromServer(),
              &QuitPenaltyCommand::OnCommandArrived(), &ReviveCommand::ReviveReceivedFromServer(),
              &ReviveStatusCommand::ReviveStatusReceivedFromServer(),
              &BattlePassAwardCommand::OnCommandReceived()})
            subscriptions.push_back(event->AddScoped([this](std::shared_ptr<DTO> record) {
                seen.push_back(DescribeStatusRecord(record));
            }));
        // A refused revive is announced with a bare status number instead of a record, so it needs
        // its own handler and its own text form.
        subscriptions.push_back(
            ReviveCommand::BadReviveReceivedFromServer().AddScoped([this](int32_t status) {
                seen.push_back("badRevive(" + std::to_string(status) + ")");
            }));
        subscriptions.push_back(TurnReminderCommand::OnTurnReminderReceived().AddScoped(
            [this] { seen.push_back("reminder"); }));
        // The event belongs to BasicCommand, not to one message; the flag is written out so that a
        // test also pins its value, as "G7{3}" does with "lobby(true)".
        subscriptions.push_back(BasicCommand::OnBadCommandLobbyRequest().AddScoped(
            [this](bool all) { seen.push_back(all ? "lobby(true)" : "lobby(false)"); }));
    }

    std::shared_ptr<PreEndGameCommand> preEndGame;
    std::shared_ptr<QuitGameCommand> quitGame;
    std::shared_ptr<ReviveCommand> revive;
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed before the vector that the handlers write to.
    std::vector<engine::ScopedSubscription> subscriptions;
};

using MatchStatusCommandsTest = StatusCommands<EngineFixture>;

// One frame, the lines it must add to seen, and whether it must log the corrupt command line. The
// two are independent: "GG{2}" is corrupt and still raises an event.
struct StatusRow {
    std::string frame;
    std::vector<std::string> seen;
    bool corrupt = false;
};

// Two goods in the nested form the frames use. GoodsText gives "C500;G3;" for it, so the third
// number of each good does not appear in the expected lines.
const std::string kStatusCost = "{{C,500,0},{G,3,0}}";

TEST_F(MatchStatusCommandsTest, EachMessageGivesItsRecordOrItsStatusHandling) {
    ExpectErrors({"Corrupt command Arrived"});
    // Rows for one code sit together to show where its limits lie. Status 3 stops a pause but
    // status 4 does not stop a resume; a revive with an empty status is reported as -1; 9000000000
    // checks that a quit penalty goes beyond 32 bits. "GB{abc}" gives 0 and is not treated as
    // corrupt.
    const std::vector<StatusRow> rows = {
        {"GJ{777,1001,[(\"gTe\": \"PP\"~ \"id\": 0~ \"quy\": 2)]}", {"GJ 777 1001 PP2;"}},
        {"GJ{777,1001}", {}, true},
        {"GK{777,1,A,3,10}", {"GK 777 1 A 3 10"}},
        {"GD{0,777}", {"GD 0 777"}},
        {"GD{3,777}", {}, true},
        {"GE{0,777}", {"GE 0 777"}},
        {"GE{4,777}", {"GE 4 777"}},
        {"GF{777,2,1,3,40,0,A," + kStatusCost + "}", {"GF 777 2 1 3 40 0 3 C500;G3;"}},
        {"GF{777,2,1,3,40,0,L,x}", {"GF 777 2 1 3 40 0 1 "}},   // a simple [7]: empty list
        {"GF{777,2,1,3,40,0,Q,{}}", {"GF 777 2 1 3 40 0 0 "}},  // no such state: N
        {"GF{777,2,1,3,40,0,a,{}}", {"GF 777 2 1 3 40 0 0 "}},  // the case counts
        {"GF{777,2,1,3,40,0,2,{}}", {"GF 777 2 1 3 40 0 2 "}},  // a number is the value
        {"GF{777,2,1,3,40,0,A}", {}, true},
        {"BA{777,{{5,AB},{7,CD}}}", {"BA 777 5AB 7CD"}},
        {"BA{777,{{5,AB},x,{7,CD}}}", {"BA 777 5AB 7CD"}},
        {"BA{777,{AB,CD}}", {"BA 777"}},  // a flat composite
        {"BA{777,AB}", {"BA 777"}},
        {"BA{777}", {}, true},
        {"GB{1500}", {"GB 1500"}},
        {"GB{9000000000}", {"GB 9000000000"}},
        {"GB{abc}", {"GB 0"}},
        {"GB{{1}}", {"GB 0"}},
        {"GG{0,777,2,35," + kStatusCost + "}", {"GG 0 777 2 35 C500;G3;"}},
        {"GG{0,777,2,35}", {}, true},
        {"GG{2}", {"badRevive(2)"}, true},
        {"GG{,777}", {"badRevive(-1)"}, true},
        {"GI{777,1,3,40,0," + kStatusCost + "}", {"GI 777 1 3 40 0 C500;G3;"}},
        {"GI{777,1,3,40,0,x}", {"GI 777 1 3 40 0 "}},
        {"GI{777,1,3,40,0}", {}, true},
        {"GC", {"reminder"}},
        {"GC{1,2}", {"reminder"}},
        {"H4{777,1,0,250}", {"H4 250"}},
        {"G7{0}", {}},
        {"G7{3}", {"lobby(true)"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        seen.clear();
        // Log lines pile up over the whole test, so each row is judged by the difference from this
        // count.
        const std::size_t corruptBefore = CountLines("Corrupt command Arrived");
        Deliver(row.frame);
        // A row such as "GF" leaves the game queue locked. Without this release a later message of
        // that queue would wait, and its lines would be missing from its own row.
        ReleaseGameQueue();
        EXPECT_EQ(seen, row.seen);
        EXPECT_EQ(CountLines("Corrupt command Arrived") - corruptBefore, row.corrupt ? 1u : 0u);
    }
    EXPECT_TRUE(Logs().Contains("Bad PauseGameTimerCommand Command 3,not sending event"));
    EXPECT_TRUE(Logs().Contains("Bad quit Game Command 3,going back to lobby"));
    // Checked on the very instance registered under "G7", after it handled both status 0 and
    // status 3.
    EXPECT_EQ(quitGame->Dto, nullptr);
}

// A malformed frame must log one failure naming its code, raise no event, and leave the connection
// able to handle the next frame.
TEST_F(MatchStatusCommandsTest, NumbersThatAreNotDecimalMakeTheMessageMalformed) {
    ExpectErrors({"failed and its message was dropped"});
    // Besides letters in number places, the frames cover fields that are absent ("GD{0}"), a
    // fraction (4.5), a composite where a number belongs ({35}) and 2147483648, one more than a
    // signed 32-bit integer holds.
    for (const std::string& frame : std::vector<std::string>{
             "GJ{x,1001,[]}", "GJ{777,1001,[(\"gTe\": \"PP\"}", "GJ{777,1001,{[]}}",
             "GK{777,1,A,three,10}", "GD{x,777}", "GD{0}", "GE{0,x}", "GF{777,2,1,3,40,0x,A,{}}",
             "BA{x,{{5,AB}}}", "BA{777,{{x,AB}}}", "BA{777,{{5}}}",
             "GG{0,777,2,{35}," + kStatusCost + "}", "GG{x}", "GI{777,1,3,4.5,0,{}}", "H4{777,1,0}",
             "H4{777,1,0,2147483648}", "G7{x}"}) {
        SCOPED_TRACE(frame);
        seen.clear();
        const std::string code = frame.substr(0, 2);
        const std::size_t before = CountLines("Socket command " + code + " failed");
        // The valid "GB{5}" follows in the same delivery, so its line proves that dispatch went on
        // after the failure. Being the sole expected line, it also proves that the bad frame
        // published nothing.
        DeliverAll({frame, "GB{5}"});
        ReleaseGameQueue();
        EXPECT_EQ(CountLines("Socket command " + code + " failed") - before, 1u);
        EXPECT_EQ(seen, (std::vector<std::string>{"GB 5"}));
    }
}

TEST_F(MatchStatusCommandsTest, PreEndGameHoldsTheGameQueueAndThePauseDoesNot) {
    // The marker frame is registered with QueueTypes::None, so DeliverAll returns even though the
    // second "GF" is still held. The pause and resume were sent after that "GF" but run ahead of
    // it.
    DeliverAll({"GF{777,2,1,3,40,0,A,{}}", "GF{777,2,1,3,40,1,N,{}}", "GD{0,777}", "GE{0,777}"});
    EXPECT_EQ(seen, (std::vector<std::string>{"GF 777 2 1 3 40 0 3 ", "GD 0 777", "GE 0 777"}));
    // Releasing runs the held command within the call, which is why its line can be checked
    // without another step. State N reads as 0, where A in the first frame read as 3.
    ReleaseGameQueue();
    EXPECT_EQ(seen.back(), "GF 777 2 1 3 40 1 0 ");
    // The second "GF" has now run as well, so the queue is released once more before the test
    // ends.
    ReleaseGameQueue();
}

// A refused revive that reports the gems already taken sets the signed-in
// player's balance before anyone hears of the refusal.
class ReviveGemsTest : public StatusCommands<FakeServerFixture> {};

TEST_F(ReviveGemsTest, StatusOneWithGemsGivenSetsTheBalanceBeforeTheEvent) {
    ExpectErrors({"Corrupt command Arrived"});
    QuarloPlatformUserController& users =
        QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    server.SetPlayer("uId", 1235);
    const auto answer =
        Await(users.Login(0, users.BuildOptionalLoginDataModel(true), std::nullopt, {}));
    ASSERT_TRUE(answer && answer->Success());
    QuarloPlatformUserModel* user = users.PlatformUserModel();
    ASSERT_NE(user, nullptr);
    // A known starting balance, different from the amounts in the frames, so an untouched balance
    // can be told from one that was set.
    user->SetGems(7);
    std::vector<int64_t> gemsAtEvent;
    // Reads the balance inside the handler, at the moment of the event. A check after Deliver
    // would also pass if the balance were set too late.
    auto watch = ReviveCommand::BadReviveReceivedFromServer().AddScoped(
        [&](int32_t) { gemsAtEvent.push_back(user->GemsBalance()); });

    Deliver("GG{1,777,0,0,40}");  // [3] 0: the gems were not taken
    Deliver("GG{1,777,0,1,40}");
    Deliver("GG{2,777,0,1,90}");  // another status never sets gems
    // The first frame leaves 7, the second sets 40 before its event, and the third, with status 2,
    // leaves 40 although it carries 90.
    EXPECT_EQ(gemsAtEvent, (std::vector<int64_t>{7, 40, 40}));
    EXPECT_EQ(seen, (std::vector<std::string>{"badRevive(1)", "badRevive(1)", "badRevive(2)"}));
}

}  // namespace
