// The lava mission template in the whole app: the test peer's lava banner in
// the Lobby's carousel opens its zone ("MP1", mission type 15) through the
// message mission popup on the opt-in screen; "Start" opts in at the peer,
// the counter climbs, the main screen with the stage and the first-time info
// follows, and "X" closes the popup. Snapshots: build/lava-opt-in.png and
// build/lava-main.png.
#include "MissionPopupAppFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/views/lava/LavaMissionView.h"
#include "missions/views/lava/LavaStageView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// Walks one mission from banner to close in a single pass, where each stage needs the state the
// one before it left. The waits poll a condition for a bounded stretch of game time, and a failed
// ASSERT ends the test there, so later steps don't act on a screen that never came. The helpers
// look up objects by their path below the view and write the pictures.
class LavaMissionPopupAppTest : public MissionPopupAppFixture {
protected:
    engine::GameObject& At(LavaMissionView& view, const std::string& path) {
        engine::Transform* found = view.Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    // Without a renderer this does nothing, so the test's other checks still run where no picture
    // can be drawn.
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer != nullptr)
            EXPECT_TRUE(
                renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
};

TEST_F(LavaMissionPopupAppTest, TheLavaBannerOpensTheOptInWhoseStartLeadsToTheStage) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_TRUE(BootWithThePeersMissions());

    // The carousel places its banners one by one.
    TapCarouselBanner("680", engine::Seconds(240), engine::Seconds(90));

    LavaMissionView* view = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            // Looked up afresh on each poll, because the view may appear before its mission is
            // bound; waiting for both lets the checks below dereference the model.
            view = Shown<LavaMissionView>();
            return view != nullptr && view->MissionModel() != nullptr;
        },
        80s))
        << "the lava template from the zone's bundle, bound to a mission";
    EXPECT_EQ(view->MissionModel()->MissionType(), 15);
    EXPECT_EQ(view->MissionModel()->MissionId(), "7004");
    // Held as a Ref, not a raw pointer, because the last wait tests it again after the popup has
    // been told to close.
    engine::Ref<IMSMissionPopup> popup(Shown<IMSMissionPopup>());
    ASSERT_TRUE(popup);

    ASSERT_TRUE(PumpForGameTime([&] { return view->IsWaitingForOptIn(); }, 40s));
    EXPECT_EQ(view->State(), LavaMissionState::OptIn);
    // The same text object is read again after the opt-in, going from "0/100" to "100/100".
    engine::GameObject& count = At(*view, "Panel/StartScreen/Count");
    EXPECT_EQ(count.GetComponent<engine::Text>()->GetText(), "0/100");
    StepFor(engine::Seconds(1));
    Snapshot(renderer, "lava-opt-in.png");
    // Nothing may be sent before the press, so the request awaited below can only follow from
    // "Start".
    EXPECT_TRUE(missions.Received(FakeMissionsServer::OPT_IN).empty());

    Press(At(*view, "Panel/StartScreen/StartButton"));
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !missions.Received(FakeMissionsServer::OPT_IN).empty(); }, 40s));
    // The dump has no spaces after its colons, which the searched fragments rely on; the mission
    // id is a quoted string, the "oId" a bare number.
    const std::string body = missions.Received(FakeMissionsServer::OPT_IN)[0].dump();
    EXPECT_NE(body.find("\"mId\":\"7004\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"oId\":1"), std::string::npos) << body;
    ASSERT_TRUE(PumpForGameTime(
        [&] { return count.GetComponent<engine::Text>()->GetText() == "100/100"; }, 80s))
        << "the counter climbs to the starting size";
    ASSERT_TRUE(PumpForGameTime([&] { return view->IsFtueInfoOpen(); }, 80s))
        << "the main screen, then the first-time info";
    EXPECT_TRUE(At(*view, "Panel/Header").ActiveInHierarchy());
    ASSERT_NE(view->Stage(), nullptr);
    EXPECT_EQ(view->Stage()->GetTiles().size(), 4u);
    EXPECT_TRUE(engine::Prefs::Store().HasKey(LavaMissionView::LavaFtueKey()));
    StepFor(engine::Seconds(1));
    Press(At(*view, "Panel/InfoScreen/CloseInfoButton"));
    // The flag is awaited first, then a further second passes before the screen object itself must
    // be inactive.
    ASSERT_TRUE(PumpForGameTime([&] { return !view->IsFtueInfoOpen(); }, 20s));
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(At(*view, "Panel/InfoScreen").ActiveInHierarchy());
    Snapshot(renderer, "lava-main.png");

    Press(At(*view, "Panel/CloseButton"));
    // Either an empty reference or an inactive object counts as closed.
    EXPECT_TRUE(
        PumpForGameTime([&] { return !popup || !popup->GameObject().ActiveInHierarchy(); }, 40s))
        << "the template's X closes the message popup";
    // Still one request at the end: neither the info screen nor the closing opted in again.
    EXPECT_EQ(missions.Received(FakeMissionsServer::OPT_IN).size(), 1u);
}

}  // namespace
