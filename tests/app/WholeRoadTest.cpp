// The whole road of a match through the end-game screen, in process. The
// offline road: the shipped mock configuration's canned match from the
// Lobby's "Play offline" to "G5" (no "F2": no level-up popup, no claim),
// the end-game phases to the last panel, continue, then back to lobby by
// the pointer: the Lobby again, and nothing reached the Local ports. The
// online road is WholeRoadOnlineTest.cpp; here it goes on past the return
// from a match won from the Lobby's play button: the match's coins fly as
// the game's comet from the Lobby's start point to the coins counter
// (build/lobby-return-comets.png mid-flight), which then rolls to the new
// balance, and the unlockable features' button opens the player journey
// (build/player-journey.png).
#include "OfflineMatchFixture.h"
#include "OnlineMatchFixture.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "gondel/lobby/comets/GondelCometView.h"
#include "gondel/lobby/journey/PlayerJourneyPopupView.h"
#include "gondel/lobby/journey/UnlockFeatureView.h"
#include "lobby/model/UserEndGameData.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

namespace {

using namespace offline_match;

using WholeRoadOfflineTest = OfflineModeTest;

TEST_F(WholeRoadOfflineTest, TheCannedMatchEndsOnTheLastPanelAndGoesBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheHand());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1; }, 40s));

    // The screen's continue ends the last panel's wait.
    engine::GameObject* collect = ScreenButton("Collect");
    ASSERT_NE(collect, nullptr) << "the last panel's continue";
    StepFor(1s);
    finger.Click(*collect);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    finger.Click(*back);
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 80s));
    EXPECT_NE(PlayOffline(), nullptr) << "the Lobby shows the button again";
    EXPECT_EQ(Logs().CountContaining("GondelClaimBonusPopup"), 0u) << "no level-up offline";
    ExpectNothingSent();
}

class WholeRoadReturnTest : public online_match::OnlineMatchRoadFixture {
protected:
    void SetUp() override {
        OnlineMatchRoadFixture::SetUp();
        // Features ahead of the player, so that the journey's button stays.
        server.EditLogin([](engine::Json& login) {
            login["jFs"] = engine::Json::array(
                {{{"mLl", 1}, {"cDd", 1}, {"fIs", engine::Json::array({1, 2})}},
                 {{"mLl", 3}, {"cDd", 1}, {"fIs", engine::Json::array({100})}},
                 {{"mLl", 5}, {"cDd", 1}, {"fIs", engine::Json::array({101})}},
                 {{"mLl", 8}, {"cDd", 1}, {"fIs", engine::Json::array({103})}}});
        });
    }
    // A game comet under the Lobby's start point with items in the air.
    static GondelCometView* CometInFlight() {
        const auto managers = engine::FindObjectsOfType<GondelLobbyManager>();
        if (managers.size() != 1 || !managers.front()->_cometStartPos)
            return nullptr;
        for (engine::Transform* child : managers.front()->_cometStartPos->Children())
            if (auto* comet = child->GameObject().GetComponent<GondelCometView>();
                comet != nullptr && !comet->_goods.empty())
                return comet;
        return nullptr;
    }
    static UnlockableFeaturesLobbyButtonView* JourneyButton() {
        for (auto* button : engine::FindObjectsOfType<UnlockableFeaturesLobbyButtonView>())
            if (button->GameObject().ActiveInHierarchy())
                return button;
        return nullptr;
    }
};

TEST_F(WholeRoadReturnTest, TheCoinsWonFlyHomeAndTheJourneyOpens) {
    const int64_t coinsBefore = server.Login()["plr"]["cBe"].get<int64_t>();
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());

    // The match's coins: the game's comet scatters its items and flies them
    // one after another to the counter.
    GondelCometView* comet = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (comet = CometInFlight()) != nullptr; }, 80s))
        << "the coins comet";
    EXPECT_EQ(std::string(comet->cometGoodModel->TypeCode()), "C");
    EXPECT_EQ(comet->_goods.size(), 10u) << "a hundred coins fly ten items";
    StepFor(700ms);
    Snapshot("lobby-return-comets.png");
    ASSERT_TRUE(PumpForGameTime([] { return CometInFlight() == nullptr; }, 80s));
    StepFor(3s);
    EXPECT_EQ(online_match::Digits(online_match::LobbyCoins()),
              std::to_string(coinsBefore + kLevelUpCoins));
    ASSERT_NE(UserEndGameData::AwardedGoodsList(), nullptr);
    EXPECT_TRUE(UserEndGameData::AwardedGoodsList()->Goods.empty()) << "shown once";

    // The journey, from its lobby button.
    UnlockableFeaturesLobbyButtonView* button = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (button = JourneyButton()) != nullptr; }, 40s))
        << "the unlockable features' button";
    finger.Click(button->GameObject());
    PlayerJourneyPopupView* journey = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            journey = QueuedPopup<PlayerJourneyPopupView>();
            return journey != nullptr && !journey->IsAnimating();
        },
        40s))
        << "the player journey";
    StepFor(1s);
    EXPECT_EQ(engine::FindObjectsOfType<UnlockFeatureView>().size(), 5u)
        << "missions, the battle pass and three of the game's features";
    EXPECT_EQ(Logs().CountContaining("Can't open player journey popup"), 0u);
    Snapshot("player-journey.png");
}

}  // namespace
