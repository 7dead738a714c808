/*
 * Checks the scriptable device fakes from the caller's side. The fixture installs a FakeDevice as
 * the current service set, a test then calls a service through Services::Current(), and the
 * outcome is read back from the fake's records. Answers can also be scripted before a call, or
 * held back and released later, so that waiting states can be observed. The installed set is
 * shared through static functions, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "device/Services.h"
#include "engine/core/MainThread.h"
#include "support/FakeDevice.h"

namespace {

using Remote = FakeDevice::Remote;

// Google Test builds a new fixture object for each test, so the fake's records start empty and
// whole lists can be compared exactly.
class FakeDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::MarkCurrentThreadAsMain();
        fake.Install();
    }
    // Runs before the fake member is destroyed, so the shared set has been reset by the time the
    // FakeDevice goes away.
    void TearDown() override { device::Services::Reset(); }

    device::Services& services() { return device::Services::Current(); }

    FakeDevice fake;
};

TEST_F(FakeDeviceTest, InstalledFakesRecordUrlsWithTheDesktopPolicy) {
    // Only the https address is accepted. Refused addresses go to a list of their own, in call
    // order, and stay out of OpenedUrls().
    EXPECT_TRUE(services().System->OpenUrl("https://example.com/a"));
    EXPECT_FALSE(services().System->OpenUrl("javascript:alert(1)"));
    EXPECT_FALSE(services().System->OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(fake.OpenedUrls(), std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(fake.RefusedUrls(),
              (std::vector<std::string>{"javascript:alert(1)", "file:///etc/passwd"}));
    services().System->SetScreenSleep(device::ScreenSleep::Never);
    // Calls are recorded as text of the form Service.Method(arguments), with the enum value
    // written by name.
    EXPECT_TRUE(fake.Called("System.SetScreenSleep(Never)"));
}

TEST_F(FakeDeviceTest, NotificationsAreRecordedScheduledAndCancelled) {
    auto& notifications = *services().LocalNotifications;
    // Id 1 is scheduled twice. After Cancel(1) only id 2 is pending, so no copy of id 1 is left,
    // while the history still counts all three Schedule calls.
    for (int32_t id : {1, 2, 1}) {
        device::LocalNotification n;
        n.Id = id;
        notifications.Schedule(n);
    }
    notifications.Cancel(1);
    // The size check is an ASSERT because the next line indexes element 0, which would be
    // undefined on an empty vector.
    ASSERT_EQ(fake.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(fake.ScheduledNotifications()[0].Id, 2);
    EXPECT_EQ(fake.ScheduleHistory().size(), 3u);
    EXPECT_EQ(fake.CancelledNotifications(), std::vector<int32_t>{1});
    notifications.CancelAllScheduled();
    EXPECT_TRUE(fake.ScheduledNotifications().empty());
    EXPECT_EQ(fake.CancelAllScheduledCount(), 1);
}

TEST_F(FakeDeviceTest, SdkInitialisationCanBeHeldForTimeOutTests) {
    // In this mode Initialize returns without running its callback. FinishSdkInitialization then
    // delivers it and returns true; a second call finds nothing waiting and returns false.
    fake.SetSdkInitialization(FakeDevice::SdkInitialization::Never);
    int answered = 0;
    services().PublisherSdk->Initialize({}, [&](const device::ConsentFlags&) { ++answered; });
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(fake.FinishSdkInitialization());
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(fake.FinishSdkInitialization());

    services().PublisherSdk->SendEvent("app_open", {{"k", "v"}},
                                       {device::AnalyticsService::Attribution});
    ASSERT_EQ(fake.AnalyticsEvents().size(), 1u);
    EXPECT_EQ(fake.AnalyticsEvents()[0].name, "app_open");
    EXPECT_EQ(fake.AnalyticsEvents()[0].params["k"], "v");
}

TEST_F(FakeDeviceTest, AdsAndReviewAnswerAsScripted) {
    auto& sdk = *services().PublisherSdk;
    // Without a script the task is already complete and reports an ad that was not completed.
    EXPECT_FALSE(sdk.ShowRewarded("x").Result().completed);
    // The inner braces are the result ShowRewarded hands back: completed, with 31.0 seconds
    // watched.
    fake.SetRewarded(true, {true, 31.0});
    const auto rewarded = sdk.ShowRewarded("booster").Result();
    EXPECT_TRUE(rewarded.completed);
    EXPECT_DOUBLE_EQ(rewarded.watchedSeconds, 31.0);
    EXPECT_TRUE(fake.Called("PublisherSdk.ShowRewarded(booster)"));

    EXPECT_FALSE(services().System->RequestReview().Result().has_value());
    fake.SetReviewFlow(device::ReviewInfo{"r1"}, true);
    const auto info = services().System->RequestReview().Result();
    // Guards the dereference of info below, which needs a value. Before SetReviewFlow the same
    // request gives an empty optional.
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(services().System->LaunchReview(*info).Result());
    EXPECT_TRUE(fake.Called("System.LaunchReview(r1)"));
}

TEST_F(FakeDeviceTest, SignInDefaultsToNotAvailableAndCarriesAScriptedToken) {
    auto& social = *services().SocialSignIn;
    EXPECT_EQ(social.GoogleSignIn().Result().Status, device::SignInStatus::NotAvailable);
    device::SignInResult ok;
    ok.Status = device::SignInStatus::Success;
    // Clearing the error keeps failure text out of the success result, whatever a
    // default-constructed one holds.
    ok.Error.clear();
    ok.UserId = "g-1";
    ok.Token = "id-token";
    fake.SetSignInResult(ok);
    const auto result = social.GoogleSignIn().Result();
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Token, "id-token");
}

TEST_F(FakeDeviceTest, RemoteSettingsFetchesCanFailOrBeHeld) {
    auto& cloud = *services().Cloud;
    // Two sets are scripted: the values served now and those a successful fetch brings in. The
    // fallback passed to GetBool is the opposite of the expected value, so a missing key could not
    // pass for a stored one.
    fake.SetRemoteValues(Remote::Cloud, {{"flag", false}});
    fake.SetFetchedValues(Remote::Cloud, {{"flag", true}});
    EXPECT_FALSE(cloud.GetBool("flag", true));

    fake.SetFetchAnswer(Remote::Cloud, FakeDevice::FetchAnswer::Fail);
    EXPECT_FALSE(cloud.Fetch(engine::Duration::zero()).Result());
    // A failed fetch must leave the served value alone, so flag is still false and not the fetched
    // true.
    EXPECT_FALSE(cloud.GetBool("flag", true));

    fake.SetFetchAnswer(Remote::Cloud, FakeDevice::FetchAnswer::Hold);
    std::vector<bool> completed;
    cloud.OnFetchCompleted.Add([&](bool ok) { completed.push_back(ok); });
    // The held fetch stays pending until ReleaseFetches, which returns how many it released, here
    // 1. Its flag becomes both the task's result and the argument of OnFetchCompleted.
    auto fetch = cloud.Fetch(engine::Duration::zero());
    EXPECT_FALSE(fetch.Completed());
    EXPECT_EQ(fake.ReleaseFetches(Remote::Cloud, true), 1);
    ASSERT_TRUE(fetch.Completed());
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(completed, std::vector<bool>{true});
    // The Cloud service shows fetched values as soon as the fetch succeeds, with no Activate call.
    EXPECT_TRUE(cloud.GetBool("flag", false));

    // The app-settings service activates separately.
    auto& appSettings = *services().AppSettings;
    fake.SetFetchedValues(Remote::AppSettings, {{"n", 3}});
    EXPECT_TRUE(appSettings.Fetch(std::chrono::seconds(60)).Result());
    // The fetch succeeded but n still reads as the fallback 0; only Activate makes the fetched 3
    // visible.
    EXPECT_EQ(appSettings.GetInt("n", 0), 0);
    EXPECT_TRUE(appSettings.Activate().Result());
    EXPECT_EQ(appSettings.GetInt("n", 0), 3);
    EXPECT_TRUE(fake.Called("AppSettings.Activate()"));
}

TEST_F(FakeDeviceTest, DebugReportsAndHapticsAreRecorded) {
    // Available until switched off, as a release build's panel is.
    EXPECT_TRUE(services().DebugPanel->IsAvailable());
    fake.SetDebugPanelAvailable(false);
    EXPECT_FALSE(services().DebugPanel->IsAvailable());
    fake.SetDebugPanelAvailable(true);
    EXPECT_TRUE(services().DebugPanel->SendReport("stuck", true).Result());
    ASSERT_EQ(fake.DebugReports().size(), 1u);
    EXPECT_EQ(fake.DebugReports()[0].text, "stuck");
    EXPECT_TRUE(fake.DebugReports()[0].attachScreenshot);

    auto& haptics = *services().Haptics;
    haptics.PlayPreset(device::HapticKind::LightImpact);
    haptics.PlayConstant(0.5f, 0.2f, 0.1f);
    const device::ClipId clip = haptics.LoadClip(R"({"signals":{}})");
    haptics.PlayClip(clip);
    // Clip text that is not JSON gets id 0, the failure value.
    EXPECT_EQ(haptics.LoadClip("nope"), 0);
    const auto& entries = fake.Haptics().Entries();
    // Loading leaves no entry: two LoadClip calls and three plays give three entries, in play
    // order.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].op, RecordingHaptics::Op::Preset);
    EXPECT_EQ(entries[0].kind, device::HapticKind::LightImpact);
    EXPECT_EQ(entries[1].op, RecordingHaptics::Op::Constant);
    EXPECT_FLOAT_EQ(entries[1].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(entries[1].duration, 0.1f);
    EXPECT_EQ(entries[2].op, RecordingHaptics::Op::Clip);
    EXPECT_EQ(entries[2].clip, clip);
    EXPECT_FALSE(entries[2].loop);
    EXPECT_EQ(fake.Haptics().ClipText(clip), R"({"signals":{}})");
}

TEST_F(FakeDeviceTest, PushCallsAreRecordedAndItsEventsReachSubscribers) {
    auto& push = *services().Push;
    push.Initialize("app-id");
    push.Login("42");
    push.SetTags({{"player_level", "7"}, {"Name", ""}});
    push.OptOut();
    // The whole call log is compared, so an extra or reordered call fails the test. Tags are
    // printed sorted by key, with Name before player_level because capitals sort first, and an
    // empty value still shows as "Name=".
    EXPECT_EQ(fake.Calls(),
              (std::vector<std::string>{"Push.Initialize(app-id)", "Push.Login(42)",
                                        "Push.SetTags(Name=,player_level=7)", "Push.OptOut()"}));

    push.OnForeground.Add(
        [](const device::PushNotification&, bool& preventDisplay) { preventDisplay = true; });
    bool preventDisplay = false;
    // The flag is passed by reference, so a subscriber's change must come back to the code that
    // raised the event.
    push.OnForeground.Invoke(device::PushNotification{"t", "b", "", "{}"}, preventDisplay);
    EXPECT_TRUE(preventDisplay);
}

TEST_F(FakeDeviceTest, FakesOutliveTheFakeDeviceThatMadeThem) {
    std::shared_ptr<device::LocalNotifications> notifications;
    {
        FakeDevice other;
        // The shared pointer keeps the fake alive after the block destroys other, so Schedule has
        // to work without the FakeDevice that created it.
        notifications = other.Services().LocalNotifications;
    }
    device::LocalNotification n;
    n.Id = 7;
    notifications->Schedule(n);  // no use after free under ASan
    SUCCEED();
}

}  // namespace
