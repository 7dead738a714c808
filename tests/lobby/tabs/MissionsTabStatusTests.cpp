// The missions tab's badge against the real missions model and controller,
// filled from the login's "msns" on the fake game server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TabStatusFixture.h"
#include "lobby/tabs/MissionsTabStatus.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/MissionTypes.h"

namespace {

using namespace MissionJson;

// Checks the text and the update events of the missions badge as missions, the weekly's seen
// record and tab selections change. LogInWithMissions puts a list into the login,
// MissionsFromLogin fills the controller and its model from it, and Status fetches the registered
// status, which reads that model once initialized. The order matters: log in, fill the model, then
// initialize the status.
class MissionsTabStatusTest : public TabStatusFixture {
protected:
    // A daily mission "101" with one challenge per letter of statuses, and a
    // weekly one "202" when asked.
    void LogInWithMissions(const std::string& statuses, bool weekly) {
        // The string's length sets the number of challenges, with ids from 1. "CAI" gives
        // challenge 1 completed, 2 awarded and 3 in status "I".
        json daily = json::array();
        for (size_t i = 0; i < statuses.size(); ++i)
            daily.push_back(Challenge(static_cast<int32_t>(i + 1), 1, std::string(1, statuses[i])));
        json list = json::array({Mission("101", 1, daily)});
        if (weekly)
            list.push_back(Mission("202", 12, json::array({Challenge(1), Challenge(2)})));
        // Set before LogIn, because the list travels in the login's answer.
        missions.SetLoginMissions(list);
        LogIn();
    }
    // The cast gives null if another class holds the name.
    std::shared_ptr<MissionsTabStatus> Status() {
        return std::dynamic_pointer_cast<MissionsTabStatus>(
            TabStatusManager::GetTabStatus(MissionsTabStatus::TAB_NAME));
    }
};

}  // namespace

// Completed daily challenges come first and give their number. With none of them, an unseen weekly
// mission gives "!", and otherwise there is no badge.
TEST_F(MissionsTabStatusTest, TheBadgeCountsCompletedDailyChallengesElseMarksANewWeekly) {
    struct Case {
        const char* name;
        std::string daily;
        bool weekly;
        // The weekly record seen before the panel builds: (order, progress).
        std::optional<std::pair<int32_t, int32_t>> seen;
        std::optional<std::string> badge;
    };
    // "CAI" gives "1", as the awarded challenge no longer counts. A saved record of (-1, 0) is
    // enough to make the weekly count as seen, so low values are not the same as no record. The
    // cases that save one come last, after those that expect it unseen.
    const std::vector<Case> cases = {
        {"three completed and a new weekly", "CCC", true, std::nullopt, "3"},
        {"awarded ones do not count", "CAI", true, std::nullopt, "1"},
        {"none completed, the weekly never seen", "III", true, std::nullopt, "!"},
        {"neither", "III", false, std::nullopt, std::nullopt},
        {"the weekly seen at order -1 with progress 0", "III", true, std::make_pair(-1, 0),
         std::nullopt},
        {"the weekly seen", "IIC", true, std::make_pair(1, 1), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInWithMissions(c.daily, c.weekly);
        QuarloMissionController& controller = MissionsFromLogin();
        if (c.seen)
            controller.SaveLastVisibleMissionState(c.seen->first, c.seen->second, 12);
        auto status = Status();
        ASSERT_NE(status, nullptr);
        // Watching starts before Initialize, so the single update it raises is counted, also in
        // the cases that end without a badge.
        Watch(*status);
        status->Initialize();
        EXPECT_EQ(status->GetNotificationData(), c.badge);
        EXPECT_EQ(status->HasPendingStatusUpdate(), c.badge.has_value());
        EXPECT_EQ(updates, 1) << "raised on every refresh";
        EXPECT_FALSE(status->IsLocked());
        EXPECT_FALSE(status->IsComingSoon());
    }
}

TEST_F(MissionsTabStatusTest, ItFollowsTheModelOnceHoweverManyBuildsAndRefreshesLaterOnASelection) {
    LogInWithMissions("III", true);
    QuarloMissionController& controller = MissionsFromLogin();
    auto status = Status();
    // These builds run before Watch, which leaves their own updates out of the count. Had each
    // added a handler, the one model event below would give 3.
    for (int build = 0; build < 3; ++build)
        status->Initialize();
    Watch(*status);
    Model().FireMissionModelUpdatedEvent();
    EXPECT_EQ(updates, 1) << "one handler after three panel builds";
    EXPECT_EQ(status->GetNotificationData(), "!");

    // The player looks at the weekly mission, which the model does not
    // announce: seen 1.5 s of game time after the tab is selected.
    controller.SaveLastVisibleMissionState(1, 1, 12);
    // From zero, the counter shows what the selection alone brings. At 1.4 s nothing has been
    // raised and the badge is still the old "!"; the next 0.2 s pass the 1.5 s mark and bring the
    // one refresh that clears it.
    updates = 0;
    status->TabClicked();
    StepFor(engine::Seconds(1.4));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(status->GetNotificationData(), "!");
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(status->GetNotificationData(), std::nullopt);
}

// There is no login and no mission controller here, so Initialize finds no model. It still raises
// its one update and reports an empty badge.
TEST_F(MissionsTabStatusTest, WithoutAMissionsModelItLogsAnErrorAndShowsNoBadge) {
    ExpectErrors({"no missions model"});
    auto status = Status();
    Watch(*status);
    status->Initialize();
    EXPECT_TRUE(Logs().Contains("MissionsTabStatus - no missions model to follow"));
    EXPECT_EQ(status->GetNotificationData(), std::nullopt);
    EXPECT_FALSE(status->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 1);
}
