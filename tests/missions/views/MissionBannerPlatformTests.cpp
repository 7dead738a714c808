// The mission banners through the platform: the authored test banners on
// the global canvas over the peer's daily mission from the fake game server
// on loopback, the platform adapter's sounds and haptics (on the recording
// audio and haptics backends), the lobby flow through the mission
// controller, and what a player sees written as snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/MissionBannerView.h"
#include "missions/views/MissionStaticBannerView.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

namespace mission_banner_platform_tests {

// Puts the real platform adapter behind the mission controller and the fake missions server behind
// the peer. A test loads the daily mission, places a banner template on the canvas, initializes
// it, and reads the banner's widgets and the recorded device effects.
class MissionBannerPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        // One adapter fills nearly every role. The goods game adapter is the separate
        // missionsGoods member, which has to outlive the controller's use of it.
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
    }

    // The peer's daily mission with its first two challenges done and the
    // third in play.
    std::shared_ptr<QuarloMissionModel> LoadDailyWithTwoToClaim() {
        // The argument is 5 hours and 12 minutes in seconds, 18720, which the banner's timer later
        // shows as 5h.
        engine::Json sample = FakeMissionsServer::SampleMissions(5 * 3600 + 12 * 60);
        engine::Json& daily = sample[0];
        daily["chs"][0]["cSs"] = "C";
        daily["chs"][0]["uCPs"] = 3;
        daily["chs"][1]["cSs"] = "C";
        daily["chs"][1]["uCPs"] = 2;
        // The third challenge holds 1200 points of progress, which the banner tests measure
        // against a goal of 5000.
        daily["chs"][2]["cSs"] = "I";
        daily["chs"][2]["uCPs"] = 1200;
        // Names the current challenge by id, not by index: id 3 is the entry at index 2 edited
        // above.
        daily["cCId"] = 3;
        // The edited sample must be on the server before GetData asks for it, and the answer must
        // have arrived before the model is read.
        missions.SetMissions(sample);
        Await(controller->GetData(std::nullopt));
        return QuarloMissionsModel::Instance().GetMissionByType(1);
    }
    // A plain backdrop over the global canvas's loader, as the lobby hides it.
    void Backdrop() {
        MakeImage(canvas->Transform(), "Backdrop", engine::Rect{0, 0, 1920, 1080})
            .SetColor(engine::Color(0.08f, 0.13f, 0.24f, 1));
    }
    // Returns null when the template cannot be instantiated or has no Banner component, so callers
    // assert on the result before using it. The position is set before the step, so the first
    // frame already has the banner in place.
    template <typename Banner>
    Banner* Place(const char* key, engine::Vector2 position) {
        engine::GameObject* made = engine::Instantiate(key, &canvas->Transform());
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        if (auto* rect = made->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(position);
        Step();
        return made->GetComponent<Banner>();
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        // Without a renderer no image is written, and the test's other checks still count.
        if (renderer == nullptr)
            return;
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    // Gives the frame of each light impact preset in recorded order, leaving out other operations
    // and kinds. Frames rather than times let a test measure the gap between two haptics.
    std::vector<int64_t> LightHapticFrames() const {
        std::vector<int64_t> frames;
        for (const auto& entry : device.Haptics().Entries())
            if (entry.op == RecordingHaptics::Op::Preset &&
                entry.kind == device::HapticKind::LightImpact)
                frames.push_back(entry.frame);
        return frames;
    }

    // Built on the server inherited from the base fixture, which is constructed before this
    // member.
    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

TEST_F(MissionBannerPlatformTest,
       TheBannerShowsTheRingTheBadgeAndTheCollectPanelOfTheDailyMission) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    Backdrop();
    const auto daily = LoadDailyWithTwoToClaim();
    ASSERT_NE(daily, nullptr);
    MissionBannerView* banner = Place<MissionBannerView>("Missions/TestBanner", {0, 0});
    ASSERT_NE(banner, nullptr);
    banner->Initialize(daily, TestZones::Zone("daily-banner", "MB"));
    Settle();

    EXPECT_TRUE(banner->container->ActiveSelf());
    EXPECT_TRUE(banner->notificationPanel->ActiveSelf());
    // Two challenges are done and not yet claimed, which is the number on the badge and the reason
    // the collect panel is open.
    EXPECT_EQ(banner->notificationText->GetText(), "2");
    EXPECT_TRUE(banner->collectPanel->ActiveSelf());
    EXPECT_TRUE(banner->animator->GetBool("ShowCollect"));
    // The ring shows the third challenge: 1200 of 5000 is 0.24.
    EXPECT_NEAR(banner->radialProgressBar->FillAmount(), 1200.0f / 5000.0f, 1e-6);
    EXPECT_EQ(banner->timerView->timerText->GetText(), "5h") << "hours alone below a day";
    Snapshot(renderer, "mission-banner.png");
}

TEST_F(MissionBannerPlatformTest, TheLobbyFlowPlaysTheCometsSoundAndTwoLightHapticsApart) {
    const auto daily = LoadDailyWithTwoToClaim();
    ASSERT_NE(daily, nullptr);
    // The player last saw the first challenge at 1 of 3.
    MissionMetaParams seen;
    // This saved state lies behind the server's, where the third challenge is in play, so the
    // lobby flow has progress to animate.
    seen.LastVisibleOrder = 1;
    seen.LastVisibleProgress = 1;
    seen.LastChallengeStatuses = {
        {1, ChallengeStatus::Active}, {2, ChallengeStatus::Locked}, {3, ChallengeStatus::Locked}};
    // Stored before Initialize, because the banner first paints what the player last saw: 1 of 3
    // fills a third of the ring, not the current 0.24.
    engine::Prefs::Store().SetString(controller->MetaKey(daily->MissionId(), 1), seen.ToJson());
    MissionBannerView* banner = Place<MissionBannerView>("Missions/TestBanner", {0, 0});
    ASSERT_NE(banner, nullptr);
    banner->Initialize(daily, TestZones::Zone("daily-banner", "MB"));
    Settle();
    EXPECT_NEAR(banner->radialProgressBar->FillAmount(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(banner->notificationPanel->ActiveSelf(), false) << "nothing to claim yet, not new";
    // Drops whatever was recorded during setup, so the two haptics counted below belong to the
    // flow.
    device.Haptics().Clear();

    auto flow = controller->PlayFeatureLobbyFlow(QuarloGoodsList());
    // The ten seconds are an upper bound; stepping ends as soon as the flow completes.
    ASSERT_TRUE(StepUntil([&] { return flow.Completed(); }, engine::Seconds(10)));
    const std::vector<int64_t> frames = LightHapticFrames();
    ASSERT_EQ(frames.size(), 2u);
    // Turns the frame gap into seconds. Haptics fire on whole frames, so the measured gap may miss
    // the configured delay by up to one frame, which is the tolerance below.
    const double apart = static_cast<double>(frames[1] - frames[0]) * engine::ToSeconds(kFrame);
    EXPECT_NEAR(apart, banner->_hapticDelayFromCometStart, engine::ToSeconds(kFrame) + 1e-6);
    const auto clips = audio->PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Missions/Comet"), clips.end());
    EXPECT_EQ(banner->notificationText->GetText(), "2") << "the current state painted at the end";
    EXPECT_NEAR(banner->radialProgressBar->FillAmount(), 1200.0f / 5000.0f, 1e-6);
    // The state shown by the banner is saved under its own key with the _BANNER suffix, apart from
    // the one seeded above. It now holds order 3 and progress 1200, so the next visit starts from
    // there.
    const auto saved = MissionMetaParams::FromJson(
        engine::Prefs::Store().GetString(controller->MetaKey(daily->MissionId(), 1) + "_BANNER"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LastVisibleOrder, 3);
    EXPECT_EQ(saved->LastVisibleProgress, 1200);
}

// The static banner shows the same challenge in two forms that must agree: a slider at 0.24 and
// the text 1200/5000.
TEST_F(MissionBannerPlatformTest, TheStaticBannerShowsItsSliderAndProgressText) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    Backdrop();
    const auto daily = LoadDailyWithTwoToClaim();
    ASSERT_NE(daily, nullptr);
    auto* banner = Place<MissionStaticBannerView>("Missions/TestStaticBanner", {0, 0});
    ASSERT_NE(banner, nullptr);
    banner->Initialize(daily, TestZones::Zone("daily-static", "MB"));
    // Lets the banner come to rest before the widgets are read and the image is taken.
    Settle();
    EXPECT_NEAR(banner->_slider->Value(), 1200.0f / 5000.0f, 1e-6);
    EXPECT_EQ(banner->_progressBarText->GetText(), "1200/5000");
    Snapshot(renderer, "mission-banner-static.png");
}

}  // namespace mission_banner_platform_tests
