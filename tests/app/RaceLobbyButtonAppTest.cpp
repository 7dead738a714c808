// The race in the whole app against the loopback peers, with a joinable test
// race whose lobby button and join popup are the content host's test
// bundles: the Lobby's side strip shows the button, a tap opens the join
// popup and its join button sends "assignUserToRace" and closes it.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/RaceLobbyButtonView.h"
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

TEST_F(RaceLobbyButtonAppTest, TheStripsButtonOpensTheJoinPopupWhoseJoinSendsTheAssign) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    race.ServeJoinableTestRace();
    Boot();
    ASSERT_TRUE(ReachLobby());
    RaceLobbyButtonView* button = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (button = ShownButton()) != nullptr; }, 10s));
    EXPECT_EQ(button->GameObject().Transform().Parent()->GameObject().Name(), "Content");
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
    ASSERT_TRUE(PumpUntil([&] { return (popup = ShownJoinPopup()) != nullptr; }, 10s));
    StepFor(1s);
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "race-join-popup.png"));

    // The race popup that the join opens next has no bundle yet: its fetch
    // fails with these lines and shows nothing.
    ExpectErrors({"race/race_popup.tar.gz", "Failed getting asset bundle."});
    engine::Transform* join = popup->Transform().FindDeepChild("JoinButton");
    ASSERT_NE(join, nullptr);
    finger.Click(join->GameObject());
    finger.Click(join->GameObject());
    ASSERT_TRUE(PumpUntil([&] { return !race.Received(FakeRaceServer::ASSIGN).empty(); }, 10s));
    ASSERT_TRUE(PumpUntil([&] { return ShownJoinPopup() == nullptr; }, 10s));
    StepFor(2s);
    EXPECT_EQ(race.Received(FakeRaceServer::ASSIGN).size(), 1u) << "the second tap is ignored";
}

}  // namespace
