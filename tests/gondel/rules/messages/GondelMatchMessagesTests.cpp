/*
 * Delivers match messages as wire frames and checks the records their commands raise through
 * static events. The fixture registers a command per message code, a recorder subscribes to the
 * event before the frame goes in, and Describe turns a record into one line that a table row can
 * be compared with. Some tests look at side effects instead: mission progress and energy must
 * already be updated when the event's first subscriber runs. Others check that bad input drops the
 * message without raising an event, and that the framework's round and end-game steps receive the
 * records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/endgame/EndGameStep.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/Round.h"
#include "engine/core/GameObject.h"
#include "gondel/rules/messages/BattlePassEndGameCommand.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "gondel/rules/messages/GondelFTUEStatusCommandDTO.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/messages/StartMatchCommand.h"
#include "gondel/rules/messages/StartMatchCommandDTO.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/model/QuarloBonus.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using M = FakeTurnMessages;
using std::to_string;

engine::Json Doc(const char* text) {
    return engine::Json::parse(text);
}

// One line of an "F2" record, so that rows compare records.
std::string Describe(const EndMatchCommandDTO& r) {
    // Absent parts get their own marks, so they can't be confused with zeros: level data that was
    // never created shows as "-", level data holding only defaults as "0/0/0".
    const GondelEndMatchData& d = r.GondelEndMatchDataParsed;
    const std::string level = d.EndMatchLevelData
                                  ? to_string(d.EndMatchLevelData->CurrentExp) + "/" +
                                        to_string(d.EndMatchLevelData->ExpThreshold) + "/" +
                                        to_string(d.EndMatchLevelData->Level)
                                  : "-";
    const std::string bonus =
        d.BonusData ? to_string(static_cast<int>(d.BonusData->bonusType())) : "null";
    return r.GameId() + " uId=" + to_string(d.UserId) + " up=" + to_string(d.DidLevelUp) +
           " level=" + level + " bonus=" + bonus + " xp=" + to_string(d.xpFromLevelUp);
}

// Writes the fields in the order of the wire's ten parameters, so a row reads like its frame. An
// empty text leaves two spaces in a row, as in "6000000000  0 0".
std::string Describe(const BattlePassEndGameCommandDTO& r) {
    return to_string(r.PlayerId) + " " + r.PlanState + " " + to_string(r.TotalProgress) + " " +
           to_string(r.CurrentStage) + " " + to_string(r.CurrentThreshold) + " " +
           to_string(r.CurrentProgress) + " " + to_string(r.UnclaimedStages) + " " + r.VaultState +
           " " + to_string(r.VaultBulkNumber) + " " + to_string(r.VaultPrize);
}

// A round step that keeps the "H5" records its seventh handler receives.
class KeepingRound : public Round {
public:
    // Kept as base pointers, just as they arrive. The test casts them, so a record of another type
    // would not be described and the comparison would fail.
    std::vector<std::shared_ptr<DTO>> battlePass;
    void BattlePassEndGameCommandArrived(std::shared_ptr<DTO> dto) override {
        battlePass.push_back(std::move(dto));
    }
};

class GondelMatchMessagesTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        MatchMessageFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The codes the frames below start with. Registration has to follow the base's SetUp and
        // precede the first delivery.
        Register<StartMatchCommand>("F1");
        Register<EndMatchCommand>("F2");
        Register<GondelFtueStatusCommand>("FT");
        Register<BattlePassEndGameCommand>("H5");
    }

    // The record the "F2" frame raised, described; "" for none.
    std::string EndMatchAfter(const std::string& frame) {
        // A fresh recorder for each call, attached before the frame is delivered, so it holds this
        // frame's records and nothing from earlier rows.
        auto recorder = Record(EndMatchCommand::EndMatchReceivedFromServer());
        Deliver(frame);
        if (recorder->records.empty())
            return "";
        // An event that carried no end-of-match record gives "wrong type", which keeps it apart
        // from the "" of an event that was not raised.
        const auto record = recorder->Last<EndMatchCommandDTO>();
        return record ? Describe(*record) : "wrong type";
    }

    // The count covers the whole log of the test so far, so a caller that delivers several bad
    // frames has to compare the count before and after each one.
    std::size_t DroppedLines() { return CountLines("failed and its message was dropped"); }
};

}  // namespace

TEST_F(GondelMatchMessagesTest, TheEndOfMatchDocumentIsReadInto) {
    struct Case {
        const char* name;
        const char* document;
        std::string record;
    };
    // Two "X" goods surround a "C" one. The expected xp of 25 shows that the last "X" amount wins:
    // a sum would give 35, the first 10, and counting the "C" entry would bring in 500.
    const char* const kXp = R"("gLt": [{"gTe": "X", "id": 0, "quy": 10},
                                         {"gTe": "C", "id": 0, "quy": 500},
                                         {"gTe": "X", "id": 0, "quy": 25}])";
    // The rows keep only pointers from c_str(), so these strings must be named locals that outlive
    // the table.
    const std::string withQuy = std::string(R"({"uId": 1001, "bos": [{"bTe": 3, )") + kXp + "}]}";
    const std::string withQty =
        R"({"uId": 1001, "bos": [{"bTe": 3, "gLt": [{"gTe": "X", "id": 0, "qty": 10},
                                                   {"gTe": "X", "id": 0, "qty": 25}]}]})";
    // An unknown kind leaves the bonus null, yet xp is still 25, so the experience goods are read
    // independently of whether a bonus could be built. There is no "uId" either, which leaves the
    // id at 0.
    const std::string unknownKind = std::string(R"({"bos": [{"bTe": 7, )") + kXp + "}]}";
    // A level-up depends on "lDa" having content, not on that content being usable: an empty
    // object gives up=0, while unreadable values give up=1 with level 0/0/0. One bad value does
    // not reject the document. Ids and the experience threshold go past 32 bits, as 3000000000 and
    // 5000000000 show.
    const Case cases[] = {
        {"no lDa", R"({"uId": 1001})", "777 uId=1001 up=0 level=- bonus=null xp=0"},
        {"an empty lDa", R"({"uId": 1001, "lDa": {}})",
         "777 uId=1001 up=0 level=- bonus=null xp=0"},
        {"lDa with content", R"({"uId": 1001, "lDa": {"xp": 120, "xTd": 5000000000, "lel": 4}})",
         "777 uId=1001 up=1 level=120/5000000000/4 bonus=null xp=0"},
        {"two experience goods, the last wins", withQuy.c_str(),
         "777 uId=1001 up=0 level=- bonus=3 xp=25"},
        {"the quantities under qty", withQty.c_str(), "777 uId=1001 up=0 level=- bonus=3 xp=25"},
        {"a bonus kind the parser does not know", unknownKind.c_str(),
         "777 uId=0 up=0 level=- bonus=null xp=25"},
        {"an empty bos", R"({"bos": []})", "777 uId=0 up=0 level=- bonus=null xp=0"},
        {"no keys at all", "{}", "777 uId=0 up=0 level=- bonus=null xp=0"},
        {"an id above 2^31 keeps the rest",
         R"({"uId": 3000000000, "lDa": {"xp": 1, "xTd": 2, "lel": 3}})",
         "777 uId=3000000000 up=1 level=1/2/3 bonus=null xp=0"},
        {"an id as decimal text", R"({"uId": "9000000000"})",
         "777 uId=9000000000 up=0 level=- bonus=null xp=0"},
        {"odd values keep their defaults", R"({"uId": [1], "lDa": {"xp": "many", "lel": 2.5}})",
         "777 uId=0 up=1 level=0/0/0 bonus=null xp=0"},
        {"eny with content is read", R"({"uId": 5, "eny": {"cEy": 3}})",
         "777 uId=5 up=0 level=- bonus=null xp=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The leading 777 of the expected record comes from the frame's own game id, the rest from
        // the packed document.
        EXPECT_EQ(EndMatchAfter(M::Frame(M::EndMatch{777, Doc(c.document)})), c.record);
    }
}

TEST_F(GondelMatchMessagesTest, TheMissionsHoldTheProgressBeforeTheFirstSubscriberRuns) {
    // Makes challenges that differ only in status and order. The order is what the message's "oId"
    // refers to.
    auto challenge = [](ChallengeStatus status, int32_t order) {
        return std::make_shared<QuarloChallengeModel>(
            status, std::vector<int32_t>{3}, order, 100, MissionBetOperator::Min,
            ChallengeTypes::PlayXGames, 0, std::make_shared<const QuarloGoodsList>(), false);
    };
    // The mission's id is the text "5", while the document names it with the number 5, so the
    // match has to work across the two forms.
    const auto mission = std::make_shared<QuarloMissionModel>(
        "5",
        std::vector<std::shared_ptr<QuarloChallengeModel>>{challenge(ChallengeStatus::Active, 1),
                                                           challenge(ChallengeStatus::Locked, 2)},
        3600, nullptr, 1, MissionStatus::Active, 1, "");
    // The missions must be in the shared model before the frame arrives, as the message only
    // carries progress for missions that are already known.
    QuarloMissionsModel::Instance().SetQuarloMissions(QuarloMissionModels{mission});

    // Declared before the subscription, whose handler writes to it by reference, so it is
    // destroyed after the subscription.
    std::vector<int32_t> seenBySubscriber;
    const auto subscription =
        EndMatchCommand::EndMatchReceivedFromServer().AddScoped([&](std::shared_ptr<DTO>) {
            // The progress is read inside the handler. Reading it after Deliver would give the
            // same numbers even if the missions were updated after the event.
            for (const auto& c : mission->Challenges())
                seenBySubscriber.push_back(c->ChallengeProgress());
        });
    Deliver(M::Frame(
        M::EndMatch{777, Doc(R"({"uId": 1001, "chs": [{"mId": 5, "mSs": "i", "oId": 1, "uCPs": 2,
                                            "sts": "A", "dPs": [2]}]})")}));
    // The active challenge has taken the reported 2 and the locked one keeps 0. An update made
    // after the event would have shown {0, 0} here.
    EXPECT_EQ(seenBySubscriber, (std::vector<int32_t>{2, 0}));
}

TEST_F(GondelMatchMessagesTest, TheStartOfMatchDocumentIsKeptByTheCommand) {
    struct Case {
        const char* name;
        const char* document;
        int64_t userId;
        // The collection's dumped text, or "-" where the record holds none. An empty array on the
        // wire counts as none, so "[]" is not expected anywhere.
        std::string missions;
        int32_t extra;
    };
    const Case cases[] = {
        {"every field", R"({"uId": 1001, "mCs": [{"mId": 5}], "sMUGDa": 7})", 1001,
         R"([{"mId":5}])", 7},
        {"an empty mCs is no collection", R"({"uId": 4000000000, "mCs": [], "sMUGDa": 1})",
         4000000000, "-", 1},
        {"nothing", "{}", 0, "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = Record(StartMatchCommand::StartMatchReceivedFromServer());
        // The frame is put together by hand from the game id and the packed document. The id 778
        // is checked below to show it was read from the frame, since the document has none.
        Deliver("F1{778," + M::PackedDocument(Doc(c.document)) + "}");
        ASSERT_EQ(recorder->records.size(), 1u);
        const auto record = recorder->Last<StartMatchCommandDTO>();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GameId(), "778");
        const GondelStartMatchData& data = record->StartMatchData();
        EXPECT_EQ(data.UserId, c.userId);
        EXPECT_EQ(
            data._missionContributionCollection ? data._missionContributionCollection->dump() : "-",
            c.missions);
        EXPECT_EQ(data._extraData, c.extra);
    }
}

TEST_F(GondelMatchMessagesTest, APackedDocumentThatDoesNotUnpackDropsTheMessage) {
    ExpectErrors({"failed and its message was dropped"});
    // A valid packed document, needed so that one row can cut it in half and get a stream that
    // starts well and breaks off.
    const std::string gzip = M::Gzip(M::SocketJson(R"({"uId": 1001})"));
    // Each row fails at a different stage of unpacking: the Base64 text, the gzip header, the end
    // of the stream, the JSON inside, and finally a parameter with nothing in it.
    const struct {
        const char* name;
        std::string packed;
    } cases[] = {
        {"not Base64", "@@not*base64@@"},
        {"Base64 of bytes that are not gzip", M::Base64("plain text, not a gzip stream")},
        {"a truncated gzip stream", M::Base64(gzip.substr(0, gzip.size() / 2))},
        {"gzip of text that is not JSON", M::Base64(M::Gzip("(\"uId\": 1001"))},
        {"an empty parameter", ""},
    };
    // The recorders span all five rows under both codes, so one event from any of the ten frames
    // makes the final checks fail.
    auto started = Record(StartMatchCommand::StartMatchReceivedFromServer());
    auto ended = Record(EndMatchCommand::EndMatchReceivedFromServer());
    for (const auto& c : cases) {
        for (const std::string code : {"F1", "F2"}) {
            SCOPED_TRACE(std::string(c.name) + " " + code);
            // The log keeps growing through the loop. The difference shows that this frame alone
            // caused exactly one dropped message.
            const std::size_t before = DroppedLines();
            Deliver(code + "{777," + c.packed + "}");
            EXPECT_EQ(DroppedLines() - before, 1u);
        }
    }
    EXPECT_TRUE(started->records.empty());
    EXPECT_TRUE(ended->records.empty());
}

TEST_F(GondelMatchMessagesTest, TheBoosterTutorialStatus) {
    struct Case {
        const char* frame;
        // "on", "off", or "null" for the event raised without a record.
        std::string record;
        // Null where the row expects no debug line.
        const char* debugLine;
    };
    // Only a first value of exactly "1" turns the flag on: "11" is off, and so is "yes,1", where
    // the 1 comes second. A plain parameter in place of the composite still raises the event, but
    // with a null record.
    const Case cases[] = {
        {"FT{777,{1}}", "on", nullptr},
        {"FT{777,{0}}", "off", nullptr},
        {"FT{777,{yes,1}}", "off", nullptr},
        {"FT{777,{11}}", "off", nullptr},
        {"FT{777,1}", "null", "playersRoundScoreDataComposite is null"},
        // The wire's "{}" holds one empty value.
        {"FT{777,{}}", "off", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // Both lines are counted before delivery, so that the sum below tells how many of either
        // kind this frame added.
        const std::size_t composite = CountLines("playersRoundScoreDataComposite is null");
        const std::size_t empty = CountLines("playersRoundScoreParams is null or empty");
        auto recorder = Record(GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived());
        Deliver(c.frame);
        ASSERT_EQ(recorder->records.size(), 1u);
        const auto record = recorder->Last<GondelFTUEStatusCommandDTO>();
        // Three results are told apart, because a null record is not the same as a record whose
        // flag is off.
        EXPECT_EQ(record ? (record->ShouldShowBoostersFtue ? "on" : "off") : "null", c.record);
        if (record) {
            EXPECT_EQ(record->GameID, "777");
        }
        const std::size_t lines = CountLines("playersRoundScoreDataComposite is null") - composite +
                                  CountLines("playersRoundScoreParams is null or empty") - empty;
        EXPECT_EQ(lines, c.debugLine ? 1u : 0u);
        if (c.debugLine) {
            // This count includes earlier rows, so at least one is all it can require. The check
            // above already limits this frame to a single new line.
            EXPECT_GE(CountLines(c.debugLine), 1u);
        }
    }
}

TEST_F(GondelMatchMessagesTest, AnEmptyTutorialCompositeRaisesTheEventWithoutARecord) {
    // A frame can't express a composite without values, since "{}" arrives holding one empty
    // value. The message is therefore built by hand and given to the command directly, without
    // going through the registered codes.
    MMessage message("FT");
    message.Params.push_back(std::make_shared<SimpleParam>("777"));
    message.Params.push_back(std::make_shared<CompositeParam>());
    auto recorder = Record(GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived());
    GondelFtueStatusCommand command;
    command.Execute(message);
    ASSERT_EQ(recorder->records.size(), 1u);
    // Subscribers are called even though there is nothing to hand over, so a handler of this event
    // must be ready for null.
    EXPECT_EQ(recorder->records.back(), nullptr);
    EXPECT_EQ(command.Dto, nullptr);
    EXPECT_EQ(CountLines("playersRoundScoreParams is null or empty"), 1u);
}

TEST_F(GondelMatchMessagesTest, TheBattlePassRecordTakesTenParameters) {
    // Two rows below are dropped on purpose, one with nine parameters and one with text where a
    // number belongs.
    ExpectErrors({"Corrupt command Arrived", "failed and its message was dropped"});
    struct Case {
        const char* frame;
        // The record described; "" for a dropped message.
        std::string record;
    };
    // All ten parameters must be present, but they may be empty: the second row's nine commas make
    // ten parameters, in which empty numbers read as 0 and empty texts stay empty. Its id needs 64
    // bits.
    const Case cases[] = {
        {"H5{1001,A,120,3,50,20,1,O,4,900}", "1001 A 120 3 50 20 1 O 4 900"},
        {"H5{6000000000,,,,,,,,,}", "6000000000  0 0 0 0 0  0 0"},
        {"H5{1001,A,120,3,50,20,1,O,4}", ""},
        {"H5{1001,A,many,3,50,20,1,O,4,900}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        auto recorder = Record(BattlePassEndGameCommand::OnCommandReceived());
        Deliver(c.frame);
        // The recorder may hold nothing here, in which case there is no record and the row
        // compares with "".
        const auto record = recorder->Last<BattlePassEndGameCommandDTO>();
        EXPECT_EQ(record ? Describe(*record) : "", c.record);
    }
    // The numbers all differ, so two constructor arguments stored in each other's fields would
    // show up in the description.
    const BattlePassEndGameCommandDTO built(5, "P", 1, 2, 3, 4, 6, "V", 7, 8);
    EXPECT_EQ(Describe(built), "5 P 1 2 3 4 6 V 7 8");
    EXPECT_EQ(Describe(BattlePassEndGameCommandDTO()), "0  0 0 0 0 0  0 0");
}

TEST_F(GondelMatchMessagesTest, TheFrameworkStepsReceiveTheRecordsThroughTheirEvents) {
    auto& round = engine::GameObject::Create("Round")->AddComponent<KeepingRound>();
    // The round has to be running before the first frame, as its handler is reached through the
    // command's event and not called by the test.
    const engine::Task<void> started = round.StartRound(std::any());
    ASSERT_TRUE(started.Completed());
    GameDataProvider provider(nullptr, nullptr, nullptr, nullptr);
    auto& endGame = engine::GameObject::Create("EndGame")->AddComponent<EndGameStep>();
    // The step stores the end-of-match record in this provider, which is where the loop looks for
    // it.
    endGame.InitStep(&provider);

    struct Case {
        std::string frame;
        // Text from both steps is joined into one string, so a record that also reached the wrong
        // step would appear as extra text.
        std::string heard;
    };
    const Case cases[] = {
        {"H5{1001,A,120,3,50,20,1,O,4,900}", "round 1001 A 120 3 50 20 1 O 4 900"},
        {M::Frame(M::EndMatch{779, Doc(R"({"uId": 1001, "lDa": {"xp": 1, "xTd": 2, "lel": 3}})")}),
         "end game 779 uId=1001 up=1 level=1/2/3 bonus=null xp=0"},
    };
    for (const Case& c : cases) {
        // Just the two-letter code, as the rest of an "F2" frame is a packed document that says
        // little in a trace.
        SCOPED_TRACE(c.frame.substr(0, 2));
        // Both places are emptied first, otherwise the "F2" row would still find the battle pass
        // record of the row before it.
        round.battlePass.clear();
        provider.EndMatchData = nullptr;
        Deliver(c.frame);
        std::string heard;
        for (const auto& record : round.battlePass)
            if (auto r = std::dynamic_pointer_cast<BattlePassEndGameCommandDTO>(record))
                heard += "round " + Describe(*r);
        if (auto r = std::dynamic_pointer_cast<EndMatchCommandDTO>(provider.EndMatchData))
            heard += "end game " + Describe(*r);
        EXPECT_EQ(heard, c.heard);
    }
    round.DestroyImmediate(std::any());
}

// The end of match's "eny" reaches the energy recharge of the signed-in
// player before anybody sees the record; without a recharge (no usable login
// settings) it is skipped.
class GondelEndMatchEnergyTest : public MatchMessages<FakeServerFixture> {
protected:
    void SetUp() override {
        MatchMessages<FakeServerFixture>::SetUp();
        if (HasFatalFailure())
            return;
        Register<EndMatchCommand>("F2");
        // The same fake server's address is used for both URLs, so signing in stays within the
        // test.
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // The login is awaited and must succeed before the test body runs, as the energy belongs
        // to the signed-in player.
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    QuarloPlatformUserController* users = nullptr;
};

TEST_F(GondelEndMatchEnergyTest, TheRechargeHoldsTheMatchsEnergyBeforeTheFirstSubscriberRuns) {
    // The amount 2 and the cap 40 differ from the login's 1 and 30 below, so the numbers show
    // which source filled the model.
    const std::string frame = M::Frame(M::EndMatch{
        777, Doc(R"({"uId": 1001, "eny": {"pos": 2, "cap": 40, "tDn": 600, "ttl": 300}})")});
    // The first delivery happens before a recharge controller exists. The energy is then skipped
    // with a single log line.
    EXPECT_EQ(EnergyRechargeController::Instance(), nullptr);
    Deliver(frame);
    EXPECT_EQ(CountLines("No energy recharge controller for the end of match's energy"), 1u);

    const engine::Json login =
        engine::Json::parse(R"({"pos": 1, "cap": 30, "tDn": 600, "ttl": 300})");
    // Starts the recharge from the login's values, so the second delivery of the same frame has a
    // model to update.
    EnergyRechargeController::Initialize(&login, peer.BaseUrl(), 33, nullptr);
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    ASSERT_NE(energy, nullptr);
    std::vector<int64_t> seenBySubscriber;
    const auto subscription =
        EndMatchCommand::EndMatchReceivedFromServer().AddScoped([&](std::shared_ptr<DTO>) {
            // Copies the model's values at the moment the event is raised, which is what the order
            // of the steps is judged by.
            seenBySubscriber = {energy->Model()->EnergyRechargeCap(),
                                energy->Model()->NextRechargeEnergyAmount()};
        });
    Deliver(frame);
    // The cap and amount are the message's 40 and 2. Had the event come before the update, the
    // handler would have seen the login's 30 and 1.
    EXPECT_EQ(seenBySubscriber, (std::vector<int64_t>{40, 2}));
}
