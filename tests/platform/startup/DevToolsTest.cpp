/*
 * Checks the developer tools: the user ID shown in the debug panel, the clearing of its console
 * after a long absence, and the corner taps that open the issue sheet. The tests are compiled only
 * when the macro is defined. They run against a fake server and a fake device that records calls
 * as text, and most checks count those records. The records pile up during a test, so expected
 * numbers are either running totals or differences from an earlier count.
 */
#ifdef GONDEL_DEV_TOOLS

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/startup/DebugPanelExtraActions.h"
#include "platform/startup/QuarloGlobalManager.h"
#include "platform/startup/SendLogPatternController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/PointerInjector.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

class DevToolsTest : public FakeServerFixture {
protected:
    void StoreConfig() {
        QuarloConfig config;
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl())}, false, true,
                               "cloud-prod");
        // The defaults must be applied before the next line, because the list receives a copy of
        // prod and later changes to prod would not reach it.
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(device.Calls().begin(), device.Calls().end(), call));
    }
    std::vector<std::string> UserIdEntries() {
        std::vector<std::string> values;
        // Gathers every match and does not stop at the first, so an entry added twice shows up as
        // a longer list.
        for (const auto& entry : device.Services().DebugPanel->SystemInfo().Entries())
            if (entry.Title == "User ID" && entry.Category == "User Data")
                values.push_back(entry.Value);
        return values;
    }

    // The injector is handed the fixture's Step, through which it can let the game run during a
    // click.
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(DevToolsTest, TheUserIdIsAddedOnceOverTwoLoginsAndTwoInits) {
    auto& users = QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    DebugPanelExtraActions::Init();
    DebugPanelExtraActions::Init();
    StoreConfig();
    StepFrames(2);
    ASSERT_TRUE(Await(users.Login(0, std::nullopt, std::nullopt, {})).has_value());
    ASSERT_TRUE(Await(users.Login(0, std::nullopt, std::nullopt, {})).has_value());
    ASSERT_NE(users.UserModel(), nullptr);
    // Comparing with a list of one value checks both the ID and that neither the second Init nor
    // the second login added another entry.
    EXPECT_EQ(UserIdEntries(), std::vector<std::string>{std::to_string(users.UserModel()->ID())});
    EXPECT_TRUE(DebugPanelExtraActions::SystemInfoCreated());
}

TEST_F(DevToolsTest, TheConsoleIsClearedOnlyAfterAReturnThatTimedTheSessionOut) {
    // The base watcher: a time-out only raises its events (no reload).
    engine::GameObject::Create("Background")->AddComponent<QuarloBackgroundController>();
    StoreConfig();
    DebugPanelExtraActions::Init();
    StepFrames(2);
    struct Case {
        std::chrono::seconds away;
        // A running total over all cases so far, not the clears caused by this case alone.
        int clearsAfter;
    };
    for (const Case& c :
         {Case{10s, 0}, Case{299s, 0}, Case{301s, 1}, Case{20s, 1}, Case{600s, 2}}) {
        SCOPED_TRACE(c.away.count());
        GoToBackground();
        AdvanceWallClock(c.away);
        ReturnFromBackground();
        StepFrames(1);
        EXPECT_EQ(Count("DebugPanel.ClearConsole()"), c.clearsAfter);
    }
}

// The gesture over the three corner areas of a 1920 x 1080 screen, added by
// the first persistent platform object.
TEST_F(DevToolsTest, TheCornerGestureOpensTheIssueSheet) {
    // The y axis points up: 1000 is near the top edge and 80 near the bottom.
    const engine::Vector2 topLeft{80, 1000}, topRight{1840, 1000}, bottomRight{1840, 80},
        middle{960, 540};
    struct Step {
        engine::Vector2 tap;
        // Time to let pass after the tap. Left out, the next tap follows directly.
        std::chrono::seconds waitAfter{0};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int sheets;
    };
    const std::vector<Case> cases = {
        {"in order", {{topLeft}, {topRight}, {bottomRight}}, 1},
        {"taps elsewhere are ignored",
         {{topLeft}, {middle}, {topRight}, {middle}, {bottomRight}},
         1},
        {"out of order", {{topRight}, {bottomRight}, {topLeft}}, 0},
        {"too slow", {{topLeft}, {topRight, 8s}, {bottomRight}}, 0},
        {"twice", {{topLeft}, {topRight}, {bottomRight}, {topLeft}, {topRight}, {bottomRight}}, 2},
    };
    StoreConfig();
    auto* platform = engine::GameObject::Create("QuarloPlatform");
    platform->AddComponent<QuarloGlobalManager>();
    // The child is looked up before any frame is stepped, so it has to exist as soon as the
    // manager has been added.
    auto* controller = platform->Transform()
                           .FindChild("SendLogPattern")
                           ->GameObject()
                           .GetComponent<SendLogPatternController>();
    ASSERT_NE(controller, nullptr);
    StepFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases have already opened sheets, so only the difference belongs to this one.
        const int before = Count("DebugPanel.ShowIssueSheet()");
        for (const Step& step : c.steps) {
            finger.Click(step.tap);
            if (step.waitAfter.count() > 0)
                StepFor(step.waitAfter);
        }
        EXPECT_EQ(Count("DebugPanel.ShowIssueSheet()") - before, c.sheets);
        // Whatever the case left, the next one starts from the first area.
        StepFor(9s);
        // The out of order case needs this most: its last tap is on the first area and would
        // otherwise count as the start of the next case.
        EXPECT_EQ(controller->CurrentButtonIndex(), 0);
    }
    // The sheet found the panel uninitialised once (nothing initialised it
    // here), which it reports and mends.
    EXPECT_EQ(Count("DebugPanel.Initialize()"), 1);
    ExpectErrors({"debug panel was not initialised"});
}

}  // namespace

#endif
