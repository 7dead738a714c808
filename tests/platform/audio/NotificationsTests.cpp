/*
 * Follows the notifications switch from the stored status through the system permission to what is
 * scheduled on the device. A facade is built over a controller that lives once per world, so tests
 * that need a second fresh start reset that controller first. The stored status and the device
 * permission are set before the facade is made, because construction already compares them,
 * cancels old notifications and may ask for permission. Later steps toggle the switch, pause and
 * resume the application, or answer a held permission request, and then check Prefs, the device
 * and the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/LinuxLocalNotifications.h"
#include "engine/core/Clock.h"
#include "engine/core/Find.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "platform/audio/QuarloNotificationsController.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/common/QuarloBackgroundListener.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"

namespace {

using namespace std::chrono_literals;
using Permission = device::NotificationPermission;

// Counts the requests to open the system settings, so tests can tell a silent change from one that
// bothers the player.
class CountingPrompter : public ISystemNotificationChangePrompter {
public:
    void PromptUserToChangeSystemNotificationSettings() override { ++prompts; }
    int prompts = 0;
};

// A notification centre whose permission cannot be read.
class UnreadablePermission : public device::LinuxLocalNotifications {
public:
    device::NotificationPermission PermissionStatus() override {
        throw std::runtime_error("no activity");
    }
};

class NotificationsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device.Install();
        // The level is set through a static call and so outlasts the fixture, which is why
        // TearDown puts Info back.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    // The facade as the start-up makes it, held by the locator.
    QuarloPlatformNotificationsController& MakeFacade() {
        auto facade = std::make_shared<QuarloPlatformNotificationsController>(prompter);
        EXPECT_TRUE(QO::C().HoldNotifications(facade));
        // The local pointer ends here; the reference stays valid because the locator holds a share
        // of the facade.
        return *QO::C().Notifications();
    }
    static int32_t StoredStatus() {
        // Returns -5 while nothing is stored, which keeps "not asked yet" apart from off (0) and
        // on (1).
        return engine::Prefs::Store().GetInt("EnableNotificationsStatus", -5);
    }
    std::vector<int32_t> ScheduledIds() const {
        std::vector<int32_t> ids;
        for (const auto& n : device.ScheduledNotifications())
            ids.push_back(n.Id);
        return ids;
    }

    FakeDevice device;
    std::shared_ptr<CountingPrompter> prompter = std::make_shared<CountingPrompter>();
};

}  // namespace

TEST_F(NotificationsTest, TheFirstLaunchAsksForThePermissionAndStoresTheAnswer) {
    for (const bool granted : {true, false}) {
        engine::Prefs::Store().DeleteKey("EnableNotificationsStatus");
        // Without this reset the second pass would get the controller of the first, since
        // initialising again returns the existing one, and no new permission request would be
        // made.
        engine::WorldScoped<QuarloNotificationsController>::Set(nullptr);
        device.SetNotificationPermission(Permission::NotDetermined, granted);
        // Keeps the request open, so the state between question and answer can be examined.
        device.HoldPermissionRequests(true);
        // The count runs on over both passes, so the check is for one more than before and not for
        // a fixed number.
        const int cancelsBefore = device.CancelAllScheduledCount();

        QuarloPlatformNotificationsController facade(prompter);
        EXPECT_EQ(device.CancelAllScheduledCount(), cancelsBefore + 1);
        EXPECT_TRUE(device.Called("LocalNotifications.RequestPermission()"));
        // Dropped, not postponed: the history stays empty and the status is still unset while the
        // answer is open.
        facade.ScheduleNotification(1, 1h, "header", "body");
        EXPECT_TRUE(device.ScheduleHistory().empty()) << "scheduled before the answer";
        EXPECT_EQ(StoredStatus(), -5);

        // Returns how many requests were answered; 1 means that construction asked exactly once.
        // The stored status then becomes 1 or 0 to match the answer.
        EXPECT_EQ(device.AnswerPermissionRequests(granted), 1);
        EXPECT_EQ(StoredStatus(), granted ? 1 : 0);
        EXPECT_EQ(facade.AreNotificationsEnabled(), granted);
        EXPECT_TRUE(Logs().Contains(std::string("User consent to notifications: ") +
                                    (granted ? "True" : "False")));
    }
}

TEST_F(NotificationsTest, AStoredOnFollowsTheSystemDownAtStartAndOnResume) {
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    device.SetNotificationPermission(Permission::Denied, false);
    {
        // The first half covers the start: stored 1 with a denied system gives 0 during
        // construction, and the prompter stays quiet because the player didn't ask for anything.
        // The block ends this facade before the controller is reset for the second half.
        QuarloPlatformNotificationsController facade(prompter);
        EXPECT_FALSE(facade.AreNotificationsEnabled());
        EXPECT_EQ(StoredStatus(), 0);
        EXPECT_EQ(prompter->prompts, 0);
    }

    engine::WorldScoped<QuarloNotificationsController>::Set(nullptr);
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    device.SetNotificationPermission(Permission::Granted, true);
    QuarloPlatformNotificationsController& facade = MakeFacade();
    EXPECT_TRUE(facade.AreNotificationsEnabled());
    std::vector<bool> changes;
    // The returned subscription is kept in a variable so that it lives through the resume. The
    // list is declared before it and therefore destroyed after it, so the captured reference stays
    // valid.
    auto subscription = facade.OnNotificationStatusChanged.AddScoped(
        [&](bool enabled) { changes.push_back(enabled); });

    Step();  // the listener hears the application once it has started
    device.SetNotificationPermission(Permission::Denied, false);
    GoToBackground();
    EXPECT_TRUE(changes.empty()) << "nothing happens on pause";
    ReturnFromBackground();

    // One pause and resume gives a single event carrying false, in step with the stored 0.
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(facade.AreNotificationsEnabled());
    EXPECT_EQ(StoredStatus(), 0);
}

TEST_F(NotificationsTest, TheSwitchNeverFollowsTheSystemUp) {
    // The counterpart of following the system down: an off chosen earlier has to survive a resume,
    // or the game would switch itself on against the player's choice.
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 0);
    QuarloPlatformNotificationsController& facade = MakeFacade();
    const auto listeners = engine::FindObjectsOfType<QuarloBackgroundListener>();
    // Stops the test unless there is exactly one listener, as the next line reads element 0.
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0]->GameObject().Name(), "NotificationBackgroundListener");
    Step();
    GoToBackground();
    ReturnFromBackground();
    EXPECT_FALSE(facade.AreNotificationsEnabled());
    EXPECT_EQ(StoredStatus(), 0);
}

TEST_F(NotificationsTest, SwitchingOnWhileTheSystemBlocksStoresItAndAsksThePrompter) {
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 0);
    device.SetNotificationPermission(Permission::Denied, false);
    QuarloPlatformNotificationsController& facade = MakeFacade();

    facade.ToggleNotifications(true);
    // The player's wish is stored even though the system blocks it: the status is 1 and the switch
    // reads as on, while the prompter is called once to point to the system settings.
    EXPECT_EQ(StoredStatus(), 1);
    EXPECT_TRUE(facade.IsNotificationEnabled());
    EXPECT_EQ(prompter->prompts, 1);

    device.SetNotificationPermission(Permission::Granted, true);
    facade.ToggleNotifications(true);
    EXPECT_EQ(prompter->prompts, 1) << "no prompt while the system allows notifications";
}

TEST_F(NotificationsTest, CancellingByIdOnTheFacadeLeavesTheOthersScheduled) {
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    QuarloPlatformNotificationsController& facade = MakeFacade();
    facade.ScheduleNotification(1, 1h, "daily", "body");
    facade.ScheduleNotification(2, 2h, "hourly", "body");

    // Scheduling ids 1 and 2 and cancelling 1 leaves the list with 2 alone, so the id must be
    // passed on and not treated as a request to cancel everything.
    facade.CancelPendingNotifications(1);

    EXPECT_EQ(ScheduledIds(), std::vector<int32_t>{2});
    EXPECT_TRUE(Logs().Contains("Android notification with id 1 cancelled."));
}

TEST_F(NotificationsTest, ANotificationWithoutAnIconUsesTheConfiguredDefault) {
    QuarloConfig config;
    config.notifications.defaultIcon = "icon_small";
    // Stored before the facade is made, so that the default icon is known by the time the facade
    // needs it.
    QuarloConfigManager::Store(config);
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    QuarloPlatformNotificationsController& facade = MakeFacade();
    EXPECT_TRUE(device.Called("LocalNotifications.CancelAllDisplayed()"));
    EXPECT_TRUE(device.Called("LocalNotifications.RegisterChannel(channel_reminders)"));

    const auto fireTime = engine::Clock::NowLocal() + 3h;
    // Uses a point in time, while the next two calls pass a delay counted from now. Both forms
    // must end up as a local fire time on the device.
    facade.ScheduleNotification(1, fireTime, "Head", "Body");
    facade.ScheduleNotification(2, 30min, "Head 2", "Body 2", std::string("icon_custom"));
    // An icon given as an empty string counts as no icon, so the third notification falls back to
    // icon_small just like the first.
    facade.ScheduleNotification(3, 30min, "Head 3", "Body 3", std::string());

    const auto& scheduled = device.ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].SmallIcon, "icon_small");
    EXPECT_EQ(scheduled[0].Title, "Head");
    EXPECT_EQ(scheduled[0].Body, "Body");
    EXPECT_EQ(scheduled[0].Channel, "channel_reminders");
    EXPECT_EQ(scheduled[0].FireTimeLocal, fireTime);
    EXPECT_EQ(scheduled[1].SmallIcon, "icon_custom");
    // An exact comparison, so it holds as long as the clock reads the same here as in the schedule
    // call; anything that moves the clock in between would break it.
    EXPECT_EQ(scheduled[1].FireTimeLocal, engine::Clock::NowLocal() + 30min);
    EXPECT_EQ(scheduled[2].SmallIcon, "icon_small");
    EXPECT_TRUE(Logs().Contains("Local Android notification with id 1 scheduled for "));
}

TEST_F(NotificationsTest, SwitchingOffCancelsEverythingAndDropsLaterSchedules) {
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    QuarloPlatformNotificationsController& facade = MakeFacade();
    facade.ScheduleNotification(1, 1h, "a", "b");
    facade.ToggleNotifications(false);
    facade.ScheduleNotification(2, 1h, "a", "b");
    EXPECT_TRUE(device.ScheduledNotifications().empty());
    // The history keeps what was ever scheduled, the other list what is still pending. One entry
    // in the history means the first schedule reached the device and was cancelled later, while
    // the second never got there.
    EXPECT_EQ(device.ScheduleHistory().size(), 1u);
    EXPECT_EQ(StoredStatus(), 0);
}

TEST_F(NotificationsTest, ASecondInitializeWarnsAndKeepsTheFirst) {
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);
    QuarloNotificationsController& first = QuarloNotificationsController::Initialize(prompter, "a");
    // The second call's arguments are ignored as a whole: neither the null prompter nor the icon
    // "b" replaces what the first call set.
    QuarloNotificationsController& second = QuarloNotificationsController::Initialize(nullptr, "b");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.DefaultSmallIcon(), "a");
    EXPECT_TRUE(Logs().Contains(
        "QuarloNotificationsController has already been initialized. Returning existing "
        "instance."));
}

TEST_F(NotificationsTest, AnUnreadableSystemSettingCountsAsAllowed) {
    ExpectErrors({"Exception when checking Android notification status: no activity"});
    // Replaces the services that SetUp installed with a set whose notification centre throws when
    // asked for its permission.
    device::Services services;
    services.LocalNotifications = std::make_shared<UnreadablePermission>();
    device::Services::Install(services);
    engine::Prefs::Store().SetInt("EnableNotificationsStatus", 1);

    QuarloPlatformNotificationsController& facade = MakeFacade();

    EXPECT_TRUE(facade.AreNotificationsEnabled());
    // Had the failure counted as denied, the stored 1 would have been lowered to 0 as for a
    // blocked system. A failed read must not cost the player the setting.
    EXPECT_EQ(StoredStatus(), 1);
    EXPECT_TRUE(
        Logs().Contains("Exception when checking Android notification status: no activity"));
}
