/*
 * Feeds the booster frames "B1" to "B5" to their commands and compares the resulting records as
 * text. Describe turns a record into one line; the fixture subscribes to each command's event,
 * appends that line to seen together with reconnect requests, and keeps the records for tests that
 * look at single fields. The main table pairs a frame with the lines, the corrupt count and the
 * log line it must cause, and the other tests cover unreadable numbers, records built from values
 * and the first good of a price. The loops call ReleaseGameQueue after each delivery, so that a
 * lock taken by one frame does not hold up the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchMessageFixture.h"
#include "cardgame/messages/ActivateBoosterCommand.h"
#include "cardgame/messages/BoosterBarStatusCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PlayBoosterInGameCommand.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/records/BoostersInGameStatusCommandDTO.h"
#include "cardgame/records/PlayInGameBoosterCommandDTO.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Tries the record types in turn and writes the fields of the one that fits. "B2" and "B3" both
// carry an ActivateBoosterCommandDTO and share the prefix "B2/3"; the event name that the fixture
// puts in front tells them apart. A record of another type gives "?", and a null one "null".
std::string Describe(const std::shared_ptr<DTO>& record) {
    using std::to_string;
    if (auto r = std::dynamic_pointer_cast<BoosterBarStatusCommandDTO>(record)) {
        const BoosterBarData& b = *r->BarStatusData;
        return "B1 " + to_string(b.GameId) + " " + to_string(b.Position) + " " +
               to_string(b.GoodBalance) + " " + to_string(b.NumStages) + " " +
               to_string(b.CurrentStage) + " " + to_string(b.StageDelta) + " " +
               b.GeneratedBooster + " " + to_string(b.MomentumLevel) + " " + to_string(b.Duration) +
               " " + to_string(static_cast<int32_t>(b.BoosterType)) + " " +
               to_string(b.BoosterCost) + " " + GoodsText(b.BoosterDirectExchangeCostByList) +
               (b.IsBoosterBarFull() ? " full" : "");
    }
    if (auto r = std::dynamic_pointer_cast<PlayInGameBoosterCommandDTO>(record))
        return "B5 " + to_string(r->GameId) + " " + to_string(r->Status) + " " +
               to_string(r->Position) + " " + r->ActivateBoosterData.ToString() + " inventory " +
               to_string(r->PlayerUpdatedInventoryBoosterBalance) + " gems " +
               to_string(r->PlayerUpdatedGemsBalance) + " " +
               GoodsText(r->PostDirectExchangeGoodsBalanceList);
    if (auto r = std::dynamic_pointer_cast<ActivateBoosterCommandDTO>(record))
        return "B2/3 " + to_string(r->GameId) + " " + to_string(r->Status) + " " +
               to_string(r->Position) + " " + r->ActivateBoosterData.ToString() + " gems " +
               to_string(r->PlayerUpdatedGemsBalance) + " " +
               GoodsText(r->PostDirectExchangeGoodsBalanceList);
    if (auto r = std::dynamic_pointer_cast<BoostersInGameStatusCommandDTO>(record)) {
        // One bracket follows for each booster in the record. A composite with too few values
        // stays in the list with zeros, "[ 0 0 0 0 ]", while a plain value such as x gives no
        // bracket.
        std::string text = "B4 " + to_string(r->GameId) + " " + to_string(r->Position);
        for (const auto& b : r->InGameBoostersData->Boosters)
            text += " [" + b.Card + " " + to_string(static_cast<int32_t>(b.BoosterViewStatus)) +
                    " " + to_string(b.MinLevel) + " " + to_string(b.GemsCost) + " " +
                    to_string(b.Balance) + " " + GoodsText(b.DirectExchangeGoodsListCost) + "]";
        return text;
    }
    return record ? "?" : "null";
}

class BoosterCommandsTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        MatchMessageFixture::SetUp();
        Register<BoosterBarStatusCommand>("B1");
        Register<ActivateBoosterCommand>("B2");
        Register<PlayBoosterCommand>("B3");
        Register<InGameBoosterStatusCommand>("B4");
        Register<PlayBoosterInGameCommand>("B5");
        for (const auto& [event, name] : std::vector<std::pair<DTOEvent*, std::string>>{
                 {&BoosterBarStatusCommand::OnBoosterBarStatusArrived(), "B1"},
                 {&ActivateBoosterCommand::OnActivateBoosterCommandArrived(), "B2"},
                 {&PlayBoosterCommand::OnActivateBoosterCommandArrived(), "B3"},
                 {&InGameBoosterStatusCommand::OnCommandReceived(), "B4"},
                 {&PlayBoosterInGameCommand::OnPlayBoosterInGameCommandArrived(), "B5"}}) {
            // The lambda needs a name of its own: a structured binding cannot be captured before
            // C++20, and the pair it refers to is gone with the temporary vector after the loop.
            const std::string eventName = name;
            subscriptions.push_back(event->AddScoped([this, eventName](std::shared_ptr<DTO> r) {
                seen.push_back(eventName + ": " + Describe(r));
                records.push_back(r);
            }));
        }
        // Goes into seen as well, so a row can tell a message that asks for a reconnect from one
        // that yields a record.
        subscriptions.push_back(BasicCommand::OnBadCommandReconnectRequest().AddScoped(
            [this] { seen.push_back("reconnect"); }));
    }

    std::vector<std::string> seen;
    std::vector<std::shared_ptr<DTO>> records;
    // Declared last and so destroyed first: the handlers are gone before the two vectors they
    // write to.
    std::vector<engine::ScopedSubscription> subscriptions;
};

// One frame with its outcome. seen is the complete list, so an empty one says that no record and
// no reconnect request came; an empty logged means that no further log line is checked.
struct Row {
    std::string frame;
    std::vector<std::string> seen;
    bool corrupt = false;
    std::string logged{};  // a line this row writes
};

// A price of one good, C with quantity 500, which the text shows as "C500;". The third value does
// not appear there.
const std::string kCost = "{{C,500,0}}";

// With enough values a frame yields a record even when it is refused, as "B2" with status 4 shows.
// A short frame is corrupt, and its status then decides what else happens: 2 for "B2" and 3 for
// "B3" ask for a reconnect, 5 is only logged, and "B2{777}", which has no status, logs -1.
TEST_F(BoosterCommandsTest, EachMessageGivesItsRecordOrItsStatusHandling) {
    ExpectErrors({"Corrupt command Arrived", "activate booster invalid move with status",
                  "InGameBoostersData: Invalid boosters composite parameter",
                  "InGameBoosterData InGameBoosterData: Invalid booster parameter"});
    // The first three rows show when a bar is full: stage 3 of 3 is, 1 of 3 is not, and 0 of 0 is
    // not either, although the two numbers are equal. The first cost, 900000000000, does not fit
    // into 32 bits, so the row fails if the cost is narrowed on its way.
    const std::vector<Row> rows = {
        {"B1{777,1,2,3,3,1,Y5,2,3600,1,900000000000," + kCost + "}",
         {"B1: B1 777 1 2 3 3 1 Y5 2 3600 1 900000000000 C500; full"}},
        {"B1{777,1,2,3,1,1,,2,0,0,100,x}", {"B1: B1 777 1 2 3 1 1  2 0 0 100 "}},
        {"B1{777,1,2,0,0,0,,0,0,0,0,{}}", {"B1: B1 777 1 2 0 0 0  0 0 0 0 "}},  // stage 0: not full
        {"B1{777,1,2,3,1,1,,2,0,0,100}", {}, true},
        {"B2{777,0,1,{Y5,R3,R1|G2},120," + kCost + "}",
         {"B2: B2/3 777 0 1 Activated Booster Y5Replaced Card R3PlayableCards R1|G2 gems 120 "
          "C500;"}},
        {"B2{777,4,1,{Y5},-1,x}",
         {"B2: B2/3 777 4 1 Activated Booster Y5Replaced Card PlayableCards  gems -1 "}},
        {"B2{777,0,1,{},-1,{}}",
         {"B2: B2/3 777 0 1 Activated Booster Replaced Card PlayableCards  gems -1 "}},
        {"B2{777,0,1,x,-1,{}}",
         {"B2: B2/3 777 0 1 Activated Booster Replaced Card PlayableCards  gems -1 "}},
        {"B2{777,2,1,{Y5}}", {"reconnect"}, true, "activate booster invalid move with status 2"},
        {"B2{777,5,1,{Y5}}", {}, true, "activate booster invalid move with status 5"},
        {"B2{777,0,1,{Y5}}", {}, true},
        {"B2{777}", {}, true, "activate booster invalid move with status -1"},
        {"B3{777,0,1,{Y5,,R1},80,{}}",
         {"B3: B2/3 777 0 1 Activated Booster Y5Replaced Card PlayableCards R1 gems 80 "}},
        {"B3{777,3}", {"reconnect"}, true, "activate booster invalid move with status 3"},
        {"B4{777,1,{{P4,2,5,30,1," + kCost + "},x,{P2,1,0,10,0,{}}}}",
         {"B4: B4 777 1 [P4 2 5 30 1 C500;] [P2 1 0 10 0 ]"}},
        {"B4{777,1,{{P4,2,5,30,1}}}",
         {"B4: B4 777 1 [ 0 0 0 0 ]"},
         false,
         "InGameBoosterData InGameBoosterData: Invalid booster parameter"},
        {"B4{777,1,x}",
         {"B4: B4 777 1"},
         false,
         "InGameBoostersData: Invalid boosters composite parameter - null parameters"},
        {"B4{777,1}", {}, true},
        {"B5{777,0,1,{P4,,R1},3,120,{}}",
         {"B5: B5 777 0 1 Activated Booster P4Replaced Card PlayableCards R1 inventory 3 gems "
          "120 "}},
        {"B5{777,0,1,{P4},3,120}", {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        seen.clear();
        // The log grows over all rows, so each row is judged by the difference it makes.
        const std::size_t corruptBefore = CountLines("Corrupt command Arrived");
        const std::size_t loggedBefore = row.logged.empty() ? 0 : CountLines(row.logged);
        Deliver(row.frame);
        ReleaseGameQueue();
        EXPECT_EQ(seen, row.seen);
        EXPECT_EQ(CountLines("Corrupt command Arrived") - corruptBefore, row.corrupt ? 1u : 0u);
        if (!row.logged.empty()) {
            EXPECT_EQ(CountLines(row.logged) - loggedBefore, 1u);
        }
    }
    // Both lines come from the "B4" row whose second booster is the plain value x: three are
    // announced, x is skipped, and two remain in the record.
    EXPECT_TRUE(Logs().Contains("boosterParam is not CompositeParam, skipping"));
    EXPECT_TRUE(Logs().Contains("InGameBoostersData: Parsing 3 boosters from composite parameter"));
}

TEST_F(BoosterCommandsTest, NumbersThatAreNotDecimalMakeTheMessageMalformed) {
    ExpectErrors({"failed and its message was dropped"});
    // The frames put letters, an empty value, a decimal point and a composite where a whole number
    // is expected. Unlike the corrupt messages above, these fail while being read and are dropped,
    // each with a line that names the command.
    for (const std::string& frame : std::vector<std::string>{
             "B1{777,1,2,3,x,1,,2,0,0,100,{}}", "B1{777,1,2,3,1,1,,2,,0,100,{}}",
             "B2{777,0,1,{Y5},12.5,{}}", "B2{777,x,1,{Y5}}", "B3{777,0,{1},{Y5},1,{}}",
             "B4{777,1,{{P4,two,5,30,1,{}}}}", "B5{777,0,1,{P4},3,x,{}}"}) {
        SCOPED_TRACE(frame);
        seen.clear();
        // The first two characters are the message code, "B1" for the first frame, and the failure
        // line is looked up by it.
        const std::string code = frame.substr(0, 2);
        const std::size_t before = CountLines("Socket command " + code + " failed");
        // The valid "B4" sent behind the bad frame shows that the failure does not stop the queue.
        // It must also be the only entry in seen, so the bad frame raised no event.
        DeliverAll({frame, "B4{1,1,{}}"});
        ReleaseGameQueue();
        EXPECT_EQ(CountLines("Socket command " + code + " failed") - before, 1u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].substr(0, 4), "B4: ");
    }
}

TEST_F(BoosterCommandsTest, ReplayedRecordsAreBuiltFromValues) {
    // Holds the booster alone, so the replaced card and the playable cards come out empty. It
    // keeps ownership: the records get a raw pointer while it is still alive.
    auto activation = std::make_shared<CompositeParam>();
    activation->AddValueParam(std::string("Y5"));
    // A null in place of the goods is allowed and gives an empty goods text, here and in the
    // second record.
    const ActivateBoosterCommandDTO thrown(777, 0, 0, activation.get(), -1, nullptr);
    EXPECT_EQ(Describe(std::make_shared<ActivateBoosterCommandDTO>(thrown)),
              "B2/3 777 0 0 Activated Booster Y5Replaced Card PlayableCards  gems -1 ");
    const PlayInGameBoosterCommandDTO played(777, 0, 0, activation.get(), -1, -1, nullptr);
    EXPECT_EQ(Describe(std::make_shared<PlayInGameBoosterCommandDTO>(played)),
              "B5 777 0 0 Activated Booster Y5Replaced Card PlayableCards  inventory -1 gems -1 ");
}

TEST_F(BoosterCommandsTest, TheFirstGoodOfAPriceIsItsDirectExchangeGood) {
    // G stands before C, so the direct exchange good must be G: it is chosen by position, not by
    // quantity, which is 4 against 9.
    Deliver("B1{777,1,2,3,1,1,,2,0,0,100,{{G,4,0},{C,9,0}}}");
    Deliver("B4{777,1,{{P4,2,5,30,1,{{C,50,0}}},{P2,2,5,30,1,x}}}");
    // Stops the test here if a record is missing, as both are reached by index below.
    ASSERT_EQ(records.size(), 2u);
    const auto bar = std::dynamic_pointer_cast<BoosterBarStatusCommandDTO>(records[0]);
    ASSERT_NE(bar->BarStatusData->GetDirectExchangeGood(), nullptr);
    EXPECT_EQ(bar->BarStatusData->GetDirectExchangeGood()->TypeCode(), "G");
    const auto boosters = std::dynamic_pointer_cast<BoostersInGameStatusCommandDTO>(records[1]);
    ASSERT_EQ(boosters->InGameBoostersData->Boosters.size(), 2u);
    ASSERT_NE(boosters->InGameBoostersData->Boosters[0].GetBoosterGoodCost(), nullptr);
    EXPECT_EQ(boosters->InGameBoostersData->Boosters[0].GetBoosterGoodCost()->Quantity, 50);
    // The second booster has x where its price should be. It stays in the list, but without a
    // good, so a caller has to be ready for null.
    EXPECT_EQ(boosters->InGameBoostersData->Boosters[1].GetBoosterGoodCost(), nullptr);
}

}  // namespace
