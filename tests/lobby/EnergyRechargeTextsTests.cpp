/*
 * Checks the exact texts the supplier offers, then draws repeatedly to see that a header always
 * comes with the body at the same index. Both tests read the supplier's own lists, so the second
 * stays valid if only the wording changes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lobby/EnergyRechargeDefaultNotificationTextSupplier.h"
#include "support/EngineFixture.h"

namespace {

class EnergyRechargeTextsTest : public EngineFixture {};

}  // namespace

TEST_F(EnergyRechargeTextsTest, TheEnergyTextsAreExactlyTheTwoPairs) {
    EnergyRechargeDefaultNotificationTextSupplier supplier;
    // Byte for byte: U+26A1 is E2 9A A1, with no variation selector after it.
    EXPECT_EQ(supplier.EnergyHeaders(),
              (std::vector<std::string>{"\xE2\x9A\xA1 Fully charged \xE2\x9A\xA1",
                                        "Energy maxed! \xE2\x9A\xA1"}));
    EXPECT_EQ(supplier.EnergyBodies(),
              (std::vector<std::string>{"No time to lose, time to play", "Don't miss out!"}));
}

TEST_F(EnergyRechargeTextsTest, ARandomPickNeverMixesTwoPairs) {
    EnergyRechargeDefaultNotificationTextSupplier supplier;
    const std::set<std::pair<std::string, std::string>> pairs = {
        {supplier.EnergyHeaders()[0], supplier.EnergyBodies()[0]},
        {supplier.EnergyHeaders()[1], supplier.EnergyBodies()[1]}};
    std::set<std::pair<std::string, std::string>> seen;
    // If both pairs are equally likely, the chance that 200 draws miss one is 2 * 0.5^200, so the
    // final comparison with the full set does not fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        const NotificationText text = supplier.GetNotificationText();
        EXPECT_TRUE(pairs.contains({text.Header, text.Body})) << text.Header << " / " << text.Body;
        seen.insert({text.Header, text.Body});
    }
    EXPECT_EQ(seen, pairs);
    EXPECT_FALSE(Logs().Contains("out of range"));
}
