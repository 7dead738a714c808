// The single-challenge mission template in the whole app: the test peer's
// second mission banner in the Lobby's carousel opens its mission zone
// ("MP1", the daily mission) through the message mission popup with the
// template from the zone's bundle, which plays the first view and fills the
// current challenge's bar, and the template's "X" closes the popup.
// Snapshot: build/mission-single-challenge-popup.png.
#include "MissionPopupAppFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/SimpleMissionSingleChallengeTemplateView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using SingleChallengeMissionPopupAppTest = MissionPopupAppFixture;

TEST_F(SingleChallengeMissionPopupAppTest, ItsBannerOpensTheTemplateWhichFillsTheDailyChallenge) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_TRUE(BootWithThePeersMissions());

    // The last of twelve banners, which the carousel places one after
    // another.
    ASSERT_NO_FATAL_FAILURE(
        TapCarouselBanner("660", std::chrono::seconds(240), engine::Seconds(90)));

    SimpleMissionSingleChallengeTemplateView* view = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            view = Shown<SimpleMissionSingleChallengeTemplateView>();
            return view != nullptr && view->MissionModel() != nullptr;
        },
        80s))
        << "the single-challenge template from the zone's bundle, bound to a mission";
    EXPECT_EQ(view->MissionModel()->MissionType(), 1);
    EXPECT_EQ(view->MissionModel()->MissionId(), "7001");
    engine::Ref<IMSMissionPopup> shownPopup(Shown<IMSMissionPopup>());
    ASSERT_TRUE(shownPopup);

    // Never seen: the first view's message, then the daily challenge's one
    // step of three fills from nothing.
    ASSERT_TRUE(PumpForGameTime([&] { return view->DidFinishFlows(); }, 80s));
    engine::Transform* welcome = view->Transform().FindByPath("Panel/Welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->GameObject().ActiveSelf()) << "wired to the first view";
    EXPECT_EQ(view->CurrentShownChallengeNumber, 1);
    EXPECT_EQ(view->CurrentShownProgress, 1);
    EXPECT_NEAR(view->_progressBar->progressBar->Value(), 1.0f / 3.0f, 1e-6);
    const std::string key = QuarloMissionController::Instance()->MetaKey("7001", 1);
    ASSERT_TRUE(PumpForGameTime([&] { return engine::Prefs::Store().HasKey(key); }, 40s))
        << "what was seen is saved";
    const auto seen = MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->LastVisibleOrder, 1);
    EXPECT_EQ(seen->LastVisibleProgress, 1);
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-single-challenge-popup.png"));
    }

    engine::Transform* x = view->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(x, nullptr);
    Press(x->GameObject());
    EXPECT_TRUE(PumpForGameTime(
        [&] { return !shownPopup || !shownPopup->GameObject().ActiveInHierarchy(); }, 40s))
        << "the template's X closes the message popup";
    EXPECT_TRUE(missions.Received(FakeMissionsServer::CLAIM).empty())
        << "the current challenge is not done: nothing to claim";
}

}  // namespace
