/*
 * Checks that the socket variants of the crafting comms refuse every operation in the table: the
 * returned task is already completed, its result is false, one error line naming the operation is
 * logged and no exception escapes. The table stores calls still to be made, so the loop can count
 * the log lines before and after each one. Compile-time checks tie the cheats of the Evergreen
 * comms, socket and REST, to GONDEL_DEV_TOOLS.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingRestCommsEvergreen.h"
#include "crafting/comms/CraftingSocketCommsEvergreen.h"
#include "crafting/comms/CraftingSocketCommsSocial.h"
#include "support/EngineFixture.h"

namespace {

// The cheats are part of the comms only where the development tools are.
template <typename Comms>
concept HasCheats = requires(Comms& comms) {
    // Nothing is run here: the concept holds when both calls compile, and a call that does not
    // compile makes it false instead of breaking the build.
    comms.CheatPurgePlan();
    comms.CheatSetTier(1);
};
#if GONDEL_DEV_TOOLS
// One build proves one branch only, so both settings of the switch have to be compiled to cover
// the two.
static_assert(HasCheats<CraftingSocketCommsEvergreen>);
static_assert(HasCheats<CraftingRestCommsEvergreen>);
#else
static_assert(!HasCheats<CraftingSocketCommsEvergreen>);
static_assert(!HasCheats<CraftingRestCommsEvergreen>);
#endif

class CraftingSocketCommsTest : public EngineFixture {};

TEST_F(CraftingSocketCommsTest, EveryOperationFailsAtOnceWithItsLineAndNothingThrows) {
    ExpectErrors({"is not implemented"});
    CraftingSocketCommsEvergreen evergreen;
    CraftingSocketCommsSocial social;
    struct Case {
        std::string line;
        // Whether the task ended at once with a failed result.
        std::function<bool()> failsAtOnce;
    };
    // Completed() is read first, so Result() is asked only of a finished task. The explicit cast
    // lets one lambda serve all the result types.
    const auto failed = [](const auto& task) {
        return task.Completed() && !static_cast<bool>(task.Result());
    };
    // The lambdas hold both comms by reference, so these must outlive the table.
    const std::vector<Case> cases {
        {"CraftingSocketCommsEvergreen.Build", [&] { return failed(evergreen.Build(0)); }},
            {"CraftingSocketCommsEvergreen.CompleteFtue",
             [&] { return failed(evergreen.CompleteFtue()); }},
            {"CraftingSocketCommsEvergreen.GetActivePlans",
             [&] { return failed(evergreen.GetActivePlans()); }},
            {"CraftingSocketCommsEvergreen.GetUserPlanProgress",
             [&] { return failed(evergreen.GetUserPlanProgress()); }},
            {"CraftingSocketCommsEvergreen.CollectTierJackpot",
             [&] { return failed(evergreen.CollectTierJackpot()); }},
            {"CraftingSocketCommsEvergreen.CollectPlanJackpot",
             [&] { return failed(evergreen.CollectPlanJackpot()); }},
#if GONDEL_DEV_TOOLS
            {"CraftingSocketCommsEvergreen.CheatPurgePlan",
             [&] { return failed(evergreen.CheatPurgePlan()); }},
            {"CraftingSocketCommsEvergreen.CheatSetTokenBalance",
             [&] { return failed(evergreen.CheatSetTokenBalance(5)); }},
            {"CraftingSocketCommsEvergreen.CheatGetVillageAssets",
             [&] { return failed(evergreen.CheatGetVillageAssets(1)); }},
            {"CraftingSocketCommsEvergreen.CheatResetFtue",
             [&] { return failed(evergreen.CheatResetFtue()); }},
            {"CraftingSocketCommsEvergreen.CheatAlmostCompleteTier",
             [&] { return failed(evergreen.CheatAlmostCompleteTier()); }},
            {"CraftingSocketCommsEvergreen.CheatSetTier",
             [&] { return failed(evergreen.CheatSetTier(2)); }},
            {"CraftingSocketCommsSocial.CheatPurgePlan",
             [&] { return failed(social.CheatPurgePlan()); }},
#endif
            {"CraftingSocketCommsSocial.Build", [&] { return failed(social.Build(1)); }},
            {"CraftingSocketCommsSocial.CompleteFtue",
             [&] { return failed(social.CompleteFtue()); }},
            {"CraftingSocketCommsSocial.GetCraftingConfig",
             [&] { return failed(social.GetCraftingConfig()); }},
            {"CraftingSocketCommsSocial.GetVillageToAttack",
             [&] { return failed(social.GetVillageToAttack(std::nullopt)); }},
            {"CraftingSocketCommsSocial.AttackStructure",
             [&] { return failed(social.AttackStructure(0, nullptr, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Earlier cases leave their lines in the log. If it starts empty, the third case finds 2
        // lines and must leave 3.
        const size_t before = Logs().Lines().size();
        // Starts as false so that a call that throws fails the next check too.
        bool result = false;
        EXPECT_NO_THROW(result = c.failsAtOnce());
        EXPECT_TRUE(result);
        const auto& lines = Logs().Lines();
        // Asserted, because back() below needs a line to be there.
        ASSERT_EQ(lines.size(), before + 1);
        // Matching from the closing bracket to the opening one pins the whole name, so a longer
        // name that merely contains this one is not accepted.
        EXPECT_NE(lines.back().message.find("] " + c.line + " is not implemented ["),
                  std::string::npos)
            << lines.back().message;
        EXPECT_EQ(lines.back().type, engine::LogType::Error);
    }
}

}  // namespace
