/*
 * Checks the data side of the race without a server or a view. A full progress record replaces the
 * contents of a RaceModel, a shorter push record replaces just part of them, and a plan passes
 * records on to the one model it holds. Each applied record is expected to raise OnModelUpdate
 * once, so the tests count events next to the values. The last tests cover RaceMetaParams, the
 * last-seen state: when it counts as empty, and how it survives a trip through JSON.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "race/model/RaceMetaParams.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/model/RaceProgressModel.h"

namespace {

// The player comes first, and the tests rely on that when they compare with index 0. The two
// numbers are progress and placement, so "Me" has 4 points and is second.
std::vector<RaceParticipantModel> ThreeParticipants() {
    return {RaceParticipantModel("Me", 4, 2, "Avatar_m_1", true),
            RaceParticipantModel("A", 9, 1, "Avatar_f_2", false),
            RaceParticipantModel("B", 1, 3, "Avatar_m_3", false)};
}

// The end time 5000, event id 77 and threshold 10 all differ from each other, so a field copied to
// the wrong place shows up. The rewards are three empty lists, since only their number is checked.
RaceProgressModel Answer(std::vector<std::string> bundles) {
    std::vector<QuarloGoodsList> rewards(3);
    return RaceProgressModel(RaceStatus::InProgress, 5000, 77, 10, ThreeParticipants(),
                             std::move(bundles), std::move(rewards));
}

TEST(RaceModelTest, AFullUpdateCopiesTheRecordAndTakesBundlePathsByPosition) {
    const struct {
        std::vector<std::string> bundles;
        const char* lobby;
        const char* join;
        const char* race;
    } cases[] = {
        {{}, "", "", ""},
        {{"l", "j"}, "l", "j", ""},
        {{"l", "j", "r"}, "l", "j", "r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundles.size());
        RaceModel model;
        // A stale path must not survive a shorter list: with {"l", "j"} there is no third entry,
        // so this value has to become empty.
        model.RaceBundleSource = "left over";
        int updates = 0;
        model.OnModelUpdate.Add([&] { ++updates; });
        model.UpdateProgress(Answer(c.bundles));
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(model.LobbyButtonBundleSource, c.lobby);
        EXPECT_EQ(model.JoinRaceBundleSource, c.join);
        EXPECT_EQ(model.RaceBundleSource, c.race);
        EXPECT_EQ(model.RaceStatus, RaceStatus::InProgress);
        EXPECT_EQ(model.RaceEndTime, 5000);
        EXPECT_EQ(model.RaceEventId, 77);
        EXPECT_EQ(model.RaceVictoryThreshold, 10);
        EXPECT_EQ(model.RaceParticipants, ThreeParticipants());
        EXPECT_EQ(model.RacePlacementRewards.size(), 3u);
    }
}

TEST(RaceModelTest, APushUpdateKeepsEndTimeThresholdRewardsAndPaths) {
    RaceModel model;
    model.UpdateProgress(Answer({"l", "j", "r"}));
    int updates = 0;
    model.OnModelUpdate.Add([&] { ++updates; });

    // This shorter constructor carries just status, event id and participants. The fields it lacks
    // must keep what the full update wrote, not fall back to defaults.
    model.UpdateEndGameProgress(RaceProgressModel(
        RaceStatus::Completed, 78, {RaceParticipantModel("Me", 10, 1, "Avatar_m_1", true)}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model.RaceStatus, RaceStatus::Completed);
    EXPECT_EQ(model.RaceEventId, 78);
    ASSERT_EQ(model.RaceParticipants.size(), 1u);
    EXPECT_EQ(model.RaceParticipants[0].CurrentProgress, 10);
    EXPECT_EQ(model.RaceEndTime, 5000);
    EXPECT_EQ(model.RaceVictoryThreshold, 10);
    EXPECT_EQ(model.RacePlacementRewards.size(), 3u);
    EXPECT_EQ(model.LobbyButtonBundleSource, "l");
    EXPECT_EQ(model.JoinRaceBundleSource, "j");
    EXPECT_EQ(model.RaceBundleSource, "r");

    // A push without participants leaves a race without a player.
    model.UpdateEndGameProgress(RaceProgressModel(RaceStatus::InProgress, 78, {}));
    EXPECT_EQ(model.GetPlayerParticipantModel(), nullptr);
    EXPECT_EQ(updates, 2);
}

TEST(RaceModelTest, ThePlayerAndTheWinRule) {
    RaceModel model;
    EXPECT_EQ(model.GetPlayerParticipantModel(), nullptr);
    model.UpdateProgress(Answer({}));
    const RaceParticipantModel* player = model.GetPlayerParticipantModel();
    ASSERT_NE(player, nullptr);
    // The result points into the model's own participant list, so it must not be kept across an
    // update that replaces that list.
    EXPECT_EQ(player, &model.RaceParticipants[0]);
    EXPECT_TRUE(player->IsPlayer);
    // Reaching the threshold is enough: with 4 points the player wins at 4 and not at 5.
    EXPECT_TRUE(player->DidWinRace(4));
    EXPECT_FALSE(player->DidWinRace(5));

    model.SetRaceReadyForReassignment();
    EXPECT_EQ(model.RaceStatus, RaceStatus::PendingOrUnassigned);
    // The values are ASCII codes: 73 is 'I', 67 'C', 80 'P' and 69 'E'. They are also written to
    // the stored JSON, so renumbering them would misread saved states.
    EXPECT_EQ(static_cast<int32_t>(RaceStatus::InProgress), 73);
    EXPECT_EQ(static_cast<int32_t>(RaceStatus::Completed), 67);
    EXPECT_EQ(static_cast<int32_t>(RaceStatus::PendingOrUnassigned), 80);
    EXPECT_EQ(static_cast<int32_t>(RaceStatus::Ended), 69);
}

TEST(RacePlanModelTest, KeepsItsOneRaceModelAndIgnoresAMissingRecord) {
    auto race = std::make_shared<RaceModel>();
    RacePlanModel plan(5, 100, 200, race);
    EXPECT_EQ(plan.PlanId(), 5);
    EXPECT_EQ(plan.PlanLastEntryTime(), 100);
    EXPECT_EQ(plan.PlanEndTime(), 200);
    // Compared by address: the plan shares the model it was given, so listeners added through
    // either side see the same updates.
    EXPECT_EQ(&plan.RaceModel(), race.get());

    int updates = 0;
    race->OnModelUpdate.Add([&] { ++updates; });
    plan.UpdateProgress(std::nullopt);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(race->RaceEventId, 0);
    plan.UpdateProgress(Answer({}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(race->RaceEventId, 77);

    EXPECT_NE(&RacePlanModel(1, 0, 0, nullptr).RaceModel(), nullptr) << "a new empty race";
}

TEST(RaceMetaParamsTest, EmptyOnlyWithAllDefaults) {
    RaceMetaParams params;
    EXPECT_TRUE(params.IsEmpty());
    // The default is -1 because 0 is a real progress value; a stored progress of 0 already makes
    // the params non-empty.
    EXPECT_EQ(params.GetPlayerMetaParams(), (RaceParticipantMetaParams{-1, -1}));
    params.LastSawParticipantsMetaParams.push_back({});
    EXPECT_FALSE(params.IsEmpty()) << "a participant entry is a difference";

    const struct {
        const char* name;
        void (*change)(RaceMetaParams&);
    } changes[] = {
        {"progress", [](RaceMetaParams& p) { p.PlayerLastVisibleProgress = 0; }},
        {"placement", [](RaceMetaParams& p) { p.PlayerLastVisiblePlacement = 3; }},
        {"status", [](RaceMetaParams& p) { p.LastRaceStatus = RaceStatus::InProgress; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // A fresh object per case, so that the one changed field alone decides the result.
        RaceMetaParams changed;
        c.change(changed);
        EXPECT_FALSE(changed.IsEmpty());
    }
}

TEST(RaceMetaParamsTest, TheStoredForm) {
    RaceMetaParams params;
    params.PlayerLastVisibleProgress = 4;
    params.PlayerLastVisiblePlacement = 2;
    params.LastRaceStatus = RaceStatus::InProgress;
    params.LastSawParticipantsMetaParams = {{4, 2}, {9, 1}};
    const engine::Json stored = engine::Json::parse(params.ToJson());
    EXPECT_EQ(stored["LastRaceStatus"], 73) << "the status's character code";
    EXPECT_EQ(stored["LastSawParticipantsMetaParams"][1]["LastVisiblePlacement"], 1);
    EXPECT_EQ(RaceMetaParams::FromJson(params.ToJson()), params);

    // Absent keys keep their defaults.
    const auto partial = RaceMetaParams::FromJson(R"({"PlayerLastVisibleProgress": 6})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->PlayerLastVisibleProgress, 6);
    EXPECT_EQ(partial->PlayerLastVisiblePlacement, -1);
    EXPECT_EQ(partial->LastRaceStatus, RaceStatus::PendingOrUnassigned);

    // One value of the wrong type rejects the whole text, unlike an absent key. The quoted "6" is
    // not converted, and a bad entry inside the participant list counts too.
    for (const char* damaged :
         {"", "not json", "[]", "null", R"({"PlayerLastVisibleProgress": "6"})",
          R"({"LastRaceStatus": 1.5})", R"({"LastSawParticipantsMetaParams": {}})",
          R"({"LastSawParticipantsMetaParams": [3]})",
          R"({"LastSawParticipantsMetaParams": [{"LastVisibleProgress": true}]})"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(RaceMetaParams::FromJson(damaged).has_value());
    }
}

}  // namespace
