// The game's local reminders as the fake device records them on the manual
// clock: the week of daily-login notifications of the lobby's component, and
// the battle pass's three reminders against the plan's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Files.h"
#include "gondel/flow/match/GondelNotificationTexts.h"
#include "gondel/lobby/root/GondelBattlePassController.h"
#include "gondel/lobby/root/GondelBattlePassNotificationController.h"
#include "gondel/lobby/root/GondelNotifications.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// The fixture registers only the notification texts and leaves the notifications facade unset. A
// test that wants reminders scheduled calls HoldFacade() first, and one that leaves it out runs
// the path that only logs. Results are read back from the fake device, with due times measured
// against the manual clock.
class GondelRemindersTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The shipped texts under a catalogue of the test's own, so that no
        // shipped scene is registered for the process.
        const std::filesystem::path own = PersistentDir() / "reminder-assets";
        ASSERT_TRUE(engine::Files::CreateDirectories(own));
        // The catalogue names its data file without a directory, so the shipped file is copied
        // next to it. Both are in place before the catalogue is registered.
        ASSERT_TRUE(
            engine::Files::WriteText(own / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [ { "key": "GondelNotificationTexts", "type": "DataAsset",
                           "file": "GondelNotificationTexts.data.json" } ] })"));
        std::filesystem::copy_file(std::filesystem::path(GONDEL_SOURCE_DIR) /
                                       "assets/gondel/GondelNotificationTexts.data.json",
                                   own / "GondelNotificationTexts.data.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Assets::AddCatalogFile(own / "catalog.json");
    }
    void HoldFacade() {
        ASSERT_TRUE(QO::C().HoldNotifications(
            std::make_shared<QuarloPlatformNotificationsController>(nullptr)));
    }
    // Seconds from now to the scheduled notification of id; none when it is
    // not scheduled.
    std::optional<int64_t> DueIn(int32_t id) {
        // The added half second turns the cast's truncation into rounding to the nearest second:
        // with 86,399.7 s left, the sum of 86,400.2 gives 86,400, where the bare cast would give
        // 86,399. If an id were scheduled twice, the first entry found would decide.
        for (const auto& n : device.ScheduledNotifications())
            if (n.Id == id)
                return std::chrono::duration_cast<std::chrono::seconds>(
                           n.FireTimeLocal - engine::Clock::NowLocal() +
                           std::chrono::milliseconds(500))
                    .count();
        return std::nullopt;
    }
    // Each call adds a new object with its own component and leaves any earlier one in place, so a
    // second call stands for another start over the reminders already on the device. The frames
    // let the component do its work before the caller looks.
    void StartNotifications() {
        engine::GameObject::Create("Notifications")->AddComponent<GondelNotifications>();
        StepFrames(3);
    }
};

}  // namespace

// The five hours between the two starts tell old reminders from new ones: a day 1 reminder kept
// from the first start would now be due in 19 hours, not 24. Scheduling on top of the old ones
// would leave more than seven entries.
TEST_F(GondelRemindersTest, EachStartKeepsExactlyOneWeekOfDailyLoginReminders) {
    HoldFacade();
    StartNotifications();
    Clock().Advance(std::chrono::hours(5));
    StepFrames(1);
    StartNotifications();

    const auto& scheduled = device.ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 7u);
    for (int32_t day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Ids run from 1000 for day 1 to 1006 for day 7, the same range the cancel check below
        // walks through.
        const int32_t id = 999 + day;
        EXPECT_EQ(DueIn(id), int64_t{day} * 86'400) << "a day further each, from the last start";
        const auto it = std::find_if(scheduled.begin(), scheduled.end(),
                                     [id](const auto& n) { return n.Id == id; });
        // This has to stop the test on failure, because the iterator is dereferenced right after.
        ASSERT_NE(it, scheduled.end());
        EXPECT_FALSE(it->Title.empty());
        EXPECT_FALSE(it->Body.empty());
        // Day 1 is held only to having some title and body; from day 2 on the texts must be
        // exactly those chosen for that day.
        if (day > 1) {
            const auto [header, body] = GondelNotificationTexts().GetDailyLoginTextsForDay(day);
            EXPECT_EQ(it->Title, header);
            EXPECT_EQ(it->Body, body);
        }
    }
    // Two cancels per id fit one cancel at each of the two starts, the first included, although
    // that one finds no reminder of an earlier start.
    for (int32_t id = 1000; id <= 1006; ++id)
        EXPECT_EQ(std::count(device.CancelledNotifications().begin(),
                             device.CancelledNotifications().end(), id),
                  2)
            << id;
}

// The cancel list must stay empty too: without the facade the component gives up before it clears
// old reminders, not just before it schedules new ones.
TEST_F(GondelRemindersTest, WithoutTheNotificationsFacadeNothingIsScheduled) {
    StartNotifications();
    EXPECT_TRUE(device.ScheduledNotifications().empty());
    EXPECT_TRUE(device.CancelledNotifications().empty());
    EXPECT_TRUE(
        Logged("Notifications controller is disabled. Cannot schedule daily login notifications."));
}

TEST_F(GondelRemindersTest, BattlePassRemindersFollowTheTimeLeftInThePlan) {
    HoldFacade();
    struct Case {
        int64_t hoursLeft;
        std::optional<int64_t> firstDay, lastDay, lastSixHours;  // hours from now
    };
    // The last-day reminder falls 24 hours before the end and the last-six-hours one 6 hours
    // before it: with 30 hours left, that is in 6 and in 24 hours. With 10 left, only 10 - 6 = 4
    // is still ahead, and a first-day reminder 24 hours from now would come after the end. With 5
    // left, every moment is past or too late.
    const std::vector<Case> cases = {
        {30, 24, 6, 24},
        {10, std::nullopt, std::nullopt, 4},
        {5, std::nullopt, std::nullopt, std::nullopt},
    };
    // An absent value stays absent, so "not scheduled" compares equal to the empty result of
    // DueIn().
    const auto hours = [](std::optional<int64_t> h) {
        return h ? std::optional<int64_t>(*h * 3600) : std::nullopt;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursLeft);
        // The cases share one device, so a reminder left by the 30-hour case could otherwise be
        // found by DueIn() in the 10-hour case, which expects none.
        for (int32_t id : {10, 11, 12})
            QO::C().Notifications()->CancelPendingNotification(id);
        // The end date is in Unix seconds, counted from the model's own idea of now; 30 hours add
        // 108,000.
        BattlePassModel::Instance().EndDate =
            BattlePassModel::GetCurrentUnixTimestamp() + c.hoursLeft * 3600;
        GondelBattlePassNotificationController::SetUpBattlePassNotifications();
        EXPECT_EQ(DueIn(GondelBattlePassNotificationController::FIRST_DAY_FINISHED_ID),
                  hours(c.firstDay));
        EXPECT_EQ(DueIn(GondelBattlePassNotificationController::LAST_DAY_ID), hours(c.lastDay));
        EXPECT_EQ(DueIn(GondelBattlePassNotificationController::LAST_SIX_HOURS_ID),
                  hours(c.lastSixHours));
    }
    const auto texts = GondelNotificationTexts::GetBattlePassLastSixHoursText();
    for (const auto& n : device.ScheduledNotifications()) {
        if (n.Id == GondelBattlePassNotificationController::LAST_SIX_HOURS_ID) {
            EXPECT_EQ(n.Title, texts.first);
        }
    }
}

// With 30 hours left all three reminders would be scheduled if the facade were held, so the empty
// schedule here comes from its absence and not from the time left.
TEST_F(GondelRemindersTest, BattlePassRemindersWithoutTheFacadeOnlyLogIt) {
    BattlePassModel::Instance().EndDate = BattlePassModel::GetCurrentUnixTimestamp() + 30 * 3600;
    GondelBattlePassNotificationController::SetUpBattlePassNotifications();
    EXPECT_TRUE(device.ScheduledNotifications().empty());
    EXPECT_TRUE(
        Logged("Can't set up battle pass notifications. Notification controller is disabled."));
}

TEST_F(GondelRemindersTest, BattlePassStartMakesTheModuleOnceAndWithoutItsContainerLoadsNothing) {
    ExpectErrors({"ontent", "container", "Container"});
    HoldFacade();
    QuarloConfig config;
    // Both server names lead to the fake peer, so a request for the plan would arrive there and be
    // recorded. That is what gives the empty "getActivePlan" list at the end its meaning.
    ServerEnvironment prod(
        "Prod",
        {ServerDetails(GondelBattlePassController::BATTLE_PASS_SERVER_NAME, peer.BaseUrl()),
         ServerDetails(GondelBattlePassController::LOGIN_SERVER_NAME, peer.BaseUrl())},
        false, true, "cloud-prod");
    prod.socketServer.ApplyTuningDefaults(prod.name);
    config.envs.envsList = {prod};
    QuarloConfigManager::Store(config);

    // No module exists yet, which shows that the one found after the next line was made by
    // Initialize() and not by the fixture.
    EXPECT_EQ(QuarloBattlePassController::Instance(), nullptr);
    Await(GondelBattlePassController::Instance().Initialize());
    QuarloBattlePassController* made = QuarloBattlePassController::Instance();
    ASSERT_NE(made, nullptr);
    Await(GondelBattlePassController::Instance().Initialize());
    // The same pointer as before: a second Initialize() keeps the module and does not replace it.
    EXPECT_EQ(QuarloBattlePassController::Instance(), made);
    // No container in the catalogue: no plan is asked for, nothing scheduled.
    EXPECT_TRUE(server.Received("getActivePlan", "battlepass").empty());
    EXPECT_TRUE(device.ScheduledNotifications().empty());
}
