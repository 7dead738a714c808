/*
 * Covers what happens around a running session: reloading to the loader scene, the device id and
 * per-user settings, parameters from launch URLs and deep links, the back key, and links opened
 * outside the app. Tests trigger an action, step frames until it has taken effect, and then read
 * event handlers, log lines or the login requests the fake server received. A reload spans several
 * frames, so tests wait for its closing log line before they look at the result. Stored settings
 * and configuration are put in place before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TestInputBackend.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "platform/app/DropDownTemplateSortingFix.h"
#include "platform/app/QuarloAndroidBackButtonListener.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/app/QuarloPlatformBackgroundController.h"
#include "platform/app/QuarloPlatformUserSetup.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/app/SetTargetFPS.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/user/DeviceIdentity.h"
#include "platform/user/QuarloStateController.h"
#include "support/fake_server/FakeServerFixture.h"
#include "support/fake_server/ScriptedSystem.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;

class AppLifecycleTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The registration can outlast a single test, so it is made only when absent. The builder
        // is empty because tests only look at which scene is loaded.
        if (!engine::SceneManager::IsRegistered("Loader"))
            engine::SceneManager::Register("Loader", [](engine::Scene&) {});
    }

    QuarloReloadController& Reload() { return QO::C().Get<QuarloReloadController>(); }
    QuarloExternalParamsManager& Params() { return QO::C().Get<QuarloExternalParamsManager>(); }

    // A system whose launch URL and identifier the test sets.
    std::shared_ptr<ScriptedSystem> ScriptSystem() {
        // The scripted system is built around the current one, and only the System entry of the
        // copied services is exchanged.
        auto system = std::make_shared<ScriptedSystem>(device::Services::Current().System);
        device::Services services = device::Services::Current();
        services.System = system;
        device::Services::Install(services);
        return system;
    }

    QuarloPlatformUserController& Users() {
        // Runs Initialize on each call, yet a user signed in through an earlier call is still
        // found through a later one; the reload test depends on this.
        return QuarloPlatformUserSetup::Initialize(peer.BaseUrl(), 7, std::nullopt, false);
    }
    void LogIn() { ASSERT_TRUE(Await(Users().LogInWithSocials({}))); }

    // Steps until the reload in flight logged its end.
    bool ReloadDone() {
        // Counts lines instead of looking for one, because the line of an earlier reload stays in
        // the log. Call it after Reload() and before stepping further: if the reload had already
        // logged its end, the count could not rise and the wait would run out.
        const size_t before = LinesWith("App reloaded. Reason: ").size();
        return StepUntil([&] { return LinesWith("App reloaded. Reason: ").size() > before; }, 1s);
    }
};

// Builds a configuration with a single environment. An empty home is fine for tests that only need
// some other setting from it.
QuarloConfig ConfigWithSupportHome(const std::string& home) {
    QuarloConfig config;
    ServerEnvironment prod("Prod", {ServerDetails("User", "https://user.prod")}, false, true, "c");
    prod.socketServer.ApplyTuningDefaults(prod.name);
    prod.urls.supportHome = home;
    config.envs.envsList = {prod};
    return config;
}

}  // namespace

// --- reload ----------------------------------------------------------------------

TEST_F(AppLifecycleTest, AReloadReturnsToTheLoaderAndRaisesItsEventsInOrder) {
    std::vector<std::string> order;
    auto& reload = Reload();
    reload.OnBeforeReload.Add([&] {
        order.push_back(std::string("before:") +
                        (engine::SceneManager::IsLoaded("Loader") ? "loader" : "-"));
    });
    reload.OnReload.Add([&] {
        order.push_back(
            "reload:" + std::string(engine::SceneManager::IsLoaded("Loader") ? "loader" : "-") +
            ":reason=" + reload.LastReloadReason());
    });
    reload.Reload("Session Timeout");
    // OnBeforeReload has run by the time Reload() returns, with the loader not yet loaded; the
    // rest happens in later frames.
    EXPECT_EQ(order, std::vector<std::string>{"before:-"});
    ASSERT_TRUE(ReloadDone());
    // OnReload fires with the loader in place but before the reason is stored, hence the empty
    // text after "reason=". A handler that reads LastReloadReason() here does not get the reason
    // of the reload in progress.
    EXPECT_EQ(order, (std::vector<std::string>{"before:-", "reload:loader:reason="}));
    EXPECT_EQ(reload.LastReloadReason(), "Session Timeout");
    EXPECT_TRUE(Logged("App reloaded. Reason: Session Timeout"));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Loader");
    // The platform scene manager made the load (only it writes this line).
    EXPECT_TRUE(Logged("Active scene is currently: Loader"));
}

TEST_F(AppLifecycleTest, ABlankReasonIsRefused) {
    ExpectErrors({"Cannot reload with empty parameter"});
    int events = 0;
    Reload().OnBeforeReload.Add([&] { ++events; });
    Reload().OnReload.Add([&] { ++events; });
    // A space and a tab: text made of whitespace is refused just like an empty reason.
    Reload().Reload(" \t");
    // Gives a reload that was wrongly started time to show itself before the checks.
    StepFrames(3);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Loader"));
    EXPECT_TRUE(Logged("Cannot reload with empty parameter"));
}

TEST_F(AppLifecycleTest, AThrowingSubscriberEndsTheReload) {
    ExpectErrors({"subscriber broke"});
    int later = 0;
    // Added first so that it throws before the counting subscribers. The exception ends the whole
    // reload: neither the next OnBeforeReload handler nor OnReload runs, and no reason is stored.
    Reload().OnBeforeReload.Add([] { throw std::runtime_error("subscriber broke"); });
    Reload().OnBeforeReload.Add([&] { ++later; });
    Reload().OnReload.Add([&] { ++later; });
    Reload().Reload("Social Login");
    StepFrames(3);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Loader"));
    EXPECT_TRUE(Reload().LastReloadReason().empty());
    EXPECT_TRUE(Logged("subscriber broke"));
}

TEST_F(AppLifecycleTest, ASessionTimeoutReloads) {
    auto& object = *engine::GameObject::Create("Background");
    object.AddComponent<QuarloPlatformBackgroundController>();
    Step();
    // The answer is held back so that the request is still open when the app goes to the
    // background.
    peer.On("POST", "/slow", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, json{{"slow", {{"sts", "S"}}}}).Delay(2000);
    });
    QuarloRestClient client(peer.BaseUrl());
    const auto inFlight = client.SendRequest("slow");
    GoToBackground();
    // One second more than the default timeout of 300 seconds.
    AdvanceWallClock(301s);
    ReturnFromBackground();
    ASSERT_TRUE(ReloadDone());
    EXPECT_EQ(Reload().LastReloadReason(), "Session Timeout");
    ASSERT_TRUE(inFlight.Completed());
    // The cancelled status shows that the reload ended the request, and not that the late answer
    // arrived.
    EXPECT_EQ(inFlight.Result().ResponseStatus(), ResponseStatus::CanceledRequest);
}

TEST_F(AppLifecycleTest, TheSessionTimeoutComesFromTheConfiguration) {
    auto& object = *engine::GameObject::Create("Background");
    auto& background = object.AddComponent<QuarloPlatformBackgroundController>();
    EXPECT_EQ(background.SessionTimeoutSeconds(), 300);
    QuarloConfig config = ConfigWithSupportHome("");
    config.game.sessionTimeoutProduction = 120;
    QuarloConfigManager::Store(config);
    // The component was added before the configuration was stored, so the timeout must be looked
    // up on each call and not kept from creation.
    EXPECT_EQ(background.SessionTimeoutSeconds(), 120);
}

TEST_F(AppLifecycleTest, AReloadClearsTheSignedInUserOnce) {
    LogIn();
    QuarloPlatformUserSetup::ClearUserOnReload();
    QuarloPlatformUserSetup::ClearUserOnReload();
    EXPECT_EQ(Reload().OnReload.Count(), 1u) << "the hook does not pile up";
    Reload().Reload("Social Logout");
    ASSERT_TRUE(ReloadDone());
    EXPECT_EQ(Users().UserModel(), nullptr);
    // The hook removes itself after running, so each reload that should clear the user needs its
    // own ClearUserOnReload() call.
    EXPECT_EQ(Reload().OnReload.Count(), 0u);

    LogIn();
    Reload().Reload("Social Logout");
    ASSERT_TRUE(ReloadDone());
    EXPECT_NE(Users().UserModel(), nullptr) << "not hooked again since";
}

// --- state controller ------------------------------------------------------------

TEST_F(AppLifecycleTest, TheDeviceIdIsMadeOnceAndNotLogged) {
    auto& state = QuarloStateController::Instance();
    const std::string id = state.GetDeviceId();
    EXPECT_EQ(id.size(), 36u);
    // The prefix "generated-" has 10 characters and the random part 26, which gives the 36 checked
    // above.
    EXPECT_TRUE(std::regex_match(id, std::regex("generated-[A-Za-z0-9]{26}"))) << id;
    EXPECT_EQ(state.GetDeviceId(), id);
    EXPECT_EQ(engine::Prefs::Store().GetString("device_id"), id);
    // Searches every line logged so far, so the id may not appear even inside a longer message.
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find(id), std::string::npos) << line.message;

    LogIn();
    ASSERT_EQ(server.Received("login").size(), 1u);
    EXPECT_EQ(server.Received("login")[0]["dId"], id) << "the login carries the same id";
}

TEST_F(AppLifecycleTest, TheDeviceIdSurvivesARestart) {
    const auto file = PersistentDir() / "prefs.sqlite";
    // Puts a store backed by a file in place before the id is first asked for, so that the new id
    // is written there.
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    const std::string id = QuarloStateController::Instance().GetDeviceId();
    ASSERT_FALSE(id.empty());
    // Without saving, reopening the file would not prove that the id was kept on disk.
    ASSERT_TRUE(engine::Prefs::Store().Save());

    // A new process: the store is opened again from its file, nothing held
    // in memory.
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    // A separate object asks for the id after the store was reopened, so the value has to come
    // from the file and not from the state controller.
    UserCommsManager comms(peer.BaseUrl(), 7, std::nullopt, false);
    EXPECT_EQ(comms.GetDeviceId(), id);
    EXPECT_TRUE(Logged("Device id found in the stored settings."));

    auto reopened = engine::KeyValueStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("device_id"), id);
}

TEST_F(AppLifecycleTest, PerUserSettingsFollowTheLogin) {
    auto& state = QuarloStateController::Instance();
    // Nothing is stored yet, so these are the defaults: 0.6 for effects and 0 for music.
    EXPECT_FLOAT_EQ(state.GetSFXSetting(), 0.6f);
    EXPECT_FLOAT_EQ(state.GetMusicSetting(), 0.0f);
    EXPECT_EQ(state.GetPlatformCode(), 2);
    EXPECT_EQ(state.GetVendorId(), "fake-device-id");

    server.SetPlayer("uId", 321);
    Users();
    // A state controller made after the user controller follows its logins.
    QO::C();
    auto fresh = std::make_unique<QuarloStateController>();
    LogIn();
    EXPECT_EQ(fresh->UserPrefix(), "321_");
    // Volumes are stored as whole percentages under the user's prefix: 25 under "321_SFX" reads
    // back as 0.25.
    engine::Prefs::Store().SetInt("321_SFX", 25);
    EXPECT_FLOAT_EQ(fresh->GetSFXSetting(), 0.25f);

    state.SetAppleUserValue("AppleUserId", "apple-7");
    EXPECT_EQ(state.GetAppleUserValue("AppleUserId"), "apple-7");
    // A value that was never stored reads as an empty string.
    EXPECT_EQ(state.GetAppleUserValue("AppleFamily"), "");

    auto system = ScriptSystem();
    // The placeholder "n/a" counts as having no identifier and becomes an empty string.
    system->uniqueId = "n/a";
    EXPECT_EQ(state.GetVendorId(), "");
}

// --- external parameters ---------------------------------------------------------

TEST_F(AppLifecycleTest, QueryParametersAreParsedAsTheyStand) {
    auto& params = Params();
    int updates = 0;
    params.QueryParamsUpdateEvent.Add([&] { ++updates; });
    // Four rules in one URL: the later "a" wins, so it is 4 and not 1; "b" has no value and is
    // dropped; "c=2=3" has two equals signs and is dropped as well; and "#frag" does not become
    // part of the last value. The update event fires once per URL, not once per parameter.
    params.ParseQueryParams("gondel://open?a=1&b&c=2=3&a=4#frag");
    EXPECT_EQ(updates, 1);
    // Passing false reads the parameter without using it up; true marks it as processed, and a
    // second such read finds nothing.
    EXPECT_EQ(params.GetParam("a", false), "4");
    EXPECT_FALSE(params.GetParam("b", false));
    EXPECT_FALSE(params.GetParam("c", false));
    EXPECT_TRUE(Logged("Parsed parameter: a with value: 4"));

    params.ParseQueryParams("not a url");
    EXPECT_TRUE(Logged("External params URL is not an absolute URL"));
    EXPECT_EQ(params.GetParam("a", false), "4") << "a bad URL changes nothing";
    EXPECT_EQ(updates, 1);
}

TEST_F(AppLifecycleTest, DeepLinkParametersAreConsumedOnce) {
    auto system = ScriptSystem();
    system->launchUrl = "https://gondel.example/open?mesID=42&bc=7";
    auto& params = Params();
    params.Init();
    // Repeating Init() must not hook the deep link event again; the single update counted further
    // down depends on it.
    params.Init();

    // Parameters are used up one by one: taking "bc" leaves "mesID" for the login.
    EXPECT_EQ(params.GetParam("bc", true), "7");
    EXPECT_FALSE(params.GetParam("bc", true));
    EXPECT_TRUE(Logged("Parameter bc has already been processed."));

    // "mesID" goes with the first login only.
    LogIn();
    LogIn();
    const auto bodies = server.Received("login");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["mId"], "42");
    EXPECT_FALSE(bodies[1].contains("mId"));

    // A new deep link makes it readable again; the handler is there once.
    int updates = 0;
    params.QueryParamsUpdateEvent.Add([&] { ++updates; });
    system->OnDeepLink.Invoke("https://gondel.example/open?mesID=43");
    EXPECT_EQ(updates, 1);
    LogIn();
    // The third login, at index 2, carries the new value 43, although "mesID" was already used up
    // by the first.
    EXPECT_EQ(server.Received("login")[2]["mId"], "43");
}

TEST_F(AppLifecycleTest, NoLaunchUrlMeansNoParameters) {
    Params().Init();
    EXPECT_TRUE(Logged("External params not found"));
    EXPECT_FALSE(Params().GetParam("mesID", true));
}

// --- back key, frame rate, dropdowns -------------------------------------------------

TEST_F(AppLifecycleTest, TheBackKeyRaisesTheEventOncePerPress) {
    auto& first =
        engine::GameObject::Create("Back")->AddComponent<QuarloAndroidBackButtonListener>();
    auto& secondObject = *engine::GameObject::Create("Back2");
    secondObject.AddComponent<QuarloAndroidBackButtonListener>();
    // A Ref reads as null once its object is destroyed, whereas the plain reference must not be
    // touched after the next step.
    const engine::Ref<engine::GameObject> second(&secondObject);
    int clicks = 0;
    // Throws ahead of the counting subscriber, which must still be called. Here one failing
    // handler does not stop the others, unlike in a reload.
    first.BackButtonClicked.Add([] { throw std::runtime_error("first subscriber"); });
    first.BackButtonClicked.Add([&] { ++clicks; });
    ExpectErrors({"first subscriber"});
    Step();
    EXPECT_EQ(second.Get(), nullptr) << "a second listener removes its object";

    engine::TestInputBackend::KeyDown(engine::KeyCode::Escape);
    Step();
    // The key is never released, so a second frame with it held down must not raise the event
    // again.
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Logged("Back button click detected"));
    EXPECT_EQ(QO::C().Find<QuarloAndroidBackButtonListener>(), &first);
}

TEST_F(AppLifecycleTest, TheTargetFrameRateIsSixty) {
    // Starts from another value so that the 60 can only come from the component.
    engine::Application::SetTargetFrameRate(30);
    auto& object = *engine::GameObject::Create("Fps");
    object.AddComponent<SetTargetFPS>();
    // The rate is set while the component is being added, before any frame runs; the component is
    // gone after the next step.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    Step();
    EXPECT_EQ(object.GetComponent<SetTargetFPS>(), nullptr);
}

TEST_F(AppLifecycleTest, TheDropdownTemplateTakesItsSortingOrder) {
    auto& object = *engine::GameObject::Create("Template");
    auto& canvas = object.AddComponent<engine::Canvas>();
    // The object is inactive while the fix is added, so SortingOrder can be set to 30 before
    // activation applies it to the canvas.
    object.SetActive(false);
    object.AddComponent<DropDownTemplateSortingFix>().SortingOrder = 30;
    object.SetActive(true);
    EXPECT_EQ(canvas.SortingOrder(), 30);
}

// --- outside links ------------------------------------------------------------------

TEST_F(AppLifecycleTest, TheSupportPageCarriesTheEncryptedIdAndNoDeviceId) {
    QuarloConfigManager::Store(ConfigWithSupportHome("https://support.example"));
    server.SetPlayer("uId", 4711);
    LogIn();
    const std::string deviceId = QuarloStateController::Instance().GetDeviceId();
    EXPECT_TRUE(QuarloWebExternalController::OpenSupportPage(1, ""));
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    const std::string url = device.OpenedUrls()[0];
    // Compares the whole address, so an additional parameter would fail the test too. The id
    // appears only in its encrypted form.
    EXPECT_EQ(url, "https://support.example/support.html?euid=" + QuarloUserModel::EncryptId(4711) +
                       "&plt=2&lae=en");
    EXPECT_EQ(url.find(deviceId), std::string::npos);
    EXPECT_EQ(url.find("did="), std::string::npos);
}

TEST_F(AppLifecycleTest, OnlyWebUrlsAreOpened) {
    // Refused in turn: a script, a local file, the app's own scheme, an address without scheme and
    // host, and a host containing a space.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "gondel://x",
                                "/support.html?euid=&plt=2&lae=en", "https://a b"}) {
        SCOPED_TRACE(refused);
        // Clears the previous refusal, so the log check belongs to this URL alone.
        Logs().Clear();
        EXPECT_FALSE(QuarloWebExternalController::OpenUrl(refused));
        EXPECT_TRUE(Logged("Refusing to open a URL"));
    }
    EXPECT_TRUE(device.OpenedUrls().empty());
    EXPECT_FALSE(QuarloWebExternalController::OpenSupportPage(1, "")) << "no support home";
    EXPECT_TRUE(QuarloWebExternalController::OpenUrl("https://gondel.example/faq"));
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://gondel.example/faq"});
}
