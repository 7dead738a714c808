// The authored daily missions tab through the platform: the platform
// adapter's overlays (the real popups manager), the templates named by the
// shipped missions content container, the missions goods adapter crediting
// the signed-in user, and the peer's daily mission from the fake game server
// on loopback, so that a claim pressed as a player presses it is a real
// request whose popup is the real daily claim popup.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeAwardedView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyChallengeLockedView.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/fake_server/FakeMissionsServer.h"

namespace {

using json = engine::Json;

// The set-up joins the mission controller to the real platform adapter. A test gives the fake
// server its missions, fetches them and calls ShowTab. From then on each missions update reaches
// the tab through the subscriptions in following, and a claim runs from the finger's click to the
// server and back into the user's balance.
class DailyMissionPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        // The flag is static and outlives a test, so it is reset here. Otherwise the entry
        // animation would depend on which test ran before.
        DailyMissionMainView::inAnimationPlayed = false;
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        // The platform adapter fills nearly all of the controller's adapter roles. The goods role
        // goes to missionsGoods instead, and the requests go to the fake peer.
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
        // The containers name the popup templates, so a claim made before they are loaded would
        // have no popup to open.
        ASSERT_TRUE(Await(controller->GetContentContainers()));
    }
    void TearDown() override {
        // Drops the subscriptions while the model they listen to is still there, then lets the
        // base take the rest down.
        following.clear();
        GoodsFlowFixture::TearDown();
    }

    // The tab shown as an overlay, as the lobby's tab page would hold it,
    // updated on every missions update and entered.
    DailyMissionMainView* ShowTab() {
        engine::GameObject* content = engine::Instantiate("Missions/DailyMissionsTab", nullptr);
        EXPECT_NE(content, nullptr);
        // The overlay may show an object other than the one passed in, so the tab is taken from
        // the returned reference. If the content was not used, it is destroyed here so that no
        // second tab stays in the tree.
        IQuarloPopupRef* ref = Adapter().ShowOverlay("", false, content,
                                                     QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                                     std::nullopt, std::nullopt);
        EXPECT_NE(ref, nullptr);
        engine::GameObject* shown = ref != nullptr ? ref->Content() : nullptr;
        if (content != nullptr && shown != content)
            engine::Destroy(content);
        if (shown == nullptr)
            return nullptr;
        auto* tab = shown->GetComponent<DailyMissionMainView>();
        // The subscription can outlive the tab, so it holds a Ref that reads as null once the tab
        // is destroyed, and the update is then skipped.
        engine::Ref<DailyMissionMainView> kept(tab);
        following.push_back(
            QuarloMissionsModel::Instance().OnMissionsModelsUpdate.AddScoped([kept] {
                if (DailyMissionMainView* alive = kept.Get())
                    alive->UpdateView();
            }));
        // The tab gets one frame to start before it is entered. The second that follows lets the
        // entry animation finish before any test reads the slots.
        Step();
        tab->OnTabEntered(true);
        StepFor(engine::Seconds(1));
        return tab;
    }
    // Does nothing without a renderer, so a machine that has none still runs all the checks. The
    // Step draws the latest state before the picture is taken.
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer == nullptr)
            return;
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }

    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
    std::vector<engine::ScopedSubscription> following;
};

// The sample mission has three challenges, the first active and the others locked. The fourth slot
// is hidden as a whole, not merely left without a state.
TEST_F(DailyMissionPlatformTest, ThePeersDailyMissionFillsThreeOfTheFourSlots) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    missions.SetMissions(FakeMissionsServer::SampleMissions(5 * 3600));
    Await(controller->GetData(std::nullopt));
    DailyMissionMainView* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->dailyChallengeMainViews.size(), 4u);
    EXPECT_TRUE(tab->dailyChallengeMainViews[0]->activeView->GameObject().ActiveSelf());
    EXPECT_TRUE(tab->dailyChallengeMainViews[1]->lockedView->GameObject().ActiveSelf());
    EXPECT_TRUE(tab->dailyChallengeMainViews[2]->lockedView->GameObject().ActiveSelf());
    EXPECT_FALSE(tab->dailyChallengeMainViews[3]->GameObject().ActiveSelf());
    // Just under 5 h are left once the fetch and the first frames have passed, so the hours
    // already read 04.
    EXPECT_EQ(tab->challengeTimer->GetText().substr(0, 2), "04");
    Snapshot(renderer, "daily-missions-tab.png");
}

TEST_F(DailyMissionPlatformTest, AClaimPressedOpensTheDailyClaimPopupAndCreditsOnce) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    json list = FakeMissionsServer::SampleMissions(5 * 3600);
    // Turns the sample's first challenge into one that is complete and waiting to be claimed.
    list[0]["chs"][0]["cSs"] = "C";
    list[0]["chs"][0]["uCPs"] = 3;
    missions.SetMissions(list);
    missions.SetClaim(json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100}}}));
    Await(controller->GetData(std::nullopt));
    DailyMissionMainView* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    DailyChallengeCompletedView& completed = *tab->dailyChallengeMainViews[0]->completeView;
    ASSERT_TRUE(completed.GameObject().ActiveInHierarchy());
    // Read after the fetches and before the click, so the difference below is the claim's 100
    // alone.
    const int64_t before = User().GetBalance("C");
    Snapshot(renderer, "daily-missions-tab-ready.png");

    // Both clicks come before anything is pumped, so the second lands while the first claim is
    // still on its way. The single request counted below shows that it was ignored.
    finger.Click(completed.claimButton->GameObject());
    finger.Click(completed.claimButton->GameObject());  // a second quick tap
    ChallengeClaimPopup* popup = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            // The popup is made by the platform, which gives the test no pointer to it, so the
            // tree is searched by type until it appears.
            for (auto* found : engine::FindObjectsOfType<ChallengeClaimPopup>())
                popup = found;
            return popup != nullptr;
        },
        std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(popup->GameObject().Name(), "MissionsDailyClaimPopup");
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 1u);
    // The claim has to name the sample mission's id. The whole request is printed if it does not.
    EXPECT_NE(missions.Received(FakeMissionsServer::CLAIM)[0].dump().find("\"mId\":\"7001\""),
              std::string::npos)
        << missions.Received(FakeMissionsServer::CLAIM)[0].dump();
    EXPECT_EQ(User().GetBalance("C"), before + 100);
    EXPECT_TRUE(tab->GetLastClaimedPosition());
    StepFrames(3);
    EXPECT_TRUE(tab->dailyChallengeMainViews[0]->awardedView->GameObject().ActiveSelf());

    engine::Transform* close = popup->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    finger.Click(close->GameObject());
    Settle();
    // Closing the popup must not credit the goods a second time.
    EXPECT_EQ(User().GetBalance("C"), before + 100) << "credited once";
}

}  // namespace
