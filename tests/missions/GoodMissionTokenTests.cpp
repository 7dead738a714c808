/*
 * Checks how a mission token good is written to and read from JSON, how it compares with other
 * goods, and that it has no socket form. The parser methods are called both directly on a token
 * and through the shared list parsers; tests that take the second route call
 * RegisterMissionsGoodKinds first. A failed read shows as a null good or an empty list together
 * with a logged line, so those tests check both.
 */
#include "missions/model/GoodMissionToken.h"

#include <gtest/gtest.h>

#include <memory>

#include "goods/QuarloGoodKinds.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"
#include "goods/QuarloGoodsParamsParser.h"
#include "goods/kinds/GoodCoins.h"
#include "missions/RegisterMissionsGoodKinds.h"
#include "platform/socket/CompositeParam.h"
#include "support/EngineFixture.h"

namespace {

using json = engine::Json;

class GoodMissionTokenTest : public EngineFixture {};

TEST_F(GoodMissionTokenTest, TheJsonFormRoundTrips) {
    // The arguments are quantity, id and kind: 25 ends up in "quy", 11 in "id", and
    // WinXGamesInARow is written as its number, 3.
    const GoodMissionToken token(25, 11, ChallengeTypes::WinXGamesInARow);
    const auto item = token.ParseFromGood(token);
    ASSERT_TRUE(item.has_value());
    // The whole text is compared, so the order of the keys counts as well as their values.
    EXPECT_EQ(item->dump(), R"({"gTe":"MissionToken","quy":25,"id":11,"chlTyp":3})");
    const auto read = token.ParseFromJson(*item);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Equals(token));
    EXPECT_EQ(static_cast<const GoodMissionToken&>(*read).ChallengeType,
              ChallengeTypes::WinXGamesInARow);
    EXPECT_EQ(read->ToString(), "C=MissionToken Q=25 ID=11 Challenge Type: WinXGamesInARow");
    // A good of another kind gives no JSON, and an empty JSON value gives no good.
    EXPECT_FALSE(token.ParseFromGood(GoodCoins(5, 1)).has_value());
    EXPECT_EQ(token.ParseFromJson(json()), nullptr);
}

TEST_F(GoodMissionTokenTest, GoodsListsKeepTokensOnceRegistered) {
    ASSERT_TRUE(RegisterMissionsGoodKinds());
    ASSERT_TRUE(RegisterMissionsGoodKinds());  // a second call changes nothing
    EXPECT_NE(QuarloGoodKinds::Find("MissionToken"), nullptr);
    const json goods =
        json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 50}},
                     {{"gTe", "MissionToken"}, {"id", 5}, {"quy", 2}, {"chlTyp", 87}},
                     {{"gTe", "MissionToken"}, {"id", 5}, {"quy", 3}, {"chlTyp", 87}}});
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(goods);
    // Both tokens have id 5 and kind 87, so merging would leave one entry of 5. Two entries, with
    // quantity 3 at index 1, show that the array's order is kept too.
    const auto tokens = list.GetGoodsOfType<GoodMissionToken>();
    ASSERT_EQ(tokens.size(), 2u);  // never stacked
    EXPECT_EQ(tokens[0]->ChallengeType, ChallengeTypes::Steps);
    EXPECT_EQ(tokens[1]->Quantity, 3);
    const auto written = QuarloGoodsJsonParser::ParseGood(*tokens[0]);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ((*written)["chlTyp"], 87);
}

TEST_F(GoodMissionTokenTest, AnUnknownKindGivesNoToken) {
    ExpectErrors({"Cannot add null to QuarloGoodsList"});
    const GoodMissionToken reader;
    // Without "chlTyp" the kind is read as 0, which the enum does not define, so the read fails.
    EXPECT_EQ(reader.ParseFromJson({{"id", 1}, {"quy", 2}}), nullptr);
    EXPECT_TRUE(Logs().Contains("Challenge type 0 is not defined in the Enum ChallengeTypes"));
    QuarloGoodsList list;
    // The failed read reaches the list as null; the list logs that and stays empty.
    reader.ParseIntoQuarloGoodsList(json{{"id", 1}, {"quy", 2}, {"chlTyp", 76}}, list);
    EXPECT_TRUE(list.Goods.empty());
    EXPECT_TRUE(Logs().Contains("Challenge type 76 is not defined in the Enum ChallengeTypes"));
    EXPECT_TRUE(Logs().Contains("Cannot add null to QuarloGoodsList"));
}

TEST_F(GoodMissionTokenTest, TokensCompareByKind) {
    const GoodMissionToken play(1, 5, ChallengeTypes::PlayXGames);
    const GoodMissionToken playMore(9, 5, ChallengeTypes::PlayXGames);
    const GoodMissionToken win(1, 5, ChallengeTypes::WinXGames);
    const GoodMissionToken winOtherId(1, 1, ChallengeTypes::WinXGames);
    const GoodCoins coins(1, 5);
    // EqualsType ignores the quantity (1 against 9) but needs the same kind and the same id.
    EXPECT_TRUE(play.EqualsType(playMore));
    EXPECT_FALSE(play.EqualsType(win));
    EXPECT_FALSE(win.EqualsType(winOtherId));
    EXPECT_FALSE(play.EqualsType(coins));

    EXPECT_EQ(play.CompareTo(nullptr), 1);
    // Tokens are ordered by kind alone, so win and winOtherId compare as 0 although EqualsType
    // tells them apart. Do not use one in place of the other.
    EXPECT_EQ(play.CompareTo(&win), -1);
    EXPECT_EQ(win.CompareTo(&play), 1);
    EXPECT_EQ(win.CompareTo(&winOtherId), 0);  // ids are not compared
    EXPECT_EQ(play.CompareTo(&coins), 1);      // "MissionToken" after "C"

    const auto copy = win.DeepCopy();
    EXPECT_TRUE(copy->Equals(win));
    EXPECT_TRUE(copy->EqualsType(win));
}

TEST_F(GoodMissionTokenTest, TokensHaveNoSocketForm) {
    ExpectErrors({"GoodMissionToken do not implement"});
    ASSERT_TRUE(RegisterMissionsGoodKinds());
    auto item = std::make_shared<CompositeParam>();
    item->AddValueParam("MissionToken");
    item->AddValueParam("5");
    item->AddValueParam("1");
    const GoodMissionToken reader;
    EXPECT_EQ(reader.ParseFromParam(*item), nullptr);
    EXPECT_TRUE(Logs().Contains("GoodMissionToken do not implement ParseFromParam"));

    auto goods = std::make_shared<CompositeParam>();
    goods->AddParam(item);
    // The logged method name shows that the list parser found the registered token kind and called
    // it, rather than skipping an unknown name.
    const QuarloGoodsList list = QuarloGoodsParamsParser::ParseGoodsList(*goods);
    EXPECT_TRUE(list.Goods.empty());
    EXPECT_TRUE(Logs().Contains("GoodMissionToken do not implement ParseIntoQuarloGoodsList"));
}

}  // namespace
