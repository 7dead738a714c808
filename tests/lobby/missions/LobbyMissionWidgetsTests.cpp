// The lobby's mission widgets that need no tab page: the missions tab
// tracker on a tab panel's page changes, and the mission banner group's
// expiry of mission banners against the missions model.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "lobby/missions/MissionGroupViewComponent.h"
#include "lobby/missions/MissionTabTracker.h"
#include "lobby/tabs/TabsPanelView.h"
#include "messaging/IMSInteractionZone.h"
#include "missions/comms/QuarloMissionsJsonParser.h"
#include "missions/model/QuarloMissionsModel.h"
#include "support/EngineFixture.h"

namespace {

using json = engine::Json;

// Both of the tracker's signals land in one list, so a test can check which came, how often and in
// what order, and an empty list means that neither fired.
class MissionTabTrackerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MissionTabTracker::OnEnterMissionScreen().Add([this] { signals.push_back("enter"); });
        MissionTabTracker::OnExitMissionScreen().Add([this] { signals.push_back("exit"); });
    }

    std::vector<std::string> signals;
};

// The page-change event is raised by hand with a from and a to page, so no real scrolling is
// involved and each pair can be checked by itself.
TEST_F(MissionTabTrackerTest, LeavingTheMissionsTabSignalsOnceAndOtherSwitchesSignalNothing) {
    // The tracker above the panel finds it (inactive as the Lobby scene's
    // panel may be when the tracker wakes).
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    // The lobby stays inactive until the panel is in place below it and the tab index is set. It
    // is then activated before the panel, so the tracker has to find a panel that is still
    // inactive.
    lobby->SetActive(false);
    engine::GameObject* panelObject = engine::GameObject::Create("TabsPanel", &lobby->Transform());
    panelObject->SetActive(false);
    TabsPanelView* panel = &panelObject->AddComponent<TabsPanelView>();
    MissionTabTracker* tracker = &lobby->AddComponent<MissionTabTracker>();
    // Page 0 is the missions tab for this test: in the cases below, a switch to 0 from another
    // page enters it and one from 0 to another page exits it.
    tracker->_tabIndex = 0;
    lobby->SetActive(true);
    panelObject->SetActive(true);
    Step();
    // The test never assigns this reference, so a match proves that the tracker found the panel by
    // itself.
    ASSERT_EQ(tracker->_tabsPanelView.Get(), panel);

    struct Case {
        int32_t from;
        int32_t to;
        std::vector<std::string> signals;
    };
    // Only a switch that crosses page 0 signals. 2 to 3 never touches it, and 0 to 0 ends where it
    // began, so staying on the missions tab is neither an enter nor an exit.
    const std::vector<Case> cases = {
        {2, 0, {"enter"}}, {0, 2, {"exit"}},  {2, 3, {}},       {3, 3, {}},
        {0, 0, {}},        {3, 0, {"enter"}}, {0, 1, {"exit"}},
    };
    for (const Case& c : cases) {
        signals.clear();
        panel->OnPageEndTransition().Invoke(c.from, c.to);
        EXPECT_EQ(signals, c.signals) << c.from << " -> " << c.to;
    }

    // Once destroyed it hears no page change.
    engine::Destroy(tracker);
    Step();
    signals.clear();
    // The same 2 to 0 switch gave "enter" above, so silence here comes from the tracker being gone
    // and not from the choice of pages.
    panel->OnPageEndTransition().Invoke(2, 0);
    EXPECT_TRUE(signals.empty());
}

TEST_F(MissionTabTrackerTest, ATrackerAwayFromAnyPanelLogsItsErrorAndHearsNothing) {
    ExpectErrors({"MissionTabTracker is placed in a wrong place in the hierarchy"});
    engine::GameObject* panelObject = engine::GameObject::Create("TabsPanel");
    TabsPanelView* panel = &panelObject->AddComponent<TabsPanelView>();
    // This object is created without a parent, so the panel is neither above nor below it even
    // though one exists in the scene.
    engine::GameObject::Create("Elsewhere")->AddComponent<MissionTabTracker>()._tabIndex = 0;
    Step();
    EXPECT_TRUE(
        Logs().Contains("MissionTabTracker is placed in a wrong place in the hierarchy and "
                        "member was not provided via the inspector"));
    // With tab index 0 a connected tracker would answer 0 to 1 with "exit".
    panel->OnPageEndTransition().Invoke(0, 1);
    EXPECT_TRUE(signals.empty());
}

class MissionGroupViewComponentTest : public EngineFixture {
protected:
    // The missions model holds a daily mission (type 1) ending in
    // endsInSeconds.
    void SetDailyMission(int64_t endsInSeconds) {
        // The "mTe" value 1 is what a banner's "missionType" of "1" refers to; the end is given as
        // seconds left, not as a date.
        const json missions = json::array({{{"mId", "8001"},
                                            {"eDIl", endsInSeconds},
                                            {"mTe", 1},
                                            {"mSs", "I"},
                                            {"cCId", 1},
                                            {"chs", json::array({{{"cSs", "I"},
                                                                  {"thd", json::array({3})},
                                                                  {"oId", 1},
                                                                  {"bet", 0},
                                                                  {"bOr", "M"},
                                                                  {"tId", 1},
                                                                  {"uCPs", 0},
                                                                  {"gLt", json::array()}}})}}});
        QuarloMissionsModel::Instance().SetQuarloMissions(
            QuarloMissionsJsonParser::ParseMissionsModelData(&missions));
    }
    static IMSInteractionZone Zone(std::optional<std::string> templateId,
                                   std::optional<std::string> missionType) {
        IMSInteractionZone::Fields fields;
        fields.id = "731";
        fields.location = "L1";
        fields.templateId = std::move(templateId);
        fields.isBanner = true;
        // Without a mission type the optional parameters stay unset as a whole, which differs from
        // a map holding an empty value.
        if (missionType)
            fields.optionalParams =
                IMSInteractionZone::OptionalParamMap{{"missionType", *missionType}};
        return IMSInteractionZone(std::move(fields));
    }
};

// Expiry depends on the template only when no mission can be matched: "MB" then expires and "S1"
// stays. A matched mission that has ended expires both.
TEST_F(MissionGroupViewComponentTest, AMissionBannerExpiresWithItsMission) {
    MissionGroupViewComponent* group =
        &engine::GameObject::Create("MissionGroup")->AddComponent<MissionGroupViewComponent>();
    SetDailyMission(3600);

    struct Case {
        const char* what;
        std::optional<std::string> templateId;
        std::optional<std::string> missionType;
        bool expired;
    };
    // All cases run against the one mission of type 1 with an hour left. "12" checks that the
    // whole number is compared, since it merely starts with 1, and "daily" must count as expired
    // instead of failing.
    const std::vector<Case> cases = {
        {"a mission banner of a running mission", "MB", "1", false},
        {"a mission banner naming no mission", "MB", "12", true},
        {"a mission banner without a mission type", "MB", std::nullopt, true},
        {"a mission banner whose type is no number", "MB", "daily", true},
        {"another template naming a running mission", "S1", "1", false},
        {"another template naming no mission", "S1", "12", false},
        {"another template without a mission type", "S1", std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(group->IsBannerExpired(Zone(c.templateId, c.missionType)), c.expired) << c.what;

    // Ending in half a second is already over; in a second and a half not.
    SetDailyMission(2);
    // The two advances add up: after 500 ms the two-second mission has 1.5 s left and still runs,
    // after 1000 ms more it has 0.5 s left and counts as over.
    AdvanceWallClock(std::chrono::milliseconds(500));
    EXPECT_FALSE(group->IsBannerExpired(Zone("MB", "1")));
    AdvanceWallClock(std::chrono::milliseconds(1000));
    EXPECT_TRUE(group->IsBannerExpired(Zone("MB", "1")));
    // "S1" naming type 12 was not expired above, but here its mission is known and over, so the
    // other template expires too.
    EXPECT_TRUE(group->IsBannerExpired(Zone("S1", "1")));
}

}  // namespace
