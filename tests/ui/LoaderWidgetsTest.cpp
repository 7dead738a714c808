/*
 * Drives a support button, a press-and-release button and an info panel with a simulated finger
 * and stepped frames, then checks the texts, callbacks, opened pages and HTTP requests that come
 * out. The shared fixture starts a loopback peer with a fake game server on it, and both
 * environments and the user controller point at that peer's address. A test that needs
 * environments stores them before it logs in or switches between them. Requests run over a real
 * connection, so tests pump until a result arrives, while purely visual changes need just a few
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/FakeDevice.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"
#include "ui/ButtonUpDownView.h"
#include "ui/QAPanelInfoView.h"
#include "ui/QuarloSupportButton.h"

namespace {

using namespace std::chrono_literals;

// The widgets that reach the server, on the loopback peer.
class LoaderWidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        // Listening comes before any helper that reads BaseUrl(), since the environments, the user
        // controller and the report host are all built from that address.
        ASSERT_NE(peer.Listen(), 0);
    }
    void TearDown() override {
        // The scene goes down first, so whatever it still does on the way out finds the peer
        // running.
        UiFixture::TearDown();
        peer.Stop();
    }

    // Two environments whose user host is the peer.
    void ConfigureEnvironments() {
        QuarloConfig config;
        ServerEnvironment prod("Prod", {ServerDetails("User", peer.BaseUrl(), {"Login"})}, false,
                               true, "cloud-prod");
        ServerEnvironment qa("QA", {ServerDetails("User", peer.BaseUrl(), {"Login"})}, true, false,
                             "cloud-qa");
        for (auto* env : {&prod, &qa}) {
            env->socketServer.ApplyTuningDefaults(env->name);
            env->urls.supportHome = "https://support.example.com";
        }
        // The list takes copies of prod and qa, so the tuning defaults and the support address
        // must be set on them before this line.
        config.envs.envsList = {prod, qa};
        QuarloConfigManager::Store(config);
    }
    // The user controller, as start-up makes it before the panels start.
    QuarloPlatformUserController& Users() {
        return QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }
    void LogIn() {
        auto login = Users().Login(0, std::nullopt, std::nullopt, {});
        // The 20 s is a ceiling and not a wait: pumping ends as soon as the task completes.
        ASSERT_TRUE(PumpUntil([&] { return login.Completed(); }, 20s));
        ASSERT_TRUE(login.Result().has_value());
    }

    FakeDevice device;
    TestHttpPeer peer;
    // Members are built in declaration order and destroyed in reverse, so the server, which is
    // handed the peer, must stay declared after it.
    FakeGameServer server{peer};
};

TEST_F(LoaderWidgetsTest, TwoQuickTapsOnTheSupportButtonReportAndOpenThePageOnce) {
    peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
    });
    ConfigureEnvironments();
    QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
    engine::Button& button =
        MakeButton(ui.canvasObject->Transform(), "Support", {100, 100, 200, 80});
    button.GameObject().AddComponent<QuarloSupportButton>();
    Step();

    // Both taps land in the middle of the button: 100 + 200 / 2 = 200 across and 100 + 80 / 2 =
    // 140 up.
    finger.Click({200, 140});
    finger.Click({200, 140});
    ASSERT_TRUE(PumpUntil([&] { return !peer.Requests("/saveLog").empty(); }, 10s));
    // The pump stops at the first report, so a few more frames give a second one the chance to
    // arrive before the count is taken.
    StepFrames(5);
    const auto reports = peer.Requests("/saveLog");
    ASSERT_EQ(reports.size(), 1u);
    const engine::Json body = engine::Json::parse(reports[0].body);
    EXPECT_NE(body.dump().find("Contact Us clicked from Support Button"), std::string::npos);
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // that leaves the query string open.
    EXPECT_EQ(device.OpenedUrls()[0].rfind("https://support.example.com/support.html?", 0), 0u);
}

// A press-and-release button bound as a template binds it.
constexpr const char* kUpDown = R"({ "format": "gondel-template/1",
  "root": { "name": "Hold", "id": "root",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [100, 100, 0], "size": [200, 100] },
    "components": [
      { "type": "engine.Image" },
      { "type": "ButtonUpDownView", "fields": {
          "OnPressStart": [ { "target": "#root", "component": "ButtonUpDownView", "method": "OnButtonDown" } ],
          "OnPressEnd": [ { "target": "#root", "component": "ButtonUpDownView", "method": "OnButtonUp" } ] } } ] } })";

TEST_F(LoaderWidgetsTest, APressAndReleaseButtonReportsTrueThenFalseOnceShown) {
    auto tpl = engine::DataTemplate::Parse(kUpDown, "Hold.tpl.json");
    ASSERT_TRUE(tpl);
    // The template's "#root" references point the view's two press events back at its own
    // handlers, so the finger reaches the callback without further wiring.
    engine::GameObject* hold = tpl->Instantiate(&ui.canvasObject->Transform());
    ASSERT_NE(hold, nullptr);
    auto* view = hold->GetComponent<ButtonUpDownView>();
    std::vector<bool> heard;
    // The last argument is the initial visibility: with false the object is inactive after the
    // next step.
    view->InitButton([&](bool down) { heard.push_back(down); }, false);
    Step();
    EXPECT_FALSE(hold->ActiveSelf());
    finger.Click({200, 150});
    EXPECT_TRUE(heard.empty()) << "a hidden button hears nothing";

    view->ShowHideButton(true);
    Step();
    // Press and release get a step each, so that the first callback can be checked before the
    // second one comes.
    finger.Down({200, 150});
    Step();
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    finger.Up({200, 150});
    Step();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

class QAPanelTest : public LoaderWidgetsTest {
protected:
    void SetUp() override {
        LoaderWidgetsTest::SetUp();
        Users();
        panel = engine::GameObject::Create("QAPanel", &ui.canvasObject->Transform(), true);
        auto text = [&](const char* name) {
            return engine::Ref<engine::Text>(
                &engine::GameObject::Create(name, &panel->Transform(), true)
                     ->AddComponent<engine::Text>());
        };
        // The text references are filled in before any frame is stepped, so the view has them by
        // the time it first writes its texts.
        view = &panel->AddComponent<QAPanelInfoView>();
        view->appVersionText = text("Version");
        view->currentEnv = text("Env");
        view->userIDText = text("User");
    }
    std::vector<std::string> Texts() const {
        return {view->appVersionText->GetText(), view->currentEnv->GetText(),
                view->userIDText->GetText()};
    }

    engine::GameObject* panel = nullptr;
    QAPanelInfoView* view = nullptr;
};

TEST_F(QAPanelTest, PlaceholdersThenTheEnvironmentOnEveryChangeThenTheUser) {
    StepFrames(2);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"App Version: 1.0.0", "Loading...", "UserID: N/A"}));

    ConfigureEnvironments();
    StepFrames(2);
    EXPECT_EQ(view->currentEnv->GetText(), "Prod");
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    // No frame is stepped after SetEnv, so the panel has to update its text within the call
    // itself.
    EXPECT_EQ(view->currentEnv->GetText(), "QA");

    LogIn();
    EXPECT_EQ(view->userIDText->GetText(), "UserID: 1000001");
}

TEST_F(QAPanelTest, APanelMadeAfterTheLoginShowsTheUserAtOnce) {
    ConfigureEnvironments();
    // Unlike the test above, no frames are stepped for the panel before the login, so the user id
    // must come from the state already there.
    LogIn();
    StepFrames(2);
    EXPECT_EQ(view->userIDText->GetText(), "UserID: 1000001");
}

TEST_F(QAPanelTest, ADestroyedPanelHearsNoLaterChangeOrLogin) {
    ConfigureEnvironments();
    StepFrames(2);
    engine::Destroy(panel);
    // The step lets the destruction take effect before the environment change and the login raise
    // their events.
    Step();
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    LogIn();
    // The fixture fails the test on any Error line; the sanitizers on any
    // use of the freed panel.
    StepFrames(2);
}

}  // namespace
