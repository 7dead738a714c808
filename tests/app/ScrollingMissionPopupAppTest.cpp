// The scrolling mission template in the whole app: the test peer's second
// mission banner in the Lobby's carousel opens its mission zone ("MP1", the
// daily mission, bundle "missions/scrolling_mission.tar.gz") through the
// message mission popup; the first view scrolls the path, the player's
// pointer is let go afterwards, and the template's "X" closes the popup.
// Snapshot: build/mission-scrolling-popup.png.
#include "MissionPopupAppFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ScrollingChallengeView.h"
#include "missions/views/ScrollingMissionView.h"
#include "missions/views/ScrollingProgressView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using ScrollingMissionPopupAppTest = MissionPopupAppFixture;

TEST_F(ScrollingMissionPopupAppTest, TheSecondMissionBannerOpensTheScrollingTemplateWhichCloses) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_TRUE(BootWithThePeersMissions());

    // Behind the banners the carousel places one after another before it.
    TapCarouselBanner("640", engine::Seconds(160), engine::Seconds(90));

    ScrollingMissionView* view = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            view = Shown<ScrollingMissionView>();
            return view != nullptr && view->MissionModel() != nullptr;
        },
        80s))
        << "the scrolling template from the zone's bundle, bound to a mission";
    EXPECT_EQ(view->MissionModel()->MissionType(), 1);
    EXPECT_EQ(view->MissionModel()->MissionId(), "7001");
    ASSERT_EQ(view->challengeViews.size(), 4u) << "one view per challenge of the daily mission";
    EXPECT_EQ(view->challengeViews[3]->GameObject().Name(), "ScrollingFinalChallengeView");
    IMSMissionPopup* popup = Shown<IMSMissionPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Ref<IMSMissionPopup> shownPopup(popup);

    // Never seen: the path is shown from its far end back to the start, then
    // the progress of the first challenge, and only then can the player
    // scroll.
    EXPECT_TRUE(view->IsInputBlocked());
    const std::string key = QuarloMissionController::Instance()->MetaKey("7001", 1);
    ASSERT_TRUE(PumpForGameTime([&] { return !view->IsInputBlocked(); }, engine::Seconds(20)));
    EXPECT_TRUE(engine::Prefs::Store().HasKey(key)) << "what was seen is saved";
    const auto seen = MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->LastVisibleOrder, 1);
    EXPECT_EQ(seen->LastVisibleProgress, 1);
    EXPECT_EQ(view->progressView->accumulatedProgress->GetText(), "1");
    for (const auto& challenge : view->challengeViews)
        EXPECT_FALSE(challenge->IsClaimButtonShown()) << "nothing passed yet to claim on the path";
    if (renderer != nullptr) {
        StepFor(engine::Seconds(0.5));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-scrolling-popup.png"));
    }

    engine::Transform* x = view->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(x, nullptr);
    Press(x->GameObject());
    EXPECT_TRUE(PumpForGameTime(
        [&] { return !shownPopup || !shownPopup->GameObject().ActiveInHierarchy(); }, 40s))
        << "the template's X closes the message popup";
    EXPECT_TRUE(missions.Received(FakeMissionsServer::CLAIM).empty());
}

}  // namespace
