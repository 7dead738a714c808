// The experience trail in the whole app: the shipped Lobby after the
// start-up against the loopback game server, whose login gives 0 of 10 and
// whose content host's remote settings show the trail. It waits, hidden,
// for the lobby's entry animation, which a popup shown and closed plays, and
// leaves with the exit; steps added as the end-game screen adds them hop
// along it. An offscreen snapshot of that Lobby is written to
// build/ant-trail.png for a look.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/journey/AntTrailStepView.h"
#include "gondel/lobby/journey/AntTrailViewHandler.h"
#include "support/UiTestHelpers.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

using LobbyAntTrailTest = AppStartupFixture;

float Alpha(const AntTrailProgressionView& trail) {
    return trail.GameObject().GetComponent<engine::CanvasGroup>()->Alpha();
}

// The slot whose highlight shows, or "".
std::string Lit(const AntTrailDrawerView& drawer) {
    for (engine::Transform* child : drawer.Transform().Children()) {
        auto* step = child->GameObject().GetComponent<AntTrailStepView>();
        if (step != nullptr && step->_highlightedStepGraphic->ActiveSelf())
            return child->GameObject().Name();
    }
    return "";
}

}  // namespace

TEST_F(LobbyAntTrailTest, TheTrailWaitsForTheLobbysEntryAndFollowsItsExit) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    ASSERT_TRUE(ReachLobby());
    const auto handlers = engine::FindObjectsOfType<AntTrailViewHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    AntTrailViewHandler& handler = *handlers.front();
    EXPECT_TRUE(handler.ShouldShowAntTrail()) << "the peer's remote settings";
    AntTrailProgressionView& trail = *handler._antTrailProgressionView;
    ASSERT_TRUE(PumpForGameTime([&] { return trail.DidFinishInit(); }, 20s));
    AntTrailDrawerView& drawer = *trail.TrailDrawer();
    EXPECT_EQ(drawer.NumOfSteps(), 10);
    EXPECT_EQ(trail.LastStep(), 0);
    EXPECT_EQ(Lit(drawer), "Step0");
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Alpha(trail), 1) << "the Lobby's entry, once its tutorial gate has shown it";

    QuarloPopupsManager& popups = *QuarloPopupsManager::Instance();
    engine::Forget(popups.ShowMessagePopup("A popup", std::nullopt, std::nullopt,
                                           QuarloPopupAddMode::AddToQueueEnd, nullptr, nullptr,
                                           true, false, false, false, ""),
                   "popup");
    ASSERT_TRUE(PumpForGameTime([&] { return popups.ShownPopups() > 0; }, 20s));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Alpha(trail), 0) << "the lobby's exit";
    popups.Queue().front()->GetComponent<MessagePopupView>()->Close();
    ASSERT_TRUE(
        PumpForGameTime([&] { return popups.ShownPopups() == 0 && Alpha(trail) == 1; }, 20s));

    // The lobby interface's entry animation, then what a player sees.
    StepFor(engine::Seconds(1));
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "ant-trail.png"));
    }

    // Two steps won, as the end-game screen adds them.
    auto hop = trail.AddStepAdditive(2);
    ASSERT_TRUE(PumpForGameTime([&] { return hop.Completed(); }, 20s));
    EXPECT_EQ(trail.LastStep(), 2);
    EXPECT_EQ(Lit(drawer), "Step2");
}
