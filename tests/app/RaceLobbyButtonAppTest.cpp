// The race in the whole app against the loopback peers, with a joinable test
// race whose lobby button and join popup are the content host's test
// bundles: the Lobby's side strip shows the button, a tap opens the join
// popup and its join button sends "assignUserToRace", closes it and opens
// the race popup; a completed race's popup claims its prize.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "lobby/views/FlatAvatarView.h"
#include "race/QuarloRaceController.h"
#include "race/views/ContestPanelView.h"
#include "race/views/ContestProgressView.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/RaceLobbyButtonView.h"
#include "race/views/RacePopupView.h"
#include "race/views/RaceRewardViews.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using RaceLobbyButtonAppTest = AppStartupFixture;

RaceLobbyButtonView* ShownButton() {
    for (RaceLobbyButtonView* button : engine::FindObjectsOfType<RaceLobbyButtonView>())
        if (button->GameObject().ActiveInHierarchy())
            return button;
    return nullptr;
}

JoinRacePopupView* ShownJoinPopup() {
    for (JoinRacePopupView* popup : engine::FindObjectsOfType<JoinRacePopupView>())
        if (popup->GameObject().ActiveInHierarchy())
            return popup;
    return nullptr;
}

RacePopupView* ShownRacePopup() {
    for (RacePopupView* popup : engine::FindObjectsOfType<RacePopupView>())
        if (popup->GameObject().ActiveInHierarchy())
            return popup;
    return nullptr;
}

int64_t NowSec() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               engine::Clock::NowUtc().time_since_epoch())
        .count();
}

TEST_F(RaceLobbyButtonAppTest, TheStripsButtonOpensTheJoinPopupWhoseJoinSendsTheAssign) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    race.ServeJoinableTestRace(
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::NowUtc().time_since_epoch())
            .count());
    Boot();
    ASSERT_TRUE(ReachLobby());
    RaceLobbyButtonView* button = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (button = ShownButton()) != nullptr; }, 40s));
    EXPECT_EQ(button->GameObject().Transform().Parent()->GameObject().Name(), "Content");
    // The bundle carries the button's animator: its medal and trail steps run.
    ASSERT_TRUE(button->_animator);
    EXPECT_TRUE(button->_animator->Controller());
    StepFor(1s);
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "race-lobby-button.png"));

    // The tap lands on the button's panels, whose press is the button's.
    const engine::GameObject* hit =
        PointerInjector::Hit(PointerInjector::ScreenCenterOf(button->GameObject()));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->Transform().Root(), &button->Transform().Root());
    finger.Click(button->GameObject());
    JoinRacePopupView* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (popup = ShownJoinPopup()) != nullptr; }, 40s));
    StepFor(1s);
    ASSERT_TRUE(popup->_animator);
    EXPECT_TRUE(popup->_animator->Controller());
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "race-join-popup.png"));

    engine::Transform* join = popup->Transform().FindDeepChild("JoinButton");
    ASSERT_NE(join, nullptr);
    finger.Click(join->GameObject());
    finger.Click(join->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return !race.Received(FakeRaceServer::ASSIGN).empty(); }, 40s));
    ASSERT_TRUE(PumpForGameTime([&] { return ShownJoinPopup() == nullptr; }, 40s));
    StepFor(2s);
    EXPECT_EQ(race.Received(FakeRaceServer::ASSIGN).size(), 1u) << "the second tap is ignored";

    // The join opened the race popup: the mission, the countdown, the
    // joining; closing it stores what it showed.
    RacePopupView* racePopup = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (racePopup = ShownRacePopup()) != nullptr; }, 40s));
    StepFor(3s);
    EXPECT_EQ(racePopup->_missionText->GetText(), "Reach 10 points");
    EXPECT_EQ(racePopup->_timerText->GetText(), "2d 23h");
    EXPECT_TRUE(
        renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "race-popup.png"));

    // The join assigned the player: the next refresh brings the running race.
    QuarloRaceController* controller = QuarloRaceController::Instance();
    ASSERT_NE(controller, nullptr);
    const std::size_t asked = race.Received(FakeRaceServer::GET_PROGRESS).size();
    EXPECT_FALSE(controller->GetLastViewedRaceState(FakeRaceServer::DEFAULT_RACE_ID).IsEmpty());
    finger.Click(racePopup->Transform().FindDeepChild("CloseButton")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return ShownRacePopup() == nullptr; }, 40s));
    engine::Forget(controller->GetPlanProgress(), "RaceLobbyButtonAppTest.GetPlanProgress");
    ASSERT_TRUE(PumpForGameTime(
        [&] { return race.Received(FakeRaceServer::GET_PROGRESS).size() > asked; }, 40s));
    StepFor(1s);
    ASSERT_NE(controller->GetPlanByIndex(0), nullptr);
    EXPECT_EQ(controller->GetPlanByIndex(0)->RaceModel().RaceStatus, RaceStatus::InProgress);
    // The race ends three days after the clock's now, not in the year 2100.
    EXPECT_EQ(button->_timerText->GetText(), "2d 23h");

    // The race popup's leaderboard from its bundle, fed by the app's race
    // controller: the app's content container gives each panel a flat
    // avatar, which the platform adapter dresses by the checked key.
    engine::BundleResult loaded = engine::Bundles::LoadFromFile(
        engine::ProgramFolder() / "peer" / "cdn" / "race" / "progress_leaderboard.tar.gz");
    ASSERT_TRUE(loaded.Succeeded()) << loaded.ErrorMessage;
    auto board = loaded.AssetBundle->Load<engine::Template>("ContestProgress");
    ASSERT_TRUE(board);
    engine::GameObject* made = board->Instantiate(&button->Transform().Root());
    ASSERT_NE(made, nullptr);
    auto* leaderboard = made->GetComponent<ContestProgressView>();
    ASSERT_NE(leaderboard, nullptr);
    leaderboard->Initialize(controller->GetPlanByIndex(0)->RaceModel());
    const auto avatarOf = [&](std::size_t panel) -> std::optional<std::string> {
        engine::GameObject* avatar = leaderboard->_contestPanelsViews[panel]->Avatar();
        auto* flat = avatar != nullptr ? avatar->GetComponentInChildren<FlatAvatarView>() : nullptr;
        return flat != nullptr ? flat->AvatarData() : std::nullopt;
    };
    ASSERT_TRUE(PumpForGameTime([&] { return avatarOf(0) && avatarOf(1) && avatarOf(2); }, 40s));
    EXPECT_EQ(avatarOf(1), "Avatar_F_2");
    EXPECT_EQ(avatarOf(2), "Avatar_M_3");
    EXPECT_EQ(leaderboard->_contestPanelsViews[1]->_playerName->GetText(), "Riv...");
    EXPECT_FALSE(leaderboard->_contestPanelsViews[3]->GameObject().ActiveSelf());
}

// gondel-peer --race-completed: the button opens the race popup of a race
// the player won; the win transition, then the claim: one "collectPrize",
// the claim view with the goods and event "45" for the in-app messages.
TEST_F(RaceLobbyButtonAppTest, ACompletedRaceShowsTheWinAndClaimsItsPrizeOnce) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    race.ServeCompletedTestRace(NowSec());
    Boot();
    ASSERT_TRUE(ReachLobby());
    RaceLobbyButtonView* button = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (button = ShownButton()) != nullptr; }, 40s));
    StepFor(1s);
    finger.Click(button->GameObject());
    RacePopupView* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (popup = ShownRacePopup()) != nullptr; }, 40s));
    // The first opening only joins; the second shows the end at once.
    StepFor(3s);
    finger.Click(popup->Transform().FindDeepChild("CloseButton")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return ShownRacePopup() == nullptr; }, 40s));
    StepFor(2s);
    finger.Click(button->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return (popup = ShownRacePopup()) != nullptr; }, 40s));
    StepFor(3s);
    EXPECT_FALSE(popup->_raceLostView->GameObject().ActiveInHierarchy());

    engine::GameObject& claim = popup->Transform().FindDeepChild("ClaimButton")->GameObject();
    finger.Click(claim);
    finger.Click(claim);
    ASSERT_TRUE(
        PumpForGameTime([&] { return !race.Received(FakeRaceServer::COLLECT).empty(); }, 40s));
    ASSERT_TRUE(PumpForGameTime(
        [&] { return popup->_rewardsClaimView->GameObject().ActiveInHierarchy(); }, 40s));
    StepFor(2s);
    EXPECT_EQ(race.Received(FakeRaceServer::COLLECT).size(), 1u) << "the second tap is ignored";
    // The in-app messaging controller got the event (the peer's document
    // holds none with that id).
    EXPECT_TRUE(Logged("Unknown IMS event: 45"));
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "race-claim-view.png"));
}

}  // namespace
