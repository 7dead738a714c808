// The whole road of a match through the end-game screen, in process. The
// offline road: the shipped mock configuration's canned match from the
// Lobby's "Play offline" to "G5" (no "F2": no level-up popup, no claim),
// the end-game phases to the last panel, continue, then back to lobby by
// the pointer: the Lobby again, and nothing reached the Local ports. The
// online road is WholeRoadOnlineTest.cpp.
#include "OfflineMatchFixture.h"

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

}  // namespace
