// The whole road of a match through the end-game screen, in process. The
// offline road: the shipped mock configuration's canned match from the
// Lobby's "Play offline" to "G5" (no "F2": no level-up popup, no claim),
// the end-game phases to the last panel, continue, then back to lobby by
// the pointer: the Lobby again, and nothing reached the Local ports. The
// online road below: the same end against the loopback peers, one level up.
#include "OfflineMatchFixture.h"

namespace {

using namespace offline_match;

using WholeRoadOfflineTest = OfflineModeTest;

TEST_F(WholeRoadOfflineTest, TheCannedMatchEndsOnTheLastPanelAndGoesBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheHand());
    ASSERT_TRUE(PumpUntil([&] { return gameEnds == 1; }, 10s));

    // The screen's continue ends the last panel's wait.
    engine::GameObject* collect = ScreenButton("Collect");
    ASSERT_NE(collect, nullptr) << "the last panel's continue";
    StepFor(1s);
    finger.Click(*collect);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    finger.Click(*back);
    ASSERT_TRUE(PumpUntil([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 20s));
    EXPECT_NE(PlayOffline(), nullptr) << "the Lobby shows the button again";
    EXPECT_EQ(Logs().CountContaining("GondelClaimBonusPopup"), 0u) << "no level-up offline";
    ExpectNothingSent();
}

}  // namespace

// The online road, on loopback peers set up as gondel-peer sets itself up:
// the Lobby's main play button for a level-1 player (no pre-game popup),
// the search, the table with both seats, the client's turns through both
// rounds to its win, "G5" and an "F2" one level up whose level-up bonus of
// coins is claimed at the game server and shown in "GondelClaimBonusPopup";
// collect, continue, the last panel, back to lobby: the Lobby again with the
// user at the new level and experience.
namespace {

using offline_match::Loaded;
using offline_match::Named;

using WholeRoadOnlineTest = offline_match::OnlineMatchFixture;

TEST_F(WholeRoadOnlineTest, TheMatchEndsOneLevelUpAndTheLobbyComesBackWithTheNewLevel) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NO_FATAL_FAILURE(PlayTheScript());
    hooks.push_back(
        StartTurnCommand::StartTurnReceivedFromServer().AddScoped([this](std::shared_ptr<DTO> dto) {
            current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
        }));
    hooks.push_back(EndGameCommand::EndGameReceivedFromServer().AddScoped(
        [this](std::shared_ptr<DTO>) { ++gameEnds; }));
    hooks.push_back(EndMatchCommandEvents::EndMatchReceivedFromServer().AddScoped(
        [this](std::shared_ptr<DTO>) { ++matchEnds; }));

    GondelLobbyPlayEnergyButtonView* play = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (play = PlayButton()) != nullptr; }, 10s));
    ASSERT_EQ(play->_tableModel->TableId, PlainCardMatchScript::kTableId);
    // The start-up screen fades out over the Lobby first.
    StepFor(2s);
    finger.Click(play->GameObject());
    ASSERT_TRUE(PumpUntil([] { return Loaded("MatchMaking"); }, 10s));
    EXPECT_EQ(LevelUpPopup(), nullptr);
    ASSERT_TRUE(PumpUntil([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 10s));
    ASSERT_TRUE(PumpUntil(
        [] {
            return !Loaded("MatchMaking") &&
                   engine::FindObjectsOfType<GondelPlayerPresenter>().size() == 2;
        },
        30s))
        << "both seats on the table";

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpUntil([&] { return gameEnds == 1 && matchEnds == 1; }, 20s));
    EXPECT_TRUE(script->Ended());
    EXPECT_GE(throws, 1);

    // The level-up bonus is claimed once and its coins shown over the screen.
    ASSERT_TRUE(PumpUntil([&] { return LevelUpClaims() == 1; }, 30s));
    BonusAwardedPopupView* popup = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            popup = LevelUpPopup();
            return popup != nullptr && !popup->IsAnimating() && popup->button &&
                   popup->button->IsInteractable();
        },
        20s));
    // The end of the game wrote "G5"'s counts, this game won, into the
    // player's statistics (the Lobby later asks the game server again).
    const QuarloPlatformUserModel* player = QO::M().User();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Stats(), nullptr);
    EXPECT_EQ(player->Stats()->TotalGamesPlayed, 1);
    EXPECT_EQ(player->Stats()->TotalGamesWon, 1);
    ASSERT_EQ(popup->Goods().Goods.size(), 1u);
    EXPECT_EQ(std::string(popup->Goods().Goods.front()->TypeCode()), "C");
    EXPECT_EQ(popup->Goods().Goods.front()->Quantity, kLevelUpCoins);
    StepFor(500ms);
    Snapshot("level-up.png");
    finger.Click(popup->button->GameObject());
    ASSERT_TRUE(PumpUntil([] { return LevelUpPopup() == nullptr; }, 20s));

    // Collect let the back-to-lobby on; continue shows the last panel.
    ASSERT_NE(ScreenButton("BackToLobby"), nullptr);
    engine::GameObject* next = ScreenButton("Collect");
    ASSERT_NE(next, nullptr) << "the continue";
    StepFor(1s);
    finger.Click(*next);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    Snapshot("end-game-last.png");
    finger.Click(*back);
    ASSERT_TRUE(PumpUntil([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 20s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LevelUpClaims(), 1u);
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetLevel(), levelBefore + 1);
    EXPECT_EQ(user->GetXPInLevel(), kXpAfter);
    EXPECT_EQ(user->GetLevelTotalXP(), kThreshold);
    // No Game-queue lock ran out and the won screen found its video zone:
    // nothing was reported as a bug.
    EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u);
    EXPECT_EQ(Reports(), 0);
}

}  // namespace
