// The lobby's social connect: the popup and the side menu's panel over the
// social controller, the connect and disconnect flows with their reloads,
// the failure popup and the game's social-network page button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbySocialFixture.h"
#include "device/Services.h"
#include "engine/core/Destroy.h"
#include "lobby/views/LobbySocialController.h"
#include "lobby/views/OpenSocialPopupView.h"
#include "lobby/views/SocialConnectButtonView.h"
#include "lobby/views/SocialConnectFailedPopupView.h"
#include "lobby/views/SocialConnectPopupView.h"
#include "lobby/views/SocialDisconnectPopupView.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/popups/SocialNetworkPopupView.h"
#include "platform/social/GoogleSocialManager.h"

namespace {

// Tests open the connect popup through the social controller, tap its buttons by child path, and
// then read the outcome from the top popup, the tracked events, the overlay and the reload count.
// Sign-ins can be held at the device, which lets a test look at the state in the middle of a
// connect.
class LobbySocialConnectTest : public LobbySocialFixture {
protected:
    // After the popup has been created it gets half a second before it is used. The object may
    // still be null, so callers assert on it before tapping.
    engine::GameObject* OpenConnectPopup() {
        auto shown = LobbySocialController::Instance().ShowSocialConnectPopup(false);
        engine::GameObject* popup = Await(shown);
        StepFor(engine::Milliseconds(500));
        EXPECT_NE(Top<SocialConnectPopupView>(), nullptr);
        return popup;
    }
    void Tap(engine::GameObject& root, const std::string& path) {
        engine::GameObject* target = Find(root, path);
        // The assertion leaves only this helper. The test goes on after a missing target, with the
        // failure recorded and no click made.
        ASSERT_NE(target, nullptr) << path;
        finger.Click(*target);
    }
};

// A provider whose sign-ins throw, as a broken SDK binding would.
class ThrowingSignIn : public device::SocialSignIn {
public:
    // The wrapped provider is kept alive by shared ownership, and calls other than the two Google
    // sign-ins are passed on to it unchanged.
    explicit ThrowingSignIn(std::shared_ptr<device::SocialSignIn> inner)
        : m_inner(std::move(inner)) {}
    engine::Task<bool> FacebookInitialize() override { return m_inner->FacebookInitialize(); }
    void FacebookActivateApp() override { m_inner->FacebookActivateApp(); }
    bool FacebookIsLoggedIn() override { return m_inner->FacebookIsLoggedIn(); }
    device::SignInResult FacebookCurrentAccessToken() override {
        return m_inner->FacebookCurrentAccessToken();
    }
    engine::Task<device::SignInResult> FacebookRetrieveLoginStatus() override {
        return m_inner->FacebookRetrieveLoginStatus();
    }
    engine::Task<device::SignInResult> FacebookLogIn(
        std::vector<std::string> permissions) override {
        return m_inner->FacebookLogIn(std::move(permissions));
    }
    engine::Task<engine::Json> FacebookGraphRequest(std::string path) override {
        return m_inner->FacebookGraphRequest(std::move(path));
    }
    void FacebookLogOut() override { m_inner->FacebookLogOut(); }
    void GoogleConfigure(const std::string& id, bool token) override {
        m_inner->GoogleConfigure(id, token);
    }
    void GoogleEnableDebugLogging(bool on) override { m_inner->GoogleEnableDebugLogging(on); }
    engine::Task<device::SignInResult> GoogleSignInSilently() override {
        // There is no coroutine here, so the exception leaves the call itself and no task is ever
        // returned. A caller that guards only the awaiting of a task it already holds would miss
        // it.
        throw std::runtime_error("sign-in binding broke");
    }
    engine::Task<device::SignInResult> GoogleSignIn() override {
        throw std::runtime_error("sign-in binding broke");
    }
    engine::Task<device::SignInResult> GoogleSignOut() override { return m_inner->GoogleSignOut(); }
    engine::Task<device::SignInResult> AppleQuickLogin() override {
        return m_inner->AppleQuickLogin();
    }
    engine::Task<device::SignInResult> AppleLoginWithAppleId() override {
        return m_inner->AppleLoginWithAppleId();
    }

private:
    std::shared_ptr<device::SocialSignIn> m_inner;
};

}  // namespace

TEST_F(LobbySocialConnectTest, ButtonsPanelAndMarkFollowWhatIsSignedIn) {
    // Nothing connected: the panel shows its general and Android-only
    // buttons, hides the iOS-only ones; the mark shows after the login.
    {
        engine::GameObject* menu = Place("LobbySideMenu");
        engine::GameObject* icon = Place("LobbyMenuIcon");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(icon, nullptr);
        finger.Click(*icon);
        // The side menu is opened by the click on the icon, so its entries are read only after
        // time for the opening has passed.
        StepFor(engine::Milliseconds(600));
        const std::string panel = "Panel/Entries/Social";
        EXPECT_TRUE(Find(*menu, panel)->ActiveSelf());
        for (const char* shown : {"Facebook", "Google"})
            EXPECT_TRUE(Find(*menu, panel + "/" + shown)->ActiveSelf()) << shown;
        for (const char* hidden : {"Apple", "GameCenter"})
            EXPECT_FALSE(Find(*menu, panel + "/" + hidden)->ActiveSelf()) << hidden;
        EXPECT_EQ(Text(*menu, panel + "/Google/Caption"), "Google");
        EXPECT_TRUE(Find(*icon, "SocialMark")->ActiveSelf());
        // Menu and icon are removed, and two frames run, so the second half builds its own pair
        // after the sign-in instead of finding these.
        engine::Destroy(menu);
        engine::Destroy(icon);
        StepFrames(2);
    }

    // Facebook only: it reads "Disconnect", Google its name; no panel, no mark.
    SignIn(SocialService::Facebook);
    engine::GameObject* popup = OpenConnectPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup, "Panel/Buttons/Facebook/Caption"), "Disconnect");
    EXPECT_EQ(Text(*popup, "Panel/Buttons/Google/Caption"), "Google");
    EXPECT_FALSE(Find(*popup, "Panel/Buttons/Apple")->ActiveSelf());
    // The popup is closed before the menu icon is clicked, so that it doesn't lie over the icon
    // and take the click.
    popup->GetComponent<SocialConnectPopupView>()->CloseButtonPressed();
    Settle();
    engine::GameObject* menu = Place("LobbySideMenu");
    engine::GameObject* icon = Place("LobbyMenuIcon");
    finger.Click(*icon);
    StepFor(engine::Milliseconds(600));
    EXPECT_FALSE(Find(*menu, "Panel/Entries/Social")->ActiveSelf());
    EXPECT_FALSE(Find(*icon, "SocialMark")->ActiveSelf());
}

TEST_F(LobbySocialConnectTest, AFailedConnectTakesOneTapAndItsCloseReopensThePopup) {
    // Every provider answers "not available" here.
    device.HoldSignIns(true);
    engine::GameObject* popup = OpenConnectPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Panel/Buttons/Google");
    // A second tap: on the same button the click protection takes it, on
    // another the overlay does; a click that reaches a handler meanwhile is
    // dropped by the shared flag.
    Tap(*popup, "Panel/Buttons/Google");
    // Calling the handler directly goes around both the click protection and the overlay, which
    // leaves the shared flag as the only thing that can stop a second flow.
    Find(*popup, "Panel/Buttons/Facebook")
        ->GetComponent<SocialConnectButtonView>()
        ->ConnectToSocial();
    StepFrames(3);
    // Three attempts were made by now, two taps and one direct call, and only the first may have
    // reached the provider.
    EXPECT_EQ(device.HeldSignInCount(), 1) << "one connect flow";
    // Holding is switched off before the release, so that later sign-ins, such as the retry at the
    // end of this test, are answered without being held.
    device.HoldSignIns(false);
    device.ReleaseSignIns();
    Settle();
    // The pressed event is sent once as well, so the dropped attempts leave no trace in the
    // tracking.
    EXPECT_EQ(Events(SocialConnectButtonView::CONNECT_PRESSED_EVENT).size(), 1u)
        << "the second tap was dropped";
    const auto finished = Events(LobbySocialController::CONNECT_FINISHED_EVENT);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].Parameters.at("Social_service"), "Google");
    // Event parameters are compared as text, so the outcome is "True" or "False" with a capital
    // letter.
    EXPECT_EQ(finished[0].Parameters.at("Success"), "False");
    EXPECT_FALSE(OverlayShown());
    ASSERT_NE(Top<SocialConnectFailedPopupView>(), nullptr);
    EXPECT_EQ(reloads, 0);

    // Closing the failure popup brings the connect popup back as the one popup shown, ready for
    // another attempt.
    Tap(*Top<SocialConnectFailedPopupView>()->PopupObject(), "Panel/CloseButton");
    Settle();
    ASSERT_NE(Top<SocialConnectPopupView>(), nullptr);
    EXPECT_EQ(popups->ShownPopups(), 1);
    Tap(*Top<SocialConnectPopupView>()->PopupObject(), "Panel/Buttons/Google");
    Settle();
    // A second press is counted, which shows that the shared flag was released after the failed
    // flow.
    EXPECT_EQ(Events(SocialConnectButtonView::CONNECT_PRESSED_EVENT).size(), 2u);
    EXPECT_NE(Top<SocialConnectFailedPopupView>(), nullptr);
}

TEST_F(LobbySocialConnectTest, ASuccessfulConnectAnimatesHidesTheOverlayAndReloadsOnce) {
    // The overlay must exist beforehand, as its text is read through this pointer while the login
    // is held.
    ASSERT_NE(Overlay(), nullptr);
    device.SetSignInResult(Success("fb-9"));
    // The graph answer carries the same id as the sign-in result, so both describe one user.
    device.SetFacebookGraphAnswer({{"id", "fb-9"}, {"first_name", "Ada"}});
    device.HoldSignIns(true);
    engine::GameObject* popup = OpenConnectPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Panel/Buttons/Facebook");
    StepFrames(3);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Overlay()->inProgressText->GetText(), "Connecting to Facebook");
    EXPECT_EQ(Events(LobbySocialController::CONNECT_START_EVENT).size(), 1u);
    // The login is still held at this point, so ten seconds pass with no answer. The overlay must
    // stay for as long as the flow runs.
    StepFor(engine::Seconds(10));
    EXPECT_TRUE(OverlayShown()) << "no timed hide while the login runs";

    device.HoldSignIns(false);
    device.ReleaseSignIns();
    Settle();
    Settle();
    const auto finished = Events(LobbySocialController::CONNECT_FINISHED_EVENT);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].Parameters.at("Success"), "True");
    // The whole flow leads to one reload, and the recorded reason tells a login reload from a
    // logout one.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(QO::C().Get<QuarloReloadController>().LastReloadReason(),
              LobbySocialController::LOGIN_RELOAD_REASON);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbySocialConnectTest, ADisconnectSignsOutOnConfirmAndChangesNothingOnClose) {
    SignIn(SocialService::Google);
    // The default of -1 keeps a missing key apart from a stored value, so this shows that the
    // sign-in wrote 1.
    ASSERT_EQ(engine::Prefs::Store().GetInt(GoogleSocialManager::PREFS_KEY, -1), 1);

    // Closed without confirming: back to the connect popup, still signed in.
    engine::GameObject* popup = OpenConnectPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Panel/Buttons/Google");
    Settle();
    EXPECT_EQ(Events(SocialConnectButtonView::DISCONNECT_PRESSED_EVENT).size(), 1u);
    auto* ask = Top<SocialDisconnectPopupView>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->ServiceToDisconnect(), SocialService::Google);
    // Closing the question counts as a refusal: the connect popup returns, the user data still
    // says signed in, and no reload takes place.
    Tap(*ask->PopupObject(), "Panel/CloseButton");
    Settle();
    ASSERT_NE(Top<SocialConnectPopupView>(), nullptr);
    EXPECT_TRUE(Social().GetExternalUserData(SocialService::Google)->SignedIn);
    EXPECT_EQ(reloads, 0);

    // Confirmed: signed out, the flag 0, one reload.
    Tap(*Top<SocialConnectPopupView>()->PopupObject(), "Panel/Buttons/Google");
    Settle();
    // The pointer is fetched again because the first question was closed and this is a new popup.
    ask = Top<SocialDisconnectPopupView>();
    ASSERT_NE(ask, nullptr);
    Tap(*ask->PopupObject(), "Panel/ConfirmButton");
    Settle();
    EXPECT_EQ(Overlay()->inProgressText->GetText(), "Disconnecting from Google");
    EXPECT_FALSE(Social().GetExternalUserData(SocialService::Google)->SignedIn);
    // The key is kept with the value 0; had it been removed, the read would give -1.
    EXPECT_EQ(engine::Prefs::Store().GetInt(GoogleSocialManager::PREFS_KEY, -1), 0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(QO::C().Get<QuarloReloadController>().LastReloadReason(),
              LobbySocialController::LOGOUT_RELOAD_REASON);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbySocialConnectTest, AProviderThatThrowsEndsInTheFailurePopupWithTheOverlayHidden) {
    device::Services services = device::Services::Current();
    // The right side is evaluated first, so the wrapper takes hold of the old provider before the
    // field is overwritten. The changed set takes effect with the Install that follows, which has
    // to come before the popup's button is tapped.
    services.SocialSignIn = std::make_shared<ThrowingSignIn>(services.SocialSignIn);
    device::Services::Install(services);
    ExpectErrors({"sign-in binding broke"});
    engine::GameObject* popup = OpenConnectPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Panel/Buttons/Google");
    Settle();
    const auto finished = Events(LobbySocialController::CONNECT_FINISHED_EVENT);
    // An exception ends the flow the same way as a refused sign-in: one finished event marked
    // "False", the failure popup, no overlay left and no reload.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].Parameters.at("Success"), "False");
    EXPECT_NE(Top<SocialConnectFailedPopupView>(), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(reloads, 0);
}

TEST_F(LobbySocialConnectTest, TheSocialPageButtonUsesTheProductionPagesInQa) {
    QuarloConfig config = *QO::Config();
    // This is a reference into the environment list, so it must not be used after the push_back
    // below, which can move the elements.
    ServerEnvironment& prod = config.envs.envsList.front();
    prod.urls.instagramPage = "https://gondel.example/instagram";
    prod.urls.facebookPage = "https://gondel.example/facebook";
    // The copy is made after the production pages have been set, so QA starts with the same ones.
    // Only its Instagram page is then changed, which makes the address in the last check show
    // which environment it came from.
    ServerEnvironment qa = prod;
    qa.name = "QA";
    qa.defaultProd = false;
    qa.defaultQa = true;
    qa.urls.instagramPage = "https://qa.gondel.example/instagram";
    config.envs.envsList.push_back(qa);
    // The config with the added environment must be stored before SetEnv is called, as "QA" can't
    // be chosen until it is in the list.
    QuarloConfigManager::Store(config);
    ASSERT_TRUE(QuarloEnvController::Instance().SetEnv("QA"));

    engine::GameObject* holder = engine::GameObject::Create("SocialButton", &canvas->Transform());
    auto& button = holder->AddComponent<OpenSocialPopupView>();
    button._socialNetworks = SocialNetworkPopupView::SocialNetworks::Instagram;
    // The click's task is awaited directly, so the holder needs no image or place on the screen to
    // be hit by the pointer.
    Await(button.OnButtonClickTask());
    Settle();
    auto* shown = Top<SocialNetworkPopupView>();
    ASSERT_NE(shown, nullptr);
    // The production address is expected although QA is the active environment.
    EXPECT_EQ(shown->SiteUrl(), "https://gondel.example/instagram");
    // The environment controller outlives the test.
    EXPECT_TRUE(QuarloEnvController::Instance().SetEnv("Prod"));
}
