/*
 * Follows the payout of an end-of-game message from its frame to the record that listeners
 * receive. EndGame builds and delivers the frame, releases the game queue and hands back the one
 * record raised. The tests then check which goods count as coins and experience, that the lists
 * are independent copies, and what is left when a payout cannot be read.
 */
#include "cardgame/records/GamePayoutData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "goods/kinds/GoodCoins.h"

namespace {

class GamePayoutDataTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        MatchMessageFixture::SetUp();
        endGame = Register<EndGameCommand>("G5");
    }

    // The record of a "G5" whose payout composite is {payout,before}.
    std::shared_ptr<EndGameCommandDTO> EndGame(const std::string& payout,
                                               const std::string& before) {
        // Recording starts before the frame is delivered, because an event raised earlier would
        // not be in the list.
        const auto events = Record(EndGameCommand::EndGameReceivedFromServer());
        // The {1} gives the winners' positions and {4,9} the games won and the total, which the
        // last test reads back.
        Deliver("G5{777,N,{1},{" + payout + "," + before + "},{4,9}}");
        ReleaseGameQueue();
        EXPECT_EQ(events->records.size(), 1u);
        return events->Last<EndGameCommandDTO>();
    }

    std::shared_ptr<EndGameCommand> endGame;
};

// Goods in the form the socket carries: round brackets for braces and "~" for commas, since braces
// and commas would split the frame.
const std::string kCoins = "(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 500)";
const std::string kExp10 = "(\"gTe\": \"X\"~ \"id\": 0~ \"quy\": 10)";
const std::string kExp25 = "(\"gTe\": \"X\"~ \"id\": 0~ \"quy\": 25)";

TEST_F(GamePayoutDataTest, ExperienceIsTheLastExperienceItemAndCoinsTheFirstCoinsGood) {
    const auto record =
        EndGame("[" + kCoins + "~" + kExp10 + "~" + kExp25 + "]", "[" + kCoins + "]");
    ASSERT_NE(record, nullptr);
    const GamePayoutData& payout = record->PayoutDataFromServer();
    // Of two experience items, 10 and then 25, the last one counts: 25, not the sum 35. Both stay
    // in the goods list.
    EXPECT_EQ(payout.Exp, 25);
    EXPECT_EQ(payout.Coins, 500);
    EXPECT_EQ(payout.GoodsList.Goods.size(), 3u);
    EXPECT_EQ(payout.GoodsListForRv.Goods.size(), 3u);
    EXPECT_EQ(payout.PreMultiplicationGoodsList.Goods.size(), 1u);
    EXPECT_EQ(payout.ToString(), "coins 500 | Exp 25 | goods List " + payout.GoodsList.ToString());
    EXPECT_TRUE(record->WasInitiated);
    EXPECT_EQ(record->PlayerEndGameResultType, EndGameResultType::Win);
    EXPECT_FALSE(EndGameCommandDTO().WasInitiated);
}

TEST_F(GamePayoutDataTest, ThePhasePayoutAndItsListsShareNothingWithTheServers) {
    // The second array is bad: the pre-multiplication list falls back to the
    // payout, as a copy.
    ExpectErrors({"Bad payout data"});
    const auto record = EndGame("[" + kCoins + "~" + kExp10 + "]", "bad");
    ASSERT_NE(record, nullptr);
    GamePayoutData& server = record->PayoutDataFromServer();
    GamePayoutData& phase = record->SpecificPhasePayoutData;
    EXPECT_EQ(phase.Coins, 500);
    EXPECT_EQ(phase.Exp, 10);
    EXPECT_EQ(phase.GoodsListForRv.Goods.size(), 0u);
    EXPECT_EQ(phase.PreMultiplicationGoodsList.Goods.size(), 0u);
    ASSERT_EQ(server.PreMultiplicationGoodsList.Goods.size(), 2u);

    // A change to one list must not show in another: the server's goods stay at 500 coins and two
    // items after the phase list went to 1500 and lost an item.
    phase.GoodsList.GetGood<GoodCoins>()->Quantity = 1500;
    phase.GoodsList.Goods.pop_back();
    server.GoodsListForRv.GetGood<GoodCoins>()->Quantity = 3000;
    server.PreMultiplicationGoodsList.Goods.clear();
    EXPECT_EQ(server.GoodsList.GetGood<GoodCoins>()->Quantity, 500);
    EXPECT_EQ(server.GoodsList.Goods.size(), 2u);
    EXPECT_EQ(record->PayoutDataFromServer().GoodsListForRv.GetGood<GoodCoins>()->Quantity, 3000);
}

TEST_F(GamePayoutDataTest, APayoutThatIsNotAnArrayIsLoggedAndTheRestOfTheEndIsKept) {
    ExpectErrors({"Bad payout data"});
    for (const std::string& payout : std::vector<std::string>{"(\"gTe\": \"C\")", "not json", ""}) {
        SCOPED_TRACE(payout);
        // Without clearing, the line logged for the first payout would satisfy the check for the
        // next two.
        Logs().Clear();
        ForgetTheMatch();
        const auto record = EndGame(payout, "[" + kCoins + "]");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->PayoutDataFromServer().ToString(), "coins 0 | Exp 0 | goods List ");
        // The second array is well formed here, yet its list stays empty when the payout itself
        // fails.
        EXPECT_TRUE(record->PayoutDataFromServer().PreMultiplicationGoodsList.Goods.empty());
        EXPECT_EQ(record->GamesWon, 4);
        EXPECT_EQ(record->TotalGames, 9);
        EXPECT_EQ(record->GameWinners.WinnersPos(), (std::vector<int32_t>{1}));
        EXPECT_TRUE(Logs().Contains("Bad payout data, cannot convert it to a JSON array"));
    }
}

}  // namespace
