// The all-challenges mission template in the whole app: the test peer's
// all-challenges banner in the Lobby's carousel opens its mission zone
// ("MP1", the daily mission) through the message mission popup with the
// template from the zone's bundle, which plays the first view and runs the
// whole mission's bar to the daily mission's progress, and the template's
// "X" closes the popup. Snapshot: build/mission-all-challenges-popup.png.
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
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/SimpleMissionAllChallengesTemplateView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using AllChallengesMissionPopupAppTest = MissionPopupAppFixture;

TEST_F(AllChallengesMissionPopupAppTest, ItsBannerOpensTheTemplateWhichRunsTheWholeMissionBar) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_TRUE(BootWithThePeersMissions());

    ASSERT_NO_FATAL_FAILURE(
        TapCarouselBanner("740", std::chrono::seconds(240), engine::Seconds(120)));

    SimpleMissionAllChallengesTemplateView* view = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            view = Shown<SimpleMissionAllChallengesTemplateView>();
            return view != nullptr && view->MissionModel() != nullptr;
        },
        80s))
        << "the all-challenges template from the zone's bundle, bound to a mission";
    EXPECT_EQ(view->MissionModel()->MissionType(), 1);
    EXPECT_EQ(view->MissionModel()->MissionId(), "7001");
    engine::Ref<IMSMissionPopup> shownPopup(Shown<IMSMissionPopup>());
    ASSERT_TRUE(shownPopup);
    auto text = [&](const char* path) {
        engine::Transform* found = view->Transform().FindByPath(path);
        return found != nullptr ? found->GameObject().GetComponent<engine::Text>()->GetText()
                                : std::string("missing");
    };
    EXPECT_EQ(text("Panel/Bar/Divider1/Target"), "3");
    EXPECT_EQ(text("Panel/Bar/Divider2/Target"), "5");
    EXPECT_EQ(text("Panel/Bar/Divider3/Target"), "5005");
    EXPECT_EQ(text("Panel/Bar/Divider4/Target"), "5007");

    // Never seen: the first view's message and the claim of the peer's
    // Completed fourth challenge, then the bar runs to the one step of the
    // first challenge, and the flow saves it.
    const std::string key = QuarloMissionController::Instance()->MetaKey("7001", 1);
    ASSERT_TRUE(PumpForGameTime([&] { return engine::Prefs::Store().HasKey(key); }, 80s))
        << "what was seen is saved";
    const auto seen = MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->LastVisibleOrder, 1);
    EXPECT_EQ(seen->LastVisibleProgress, 1);
    engine::Transform* welcome = view->Transform().FindByPath("Panel/Welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->GameObject().ActiveSelf()) << "wired to the first view";
    engine::Transform* bar = view->Transform().FindByPath("Panel/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->GameObject().GetComponent<engine::Slider>()->Value(), 1.0f / 12.0f, 1e-4);
    EXPECT_EQ(text("Panel/Progress/Counter"), "1");
    EXPECT_EQ(view->CurrentAccumulatedProgress, 1);
    // The daily mission's own claim popup shows over the template.
    ChallengeClaimPopup* claimPopup = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            claimPopup = Shown<ChallengeClaimPopup>();
            return claimPopup != nullptr;
        },
        40s));
    engine::Ref<ChallengeClaimPopup> claimShown(claimPopup);
    ASSERT_NE(claimPopup->closeButton.Get(), nullptr);
    Press(claimPopup->closeButton->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !claimShown || !claimShown->GameObject().ActiveInHierarchy(); }, 40s));
    EXPECT_EQ(view->MissionModel()->GetChallengeByIndex(3)->Status(), ChallengeStatus::Awarded);
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-all-challenges-popup.png"));
    }

    engine::Transform* x = view->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(x, nullptr);
    Press(x->GameObject());
    EXPECT_TRUE(PumpForGameTime(
        [&] { return !shownPopup || !shownPopup->GameObject().ActiveInHierarchy(); }, 40s))
        << "the template's X closes the message popup";
    const auto claims = missions.Received(FakeMissionsServer::CLAIM);
    ASSERT_EQ(claims.size(), 1u) << "the one Completed challenge, once";
    EXPECT_EQ(claims[0]["oId"].get<int32_t>(), 4);
}

}  // namespace
