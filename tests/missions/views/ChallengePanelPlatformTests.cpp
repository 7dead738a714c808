// The challenge panel through the platform: the authored test panel on the
// global canvas over the peer's daily mission from the fake game server on
// loopback, a claim pressed as a player presses it, the platform adapter's
// claim popup and the goods credited to the signed-in user, and what a
// player sees written as a snapshot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/ChallengeInProgressPanelView.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengeReadyToCollectPanelView.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

#include "../MissionJson.h"

namespace challenge_panel_platform_tests {

using json = engine::Json;

class ChallengePanelPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
    }

    // The peer's daily mission, its first challenge at progress of 3.
    void LoadDaily(const char* status, int32_t progress) {
        json sample = FakeMissionsServer::SampleMissions(5 * 3600 + 12 * 60);
        sample[0]["chs"][0]["cSs"] = status;
        sample[0]["chs"][0]["uCPs"] = progress;
        missions.SetMissions(sample);
        Await(controller->GetData(std::nullopt));
        ASSERT_NE(QuarloMissionsModel::Instance().GetMissionByType(1), nullptr);
    }
    // A plain backdrop over the global canvas's loader, as the lobby hides it.
    void Backdrop() {
        MakeImage(canvas->Transform(), "Backdrop", engine::Rect{0, 0, 1920, 1080})
            .SetColor(engine::Color(0.08f, 0.13f, 0.24f, 1));
    }
    // The authored panel of the daily mission on the canvas, started.
    ChallengesMainPanelView* PlaceDailyPanel() {
        engine::GameObject* made =
            engine::Instantiate("Missions/TestChallengePanel", &canvas->Transform());
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        auto* panel = made->GetComponent<ChallengesMainPanelView>();
        panel->_missionType = MissionTypes::Daily;
        Step();
        return panel;
    }

    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

TEST_F(ChallengePanelPlatformTest, ACollectPressOpensTheDailyClaimPopupAndCreditsOnce) {
    LoadDaily("C", 3);
    ChallengesMainPanelView* panel = PlaceDailyPanel();
    ASSERT_NE(panel, nullptr);
    Settle();
    ChallengeReadyToCollectPanelView& ready = *panel->challengeReadyToCollectPanel;
    ASSERT_TRUE(ready.GameObject().ActiveInHierarchy());
    engine::Button& claim = *ready.claimButton;
    ASSERT_TRUE(claim.GameObject().ActiveInHierarchy());

    missions.SetClaim(json::array({MissionJson::Coins(250)}));
    const int64_t before = User().GetBalance("C");
    finger.Click(claim.GameObject());
    // A second press while the claim is on its way claims nothing more.
    finger.Click(claim.GameObject());
    ASSERT_TRUE(PumpUntil([&] { return popups->ShownPopups() > 0; }, std::chrono::seconds(10)));
    Settle();
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 1u);
    auto shown = popups->Queue().front()->GetComponentsInChildren<ChallengeClaimPopup>();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->GameObject().Name(), "MissionsDailyClaimPopup");
    EXPECT_EQ(User().GetBalance("C"), before + 250);
    EXPECT_EQ(QuarloMissionsModel::Instance().GetMissionByType(1)->GetChallengeByOrder(1)->Status(),
              ChallengeStatus::Awarded);
    EXPECT_TRUE(claim.Interactable()) << "interactable again after the claim";

    controller->CloseClaimPopup();
    Settle();
    EXPECT_EQ(User().GetBalance("C"), before + 250) << "paid once";
}

TEST_F(ChallengePanelPlatformTest, TheInProgressPanelShowsTheDailyChallengeFilled) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    Backdrop();
    LoadDaily("I", 2);
    ChallengesMainPanelView* panel = PlaceDailyPanel();
    ASSERT_NE(panel, nullptr);
    StepFor(engine::Seconds(4));
    Settle();
    ChallengeInProgressPanelView& progress = *panel->challengeInProgressPanel;
    ASSERT_TRUE(progress.GameObject().ActiveInHierarchy());
    EXPECT_NEAR(progress.challengeProgressBar->progressBar->Value(), 2.0f / 3.0f, 1e-5);
    EXPECT_EQ(progress.challengeProgressBar->progressionText->GetText(), "2/3");
    EXPECT_EQ(progress.challengeText->GetText(), "Play 3 games");
    EXPECT_EQ(progress.challengeTimer->GetText().substr(0, 3), "05:") << "5 h 12 min left";
    if (renderer != nullptr) {
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "challenge-panel.png"));
    }
}

}  // namespace challenge_panel_platform_tests
