/*
 * Checks what a GameDataProvider holds when new, and how it links the directors given to its
 * constructor. Cards sent to its dealer listener must reach the player director, and the hint
 * controller must receive the record itself. The awards test uses AwardsDirector alone, whose
 * event is static and so shared beyond one instance. Small test doubles make these links visible:
 * one writes down the cards it receives, the other exposes the record pointer that the hint
 * controller keeps.
 */
#include "cardgame/table/GameDataProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/cards/HintController.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/table/AwardsDirector.h"
#include "engine/core/GameObject.h"
#include "goods/kinds/GoodCoins.h"

namespace {

// Writes every card it is handed, with the seat it was for.
class RecordingPlayerDirector : public IPlayerDirector {
public:
    explicit RecordingPlayerDirector(std::string name) : m_name(std::move(name)) {}
    std::vector<std::string> received;

    engine::Task<void> SetupPlayers(IGameDataProvider*) override { co_return; }
    engine::Task<void> ResetPlayersEndRound() override { co_return; }
    // The entry is the director's name, the card and, when a player is given, "@seat": "first:R7"
    // without a player, "first:R7@seat" with one. The other overrides do nothing or return null or
    // zero.
    void ReceiveTableObject(const Card& card, IPlayer* player) override {
        received.push_back(m_name + ":" + card.ToString() + (player == nullptr ? "" : "@seat"));
    }
    IPlayer* GetPlayerByPosition(int32_t) override { return nullptr; }
    IPlayer* GetClientPlayer() override { return nullptr; }
    int32_t GetNumberOfPlayers() override { return 0; }
    void DestroyPlayers() override {}
    void TogglePlayerStats(bool) override {}
    void ShowPlayersObject(bool) override {}

private:
    std::string m_name;
};

// Opens the inherited record pointer for reading, so a test can see which record the controller
// holds.
class WatchedHintController : public HintController {
public:
    IGameDataProvider* Record() const { return _gameDataProvider; }
};

using GameDataProviderTest = TableFixture;

TEST_F(GameDataProviderTest, ANewRecordHoldsItsDirectorsAndNoMessageRecords) {
    RecordingPlayerDirector players("first");
    auto& awards = engine::GameObject::Create("Awards")->AddComponent<AwardsDirector>();
    const GameDataProvider provider(&players, nullptr, &awards, nullptr);
    auto& record = const_cast<GameDataProvider&>(provider);
    EXPECT_EQ(record.HintController(), nullptr);
    EXPECT_EQ(record.PlayerDirector(), &players);
    EXPECT_EQ(record.AwardsDirector(), &awards);
    // No listener is passed to the constructor, so the record has to supply one itself.
    ASSERT_NE(record.CardDealerListener(), nullptr);
    EXPECT_TRUE(record.CommandBoostersSelectedSymbol().empty());
    EXPECT_EQ(record.GameData(), nullptr);
    EXPECT_EQ(record.RoundData(), nullptr);
    EXPECT_EQ(record.CurrentTurnData(), nullptr);
    EXPECT_EQ(record.LastPlayCardData(), nullptr);
    EXPECT_EQ(record.EndRoundData(), nullptr);
    EXPECT_EQ(record.EndGameData(), nullptr);
    EXPECT_EQ(record.BoosterBarData(), nullptr);
    EXPECT_EQ(record.InGameBoostersData(), nullptr);
    EXPECT_EQ(record.InGameInventoryData(), nullptr);
    EXPECT_EQ(record.ReviveModel(), nullptr);
    EXPECT_EQ(record.EndMatchData, nullptr);

    // A setter shares the record it is given.
    auto round = std::make_shared<StartRoundCommandDTO>(777, 2, 1);
    record.SetRoundData(round);
    EXPECT_EQ(record.RoundData(), round);
}

TEST_F(GameDataProviderTest, TheDealerListenerKeepsTheDirectorOfItsCreation) {
    RecordingPlayerDirector players("first");
    GameDataProvider record(&players, nullptr, nullptr, nullptr);
    // The card is built from "7" and "R" but written as "R7", the second argument first.
    record.CardDealerListener()->ReceiveCard(Card("7", "R"), nullptr);
    EXPECT_EQ(players.received, (std::vector<std::string>{"first:R7"}));

    GameDataProvider noPlayers(nullptr, nullptr, nullptr, nullptr);
    noPlayers.CardDealerListener()->ReceiveCard(Card("7", "R"), nullptr);  // nothing to reach
}

TEST_F(GameDataProviderTest, TheHintControllerGetsTheRecordAndRefusesNull) {
    ExpectErrors({"HintController received a null IGameDataProvider."});
    auto& hints = engine::GameObject::Create("Hints")->AddComponent<WatchedHintController>();
    // The constructor alone makes the link: the controller holds this record before any call to
    // SetGameDataProvider.
    GameDataProvider record(nullptr, nullptr, nullptr, &hints);
    EXPECT_EQ(record.HintController(), &hints);
    EXPECT_EQ(hints.Record(), &record);
    // A refused null must leave the earlier record in place, not clear it.
    hints.SetGameDataProvider(nullptr);
    EXPECT_EQ(hints.Record(), &record);
    EXPECT_EQ(LinesWith("HintController received a null IGameDataProvider."), 1u);
}

TEST_F(GameDataProviderTest, AwardsReachTheirSubscribersAndNothingWithoutThem) {
    auto& awards = engine::GameObject::Create("Awards")->AddComponent<AwardsDirector>();
    QuarloGoodsList goods;
    goods.AddGood(GoodCoins(40, 0));
    // Must pass quietly and is not replayed later: the subscriber added below sees one award of
    // 40, not two.
    awards.InvokeOnAwardsAdded(goods);  // no subscribers
    std::vector<int64_t> seen;
    // The handle has to stay in a variable, because the subscription ends with it. It is declared
    // after the list that the handler captures by reference, so it is destroyed first and the
    // handler cannot outlive that list.
    auto subscription = AwardsDirector::OnAwardsAdded().AddScoped(
        [&seen](const QuarloGoodsList& list) { seen.push_back(list.Goods.front()->Quantity); });
    awards.InvokeOnAwardsAdded(goods);
    EXPECT_EQ(seen, (std::vector<int64_t>{40}));
}

}  // namespace
