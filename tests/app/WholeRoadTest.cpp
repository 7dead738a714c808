// The whole road of a match through the end-game screen, in process. The
// offline road: the shipped mock configuration's canned match from the
// Lobby's "Play offline" to "G5" (no "F2": no level-up popup, no claim),
// the end-game phases to the last panel, continue, then back to lobby by
// the pointer: the Lobby again, and nothing reached the Local ports. The
// online road below: the same end against the loopback peers, one level up.
#include "OnlineMatchFixture.h"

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
// the search, the table with both seats and their avatars, the client's
// turns through both rounds to its win, "G5" with the level's whole
// experience, which the end-game screen's trail walks to the level's end, and
// an "F2" one level up whose level-up bonus of coins is claimed at the game
// server and shown in "GondelClaimBonusPopup", after which the trail hops
// onto the new level; collect, continue, the last panel, back to lobby: the
// Lobby again with the user at the new level and experience.
namespace {

using WholeRoadOnlineTest = online_match::OnlineMatchRoadFixture;
using namespace online_match;

TEST_F(WholeRoadOnlineTest, TheMatchEndsOneLevelUpAndTheLobbyComesBackWithTheNewLevel) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    // Each seat shows its player's avatar of "G1" through the app's hook.
    for (GondelPlayerPresenter* seat : engine::FindObjectsOfType<GondelPlayerPresenter>()) {
        const bool client = seat->GondelView() != nullptr && seat->GondelView()->IsClient();
        SCOPED_TRACE(client ? "client" : "opponent");
        FlatAvatarView* avatar = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (avatar = ShownAvatar(*seat)) != nullptr; }, 5s));
        EXPECT_EQ(avatar->AvatarData().value_or(""), client ? "Avatar_M_2" : "Avatar_F_3");
    }

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpUntil([&] { return gameEnds == 1 && matchEnds == 1; }, 20s));
    EXPECT_TRUE(script->Ended());
    EXPECT_GE(throws, 1);
    // The screen's trail: the avatar on the player's experience of the
    // level (none), then one hop to the level's end with the match's 10.
    AntTrailProgressionView* trail = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 10 && StandsOn(*trail, 10);
        },
        30s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10}));
    EXPECT_TRUE(engine::FindObjectsOfType<GondelEndGameView>().front()->IsTrailShown());
    Snapshot("end-game-trail.png");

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
    // The level-up hop once the popup has closed: the new level's trail, and
    // the avatar from its end onto its first step.
    ASSERT_TRUE(PumpUntil(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 0 && StandsOn(*trail, 0);
        },
        20s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10, 0}));
    EXPECT_EQ(trail->TotalSteps(), kThreshold);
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
