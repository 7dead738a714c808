// The game's start-up screen: its support button after the wait in game
// time, and a click's reports seen at the loopback peer and the device.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "gondel/lobby/StartupScreenView.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/rest/QuarloBugReportController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

// Runs the screen in an empty scene against a loopback peer that takes the log reports and a fake
// device that records opened pages and debug panel calls. MakeScreen builds the view while its
// object is inactive and then switches it on, which starts the wait for the support button. The
// timer tests only step game time. The click test calls the handler directly and compares what the
// peer and the device have recorded before and after.
class StartupScreenViewTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // Not "Loader": a test that reads the shipped catalogue registers its
        // file scenes under their names for the whole program.
        if (!engine::SceneManager::IsRegistered("StartupScreenScene"))
            engine::SceneManager::Register("StartupScreenScene", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("StartupScreenScene");
        peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
            return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
        });
        QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
        // An environment with a support home, and the app-settings remote.
        QuarloConfig config;
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl(), {"Login"})}, false,
                               true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        prod.urls.supportHome = "https://support.example.com";
        // The list takes a copy, so the environment has to be complete by now; later changes to
        // prod would not reach the config.
        config.envs.envsList = {prod};
        config.remote.sharedAssetsRemoteConfigProviderConfig = RemoteConfigProvider::APPSETTINGS;
        QuarloConfigManager::Store(config);
    }

    // A screen whose support button is made when withButton.
    StartupScreenView& MakeScreen(bool withButton) {
        engine::GameObject* screen = engine::GameObject::Create("GondelStartupScreen");
        // Held inactive until the button is assigned, so that the view already finds its reference
        // when it starts.
        screen->SetActive(false);
        StartupScreenView& view = screen->AddComponent<StartupScreenView>();
        if (withButton) {
            button = engine::GameObject::Create("Support", &screen->Transform(), true);
            view._supportButton = button;
        }
        screen->SetActive(true);
        return view;
    }

    // Counts the calls that begin with the prefix, whatever their arguments. The device keeps its
    // calls over all cases, so callers compare two counts.
    size_t CallsOf(const std::string& prefix) const {
        size_t count = 0;
        for (const std::string& call : device.Calls())
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    // Set only when a screen is made with a button. It is a plain pointer that does not notice the
    // object's destruction.
    engine::GameObject* button = nullptr;
};

}  // namespace

// The steps bracket the limit: hidden at 9.9 s, shown at 10.1 s.
TEST_F(StartupScreenViewTest, TheSupportButtonShowsAfterTenSecondsOfGameTime) {
    MakeScreen(true);
    EXPECT_FALSE(button->ActiveSelf());
    StepFor(9900ms);
    EXPECT_FALSE(button->ActiveSelf());
    StepFor(200ms);
    EXPECT_TRUE(button->ActiveSelf());
}

// Steps past the ten seconds, where a timer started anyway would reach for the missing button.
TEST_F(StartupScreenViewTest, AScreenWithoutAButtonStartsNoTimer) {
    StartupScreenView& view = MakeScreen(false);
    StepFor(11s);
    EXPECT_FALSE(view._supportButton);
}

TEST_F(StartupScreenViewTest, TheButtonGoneBeforeTheWaitEndsIsLeftAlone) {
    MakeScreen(true);
    // Unlike the plain pointer, this reference turns false once the object is destroyed, so it may
    // still be tested afterwards.
    const engine::Ref<engine::GameObject> kept(button);
    engine::Destroy(button);
    StepFor(11s);
    EXPECT_FALSE(kept);
}

// A click sends one log report and opens the support page in each case. The debug panel's report
// is extra and needs both the setting and an available panel.
TEST_F(StartupScreenViewTest, AClickReportsAndOpensTheSupportPage) {
    struct Case {
        const char* name;
        bool setting;
        bool panelAvailable;
        size_t panelReports;
    };
    const Case cases[] = {
        {"setting off", false, true, 0},
        {"setting on, development build", true, true, 1},
        {"setting on, no debug panel", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key ends in the name of the environment stored by SetUp, "Prod"; under another name
        // the view would not find the setting.
        device.SetRemoteValues(
            FakeDevice::Remote::AppSettings,
            {{std::string(StartupScreenView::SEND_LOGS_ON_GONDEL_SUPPORT) + "_Prod", c.setting}});
        device.SetDebugPanelAvailable(c.panelAvailable);
        // Peer and device carry over from case to case, so these counts are taken before the
        // click.
        const size_t reports = peer.Requests("/saveLog").size();
        const size_t panel = CallsOf("DebugPanel.SendReport(");
        const size_t pages = device.OpenedUrls().size();
        StartupScreenView& view = MakeScreen(true);
        view.SupportButtonClicked();
        ASSERT_TRUE(peer.WaitForRequests(reports + 1, 5000ms, "/saveLog"));
        // The condition never holds, so this pumps for the full 50 ms. A second report sent by
        // mistake would arrive by then and break the exact count below.
        PumpUntil([] { return false; }, 50ms);
        const auto sent = peer.Requests("/saveLog");
        ASSERT_EQ(sent.size(), reports + 1);
        const std::string body = sent.back().body;
        EXPECT_NE(body.find(StartupScreenView::REPORT_TITLE), std::string::npos) << body;
        EXPECT_NE(body.find(StartupScreenView::REPORT_MESSAGE), std::string::npos) << body;
        EXPECT_EQ(CallsOf("DebugPanel.SendReport("), panel + c.panelReports);
        ASSERT_EQ(device.OpenedUrls().size(), pages + 1);
        // Only the start is compared, as the query after the question mark varies.
        EXPECT_EQ(device.OpenedUrls().back().rfind("https://support.example.com/support.html?", 0),
                  0u);
        // Removes the screen with its running wait before the next case makes another.
        engine::Destroy(&view.GameObject());
        Step();
    }
}
