// The basic mission template in the whole app: the test peer's mission
// banner in the Lobby's carousel opens its mission zone ("MP1", the daily
// mission) through the message mission popup, a tap on the completed
// challenge claims it at the peer, and the template's "X" closes the popup.
// Snapshot: build/basic-mission-template.png.
#include "MissionPopupAppFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/BasicChallengeParentView.h"
#include "missions/views/BasicChallengeView.h"
#include "missions/views/BasicMissionView.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using BasicMissionPopupAppTest = MissionPopupAppFixture;

// Walks one launch through a fixed chain of steps: banner tap, first-time overlay, saved key,
// claim, claim popup, close. Each step relies on the state the one before it left, so the order
// can't be changed freely. The fake servers get their answers before Boot, and later waits pump
// the game until the scene, the prefs or a server's list of received requests shows the step is
// done.
TEST_F(BasicMissionPopupAppTest, TheMissionBannerOpensTheBasicTemplateWhichClaimsAndCloses) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    const engine::Json peerMissions = FakeMissionsServer::PeerMissions(3 * 24 * 3600);
    // Login and the missions request get the same JSON, so both describe the same missions.
    missions.SetLoginMissions(peerMissions);
    missions.SetMissions(peerMissions);
    const engine::Json ims =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    server.SetLoginIms(ims);
    // As gondel-peer answers a claim.
    missions.SetClaim(engine::Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 400}}}), ims);
    Boot();
    ASSERT_TRUE(ReachLobby());

    // Behind ten banners, which the carousel places one after another.
    ASSERT_NO_FATAL_FAILURE(
        TapCarouselBanner("620", std::chrono::seconds(160), engine::Seconds(60)));

    BasicMissionView* view = nullptr;
    // Waits for the model as well as the view, since the lines below read the mission through it
    // at once.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            view = Shown<BasicMissionView>();
            return view != nullptr && view->MissionModel() != nullptr;
        },
        80s))
        << "the basic template from the zone's bundle, bound to a mission";
    EXPECT_EQ(view->MissionModel()->MissionType(), 1);
    EXPECT_EQ(view->MissionModel()->MissionId(), "7001");
    IMSMissionPopup* popup = Shown<IMSMissionPopup>();
    ASSERT_NE(popup, nullptr);
    // Held as a Ref because the last wait looks at the popup after the tap that closes it, when a
    // raw pointer could dangle.
    engine::Ref<IMSMissionPopup> shownPopup(popup);

    // Never seen: the first-time overlay first.
    ASSERT_TRUE(PumpForGameTime([&] { return view->IsFtueOpen(); }, 20s));
    engine::Transform* gotIt = view->Transform().FindByPath("Panel/FtueOverlay/CloseFtueButton");
    ASSERT_NE(gotIt, nullptr);
    Press(gotIt->GameObject());
    // Built from the id and type checked above; the wait below ends only once the prefs hold this
    // key.
    const std::string key = QuarloMissionController::Instance()->MetaKey("7001", 1);
    ASSERT_TRUE(PumpForGameTime([&] { return engine::Prefs::Store().HasKey(key); }, 80s))
        << "the flow played to the end and saved what was seen";
    // Bound once: one flow, one first-time overlay.
    const std::vector<std::string> played = audio->PlayedClips();
    ASSERT_NE(view->_ftueEntrySound, nullptr);
    EXPECT_EQ(std::count(played.begin(), played.end(), view->_ftueEntrySound->Name()), 1);
    EXPECT_EQ(engine::FindObjectsOfType<BasicMissionView>().size(), 1u);
    // Fixes the size before index 3 is used. The index counts from zero, so view 3 is the
    // challenge of order 4, the number the claim must carry as oId.
    ASSERT_EQ(view->_challengeParentViews.size(), 4u);
    BasicChallengeView* completed = view->_challengeParentViews[3]->CurrentChallengeView();
    ASSERT_NE(completed, nullptr);
    ASSERT_NE(completed->ChallengeModel(), nullptr);
    EXPECT_EQ(completed->ChallengeModel()->Order(), 4);
    // With no renderer only the picture is skipped; the claim and close steps still run.
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "basic-mission-template.png"));
    }

    Press(completed->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !missions.Received(FakeMissionsServer::CLAIM).empty(); }, 40s));
    const std::string body = missions.Received(FakeMissionsServer::CLAIM)[0].dump();
    // The search text has no space after the colon, and mId is a quoted string while oId below is
    // a bare number.
    EXPECT_NE(body.find("\"mId\":\"7001\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"oId\":4"), std::string::npos) << body;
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
    // An emptied Ref and an inactive object both count as closed. This popup lies over the
    // template, so it has to go before the X is pressed.
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !claimShown || !claimShown->GameObject().ActiveInHierarchy(); }, 40s));
    EXPECT_EQ(completed->ChallengeModel()->Status(), ChallengeStatus::Awarded);

    engine::Transform* x = view->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(x, nullptr);
    Press(x->GameObject());
    EXPECT_TRUE(PumpForGameTime(
        [&] { return !shownPopup || !shownPopup->GameObject().ActiveInHierarchy(); }, 40s))
        << "the template's X closes the message popup";
    // Counted last, so a second claim sent while either popup was closing would show up here too.
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 1u);
}

}  // namespace
