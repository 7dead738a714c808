/*
 * Drives the shared missions model and its mission and challenge objects directly, with small
 * hand-built missions and no server. Most tests follow one path: build a mission from short specs,
 * put it into the model, merge a progress update, then read back statuses, progress and active
 * order. Events are counted along the way, because a challenge's status change travels up to the
 * model's own update event. Other tests pin the lookups, the sums with their limits, the copying
 * of a mission and its expiry on the engine clock. The model is a single shared instance, so what
 * a test puts in stays there until it is replaced.
 */
#include "missions/model/QuarloMissionsModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "goods/GoodsClock.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "support/EngineFixture.h"

namespace {

using S = ChallengeStatus;

// The last two fields default, so a row names them only when they matter: {3, S::Locked, 4, 0,
// true} is order 3, locked, 4 steps, no progress, waiting for an opt-in.
struct ChallengeSpec {
    int32_t order;
    S status;
    int32_t steps;
    int32_t progress = 0;
    bool optIn = false;
};

// The single step count becomes a one-element target list. The goods are an empty list rather than
// null.
std::shared_ptr<QuarloChallengeModel> MakeChallenge(const ChallengeSpec& c) {
    return std::make_shared<QuarloChallengeModel>(
        c.status, std::vector<int32_t>{c.steps}, c.order, 100, MissionBetOperator::Min,
        ChallengeTypes::PlayXGames, c.progress, std::make_shared<const QuarloGoodsList>(), c.optIn);
}

// Any mission class that takes the same constructor arguments can be built here, which is how the
// weekly test gets its subclass. The orders come from the specs and not from the positions, so a
// test can leave gaps.
template <typename Model = QuarloMissionModel>
std::shared_ptr<Model> MakeMission(const std::string& id, const std::vector<ChallengeSpec>& specs,
                                   int32_t activeOrder = 1, int32_t type = 1) {
    std::vector<std::shared_ptr<QuarloChallengeModel>> challenges;
    for (const ChallengeSpec& spec : specs)
        challenges.push_back(MakeChallenge(spec));
    // The 3600 is the mission's time left in seconds; the clock test at the end counts on it.
    return std::make_shared<Model>(id, std::move(challenges), 3600, nullptr, type,
                                   MissionStatus::Active, activeOrder, "");
}

// What the merge left: each challenge's status and progress, in list order.
struct Seen {
    S status;
    int32_t progress;
    // Memberwise equality lets a test compare the whole list of challenges in one expectation.
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> StateOf(const QuarloMissionModel& mission) {
    std::vector<Seen> seen;
    for (const auto& challenge : mission.Challenges())
        seen.push_back({challenge->Status(), challenge->ChallengeProgress()});
    return seen;
}

// The subscription member lives as long as the fixture, so the counter it writes to is still there
// whenever an update is raised.
class QuarloMissionsModelTest : public EngineFixture {
protected:
    // Puts the missions into the model and counts its updates from then on.
    void Use(QuarloMissionModels missions) {
        QuarloMissionsModel& model = QuarloMissionsModel::Instance();
        model.SetQuarloMissions(std::move(missions));
        // Setting missions raises the update event itself, and on a second call the earlier
        // subscription still hears it. Resetting after the set and before the new subscription
        // makes the count start from 0 each time.
        updates = 0;
        subscription = model.OnMissionsModelsUpdate.AddScoped([this] { ++updates; });
    }

    int updates = 0;
    engine::ScopedSubscription subscription;
};

TEST_F(QuarloMissionsModelTest, ANewWorldHasANewModel) {
    QuarloMissionsModel& model = QuarloMissionsModel::Instance();
    EXPECT_EQ(&model, &QuarloMissionsModel::Instance());
    EXPECT_FLOAT_EQ(model.TimerOverMaxRandomDelayInSeconds(), 3.0f);
    EXPECT_TRUE(model.UpdateStatusAutomatically());
    // A fresh model has no list, which is a different state from an empty one; looking up a type
    // then yields null.
    EXPECT_FALSE(model.QuarloMissions().has_value());
    EXPECT_EQ(model.GetMissionByType(MissionTypes::Daily), nullptr);

    int raised = 0;
    auto counting = model.OnMissionsModelsUpdate.AddScoped([&] { ++raised; });
    // Setting an empty list again still raises the event: nothing is compared with the old value.
    // Two sets and one explicit fire make 3.
    model.SetQuarloMissions(QuarloMissionModels{});
    model.SetQuarloMissions(QuarloMissionModels{});
    model.FireMissionModelUpdatedEvent();
    EXPECT_EQ(raised, 3);
}

// Two missions share type 5, and the lookup returns the earlier one in the list.
TEST_F(QuarloMissionsModelTest, MissionsAreFoundByTypeInListOrder) {
    const auto first = MakeMission("1", {}, 1, 5);
    const auto second = MakeMission("2", {}, 1, 5);
    // Types are plain numbers to the lookup, so one without a named constant is found as well.
    const auto odd = MakeMission("3", {}, 1, 77);
    Use({first, second, odd});
    QuarloMissionsModel& model = QuarloMissionsModel::Instance();
    EXPECT_EQ(model.GetMissionByType(MissionTypes::AdHocPlay), first);
    EXPECT_EQ(model.GetMissionByType(77), odd);
    EXPECT_EQ(model.GetMissionByType(MissionTypes::Weekly), nullptr);
}

// Order and index differ: orders start at 1 and come from the data, while an index is a zero-based
// position in the list. Here index 1 holds order 2.
TEST_F(QuarloMissionsModelTest, TheActiveChallengeIsFoundByItsOrder) {
    const auto mission = MakeMission("1", {{1, S::Awarded, 3}, {2, S::Active, 5}}, 2);
    EXPECT_EQ(mission->GetActiveChallenge()->Order(), 2);
    // No challenge has order 0, so nothing is in play and the result is null instead of the first
    // challenge.
    mission->SetActiveChallengeOrder(0);
    EXPECT_EQ(mission->GetActiveChallenge(), nullptr);
    mission->SetActiveChallengeOrder(3);  // every challenge claimed
    EXPECT_EQ(mission->GetActiveChallenge(), nullptr);
    EXPECT_EQ(mission->GetChallengeByIndex(1)->Order(), 2);
    EXPECT_EQ(mission->GetChallengeByIndex(2), nullptr);
    EXPECT_EQ(mission->GetChallengeByIndex(-1), nullptr);

    // A dropped challenge leaves a gap: orders 1 and 3. By position the
    // active order 3 would name no challenge (or the wrong one).
    const auto gapped = MakeMission("2", {{1, S::Completed, 3}, {3, S::Active, 4}}, 3);
    // This one is an assertion because the next line dereferences the result.
    ASSERT_NE(gapped->GetActiveChallenge(), nullptr);
    EXPECT_EQ(gapped->GetActiveChallenge()->Order(), 3);
    EXPECT_EQ(gapped->GetActiveChallenge(), gapped->GetChallengeByIndex(1));
    EXPECT_EQ(gapped->GetChallengeByOrder(2), nullptr);
}

// Each row gives a mission, one reported update and the state it must leave. The update names an
// order: challenges before it are brought to completion, the one at it takes the reported progress
// and status, and a completed one may pass the play to the next.
TEST_F(QuarloMissionsModelTest, TheMergeOfProgress) {
    struct Case {
        const char* name;
        std::vector<ChallengeSpec> before;
        int32_t activeBefore;
        int32_t order;
        int32_t progress;
        S reported;
        std::vector<Seen> after;
        int32_t activeAfter;
        // How many challenge statuses the merge sets. Each set raises the model's update once,
        // while progress alone raises none.
        int statusesSet;
    };
    // Take the row about earlier challenges: order 3 is reported with progress 1 while order 2 is
    // in play. Challenge 1 stays Awarded but its progress is filled from 0 to 3, challenge 2
    // becomes Completed at 5 of 5, and challenge 3 becomes Active at 1. Only the last two had a
    // status set, hence 2.
    const Case cases[] = {
        {"the current challenge progresses",
         {{1, S::Active, 3, 1}, {2, S::Locked, 5}},
         1,
         1,
         2,
         S::Active,
         {{S::Active, 2}, {S::Locked, 0}},
         1,
         1},
        {"progress is lowered when the server says so",
         {{1, S::Active, 3, 2}, {2, S::Locked, 5}},
         1,
         1,
         1,
         S::Active,
         {{S::Active, 1}, {S::Locked, 0}},
         1,
         1},
        {"a completed challenge hands the play to the next",
         {{1, S::Active, 3, 2}, {2, S::Locked, 5}},
         1,
         1,
         3,
         S::Completed,
         {{S::Completed, 3}, {S::Active, 0}},
         2,
         2},
        {"the next challenge waits for its opt-in",
         {{1, S::Awarded, 3, 3}, {2, S::Active, 5, 4}, {3, S::Locked, 4, 0, true}},
         2,
         2,
         5,
         S::Completed,
         {{S::Awarded, 3}, {S::Completed, 5}, {S::Locked, 0}},
         2,
         1},
        {"a next challenge already complete keeps its status",
         {{1, S::Active, 3, 2}, {2, S::Completed, 5, 5}},
         1,
         1,
         3,
         S::Completed,
         {{S::Completed, 3}, {S::Completed, 5}},
         2,
         1},
        {"earlier challenges are completed unless awarded",
         {{1, S::Awarded, 3, 0}, {2, S::Active, 5, 1}, {3, S::Locked, 4}},
         2,
         3,
         1,
         S::Active,
         {{S::Awarded, 3}, {S::Completed, 5}, {S::Active, 1}},
         3,
         2},
        {"an order beyond the last challenge completes them all",
         {{1, S::Awarded, 3, 3}, {2, S::Active, 5, 1}, {3, S::Locked, 4}},
         2,
         4,
         0,
         S::Active,
         {{S::Awarded, 3}, {S::Completed, 5}, {S::Completed, 4}},
         4,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mission for each row, so no progress carries over from the row before.
        const auto mission = MakeMission("42", c.before, c.activeBefore);
        int statusChanges = 0;
        int orderChanges = 0;
        auto statusCounter = mission->OnModelStatusChanged.AddScoped([&] { ++statusChanges; });
        mission->OnModelActiveOrderChanged = [&] { ++orderChanges; };
        Use({mission});

        // The mission keeps its id as the text "42" and the update carries the number 42; the
        // merge has to match the two.
        QuarloMissionsModel::Instance().UpdateMissionProgress({QuarloMissionUpdateModel(
            42, 1, MissionStatus::Completed, c.progress, c.order, c.reported, {})});

        EXPECT_EQ(StateOf(*mission), c.after);
        EXPECT_EQ(mission->ActiveChallengeOrder(), c.activeAfter);
        EXPECT_EQ(mission->MissionStatus(), MissionStatus::Completed);
        EXPECT_EQ(updates, c.statusesSet);
        // The mission's own status event is separate from the challenge statuses: one for the
        // change from Active to Completed, however many challenges moved.
        EXPECT_EQ(statusChanges, 1);
        // The reported order is stored first, and a hand-over to the next challenge then stores a
        // second one. With order 1 reported and 2 active at the end there are two changes; when
        // the reported order stays active there is one.
        EXPECT_EQ(orderChanges, c.activeAfter == c.order ? 1 : 2);
    }
}

TEST_F(QuarloMissionsModelTest, AnUnknownMissionIsLoggedAndTheNextUpdateMerged) {
    ExpectErrors({"Could not update mission model for mission ID: 7 - existing model not found."});
    // An id past 32 bits names its own mission.
    const auto large = MakeMission("3000000000", {{1, S::Active, 3}});
    // If the large id were cut to a signed 32-bit number it would become -1294967296 and match
    // nothing.
    const auto small = MakeMission("2", {{1, S::Active, 3}});
    Use({small, large});
    // The unknown id comes first in the batch, so the progress of 2 on the large mission shows
    // that a miss does not end the loop.
    QuarloMissionsModel::Instance().UpdateMissionProgress(
        {QuarloMissionUpdateModel(7, 1, MissionStatus::Active, 2, 1, S::Active, {}),
         QuarloMissionUpdateModel(3000000000LL, 1, MissionStatus::Active, 2, 1, S::Active, {})});
    EXPECT_EQ(Logs().CountContaining("existing model not found"), 1u);
    EXPECT_EQ(large->GetActiveChallenge()->ChallengeProgress(), 2);
    EXPECT_EQ(small->GetActiveChallenge()->ChallengeProgress(), 0);

    // No list at all: every update is logged.
    QuarloMissionsModel::Instance().SetQuarloMissions(std::nullopt);
    QuarloMissionsModel::Instance().UpdateMissionProgress(
        {QuarloMissionUpdateModel(7, 1, MissionStatus::Active, 2, 1, S::Active, {})});
    // The log keeps the earlier entry, so the count is one from the first batch plus one from this
    // call.
    EXPECT_EQ(Logs().CountContaining("existing model not found"), 2u);
}

// A copy gets challenge objects of its own but shares the goods list and the target numbers.
// Subscribers and challenge assets stay with the source.
TEST_F(QuarloMissionsModelTest, ASnapshotKeepsWhatItCopied) {
    std::vector<std::shared_ptr<QuarloChallengeModel>> challenges = {
        MakeChallenge({1, S::Active, 3, 1}), MakeChallenge({2, S::Locked, 5})};
    auto goods = std::make_shared<const QuarloGoodsList>();
    const auto genie = std::make_shared<QuarloGenieMissionModel>(
        "9", challenges, 60, goods, 11, MissionStatus::Active, 1, "bundle",
        std::vector<GenieEventContribution>{{4, 10}});
    int heard = 0;
    auto subscription = genie->OnModelStatusChanged.AddScoped([&] { ++heard; });
    // Even a null image registers an asset entry, so the source has assets at this point and the
    // copy's lack of them below means something.
    genie->SetChallengeAsset(ChallengeTypes::PlayXGames, nullptr);

    // Constructing the base class from the genie mission keeps just the base part; the genie
    // contributions are left behind.
    const QuarloMissionModel snapshot(*genie);
    EXPECT_EQ(snapshot.MissionId(), "9");
    EXPECT_EQ(snapshot.MissionType(), 11);
    EXPECT_EQ(snapshot.MissionAssets(), "bundle");
    EXPECT_EQ(snapshot.MissionEndTime(), genie->MissionEndTime());
    EXPECT_EQ(snapshot.GoodsList(), goods);
    EXPECT_FALSE(snapshot.HasChallengeAssets());
    ASSERT_EQ(snapshot.GetNumChallenges(), 2);
    EXPECT_NE(snapshot.Challenges()[0], challenges[0]);
    EXPECT_EQ(&snapshot.Challenges()[0]->TargetParams(), &challenges[0]->TargetParams());

    Use({genie});
    // This update changes the source thoroughly: the mission becomes Awarded, challenge 1 is
    // completed and challenge 2 reaches 5 of 5. Any challenge object shared with the copy would
    // show up below.
    QuarloMissionsModel::Instance().UpdateMissionProgress(
        {QuarloMissionUpdateModel(9, 11, MissionStatus::Awarded, 5, 2, S::Completed, {})});
    EXPECT_EQ(StateOf(snapshot), (std::vector<Seen>{{S::Active, 1}, {S::Locked, 0}}));
    EXPECT_EQ(snapshot.ActiveChallengeOrder(), 1);
    EXPECT_EQ(snapshot.MissionStatus(), MissionStatus::Active);
    EXPECT_EQ(heard, 1);  // the source's subscriber only
}

// Null data and data without a "chs" list are passed over quietly. A record that lacks a needed
// field is logged and changes nothing.
TEST_F(QuarloMissionsModelTest, TheEndOfMatchData) {
    ExpectErrors({"Cannot parse updated mission data: "});
    const auto mission = MakeMission("5", {{1, S::Active, 3}, {2, S::Locked, 5}});
    Use({mission});
    QuarloMissionsModel& model = QuarloMissionsModel::Instance();

    model.UpdateMissionProgress(nullptr);
    const engine::Json noRecords = {{"other", 1}};
    model.UpdateMissionProgress(&noRecords);
    const engine::Json bad = {
        {"chs", engine::Json::array({{{"mId", 5}, {"mSs", "I"}, {"oId", 1}, {"uCPs", 2}}})}};
    model.UpdateMissionProgress(&bad);  // "sts" is needed
    EXPECT_EQ(StateOf(*mission), (std::vector<Seen>{{S::Active, 0}, {S::Locked, 0}}));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Logs().CountContaining("Cannot parse updated mission data: progress record \"sts\""),
              1u);

    // The same record with "sts" present: progress 3 of 3 completes challenge 1, and challenge 2
    // takes over.
    const engine::Json good = {
        {"chs",
         engine::Json::array(
             {{{"mId", 5}, {"mSs", "i"}, {"oId", 1}, {"uCPs", 3}, {"sts", "C"}, {"dPs", {2}}}})}};
    model.UpdateMissionProgress(&good);
    EXPECT_EQ(StateOf(*mission), (std::vector<Seen>{{S::Completed, 3}, {S::Active, 0}}));
    EXPECT_EQ(mission->ActiveChallengeOrder(), 2);
}

TEST_F(QuarloMissionsModelTest, SumsOverTheChallenges) {
    ExpectErrors({"Error - passed an invalid challenge index",
                  "QuarloWeeklyMissionModel GetTotalProgressNeededForAward failed, returning -1"});
    const auto weekly = MakeMission<QuarloWeeklyMissionModel>(
        "1", {{1, S::Awarded, 3, 0}, {2, S::Active, 5, 2}, {3, S::Locked, 4, 0}}, 2, 12);
    // An awarded challenge counts with its full step count even though its stored progress is 0: 3
    // + 2 + 0 = 5.
    EXPECT_EQ(weekly->GetAccumulatedChallengeProgress(), 5);
    EXPECT_EQ(weekly->GetTotalMissionProgressSteps(), 12);
    // The threshold includes the challenge at the index: 3 + 5 = 8 for index 1.
    EXPECT_EQ(weekly->GetAccumulatedChallengeThreshold(1), 8);
    EXPECT_EQ(weekly->GetTotalProgressNeededForAward(1), 8);
    EXPECT_EQ(weekly->GetTotalProgressNeededForAward(2), 12);

    // An index outside 0 to 2 is logged and gives 0 here, whereas the weekly award total answers
    // -1, so callers must tell the two apart.
    EXPECT_EQ(weekly->GetAccumulatedChallengeThreshold(3), 0);
    EXPECT_EQ(weekly->GetAccumulatedChallengeThreshold(-1), 0);
    EXPECT_TRUE(
        Logs().Contains("Error - passed an invalid challenge index 3 to a mission with 3 "
                        "challenges when trying to get accumulated challenge threshold."));
    EXPECT_EQ(weekly->GetTotalProgressNeededForAward(3), -1);
    EXPECT_EQ(weekly->GetTotalProgressNeededForAward(-1), -1);
    EXPECT_EQ(Logs().CountContaining("GetTotalProgressNeededForAward failed"), 2u);

    // No target numbers count as 0 steps; server numbers too large to add
    // stay at the 32-bit limit.
    std::vector<std::shared_ptr<QuarloChallengeModel>> odd = {
        std::make_shared<QuarloChallengeModel>(S::Completed, std::vector<int32_t>{}, 1, 0,
                                               MissionBetOperator::Exact,
                                               ChallengeTypes::PlayXGames, 0, nullptr, false),
        MakeChallenge({2, S::Completed, 2147483647}), MakeChallenge({3, S::Active, 2147483647})};
    const QuarloMissionModel mission("2", odd, 60, nullptr, 1, MissionStatus::Active, 1, "");
    EXPECT_EQ(odd[0]->ChallengeStepsCount(), 0);
    odd[0]->UpdateProgressComplete();
    EXPECT_EQ(odd[0]->ChallengeProgress(), 0);
    EXPECT_EQ(mission.GetAccumulatedChallengeThreshold(0), 0);
    // 0 + 2147483647 + 2147483647 would overflow a signed 32-bit sum; the total stops at the
    // maximum.
    EXPECT_EQ(mission.GetTotalMissionProgressSteps(), 2147483647);
    // The completed second challenge counts in full and the active third one has progress 0, so
    // this sum reaches the limit exactly.
    EXPECT_EQ(mission.GetAccumulatedChallengeProgress(), 2147483647);
}

TEST_F(QuarloMissionsModelTest, StatusesAndEventsOfAMission) {
    ExpectErrors({"Exception when invoking Action"});
    // Being locked until opt-in takes both the flag and the Locked status. The flag stays set, so
    // the status change below is what ends it.
    const auto mission = MakeMission("1", {{1, S::Locked, 3, 0, true}});
    const auto challenge = mission->GetActiveChallenge();
    EXPECT_TRUE(challenge->IsLockedUntilOptIn());
    Use({mission});
    // The status is set on the challenge alone, yet the model reports one update: the change is
    // passed up through the mission.
    challenge->UpdateStatus(S::Active);
    EXPECT_FALSE(challenge->IsLockedUntilOptIn());
    EXPECT_EQ(updates, 1);

    std::vector<int64_t> paid;
    // The throwing subscriber is added first on purpose. The second must still be called, and the
    // exception's text must reach the log.
    auto failing = mission->OnFinalChallengeClaimed.AddScoped(
        [](const QuarloGoodsList&) { throw std::runtime_error("view gone"); });
    auto counting = mission->OnFinalChallengeClaimed.AddScoped([&](const QuarloGoodsList& goods) {
        paid.push_back(static_cast<int64_t>(goods.Goods.size()));
    });
    mission->InvokeChallengeClaimedEvent(QuarloGoodsList());
    // One entry of 0: the second subscriber ran once and received the empty goods list.
    EXPECT_EQ(paid, (std::vector<int64_t>{0}));
    EXPECT_TRUE(Logs().Contains("view gone"));

    EXPECT_FALSE(mission->HasChallengeAssets());
    auto image = std::shared_ptr<const engine::Sprite>();
    mission->SetChallengeAsset(ChallengeTypes::WinXGames, image);
    EXPECT_TRUE(mission->HasChallengeAssets());
    EXPECT_EQ(mission->GetChallengeAsset(ChallengeTypes::PlayXGames), nullptr);
}

TEST_F(QuarloMissionsModelTest, AMissionEndsOnTheLocalClock) {
    const auto mission = MakeMission("1", {});
    // Exact equality holds because the clock moves only when the test steps it.
    EXPECT_EQ(mission->MissionEndTime() - GoodsClock::Now(), std::chrono::seconds(3600));
    EXPECT_FALSE(mission->IsExpired());
    StepFor(engine::Duration(std::chrono::seconds(3599)),
            engine::Duration(std::chrono::seconds(1)));
    EXPECT_FALSE(mission->IsExpired());
    // The end itself counts as expired: with 3599 seconds gone one is left, and at 3600 the
    // mission is over.
    StepFor(engine::Duration(std::chrono::seconds(1)), engine::Duration(std::chrono::seconds(1)));
    EXPECT_TRUE(mission->IsExpired());
}

}  // namespace
