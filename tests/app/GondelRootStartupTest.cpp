// The game's root in the running app: the shipped Lobby holds it and its two
// services, so after the whole start-up the peer has the unique-level request,
// the device holds the week of daily-login reminders, and neither adds a
// Warning or Error line.
#include "AppStartupFixture.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "cardgame/services/CoreManager.h"
#include "gondel/lobby/root/GondelManager.h"

namespace {

using namespace std::chrono_literals;

using GondelRootStartupTest = AppStartupFixture;

}  // namespace

TEST_F(GondelRootStartupTest, TheLobbyRootRefreshesAfterLoginAndKeepsTheDailyReminders) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NE(GondelManager::Instance(), nullptr);
    EXPECT_EQ(CoreManager::Instance(), GondelManager::Instance());
    EXPECT_TRUE(PumpForGameTime(
        [&] { return !server.Received("getLevelData", "game/levels").empty(); }, 20s));
    EXPECT_TRUE(PumpForGameTime(
        [&] {
            const auto& scheduled = device.ScheduledNotifications();
            return std::count_if(scheduled.begin(), scheduled.end(),
                                 [](const auto& n) { return n.Id >= 1000 && n.Id <= 1006; }) == 7;
        },
        20s));
    for (const auto& line : Logs().Lines()) {
        if (line.type != engine::LogType::Warning && line.type != engine::LogType::Error)
            continue;
        for (const char* text :
             {"GondelManager", "daily login notifications", "Failed to retrieve user stats",
              "game's actions", "No lobby table", "UniqueLevel"})
            EXPECT_EQ(line.message.find(text), std::string::npos) << line.message;
    }
}
