/*
 * Feeds textual server frames to the Gondel message commands and checks the records their events
 * carry, the lines they log and the reconnects they ask for. A frame goes in through Deliver,
 * waits until ReleaseGameQueue runs it, and the raised records are flattened to one line of text
 * by Describe, so a table row can hold the whole expectation as a string. Recorders have to be in
 * place before a frame is delivered. The fixture also tracks whether a round is running, because a
 * round start is accepted between rounds. The tests cover well-formed and too short frames, bad
 * statuses, a round end without scores, and frames whose content cannot be parsed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelDrawCardCommandDTO.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommandDTO.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using M = FakeTurnMessages;
using std::to_string;

// Each card ends in a semicolon, so the cards R5 and G7 give "R:5;G:7;" and an empty list gives
// empty text. The colon shows where the type ends and the value begins, which the frame's own "R5"
// does not.
std::string Cards(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards)
        text += card.Type + ":" + card.Value + ";";
    return text;
}

// A missing model reads "none". Otherwise the order is number of phases, client phase, opponent
// phase: 3 phases with the client in 2 and the opponent in 3 give "3/2/3".
std::string Phases(const std::shared_ptr<PhaseDataModel>& model) {
    if (!model)
        return "none";
    return to_string(model->NumberOfPhases) + "/" + to_string(model->ClientPhase()) + "/" +
           to_string(model->OpponentPhase());
}

// Keeps a missing object apart from one without entries: the first gives "null", the second "{}".
// The expected rows depend on this, since a blank freeze block gives "{}" in a turn start but
// "null" in a played card.
std::string Freeze(const GondelFreezeCardsData* data) {
    if (data == nullptr)
        return "null";
    std::string text = "{";
    for (const auto& [seat, entry] : data->PlayersFreezeCardData)
        text += to_string(seat) + ":" + to_string(entry.IsFrozenOut) + "," +
                to_string(entry.FrozenOutTurnAmount) + "," + to_string(entry.AmountOfCardsFrozen) +
                "," + Cards(entry.FrozenCards) + ";";
    return text + "}";
}

// An empty list gives "[]", so it stays distinct from the "null" that the played card line writes
// when it has no booster list at all.
std::string List(const std::vector<std::string>& items) {
    std::string text = "[";
    for (const auto& item : items)
        text += item + ";";
    return text + "]";
}

// One line of the Gondel fields of a record (the framework's are the
// framework tests' business), so that rows compare records.
std::string Describe(const std::shared_ptr<DTO>& record) {
    // The casts are tried in order and the first match returns. A null record fails every cast, as
    // a null pointer casts to null, and so reaches the last line. The leading code in each text
    // names the record type, so a row also fails when the wrong type of record is raised.
    if (auto r = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(record))
        return "G1 " + to_string(r->GameId) + " " + to_string(r->TurnTime) + " " +
               to_string(r->GlobalTime) + " " + Phases(r->PhaseDataModel);
    if (auto r = std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(record))
        return "G2 " + to_string(r->RoundNumber) + " " + r->Hand.ToString() + " " +
               r->DiscardPileTopCard.ToString();
    if (auto r = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(record)) {
        // Seats are written as "0=5;1=7;" for hand sizes 5 and 7. With no sizes the text is empty,
        // which leaves two spaces in a row in the expected string.
        std::string sizes;
        for (const auto& [seat, count] : r->PlayersHandSize)
            sizes += to_string(seat) + "=" + to_string(count) + ";";
        return "G3 " + to_string(r->StartPlayingTime) + " " + r->PlayableCards.ToString() + " " +
               to_string(r->RemainingGlobalTime) + " " + to_string(r->AccumulatedDraw) + " " +
               sizes + " " + to_string(r->IsBoosterPlayable) + " " +
               Freeze(r->FreezeCardsData().get()) + " " +
               List(r->InGameInstantBoosterPlayableFlag.Items());
    }
    if (auto r = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(record)) {
        std::string text = "G4 " + to_string(r->StartRoundTime);
        // PhaseCompleted is appended by hand after the seat's own text, which is why each expected
        // seat ends in a bare 0 or 1 before the bracket closes.
        for (const auto& seat : r->RoundScoreData)
            text += " [" + seat.ToString() + " " + to_string(seat.PhaseCompleted) + "]";
        return text;
    }
    // LuckyDraw may be null and is then shown as "-". Empty strings are written as they are, so
    // the runs of spaces and the trailing space in the expected rows are significant.
    if (auto r = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(record))
        return "G8 " + to_string(r->GlobalTime) + " " + to_string(static_cast<int>(r->GameState)) +
               " " + r->Hand.ToString() + " " + r->PlayableCards.ToString() + " " +
               r->DiscardPile.ToString() + " " + to_string(r->PlayerHandSize) + "/" +
               to_string(r->OpponentHandSize) + " " + to_string(r->AccumulatedDraw) + " " +
               r->PlayableDrawnCard.ToString() + " " + to_string(r->IsBoosterPlayable) + " " +
               Phases(r->PhaseDataModel) + " " + (r->LuckyDraw ? r->LuckyDraw->ToString() : "-") +
               " " + Freeze(r->FreezeCardsData.get()) + " " + r->SuperCubePlayedCard + " " +
               List(r->InGameInstantBoosterPlayableFlag.Items()) + " " +
               r->InGameInstantBoosterPlayedCard;
    // The three absent values look different here: missing additional data or lucky draw gives
    // "-", missing freeze data or booster list gives "null". Empty additional data would give
    // nothing between its spaces, so it cannot pass for a missing one.
    if (auto r = std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(record)) {
        const GondelPlayCardData& d = r->PlayedCardData;
        return "S1 " + to_string(r->GameID) + " " + to_string(r->Status) + " " +
               to_string(r->Position) + " " + to_string(r->NextPositionToPlay) + " " +
               Cards(d.PlayedCardData) + " " + d.PlayableCards.ToString() + " " +
               d.AdditionalData.value_or("-") + " " +
               (d.LuckyDraw ? d.LuckyDraw->ToString() : "-") + " " +
               Freeze(d.FreezeCardsData.get()) + " " + to_string(r->BoosterPlayable) + " " +
               (r->AvailableInGameBoosters ? List(r->AvailableInGameBoosters->Items()) : "null");
    }
    if (auto r = std::dynamic_pointer_cast<GondelStartPhaseCommandDTO>(record))
        return "S2 " + to_string(r->GameID) + " " + to_string(r->PhaseNumber) + " " +
               to_string(r->Position) + " " + to_string(r->NewPhaseData.NumberOfCards) + " " +
               r->NewPhaseData.NewHand.ToString() + " " + r->NewPhaseData.PlayableCards.ToString() +
               " " + to_string(r->NextPlayingPosition);
    if (auto r = std::dynamic_pointer_cast<GondelDrawCardCommandDTO>(record))
        return "S3 " + to_string(r->GameID) + " " + to_string(r->Status) + " " +
               to_string(r->Position) + " " + to_string(r->DrawCardData.NumberOfCardsDrawn) + " " +
               r->DrawCardData.Hand.ToString() + " " +
               to_string(static_cast<int>(r->DrawCardData.PlayableType));
    if (auto r = std::dynamic_pointer_cast<GondelEndTurnCommandDTO>(record))
        return "S4 " + to_string(r->GameID) + " " + to_string(r->Status) + " " +
               to_string(r->Position);
    // "?" marks a record of a type that has no branch above, and "null" an event raised without a
    // record. A new record type needs its own branch, or all its rows would compare as "?".
    return record ? "?" : "null";
}

// Registers one command for each message code and offers the steps the tests share: record all
// events, deliver a frame, release the queue, describe what came out.
class GondelTurnMessagesTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, before the Register calls and the subscription below build
        // on the fixture.
        MatchMessageFixture::SetUp();
        Register<StartGameCommandGondelExtension>("G1");
        Register<StartRoundCommandGondelExtension>("G2");
        Register<StartTurnCommandGondelExtension>("G3");
        Register<GondelPlayCardCommand>("S1");
        Register<GondelStartPhaseCommand>("S2");
        Register<GondelDrawCardCommand>("S3");
        Register<GondelEndTurnCommand>("S4");
        Register<EndRoundCommandGondelExtension>("G4");
        Register<ReconnectCommandGondelExtension>("G8");
        // The callback writes to this fixture through the captured pointer, so the subscription is
        // held as a member and ends with the fixture.
        reconnectRequests =
            BasicCommand::OnBadCommandReconnectRequest().AddScoped([this] { ++reconnects; });
    }

    // Every event the Gondel commands raise, recorded.
    std::vector<std::unique_ptr<Recorder>> RecordAll() {
        // The caller has to keep the returned recorders for as long as it wants to read them,
        // since it is their sole owner.
        std::vector<std::unique_ptr<Recorder>> all;
        for (DTOEvent* event :
             {&StartGameCommand::StartGameReceivedFromServer(),
              &StartRoundCommand::OnCommandReceived(),
              &StartTurnCommand::StartTurnReceivedFromServer(),
              &EndRoundCommand::EndRoundReceivedFromServer(),
              &ReconnectCommand::OnCommandReceived(), &PlayCardCommand::OnPlayCardCommandReturned(),
              &GondelStartPhaseCommand::StartPhaseReceivedFromServer(),
              &GondelDrawCardCommand::DrawCardReceivedFromServer(),
              &GondelEndTurnCommand::GondelEndTurnReceivedFromServer()})
            all.push_back(Record(*event));
        return all;
    }
    // Records come out grouped by event, in the order of the list in RecordAll, and not in order
    // of arrival. A test that expects several records from different events has to allow for that.
    static std::vector<std::string> Described(const std::vector<std::unique_ptr<Recorder>>& all) {
        std::vector<std::string> described;
        for (const auto& r : all)
            for (const auto& record : r->records)
                described.push_back(Describe(record));
        return described;
    }

    // Delivers the frame, releases the Game queue and gives what its events
    // carried; a round start comes after the end of a round.
    std::vector<std::string> Run(const std::string& frame) {
        // A round starts only between rounds.
        const bool roundStart = frame.rfind("G2", 0) == 0;
        // The extra round end is delivered before the recorders exist, so its record does not
        // appear in the result. In the first test, the second G2 row triggers it because the first
        // row started a round; the third does not, because the corrupt second row started none.
        if (roundStart && roundRunning) {
            Deliver(M::Frame(M::EndRound{}));
            ReleaseGameQueue();
            roundRunning = false;
        }
        const auto events = RecordAll();
        Deliver(frame);
        ReleaseGameQueue();
        std::vector<std::string> described = Described(events);
        // A round counts as started when the G2 frame raised a record. A dropped G2 leaves the
        // flag false, so the next round start is not preceded by a needless round end.
        roundRunning = roundRunning || (roundStart && !described.empty());
        return described;
    }

    // Counts the reconnect requests since the start of the test, or since a test last set it back
    // to zero.
    int reconnects = 0;
    bool roundRunning = false;
    // Declared last and therefore destroyed first, before the counter that its callback
    // increments.
    engine::ScopedSubscription reconnectRequests;
};

// One frame and the single outcome expected for it; the frame also serves as the trace text when a
// check fails.
struct Row {
    std::string frame;
    // Describe of the one record raised; "" for none (the message dropped
    // with the corrupt line).
    std::string record;
};

// Takes the run and the line count as callables because Run is a protected member, which a free
// function cannot call; the lambdas written inside the test body can.
void RunRows(GondelTurnMessagesTest& test, const std::vector<Row>& rows,
             const std::function<std::vector<std::string>(const std::string&)>& run,
             const std::function<std::size_t()>& corruptLines) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        // Lines add up over the whole test, so the check uses the increase during this row. The
        // count is taken before run, which means that a round end inserted by Run must not log a
        // corrupt line either.
        const std::size_t corruptBefore = corruptLines();
        const auto described = run(row.frame);
        if (row.record.empty()) {
            EXPECT_TRUE(described.empty());
            EXPECT_EQ(corruptLines() - corruptBefore, 1u);
        } else {
            // A failed ASSERT returns from RunRows, which protects the index below and skips the
            // remaining rows, while the test body that called it carries on with its own checks.
            ASSERT_EQ(described.size(), 1u);
            EXPECT_EQ(described[0], row.record);
            EXPECT_EQ(corruptLines() - corruptBefore, 0u);
        }
    }
    (void)test;
}

}  // namespace

TEST_F(GondelTurnMessagesTest, EachMessageReadsEveryFieldFromItsPosition) {
    // Both errors are provoked on purpose: the first by the rows with an empty record, the second
    // by the G8 row that gives one hand size instead of two.
    ExpectErrors({"Corrupt command Arrived", "No hand size received"});
    const std::string users = M::Users();
    // Read as seat 1, frozen out, for 2 turns, 2 cards frozen, namely R5 and G7. The same block is
    // used in the G3, G8 and S1 rows, so all three must decode it to the same text.
    const std::string freezeBlock = R"({"fPd":{"1":{"ifo":true,"fotl":2,"ct":2,"fc":"R5|G7"}}})";
    // The doubled semicolon is intended: the first closes the card G7, the second closes the
    // seat's entry.
    const std::string frozen = "{1:1,2,2,R:5;G:7;;}";
    // Row order matters for the G2 frames, as Run carries the round state from one to the next. A
    // short G4 seat is not read in part: {2,2,5} gives zeros throughout, even for its position. A
    // G8 with one hand size still raises its record, but what follows [15] keeps its defaults, so
    // 3 phases read "none" and the lucky draw "-". In S1, "cCr" may be a text, an object kept as
    // its JSON text, or null, which reads as missing.
    const std::vector<Row> rows = {
        // "G1": 7 parameters at least; one phase gives no model.
        {M::Frame(M::StartGame{.globalTime = 600, .phases = 1}), "G1 777 20 600 none"},
        {M::Frame(M::StartGame{.globalTime = 600, .phases = 3}), "G1 777 20 600 3/1/1"},
        {"G1{777," + users + ",0,3,20,600}", ""},
        // "G2": the hand inside a composite; a value there is an empty hand.
        {M::Frame(M::StartRound{.roundNumber = 2, .hand = "R5|B7", .discardTopCard = "Y4"}),
         "G2 2 R5|B7 Y4"},
        {"G2{777,2,0,{R5}}", ""},
        {"G2{777,2,0,R5|B7,Y4}", "G2 2  Y4"},
        // "G3": 11 parameters at least.
        {M::Frame(M::StartTurn{.playableCards = "R5|B7",
                               .remainingGlobalTime = 90,
                               .accumulatedDraw = 2,
                               .handSizes = {5, 7},
                               .boosterPlayable = true,
                               .instantBoosterFlags = "SC"}),
         "G3 1700000000123 R5|B7 90 2 0=5;1=7; 1 {} [SC;]"},
        {M::Frame(M::StartTurn{.handSizes = {}, .freezeBlock = freezeBlock}),
         "G3 1700000000123 R5 120 0  0 " + frozen + " []"},
        {"G3{777,1,0,1700000000123,R5,120,0,x,0,  ,  }", "G3 1700000000123 R5 120 0  0 {} []"},
        {"G3{777,1,0,1700000000123,R5,120,0,{7,7},0,}", ""},
        // "G4": seat composites of 4 and of 7 entries, and fewer.
        {M::Frame(M::EndRound{.seats = {{0, 2, 10, 30}, {1, 2, 0, 12, 3, 2, 1}, {2, 2, 5}}}),
         "G4 30 [Position-0 RoundNumber-2 RoundPoints-10 TotalPoints-30 NumberOfPhases-0 "
         "CurrentPhase-0 0] [Position-1 RoundNumber-2 RoundPoints-0 TotalPoints-12 "
         "NumberOfPhases-3 CurrentPhase-2 1] [Position-0 RoundNumber-0 RoundPoints-0 "
         "TotalPoints-0 NumberOfPhases-0 CurrentPhase-0 0]"},
        {"G4{777,30}", ""},
        // "G8": 25 parameters at least; the partial record after a short [15].
        {M::Frame(M::Reconnect{.globalTime = 600,
                               .gameState = 1,
                               .handSizes = {2, 5},
                               .accumulatedDraw = 4,
                               .playableDrawnCard = "Y3",
                               .boosterPlayable = true,
                               .phases = 3,
                               .currentPhases = {2, 3},
                               .json = R"({"lDc":"Y1|B2","fCd":)" + freezeBlock + "}",
                               .superCubePlayedCard = "SC1",
                               .instantBoosterFlags = "A",
                               .instantBoosterPlayedCard = "IB"}),
         "G8 600 1 R5|B7 R5 G2 2/5 4 Y3 1 3/2/3 Y1|B2 " + frozen + " SC1 [A;] IB"},
        {M::Frame(M::Reconnect{.handSizes = {2}, .phases = 3, .json = R"({"lDc":"Y1"})"}),
         "G8 120 0 R5|B7 R5 G2 0/0 0  0 none - null  [] "},
        {M::Frame(M::Reconnect{.phases = 3, .currentPhases = {}, .json = R"({"fCd":{}})"}),
         "G8 120 0 R5|B7 R5 G2 2/5 0  0 3/1/1 - null  [] "},
        {"G8{0,777," + users + ",20,1,3,0,0,0,15,120,0,R5,R5,G2,{2,5},0,,0,1,{1,1},(),,}", ""},
        // "S1": 8 parameters at least, [5] holding anything.
        {M::Frame(M::PlayCard{.position = 1,
                              .nextPositionToPlay = 1,
                              .playedCards = "R5|GK",
                              .playableCards = "B7",
                              .result = R"({"cCr":"R","lDc":"Y1|B2"})",
                              .unused = "{anything}",
                              .boosterPlayable = true,
                              .availableBoosters = {"SC", "SW"}}),
         "S1 777 0 1 1 R:5;G:K; B7 R Y1|B2 null 1 [SC;SW;]"},
        {M::Frame(M::PlayCard{.result = R"({"cCr":{"c":"B","n":2},"fCd":)" + freezeBlock + "}"}),
         "S1 777 0 0 1 R:5;  {\"c\":\"B\",\"n\":2} - " + frozen + " 0 null"},
        {M::Frame(M::PlayCard{.result = R"({"cCr":null,"fCd":{}})"}),
         "S1 777 0 0 1 R:5;  - - null 0 null"},
        {"S1{777,0,0,1,{},x,0,}", "S1 777 0 0 1   - - null 0 null"},
        {"S1{777,0,0,1,{R5,,,()},x,0}", ""},
        // "S2", "S3" with 3 and 4 parameters, "S4".
        {M::Frame(M::StartPhase{.phaseNumber = 2,
                                .position = 1,
                                .numberOfCards = 8,
                                .newHand = "R1|R2",
                                .playableCards = "R1",
                                .nextPlayingPosition = 1}),
         "S2 777 2 1 8 R1|R2 R1 1"},
        {M::Frame(M::DrawCard{
             .position = 1, .numberOfCardsDrawn = 2, .hand = "Y3|B4", .playable = true}),
         "S3 777 0 1 2 Y3|B4 1"},
        {"S3{777,0,1}", ""},
        {M::Frame(M::EndTurn{.position = 1}), "S4 777 0 1"},
        {"S4{777,0}", ""},
    };
    RunRows(
        *this, rows, [this](const std::string& frame) { return Run(frame); },
        [this] { return CountLines("Corrupt command Arrived"); });
    EXPECT_EQ(reconnects, 0) << "status 0 of a short answer asks for nothing";
    // The S1 row that is one parameter short has status 0, so it is logged as corrupt but not as
    // an invalid move.
    EXPECT_EQ(CountLines("Play card Invalid Move"), 0u);
    // The G8 rows with two sizes must not add to this count, nor may the G8 row that is dropped
    // for having 24 parameters.
    EXPECT_EQ(CountLines("No hand size received for players on reconnect"), 1u);
}

TEST_F(GondelTurnMessagesTest, ABadStatusOfAShortAnswerIsHandledOnce) {
    ExpectErrors({"Corrupt command Arrived", "Play card Invalid Move"});
    // What a too short answer should cause: a number of reconnect requests and, for a played card,
    // one log line.
    struct StatusRow {
        std::string frame;
        int reconnects;
        std::string line;  // the play card line, "" for none
    };
    // Statuses 1 and 2 ask for a reconnect; 3, 4 and a missing status, which reads as -1, do not.
    // A played card logs its line for every status here but 0, whereas S3 and S4 log none. The
    // second row has 7 parameters, one below the minimum, so its status is still handled although
    // most fields are there.
    const std::vector<StatusRow> rows = {
        {"S1{777,2}", 1, "Play card Invalid Move with status 2"},
        {"S1{777,1,0,1,{R5,,,()},,0}", 1, "Play card Invalid Move with status 1"},
        {"S1{777,4,0}", 0, "Play card Invalid Move with status 4"},
        {"S1{777}", 0, "Play card Invalid Move with status -1"},
        {"S1{777,0}", 0, ""},
        {"S3{777,2,0}", 1, ""},
        {"S3{777,1}", 1, ""},
        {"S3{777,3,0}", 0, ""},
        {"S3{777,0,0}", 0, ""},
        {"S4{777,2}", 1, ""},
        {"S4{777,0}", 0, ""},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.frame);
        // Reset for each row so that the count can be compared directly; the log cannot be reset
        // this way and is compared by its increase.
        reconnects = 0;
        const std::size_t linesBefore = CountLines("Play card Invalid Move");
        // Whatever the status, a short answer raises no event.
        EXPECT_TRUE(Run(row.frame).empty());
        EXPECT_EQ(reconnects, row.reconnects);
        EXPECT_EQ(CountLines("Play card Invalid Move") - linesBefore, row.line.empty() ? 0u : 1u);
        if (!row.line.empty()) {
            // This counts over the whole log, so it holds because each line in the table names a
            // different status. A further S1 row repeating status 2 would make the count 2 and
            // needs another check.
            EXPECT_EQ(CountLines(row.line), 1u);
        }
    }
}

// The third-from-last case of a round end: enough parameters, but a plain value where the seats
// belong. Unlike "G4{777,30}", which is dropped as corrupt, it still raises the event, so
// listeners have to cope with a null record.
TEST_F(GondelTurnMessagesTest, AnEndOfRoundWithoutScoresRaisesItsEventWithoutARecord) {
    const auto events = RecordAll();
    Deliver("G4{777,30,scores}");
    ReleaseGameQueue();
    EXPECT_EQ(Described(events), (std::vector<std::string>{"null"}));
    EXPECT_EQ(CountLines("playersRoundScoreDataComposite is null"), 1u);
}

// These frames fail while their content is read, not by the length check, so the log names the
// failed command instead of a corrupt one. Numbers in square brackets are parameter positions
// counted from 0.
TEST_F(GondelTurnMessagesTest, MalformedMessagesLeaveTheLastRecordAndTheDrainGoesOn) {
    ExpectErrors({"failed and its message was dropped"});
    const std::string users = M::Users();
    // Covers positions [0] to [9]; each G8 row below continues at [10], which puts the hand sizes
    // at [15] and the JSON at [21].
    const std::string g8 = "G8{0,777," + users + ",20,1,3,0,0,0,15,";
    const std::vector<std::string> frames = {
        "G1{777," + users + ",0,3,20,six,3}",             // a text where a number is read
        "G1{777," + users + ",0,3,20,600,{3}}",           // a composite for a value
        "G2{777,x,0,{R5},Y4}",                            // the framework's part
        "G3{777,1,0,1,R5,120,0,{7,x},0,,}",               // a hand size that is no number
        "G3{777,1,0,1,R5,120,0,{7,7},0,(\"fPd\":(~,}",    // [9] not JSON
        "G3{777,1,0,1,R5,120,0,{7,7},0,(\"x\": 1),}",     // [9] without "fCd"
        "G4{777,30,{{0,1,10,20},x}}",                     // a seat that is a value
        "G4{777,30,{{0,1,x,10}}}",                        // a score that is no number
        g8 + "120,0,R5,R5,G2,2,0,,0,1,{1,1},(),,,}",      // [15] a value
        g8 + "120,0,R5,R5,G2,{2,5},0,,0,1,{1,1},(~,,,}",  // [21] not JSON
        g8 + "120,0,R5,R5,G2,{2,5},0,,0,,{1,1},(),,,}",   // [19] empty where parsed
        "S1{777,0,0,1,R5,,0,}",                           // [4] a value
        "S1{777,0,0,1,{R5,,},,0,}",                       // [4] truncated
        "S1{777,0,0,1,{R5,,,(\"cCr\"},,0,}",              // [4][3] not JSON
        "S1{777,0,0,,{R5,,,()},,0,}",                     // [3] empty where parsed
        "S2{777,2,1,R1,1}",                               // [3] a value
        "S2{777,2,1,{8,R1},1}",                           // [3] truncated
        "S3{777,0,1,{1,Y3}}",                             // [3] truncated
        "S3{777,0,1,Y3}",                                 // [3] a value
        "S4{777,x,1}",
    };
    // A valid end of turn that needs no earlier message, used to show that the queue still works
    // after each failure.
    const std::string good = M::Frame(M::EndTurn{.position = 1});
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame);
        const auto events = RecordAll();
        // The first two characters are the message code, which the failure line repeats;
        // "S4{777,x,1}" is looked up as "Socket command S4 failed".
        const std::string code = frame.substr(0, 2);
        const std::size_t before = CountLines("Socket command " + code + " failed");
        // Both frames are queued before the release, the bad one in front, so the good one is
        // reached only if the failure does not stop the queue.
        DeliverAll({frame, good});
        ReleaseGameQueue();
        ReleaseGameQueue();
        EXPECT_EQ(CountLines("Socket command " + code + " failed") - before, 1u);
        // One record in total proves two things: the bad frame raised no event, and the good one
        // behind it did.
        EXPECT_EQ(Described(events), (std::vector<std::string>{"S4 777 0 1"}));
    }
}

TEST_F(GondelTurnMessagesTest, AMalformedExtensionKeepsThePreviousRecord) {
    ExpectErrors({"failed and its message was dropped"});
    // The test keeps its own pointer to the command, because the record has to be read from the
    // command itself after a failure that raises no event.
    auto command = std::make_shared<StartGameCommandGondelExtension>();
    // A code that SetUp does not use, so this instance does not compete with the one registered
    // for "G1".
    Manager().RegisterCommand("X1", command);
    const std::string users = M::Users();
    Deliver("X1{777," + users + ",0,3,20,600,1}");
    ReleaseGameQueue();
    // The game id changes to 778 and the failure comes later, at "six" in the global time. If the
    // command wrote into its current record while reading, the 778 could show up in the check
    // below.
    Deliver("X1{778," + users + ",0,3,20,six,1}");
    ReleaseGameQueue();
    EXPECT_EQ(Describe(command->GetDTO()), "G1 777 20 600 none");
}
