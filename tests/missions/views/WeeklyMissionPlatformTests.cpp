// The authored weekly panel and weekly claim popup through the platform: the
// platform adapter's overlays (the real popups manager), the templates named
// by the shipped missions content container, the missions goods adapter,
// and the peer's weekly mission from the fake game server on loopback, so
// that the automatic claim is a real request whose popup is the real weekly
// claim popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/LastWeeklyChallengeView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/WeeklyChallengeView.h"
#include "missions/views/WeeklyChallengesHolderView.h"
#include "missions/views/WeeklyDashChallengeClaimPopup.h"
#include "missions/views/WeeklyMissionView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/fake_server/FakeMissionsServer.h"

namespace {

using json = engine::Json;

// Fixture for the authored prefabs. One platform adapter fills nearly all the service slots of the
// controller; the goods come from missionsGoods instead. Each test gives the fake server its
// missions and awaits GetData before it instantiates the panel, so the shared model already holds
// the weekly mission when the panel starts.
class WeeklyMissionPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // controller and its content container without checking them again.
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        ASSERT_NE(controller->MissionsContentContainer, nullptr);
    }

    // Shows the content as an overlay, as the lobby's tab page would hold it.
    engine::GameObject* Show(engine::GameObject* content) {
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_NE(content, nullptr);
        IQuarloPopupRef* ref = Adapter().ShowOverlay("", false, content,
                                                     QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                                     std::nullopt, std::nullopt);
        EXPECT_NE(ref, nullptr);
        engine::GameObject* shown = ref != nullptr ? ref->Content() : nullptr;
        // The overlay may hold another object than the one passed in, or no popup may come back.
        // In both cases the passed object is destroyed here, so callers must go on with the
        // returned pointer and never with their own.
        if (content != nullptr && shown != content)
            engine::Destroy(content);
        return shown;
    }
    // Writes a picture for a person to look at; nothing compares it. Without a renderer it returns
    // at once and the test's other checks still count.
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer == nullptr)
            return;
        // One more frame, so that the picture shows the state after the last changes of the test.
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    // Counts the good views of the list at this path. A missing path, a container without a list
    // and an empty list all give 0, so only a count above 0 also proves that the holder exists.
    static size_t GoodsIn(const engine::GameObject& root, const std::string& path) {
        const engine::Transform* container = root.Transform().FindByPath(path);
        if (container == nullptr)
            return 0;
        const auto* list = container->GameObject().GetComponent<QuarloGoodsListView>();
        return list != nullptr ? list->GoodViews().size() : 0;
    }

    // Built on the server of the base fixture, which is constructed before this member.
    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

TEST_F(WeeklyMissionPlatformTest, TheAuthoredPanelShowsThePeersWeeklyMissionOnItsDash) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    missions.SetMissions(FakeMissionsServer::SampleMissions(3 * 24 * 3600));
    Await(controller->GetData(std::nullopt));
    // Type 12 is the weekly mission; the same number is used below to ask for its last-seen record
    // and its pending update.
    const auto weekly = QuarloMissionsModel::Instance().GetMissionByType(12);
    ASSERT_NE(weekly, nullptr);

    engine::GameObject* shown = Show(engine::Instantiate("Missions/WeeklyMissionPanel", nullptr));
    ASSERT_NE(shown, nullptr);
    auto* panel = shown->GetComponent<WeeklyMissionView>();
    ASSERT_NE(panel, nullptr);
    // Outlasts the run that the panel starts when it is created. Until that run's claim delay of
    // about 1.5 s is over, OnTabEntered would be ignored and the dash would stay empty.
    StepFor(engine::Seconds(1.6));
    panel->OnTabEntered();
    EXPECT_TRUE(panel->ShouldCallFtueAnimation()) << "never seen";
    // Long enough for the first-time animation to end, since the record checked below is stored at
    // its end and not at its start.
    StepFor(engine::Seconds(2.5));

    WeeklyChallengesHolderView& dash = *panel->weeklyChallengesHolderView;
    ASSERT_EQ(dash._weeklyChallengeViews.size(), 3u);
    std::vector<float> anchors;
    for (const auto& marker : dash._weeklyChallengeViews)
        anchors.push_back(marker->GameObject().RectTransformOrNull()->AnchorMin().x);
    // The sample's step counts add up to 15, and a marker stands at the sum of the steps up to and
    // including its own challenge: 5, 10 and 13 of 15. The fourth challenge ends at 15 and has no
    // marker, as the fixed last view stands for it.
    EXPECT_FLOAT_EQ(anchors[0], 5.0f / 15);
    EXPECT_FLOAT_EQ(anchors[1], 10.0f / 15);
    EXPECT_FLOAT_EQ(anchors[2], 13.0f / 15);
    EXPECT_EQ(dash._weeklyChallengeViews[1]->_text->GetText(), "10");
    EXPECT_EQ(dash._lastWeeklyChallengeViewPrefab->_text->GetText(), "15");
    EXPECT_FLOAT_EQ(dash._slider->Value(), 2.0f / 15);
    EXPECT_EQ(GoodsIn(*shown, "Panel/Dash/Markers"), 0u);
    const auto seen = controller->GetLastViewedChallenge(12, weekly->MissionId());
    EXPECT_EQ(seen->LastVisibleOrder, 1) << "stored after the first-time animation";
    EXPECT_EQ(seen->LastVisibleProgress, 2);
    EXPECT_FALSE(controller->IsPendingUpdate(12)) << "what clears the tab's badge";
    Snapshot(renderer, "weekly-mission.png");
}

TEST_F(WeeklyMissionPlatformTest, ACompletedChallengeIsClaimedIntoTheWeeklyClaimPopup) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    json list = FakeMissionsServer::SampleMissions(3 * 24 * 3600);
    // Index 1 of the sample list is the weekly mission. Status C with a progress of 5, its full
    // step count, makes the first challenge one that is ready to be claimed.
    list[1]["chs"][0]["cSs"] = "C";
    list[1]["chs"][0]["uCPs"] = 5;
    missions.SetMissions(list);
    // Three entries of the same type and id. They are not merged into one good, which is why the
    // popup is expected to pick the holder for three.
    missions.SetClaim(json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 300}},
                                   {{"gTe", "C"}, {"id", 1}, {"quy", 20}},
                                   {{"gTe", "C"}, {"id", 1}, {"quy", 10}}}));
    Await(controller->GetData(std::nullopt));
    engine::GameObject* shown = Show(engine::Instantiate("Missions/WeeklyMissionPanel", nullptr));
    ASSERT_NE(shown, nullptr);
    // OnTabEntered is not called here: creating the panel is enough to start the claim. The
    // request crosses a real socket, so the test pumps until it arrives instead of stepping a
    // fixed time.
    ASSERT_TRUE(PumpUntil([&] { return !missions.Received(FakeMissionsServer::CLAIM).empty(); },
                          std::chrono::seconds(5)));
    EXPECT_NE(missions.Received(FakeMissionsServer::CLAIM)[0].dump().find("\"mId\":\"7002\""),
              std::string::npos)
        << missions.Received(FakeMissionsServer::CLAIM)[0].dump();
    WeeklyDashChallengeClaimPopup* popup = nullptr;
    // The popup comes some frames after the request, once the answer has been read, so it is
    // searched for again on each pass.
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (auto* found : engine::FindObjectsOfType<WeeklyDashChallengeClaimPopup>()) {
                popup = found;
            }
            return popup != nullptr;
        },
        std::chrono::seconds(5)));
    // Gives the popup time to build its good views before they are counted.
    StepFor(engine::Seconds(1));
    // Three goods go to the holder laid out for three.
    EXPECT_EQ(GoodsIn(popup->GameObject(), "Panel/Goods3"), 3u);
    EXPECT_EQ(GoodsIn(popup->GameObject(), "Panel/Goods5"), 0u);
    EXPECT_EQ(GoodsIn(popup->GameObject(), "Panel/Goods1"), 0u);
    Snapshot(renderer, "weekly-claim-popup.png");
}

}  // namespace
