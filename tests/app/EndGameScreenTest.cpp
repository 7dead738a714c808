// What the end-game screen shows a player, on both whole roads: the result
// with the level the player has after the match, the labels of the score
// boxes and the gap circle, the rewards, the level-up popup after the result
// without hiding it, the level-up hop on the trail the player still sees,
// and the coins collected in the Lobby's balance on return.
#include "OnlineMatchFixture.h"

#include <array>

#include "engine/core/RectTransform.h"

namespace {

using namespace std::chrono_literals;
using offline_match::Loaded;
using offline_match::Named;
using online_match::Digits;
using online_match::LobbyCoins;

// The text of the first active object at that path under the shown screen.
std::string ScreenText(const std::string& path) {
    const auto screens = engine::FindObjectsOfType<GondelEndGameView>();
    if (screens.size() != 1)
        return "";
    engine::Transform* found = screens.front()->Transform().FindByPath(path);
    auto* text = found != nullptr ? found->GameObject().GetComponent<engine::Text>() : nullptr;
    return text != nullptr && found->GameObject().ActiveInHierarchy() ? text->GetText() : "";
}

bool ScreenShows(const std::string& path) {
    const auto screens = engine::FindObjectsOfType<GondelEndGameView>();
    if (screens.size() != 1)
        return false;
    engine::Transform* found = screens.front()->Transform().FindByPath(path);
    return found != nullptr && found->GameObject().ActiveInHierarchy();
}

// The labels the result's score boxes and gap circle carry.
void ExpectPointGapLabels() {
    EXPECT_EQ(ScreenText("Declaration/Rewards/PointGap/Client/Label"), "YOU");
    EXPECT_EQ(ScreenText("Declaration/Rewards/PointGap/Opponent/Label"), "OPPONENT");
    EXPECT_EQ(ScreenText("Declaration/Rewards/PointGap/Gap/Label"), "GAP");
}

// The screen rectangle of a shown object, in pixels.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
Box ScreenBox(engine::GameObject& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.Transform());
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

using EndGameOnlineTest = online_match::OnlineMatchRoadFixture;

TEST_F(EndGameOnlineTest, TheResultShowsTheNewLevelThenThePopupAndTheHopOnTheShownTrail) {
    const int64_t coinsBefore = server.Login()["plr"]["cBe"].get<int64_t>();
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());

    // Until the level-up popup comes: what the screen showed before it.
    bool resultSeen = false, trailSeen = false;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            if (LevelUpPopup() != nullptr)
                return true;
            resultSeen = resultSeen || ScreenShows("Declaration/WinPanel");
            trailSeen = trailSeen || ScreenShows("Elements/Trail");
            return false;
        },
        240s));
    EXPECT_TRUE(resultSeen) << "the result before the level-up popup";
    EXPECT_TRUE(trailSeen) << "the trail before the level-up popup";
    // The result's level is the level the match ended on.
    EXPECT_EQ(ScreenText("Declaration/WinPanel/Level"), "LEVEL " + std::to_string(levelBefore + 1));

    BonusAwardedPopupView* popup = AwaitTheLevelUpPopup(80s);
    ASSERT_NE(popup, nullptr);
    StepFor(500ms);
    // The popup lies beside the result, not over it.
    const auto screens = engine::FindObjectsOfType<GondelEndGameView>();
    ASSERT_EQ(screens.size(), 1u);
    engine::Transform* panel = screens.front()->Transform().FindByPath("Declaration/WinPanel");
    ASSERT_NE(panel, nullptr);
    engine::Transform* window = popup->Transform().FindByPath("Panel");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(ScreenBox(window->GameObject()).Overlaps(ScreenBox(panel->GameObject())))
        << "the level-up popup covers the result";
    EXPECT_EQ(QuarloPopupsManager::Instance()->Queue().back(), &popup->GameObject())
        << "the level-up popup is on top";
    Snapshot("end-game-result-level-up.png");

    // The hop onto the new level, seen on the trail: the trail stays shown
    // until the avatar stands on the new level's first step.
    finger.Click(popup->button->GameObject());
    bool trailHiddenBeforeHop = false;
    AntTrailProgressionView* trail = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            trail = FollowTrail();
            if (trail != nullptr && trail->LastStep() == 0 && StandsOn(*trail, 0))
                return true;
            trailHiddenBeforeHop = trailHiddenBeforeHop || !ScreenShows("Elements/Trail");
            return false;
        },
        80s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_FALSE(trailHiddenBeforeHop) << "the level-up hop ran on a hidden trail";
    EXPECT_TRUE(ScreenShows("Elements/Trail"));
    Snapshot("end-game-level-up-hop.png");

    ASSERT_TRUE(PumpForGameTime([] { return LevelUpPopup() == nullptr; }, 80s));
    engine::GameObject* next = ScreenButton("Collect");
    ASSERT_NE(next, nullptr);
    StepFor(1s);
    finger.Click(*next);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    // The last panel shows the scores with their labels.
    ExpectPointGapLabels();
    finger.Click(*back);
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 80s));
    ASSERT_TRUE(ReachLobby());
    // The level-up's coins, as the claim answered them, in the balance the
    // Lobby shows once its roll has ended.
    const int64_t expected = coinsBefore + kLevelUpCoins;
    EXPECT_EQ(QO::M().User()->GetCoins(), expected);
    // The coins comet lands first, then the counter rolls.
    StepFor(5s);
    EXPECT_EQ(Digits(LobbyCoins()), std::to_string(expected));
}

using EndGameOfflineTest = offline_match::OfflineModeTest;

TEST_F(EndGameOfflineTest, TheResultShowsThePlayersLevelAndCollectCreditsTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    const int64_t coinsBefore = user->GetCoins();
    ASSERT_NO_FATAL_FAILURE(PlayTheHand());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1; }, 40s));
    engine::GameObject* collect = ScreenButton("Collect");
    ASSERT_NE(collect, nullptr);
    StepFor(1s);
    // No level-up offline: the result shows the player's own level.
    EXPECT_EQ(ScreenText("Declaration/WinPanel/Level"),
              "LEVEL " + std::to_string(QO::M().User()->GetLevel()));
    finger.Click(*collect);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    ExpectPointGapLabels();
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "end-game-offline.png"));
    finger.Click(*back);
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 80s));
    ASSERT_NE(PlayOffline(), nullptr);
    // The canned match's 100 coins, credited by the end game, in the
    // Lobby's balance once its comet has landed and its roll has ended.
    StepFor(5s);
    const int64_t expected = coinsBefore + 100;
    EXPECT_EQ(QO::M().User()->GetCoins(), expected);
    EXPECT_EQ(Digits(LobbyCoins()), std::to_string(expected));
}

}  // namespace
