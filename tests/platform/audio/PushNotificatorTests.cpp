/*
 * Checks how the push notificator is created from the configured app id and how it ties the push
 * service to the notifications switch, the player's login and the external parameters. Creation
 * happens on first access, through the locator or Instance(), so configuration, facade and login
 * are put in place beforehand where a test depends on them. The fake device writes each call to
 * the push service as a line of text, and the tests compare these lines and their order. Clicks
 * and foreground arrivals are simulated by invoking the service's own events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "device/Push.h"
#include "engine/storage/Prefs.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/audio/QuarloPushNotificator.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

class PushNotificatorTest : public FakeServerFixture {
protected:
    void StoreConfig(const std::string& appId) {
        QuarloConfig config;
        config.pushService.appId = appId;
        // Points the environment's "User" server at the fake server, and it is the sole entry in
        // the list, so the configuration offers no other server.
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl())}, false, true,
                               "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
    }
    void LogIn() {
        QuarloPlatformUserController& users =
            QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // The last digit of this id is used further down: 1235 gives the tag value 5.
        server.SetPlayer("uId", 1235);
        const auto answer =
            Await(users.Login(0, users.BuildOptionalLoginDataModel(true), std::nullopt, {}));
        // A fatal assertion in a helper returns from the helper alone; the calling test is marked
        // as failed but runs on.
        ASSERT_TRUE(answer && answer->Success());
    }
    device::Push& Push() { return *device.Services().Push; }
};

}  // namespace

TEST_F(PushNotificatorTest, WithoutAnAppIdThereIsNoNotificator) {
    EXPECT_EQ(QO::C().PushNotificator(), nullptr) << "no configuration";
    // A string of spaces and a tab counts as no app id, just like the empty one.
    for (const char* blank : {"", "  \t"}) {
        StoreConfig(blank);
        EXPECT_EQ(QuarloPushNotificator::Instance(), nullptr) << "'" << blank << "'";
    }
    EXPECT_FALSE(device.Called("Push.Initialize()"));
}

TEST_F(PushNotificatorTest, ItSilencesTheServiceAndFollowsTheNotificationsSwitch) {
    StoreConfig("push-app");
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    auto facade = std::make_shared<QuarloPlatformNotificationsController>(nullptr);
    // Must come before the notificator is created, which takes its first state from the facade: on
    // leads to an opt-in, while no facade leads to an opt-out.
    ASSERT_TRUE(QO::C().HoldNotifications(facade));

    QuarloPushNotificator* push = QO::C().PushNotificator();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(QuarloPushNotificator::Instance(), push);
    const auto& calls = device.Calls();
    // Gives the position of a line's first occurrence, or the number of calls if the line is
    // missing.
    const auto at = [&](const std::string& line) {
        return std::find(calls.begin(), calls.end(), line) - calls.begin();
    };
    EXPECT_LT(at("Push.SetLogLevel(0)"), at("Push.Initialize(push-app)"));
    EXPECT_LT(at("Push.Initialize(push-app)"), at("Push.SetInAppMessagesPaused(true)"));
    EXPECT_LT(at("Push.SetInAppMessagesPaused(true)"), at("Push.OptIn()"));
    // Closes the chain. A missing line would sit at calls.size(), so the opt-in being below that
    // proves it was made, and with the comparisons above it proves the other three were made too.
    EXPECT_LT(at("Push.OptIn()"), static_cast<long>(calls.size()));

    facade->ToggleNotifications(false);
    EXPECT_TRUE(device.Called("Push.OptOut()"));
}

TEST_F(PushNotificatorTest, WithoutTheFacadeTheSubscriptionIsSwitchedOff) {
    StoreConfig("push-app");
    ASSERT_NE(QuarloPushNotificator::Instance(), nullptr);
    EXPECT_TRUE(device.Called("Push.OptOut()"));
    EXPECT_FALSE(device.Called("Push.OptIn()"));
}

TEST_F(PushNotificatorTest, WhileNotSubscribedTheStatusOnlyWarns) {
    StoreConfig("push-app");
    device.SetPushSubscribed(false);
    QuarloPushNotificator* push = QuarloPushNotificator::Instance();
    ASSERT_NE(push, nullptr);
    push->ToggleNotifications(true);
    EXPECT_FALSE(device.Called("Push.OptIn()"));
    EXPECT_FALSE(device.Called("Push.OptOut()"));
    // There is one explicit toggle but two warnings, so creation had already tried to set the
    // status once. Neither attempt reaches the service as an opt-in or opt-out.
    EXPECT_EQ(LinesWith("push service is not fully initialised").size(), 2u);
}

TEST_F(PushNotificatorTest, EachLoginLogsTheUserInAndSetsTheTags) {
    StoreConfig("push-app");
    // Logging in first means the notificator can't rely on a later login event and has to pick up
    // the user who is already there.
    LogIn();
    ASSERT_NE(QuarloPushNotificator::Instance(), nullptr);
    const auto& calls = device.Calls();
    const auto login = std::find(calls.begin(), calls.end(), "Push.Login(1235)");
    ASSERT_NE(login, calls.end()) << "a login before creation is set up at once";
    EXPECT_LT(std::find(calls.begin(), calls.end(), "Push.Initialize(push-app)"), login);

    const QuarloPlatformUserModel* user =
        QuarloPlatformUserController::PlatformInstance()->PlatformUserModel();
    ASSERT_NE(user, nullptr);
    // The whole line is matched, so the order of the tags counts as well as their values. They
    // stand in byte order, which puts the capital N of Name ahead of the lowercase names.
    const std::string tags =
        "Push.SetTags(Name=" + user->Nickname().value_or("") +
        ",activity_days=0,activity_level=0,app_version=" + std::to_string(QO::M().VersionCode()) +
        ",average_purchases=0,number_of_purchases=0,player_level=" +
        std::to_string(user->GetLevel()) + ",user_id_last_digit=5,uvs_level=0)";
    EXPECT_TRUE(device.Called(tags)) << tags;
    EXPECT_TRUE(Logged("Tag 'user_id_last_digit': 5"));

    // Counts before and after a second login, since the first has already set the same tags; one
    // more line means they are set again even though nothing changed.
    const auto before = std::count(device.Calls().begin(), device.Calls().end(), tags);
    LogIn();
    EXPECT_EQ(std::count(device.Calls().begin(), device.Calls().end(), tags), before + 1);
}

TEST_F(PushNotificatorTest, ATappedPushHandsItsUrlToTheExternalParameters) {
    StoreConfig("push-app");
    ASSERT_NE(QuarloPushNotificator::Instance(), nullptr);
    device::PushNotification tapped;
    tapped.LaunchUrl = "https://game.example/open?bc=daily7";
    tapped.RawPayload = R"({"id":"n1"})";
    // The query part of the URL, bc=daily7, is what has to come out of the external parameters as
    // the value of bc.
    Push().OnClicked.Invoke(tapped);

    EXPECT_TRUE(Logged("Got Launch URL from notification: https://game.example/open?bc=daily7"));
    EXPECT_EQ(QO::C().Get<QuarloExternalParamsManager>().GetParam("bc", false),
              std::optional<std::string>("daily7"));

    // A notification without a launch URL must be passed over, so the count of logged URLs stays
    // at 1 from the first tap.
    Push().OnClicked.Invoke(device::PushNotification{});
    EXPECT_EQ(LinesWith("Got Launch URL").size(), 1u);
}

TEST_F(PushNotificatorTest, APushInTheForegroundIsLoggedAndNotShown) {
    StoreConfig("push-app");
    ASSERT_NE(QuarloPushNotificator::Instance(), nullptr);
    device::PushNotification arriving;
    arriving.RawPayload = R"({"alert":"come back"})";
    // Handed to the event by reference and starting as false, so the true checked below can only
    // come from the handler.
    bool preventDisplay = false;
    Push().OnForeground.Invoke(arriving, preventDisplay);
    EXPECT_TRUE(preventDisplay);
    EXPECT_TRUE(Logged(R"({"alert":"come back"})"));
}
