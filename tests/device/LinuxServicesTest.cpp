/*
 * Pins down how the Linux device services answer on a desktop: notifications are kept in a list
 * and logged, sign-in and ads report that they are unavailable, and tracking consent is already
 * granted. The tasks examined here are complete when returned, so results are read without
 * draining the main thread. The last test covers the shared service set and restores it when done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "device/LinuxDebugPanel.h"
#include "device/LinuxHaptics.h"
#include "device/LinuxLocalNotifications.h"
#include "device/LinuxPublisherSdk.h"
#include "device/LinuxSocialSignIn.h"
#include "device/LinuxTrackingConsent.h"
#include "device/Services.h"
#include "engine/core/MainThread.h"
#include "support/LogRecorder.h"

namespace {

class LinuxServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThread::MarkCurrentThreadAsMain(); }
    LogRecorder log;
};

device::LocalNotification Notification(int32_t id, const std::string& body) {
    device::LocalNotification n;
    n.Id = id;
    n.Title = "Gondel";
    n.Body = body;
    // One hour ahead, so the notification is not yet due while the test runs.
    n.FireTimeLocal = std::chrono::system_clock::now() + std::chrono::hours(1);
    n.Channel = "channel_reminders";
    return n;
}

std::vector<int32_t> Ids(const device::LinuxLocalNotifications& notifications) {
    std::vector<int32_t> ids;
    for (const auto& n : notifications.Scheduled())
        ids.push_back(n.Id);
    return ids;
}

TEST_F(LinuxServicesTest, LocalNotificationsAreKeptInAListByIdAndLogged) {
    device::LinuxLocalNotifications notifications;
    notifications.RegisterChannel({"channel_reminders", "android_channel", "General", 3});
    notifications.Schedule(Notification(1, "daily"));
    notifications.Schedule(Notification(2, "hourly"));
    notifications.Schedule(Notification(1, "daily again"));
    // Scheduling id 1 again drops the old entry and appends the new one: 1, 2, 1 ends as {2, 1},
    // with the later body at the back.
    EXPECT_EQ(Ids(notifications), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(notifications.Scheduled().back().Body, "daily again");
    EXPECT_TRUE(log.Contains("Local notification 1 scheduled for "));

    notifications.Cancel(1);
    EXPECT_EQ(Ids(notifications), std::vector<int32_t>{2});
    // Cancelling an id that was never scheduled must be accepted.
    notifications.Cancel(99);
    notifications.CancelAllScheduled();
    EXPECT_TRUE(notifications.Scheduled().empty());
    // Cancelling every notification leaves the registered channel in place.
    EXPECT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.PermissionStatus(), device::NotificationPermission::Granted);
    EXPECT_TRUE(notifications.RequestPermission().Result());
}

TEST_F(LinuxServicesTest, EverySocialSignInAnswersNotAvailable) {
    device::LinuxSocialSignIn social;
    const std::vector<engine::Task<device::SignInResult>> answers = {
        social.FacebookRetrieveLoginStatus(),
        social.FacebookLogIn({"public_profile"}),
        social.GoogleSignInSilently(),
        social.GoogleSignIn(),
        social.GoogleSignOut(),
        social.AppleQuickLogin(),
        social.AppleLoginWithAppleId(),
    };
    for (const auto& answer : answers) {
        // Completion is asserted before Result() is read, so a pending answer ends the test here.
        ASSERT_TRUE(answer.Completed());
        EXPECT_EQ(answer.Result().Status, device::SignInStatus::NotAvailable);
        EXPECT_EQ(answer.Result().Error, "not available");
        EXPECT_TRUE(answer.Result().Token.empty());
    }
    EXPECT_FALSE(social.FacebookInitialize().Result());
    EXPECT_FALSE(social.FacebookIsLoggedIn());
    EXPECT_EQ(social.FacebookCurrentAccessToken().Status, device::SignInStatus::NotAvailable);
    // A graph request answers with a JSON null, which callers must be ready for in place of an
    // object.
    EXPECT_TRUE(social.FacebookGraphRequest("/me").Result().is_null());
}

TEST_F(LinuxServicesTest, PublisherSdkInitialisesAtOnceWithoutAds) {
    device::LinuxPublisherSdk sdk;
    int initialised = 0;
    // The SDK passes its own consent flags to the callback, with analytics consent granted
    // although the caller supplied empty options.
    sdk.Initialize({}, [&](const device::ConsentFlags& flags) {
        ++initialised;
        EXPECT_TRUE(flags.AnalyticsConsentGranted);
    });
    // The callback has already run when Initialize returns. Counting it matters because the check
    // inside the lambda would be skipped silently if it were not called.
    EXPECT_EQ(initialised, 1);
    EXPECT_FALSE(sdk.IsRewardedAvailable());
    EXPECT_FALSE(sdk.IsInterstitialAvailable());
    const auto rewarded = sdk.ShowRewarded("booster");
    ASSERT_TRUE(rewarded.Completed());
    EXPECT_FALSE(rewarded.Result().completed);
    EXPECT_FALSE(sdk.ShowInterstitial("").Result());

    log.Clear();
    // Null parameters are accepted, and the event becomes a single debug line that contains its
    // name.
    sdk.SendEvent("app_open", nullptr, {device::AnalyticsService::GameAnalytics});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].isDebug);
    EXPECT_NE(log.Lines()[0].message.find("app_open"), std::string::npos);
}

TEST_F(LinuxServicesTest, DesktopStubsAnswerWithoutADevice) {
    device::LinuxTrackingConsent tracking;
    EXPECT_EQ(tracking.Status(), device::TrackingStatus::Authorized);
    EXPECT_EQ(tracking.Request().Result(), device::TrackingStatus::Authorized);

    device::LinuxHaptics haptics;
    EXPECT_FALSE(haptics.IsSupported());
    // Clips are still checked without haptics hardware: a JSON object gets a nonzero id, and text
    // that does not parse gets 0.
    EXPECT_NE(haptics.LoadClip(R"({"version":{"major":1}})"), 0);
    EXPECT_EQ(haptics.LoadClip("not a clip"), 0);

    device::LinuxDebugPanel panel;
#ifdef GONDEL_DEV_TOOLS
    EXPECT_TRUE(panel.IsAvailable());
#else
    EXPECT_FALSE(panel.IsAvailable());
#endif
    // Sending a report fails in both builds, even where the panel says it is available.
    EXPECT_FALSE(panel.SendReport("text", false).Result());
}

TEST_F(LinuxServicesTest, TheCurrentSetStartsLinuxAndInstallReplacesOnlyWhatIsGiven) {
    // Starts from the default set, whatever an earlier test in the same process installed.
    device::Services::Reset();
    device::Services& current = device::Services::Current();
    ASSERT_NE(current.System, nullptr);
    ASSERT_NE(current.AppSettings, nullptr);
    ASSERT_NE(current.SocialSignIn, nullptr);
    EXPECT_EQ(current.System->Platform(), "Linux");

    auto haptics = std::make_shared<device::LinuxHaptics>();
    // A copy of the pointer, taken before Install, so the later comparison is with the old service
    // and not with whatever current refers to by then.
    const auto system = current.System;
    device::Services replacement;
    // Only this member is set. The ones left null in the replacement mean "keep the current
    // service", as the System check shows.
    replacement.Haptics = haptics;
    device::Services::Install(replacement);
    EXPECT_EQ(device::Services::Current().Haptics, haptics);
    EXPECT_EQ(device::Services::Current().System, system);
    // The checks after Install are EXPECTs, which do not return early, so the default set is
    // restored even when one of them fails.
    device::Services::Reset();
}

}  // namespace
