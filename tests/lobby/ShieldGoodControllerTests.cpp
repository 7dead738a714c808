/*
 * Drives the shield controller's start-up from a JSON section, with and without a signed-in user.
 * A usable section sets the user's "CS" balance, and the controller's model then follows that
 * balance. The user has to be signed in before Initialize is called, otherwise no controller is
 * created.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "lobby/EnergyRechargeFixture.h"
#include "lobby/QuarloShieldGoodController.h"

namespace {

using json = engine::Json;

// The shield controller over a user signed in through the fake server.
class ShieldGoodControllerTest : public EnergyRechargeTest {};

}  // namespace

TEST_F(ShieldGoodControllerTest, RefusesAnEmptySectionAndAMissingUser) {
    ExpectErrors({"Cannot create ShieldGoodController"});
    // A complete section, so the missing user is the only reason left for the refusal.
    const json shd = {{"bae", 2}, {"cap", 5}, {"eGTe", "C"}, {"eRo", 100}};
    QuarloShieldGoodController::Initialize(&shd);
    EXPECT_TRUE(
        Logged("Cannot create ShieldGoodController - no valid UserModel exists and we're "
               "dependent on its shield balance."));
    LogIn();
    const json empty = json::object();
    QuarloShieldGoodController::Initialize(&empty);
    QuarloShieldGoodController::Initialize(nullptr);
    EXPECT_EQ(LinesWith("Cannot create ShieldGoodController - null or empty shieldJson.").size(),
              2u);
    EXPECT_EQ(QuarloShieldGoodController::Instance(), nullptr);
    // A refused section leaves no trace on the user: the currency is not even registered.
    EXPECT_FALSE(users->UserModel()->HasCurrencyType("CS"));
}

TEST_F(ShieldGoodControllerTest, TheSectionSetsTheShieldsAndTheModelFollowsThem) {
    LogIn();
    const json shd = {{"bae", 2}, {"cap", 5}, {"eGTe", "C"}, {"eRo", 100}};
    QuarloShieldGoodController::Initialize(&shd);
    QuarloShieldGoodController* shields = QuarloShieldGoodController::Instance();
    ASSERT_NE(shields, nullptr);
    ShieldUserModel* model = shields->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Cap(), 5);
    EXPECT_EQ(model->ExchangeGoodType(), std::optional<std::string>("C"));
    EXPECT_EQ(model->ExchangeRatio(), 100);
    EXPECT_EQ(users->UserModel()->GetBalance("CS"), 2);
    users->UserModel()->AddBalance("CS", 1);
    // The base of 2 plus the added 1, read through the model although the change was made on the
    // user.
    EXPECT_EQ(model->Balance(), 3);
    // Again: one listener, a new model.
    QuarloShieldGoodController::Initialize(&shd);
    EXPECT_EQ(QuarloShieldGoodController::Instance(), shields);
    users->UserModel()->AddBalance("CS", 1);
    // The balance stood at 3 before the second call. Ending at 3 again means it restarted from the
    // base of 2; carrying on would have given 4.
    EXPECT_EQ(shields->Model()->Balance(), 3);
}
