/*
 * Signs a user in against a fake server and checks how the adapter turns the platform user model
 * into the small record that features read. Player fields are set on the server first, the login
 * brings them into the model, and GetUserData then copies and interprets them. Without a login
 * there is no model, and the record keeps its default values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// The user data of a user signed in against the test peer.
class AdapterUserDataTest : public FakeServerFixture {
protected:
    // The configuration is stored before the user controller is created, and both point at the
    // test peer's address.
    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl())}, false, true,
                               "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }
    // The two fields must be set before the login, whose answer carries them. Calling it again
    // signs in anew, so one test can walk through many values.
    QuarloFeatureUserData LogInAs(int accountStatus, int userType) {
        server.SetPlayer("aSs", accountStatus);
        server.SetPlayer("uTe", userType);
        EXPECT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        return QuarloAdapter::Instance().GetUserData();
    }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(AdapterUserDataTest, BeforeALoginTheRecordIsAllZeros) {
    EXPECT_EQ(QO::M().User(), nullptr);
    EXPECT_EQ(QuarloAdapter::Instance().GetUserData(), QuarloFeatureUserData{});
}

TEST_F(AdapterUserDataTest, TheRecordComesFromThePlatformUserModel) {
    server.SetPlayer("uId", 4242);
    server.SetPlayer("nie", "Ana");
    server.SetPlayer("lel", 17);
    // Larger than a 32-bit integer can hold, so a narrowing on the way to CoinsBalance would show.
    server.SetPlayer("cBe", 987654321012);
    server.SetPlayer("rDs", 33);
    const QuarloFeatureUserData data = LogInAs(1, 1);
    ASSERT_NE(QO::M().User(), nullptr);
    EXPECT_EQ(data.ID, 4242);
    EXPECT_EQ(data.Level, 17);
    EXPECT_EQ(data.Nickname, "Ana");
    EXPECT_EQ(data.CoinsBalance, 987654321012);
    EXPECT_EQ(data.DaysSinceReg, 33);
    EXPECT_TRUE(data.AllowedToPurchase);
    EXPECT_FALSE(data.IsPaying);
}

// Each rule is varied while the other input is held fixed: user type 0 in the first loop, account
// status 1 in the second.
TEST_F(AdapterUserDataTest, PurchaseIsAllowedByAccountStatusAndPayingByUserType) {
    struct Case {
        int accountStatus;
        bool allowed;
    };
    // BanFromLogin 0 ... BanFromVideoAndWarnBeforeBan 6: only the purchase bans refuse.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true},
                          Case{4, true}, Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.accountStatus);
        EXPECT_EQ(LogInAs(c.accountStatus, 0).AllowedToPurchase, c.allowed);
    }
    struct PayingCase {
        int userType;
        bool paying;
    };
    // Unknown 0, NonPaying 1, Paying 2; an unknown number reads as Unknown.
    for (const PayingCase& c :
         {PayingCase{0, false}, PayingCase{1, false}, PayingCase{2, true}, PayingCase{9, false}}) {
        SCOPED_TRACE(c.userType);
        EXPECT_EQ(LogInAs(1, c.userType).IsPaying, c.paying);
    }
}
