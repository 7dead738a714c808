/*
 * Checks the record of what was last shown of a mission: a progress, an order, and a status for
 * each challenge order. The tests cover its exact stored text, the reading of partial or damaged
 * text, and how the recorded status stays apart from the live challenge until
 * UpdateChallengeStatuses is called again.
 */
#include "missions/model/MissionMetaParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "missions/model/QuarloChallengeModel.h"
#include "support/EngineFixture.h"

namespace {

// Only order and status vary here, because the record uses the first as key and the second as
// value.
std::shared_ptr<QuarloChallengeModel> Challenge(int32_t order, ChallengeStatus status) {
    return std::make_shared<QuarloChallengeModel>(status, std::vector<int32_t>{3}, order, 0,
                                                  MissionBetOperator::Exact,
                                                  ChallengeTypes::PlayXGames, 0, nullptr, false);
}

class MissionMetaParamsTest : public EngineFixture {};

TEST_F(MissionMetaParamsTest, TheStoredFormRoundTrips) {
    MissionMetaParams params;
    params.LastVisibleProgress = 2;
    params.LastVisibleOrder = 1;
    params.UpdateChallengeStatuses(
        {Challenge(1, ChallengeStatus::Awarded), Challenge(12, ChallengeStatus::Active)});
    const std::string text = params.ToJson();
    // A status is stored as the character code of its letter: Awarded is 65, 'A', and Active is
    // 73, 'I'. Layout and key order are compared too.
    EXPECT_EQ(text,
              "{\n"
              "  \"LastVisibleProgress\": 2,\n"
              "  \"LastVisibleOrder\": 1,\n"
              "  \"LastChallengeStatuses\": {\n"
              "    \"1\": 65,\n"
              "    \"12\": 73\n"
              "  }\n"
              "}");
    const auto read = MissionMetaParams::FromJson(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->LastVisibleProgress, 2);
    EXPECT_EQ(read->LastVisibleOrder, 1);
    EXPECT_EQ(read->LastChallengeStatuses, params.LastChallengeStatuses);
}

TEST_F(MissionMetaParamsTest, ReadingTakesTheKeysThatArePresent) {
    // A missing key or a value of the wrong type leaves the default, -1 or an empty map. Inside
    // the statuses, bad entries are dropped one by one: key "x" and value "A" go, while 67 for
    // order 2 stays.
    const struct {
        const char* text;
        int32_t progress;
        int32_t order;
        std::map<int32_t, ChallengeStatus> statuses;
    } cases[] = {
        {"{}", -1, -1, {}},
        {R"({"LastVisibleOrder": 3})", -1, 3, {}},
        {R"({"LastVisibleProgress": 4, "Other": 1})", 4, -1, {}},
        {R"({"LastChallengeStatuses": {"2": 67, "x": 65, "3": "A"}})",
         -1,
         -1,
         {{2, ChallengeStatus::Completed}}},
        {R"({"LastVisibleOrder": "2", "LastChallengeStatuses": []})", -1, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = MissionMetaParams::FromJson(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->LastVisibleProgress, c.progress);
        EXPECT_EQ(read->LastVisibleOrder, c.order);
        EXPECT_EQ(read->LastChallengeStatuses, c.statuses);
    }
    // Text that is not a JSON object gives no record at all, unlike "{}", which gives an empty
    // one.
    for (const char* bad : {"", "[]", "not json", "5"})
        EXPECT_FALSE(MissionMetaParams::FromJson(bad).has_value()) << bad;
}

TEST_F(MissionMetaParamsTest, EmptyClearAndLastVisibleStatus) {
    MissionMetaParams params;
    EXPECT_TRUE(params.IsEmpty());
    const auto awarded = Challenge(1, ChallengeStatus::Awarded);
    const auto locked = Challenge(2, ChallengeStatus::Locked);
    params.UpdateChallengeStatuses({awarded});
    EXPECT_FALSE(params.IsEmpty());

    // The record holds the status itself, not the challenge, so this change does not show until
    // the next update.
    awarded->UpdateStatus(ChallengeStatus::Active);
    EXPECT_EQ(params.GetChallengeLastVisibleStatus(*awarded), ChallengeStatus::Awarded);
    // A challenge without an entry answers with its own current status.
    EXPECT_EQ(params.GetChallengeLastVisibleStatus(*locked), ChallengeStatus::Locked);
    params.UpdateChallengeStatuses({awarded, locked});
    EXPECT_EQ(params.GetChallengeLastVisibleStatus(*awarded), ChallengeStatus::Active);

    params.LastVisibleOrder = 2;
    params.Clear();
    EXPECT_TRUE(params.IsEmpty());
    EXPECT_EQ(params.LastVisibleProgress, -1);
    EXPECT_EQ(params.LastVisibleOrder, -1);
}

}  // namespace
