/*
 * Pins down the rules of the crafting model by calling it directly. The balance tests write
 * through the shared QuarloCraftingModel instance, listen on its callback and event, and check
 * that a reset swaps in a model with default values and no listeners. The other tests build tiers
 * and structures by value through two small helpers, so they share no state; they check how levels
 * are summed and when a structure counts as damaged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/model/CraftingTierModel.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "support/EngineFixture.h"

namespace {

constexpr int32_t kMaxInt32 = std::numeric_limits<int32_t>::max();

// The level is passed on without being limited by maxLevel, which the cases below use:
// Structure(4, 2) still adds 4 to the progress.
CraftingStructureModel Structure(int32_t level, int32_t maxLevel,
                                 CraftingStructureState state = CraftingStructureState::InProgress,
                                 std::shared_ptr<const CraftingOtherUserModel> opponent = nullptr) {
    return CraftingStructureModel(state, level, maxLevel, maxLevel, 10, QuarloGoodsList(),
                                  std::move(opponent));
}

// A missing list and an empty one stay distinct here, so a test can pass either.
CraftingTierModel Tier(std::optional<std::vector<CraftingStructureModel>> structures) {
    return CraftingTierModel(1, CraftingTierState::InProgress, std::move(structures), std::nullopt,
                             std::nullopt, std::nullopt);
}

class CraftingModelTest : public EngineFixture {
protected:
    // What the balance's callback and the model's event report, in order.
    void Watch(QuarloCraftingModel& model) {
        // The lambdas keep a raw pointer to m_seen, so this model's balance must not change once
        // the fixture is gone.
        std::vector<std::string>* seen = &m_seen;
        CraftingBalance& balance = model.CraftingBalance();
        // The previous callback is copied into forward before the assignment replaces it, and it
        // must not be empty. Recording "balance" before calling it puts that entry ahead of
        // whatever the forwarded callback raises.
        balance.OnTokenBalanceUpdate = [seen, forward = balance.OnTokenBalanceUpdate] {
            seen->push_back("balance");
            forward();
        };
        model.OnTokenBalanceUpdated.Add([seen] { seen->push_back("model"); });
    }

    std::vector<std::string> m_seen;
};

TEST_F(CraftingModelTest, ANewAmountRaisesTheBalanceCallbackThenTheModelEventOnceEach) {
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    Watch(model);
    using Seen = std::vector<std::string>;

    model.CraftingBalance().SetAmount(0);  // the stored amount
    EXPECT_EQ(m_seen, Seen{});
    model.CraftingBalance().SetAmount(40);
    EXPECT_EQ(m_seen, (Seen{"balance", "model"}));
    EXPECT_EQ(model.TokenBalance(), 40);

    // TokenBalance writes by the same rule.
    model.SetTokenBalance(40);
    // 40 is already stored, so the list keeps its two entries.
    EXPECT_EQ(m_seen.size(), 2u);
    model.SetTokenBalance(-3);
    // A negative amount is a change like any other: it is stored as it is, not raised to zero.
    EXPECT_EQ(m_seen, (Seen{"balance", "model", "balance", "model"}));
    EXPECT_EQ(model.CraftingBalance().Amount(), -3);
}

TEST_F(CraftingModelTest, ResetGivesAFreshModelAndTheOldSubscribersHearNothing) {
    QuarloCraftingModel& old = QuarloCraftingModel::Instance();
    int oldHeard = 0;
    old.OnTokenBalanceUpdated.Add([&] { ++oldHeard; });
    old.SetTokenBalance(9);
    // The fields set here leave their defaults, so one that survived the reset would show in the
    // checks below.
    old.CraftingBalance().SetType("CT");
    old.CraftingBalance().SetId(4);
    old.PlanId = 7;
    old.PlanState = CraftingPlanState::InProgress;
    old.CraftingLevel = 2;
    old.Tier = std::make_shared<CraftingTierModel>(Tier(std::nullopt));
    old.Ftue = std::make_shared<CraftingFtueModel>(true, 5);
    old.CurrentVillageBundlePath = "a";
    old.NextVillageBundlePath = "b";
    // The step from 0 to 9 is heard once, which proves the subscription worked before the reset.
    ASSERT_EQ(oldHeard, 1);

    QuarloCraftingModel::Reset();
    // The instance has to be fetched again, because the earlier reference names the model from
    // before the reset.
    QuarloCraftingModel& fresh = QuarloCraftingModel::Instance();
    EXPECT_EQ(fresh.CraftingBalance().Id(), 0);
    EXPECT_EQ(fresh.CraftingBalance().Type(), "C");
    EXPECT_EQ(fresh.TokenBalance(), 0);
    EXPECT_EQ(fresh.PlanId, 0);
    EXPECT_EQ(static_cast<int32_t>(fresh.PlanState), 0);
    EXPECT_EQ(fresh.CraftingLevel, 0);
    EXPECT_EQ(fresh.Tier, nullptr);
    EXPECT_EQ(fresh.Ftue, nullptr);
    EXPECT_EQ(fresh.JackpotModel, nullptr);
    EXPECT_FALSE(fresh.CurrentVillageBundlePath);
    EXPECT_FALSE(fresh.NextVillageBundlePath);

    int freshHeard = 0;
    fresh.OnTokenBalanceUpdated.Add([&] { ++freshHeard; });
    fresh.SetTokenBalance(12);
    // 0 to 12 is a change, so the new listener hears it; a subscriber carried over would have
    // raised oldHeard to 2.
    EXPECT_EQ(freshHeard, 1);
    EXPECT_EQ(oldHeard, 1);
}

TEST_F(CraftingModelTest, ProgressAndItsMaximumAddTheLevelsCappedAtTheLargestInt32) {
    struct Case {
        const char* name;
        std::optional<std::vector<CraftingStructureModel>> structures;
        int32_t progress;
        int32_t progressMax;
    };
    // Progress adds the current levels and the maximum adds the maximum levels: "three" gives
    // 1+0+2 = 3 and 5+5+3 = 13. In the last case a cap after each step would end at the limit
    // minus 20, not minus 10.
    const std::vector<Case> cases{
        {"no structures", std::nullopt, 0, 0},
        {"an empty list", std::vector<CraftingStructureModel>{}, 0, 0},
        {"three", std::vector{Structure(1, 5), Structure(0, 5), Structure(2, 3)}, 3, 13},
        {"beyond int32",
         std::vector{Structure(kMaxInt32, kMaxInt32), Structure(1, kMaxInt32), Structure(5, 1)},
         kMaxInt32, kMaxInt32},
        {"negative levels", std::vector{Structure(4, 2), Structure(-7, -5)}, -3, -3},
        // Above the cap and back: the sum is taken whole before the cap.
        {"over and back", std::vector{Structure(kMaxInt32, 1), Structure(10, 1), Structure(-20, 1)},
         kMaxInt32 - 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraftingTierModel tier = Tier(c.structures);
        EXPECT_EQ(tier.Progress(), c.progress);
        EXPECT_EQ(tier.ProgressMax(), c.progressMax);
    }
}

TEST_F(CraftingModelTest, ProgressFollowsAReplacedStructureAtOnce) {
    CraftingTierModel tier = Tier(std::vector{Structure(1, 5), Structure(0, 5)});
    ASSERT_EQ(tier.Progress(), 1);
    (*tier.Structures())[1] = Structure(3, 4);
    // The sums follow the list as it stands now: 1+3 = 4 and 5+4 = 9. A total remembered from the
    // first call would still be 1.
    EXPECT_EQ(tier.Progress(), 4);
    EXPECT_EQ(tier.ProgressMax(), 9);
}

TEST_F(CraftingModelTest, AStructureIsDamagedOnlyWhenDamagedAndItNamesItsAttacker) {
    // The id is above the int32 limit of 2147483647, so narrowing it anywhere would change it.
    const auto opponent = std::make_shared<CraftingOtherUserModel>(int64_t{9'000'000'001}, "Rival",
                                                                   "avatars/rival.png", 3);
    struct Case {
        CraftingStructureState state;
        bool withOpponent;
        bool damaged;
    };
    // Both conditions are needed: the Damaged state without an opponent gives false, and so does
    // an opponent in another state.
    const std::vector<Case> cases{
        {CraftingStructureState::Damaged, true, true},
        {CraftingStructureState::Damaged, false, false},
        {CraftingStructureState::InProgress, true, false},
        {CraftingStructureState::Completed, true, false},
        {CraftingStructureState::Awarded, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.state));
        SCOPED_TRACE(c.withOpponent);
        EXPECT_EQ(
            Structure(1, 2, c.state, c.withOpponent ? opponent : nullptr).IsStructureDamaged(),
            c.damaged);
    }
    // The id the server sends is kept whole.
    EXPECT_EQ(opponent->UserId(), 9'000'000'001);
}

}  // namespace
