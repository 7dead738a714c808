/*
 * Checks the controller that owns the social managers: looking them up, the logins at start-up,
 * and Login and Logout with their callback and reload. A stored flag per service decides whether
 * start-up tries it, so the tests set flags first and then start the logins. Holding the device's
 * answers makes the overlap of two sign-ins visible, and a throwing provider shows that a failure
 * in one service does not reach the others. The reload counter is shared within a test and has to
 * be reset before it is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "device/LinuxSocialSignIn.h"
#include "device/Services.h"
#include "platform/social/AppleSocialManager.h"
#include "platform/social/FacebookSocialManager.h"
#include "platform/social/GoogleSocialManager.h"

namespace {

using SocialControllerTest = SocialFixture;

// The desktop's providers, with the sign-ins named in `throwing` throwing
// instead of answering: a provider that breaks its word.
class ThrowingSignIn : public device::LinuxSocialSignIn {
public:
    // With both switches off the class behaves just like its base, so a test breaks only the
    // service it names.
    bool facebook = false;
    bool google = false;
    engine::Task<bool> FacebookInitialize() override {
        // This is a plain function and not a coroutine, so the exception leaves the call itself
        // before any task exists. The caller has to guard the call as well as the wait for its
        // result.
        if (facebook)
            throw std::runtime_error("facebook provider broke");
        return LinuxSocialSignIn::FacebookInitialize();
    }
    engine::Task<device::SignInResult> GoogleSignInSilently() override {
        if (google)
            throw std::runtime_error("google provider broke");
        return LinuxSocialSignIn::GoogleSignInSilently();
    }
};

}  // namespace

TEST_F(SocialControllerTest, TheManagersComeInTheirOrderAndGooglePlayGamesHasNone) {
    QuarloSocialController& social = Social();
    // dynamic_cast checks the concrete type as well as the presence, on which code that casts a
    // manager without a check depends.
    EXPECT_NE(dynamic_cast<GoogleSocialManager*>(social.GetManager(SocialService::Google)),
              nullptr);
    EXPECT_NE(dynamic_cast<AppleSocialManager*>(social.GetManager(SocialService::Apple)), nullptr);
    EXPECT_NE(social.GetManager(SocialService::AppleGameCenter), nullptr);
    EXPECT_NE(dynamic_cast<FacebookSocialManager*>(social.GetManager(SocialService::Facebook)),
              nullptr);
    ExpectErrors({"Could not find social manager for service GooglePlayGames"});
    // Both lookups give null for a service without a manager, so callers have to test the pointer
    // before using it.
    EXPECT_EQ(social.GetManager(SocialService::GooglePlayGames), nullptr);
    EXPECT_EQ(social.GetExternalUserData(SocialService::GooglePlayGames), nullptr);
    // The same controller for the whole run.
    EXPECT_EQ(&Social(), &social);
}

TEST_F(SocialControllerTest, WithoutAFlagTheStartUpLoginsEndAtOnceAndCallNoProvider) {
    QuarloSocialController& social = Social();
    // Counted after the controller is created, because its construction already calls the provider
    // to configure Google.
    const std::size_t before = SignInCalls().size();
    auto startup = social.StartupSocialLogins();
    EXPECT_TRUE(startup.Completed());
    EXPECT_EQ(SignInCalls().size(), before);
    for (SocialService service : {SocialService::Google, SocialService::Apple,
                                  SocialService::AppleGameCenter, SocialService::Facebook})
        EXPECT_FALSE(Data(service).SignedIn);
    EXPECT_FALSE(Social().IsAnySocialConnected());
}

TEST_F(SocialControllerTest, FacebookAndGoogleStartTogetherAndTheStartUpEndsWhenBothHave) {
    Store().SetInt(FacebookSocialManager::PREFS_KEY, 1);
    Store().SetInt(GoogleSocialManager::PREFS_KEY, 1);
    device.HoldSignIns(true);
    // One answer is queued and another is set as the standing one. Google ends up with g-1 and
    // Facebook with fb-77, so the queued answer goes to the Google request and the standing one to
    // Facebook.
    device.QueueSignInResults({Success("g-1", GOOGLE_TOKEN, "Grace", "Hopper")});
    device.SetFacebookGraphAnswer(FacebookProfile());
    device.SetSignInResult(Success("fb-77", FACEBOOK_TOKEN));

    auto startup = Social().StartupSocialLogins();
    // Both providers were asked before either answered.
    EXPECT_EQ(device.HeldSignInCount(), 2);
    EXPECT_TRUE(SignInCalled("GoogleSignInSilently()"));
    EXPECT_TRUE(SignInCalled("FacebookRetrieveLoginStatus()"));
    // With both answers held back the start-up is still waiting. Had the logins run one after the
    // other, only one request would be held at this point.
    EXPECT_FALSE(startup.Completed());

    EXPECT_EQ(device.ReleaseSignIns(), 2);
    Step();
    ASSERT_TRUE(startup.Completed());
    EXPECT_TRUE(Data(SocialService::Google).SignedIn);
    EXPECT_EQ(Data(SocialService::Google).UserID, "g-1");
    EXPECT_TRUE(Data(SocialService::Facebook).SignedIn);
    EXPECT_EQ(Data(SocialService::Facebook).UserID, "fb-77");
    EXPECT_FALSE(Data(SocialService::Apple).SignedIn);
}

TEST_F(SocialControllerTest, AThrowingProviderIsLoggedAndTheOtherServicesGoOn) {
    auto throwing = std::make_shared<ThrowingSignIn>();
    // Only Facebook throws; Google still gets the answer of the desktop provider.
    throwing->facebook = true;
    device::Services replaced;
    replaced.SocialSignIn = throwing;
    device::Services::Install(replaced);
    Store().SetInt(FacebookSocialManager::PREFS_KEY, 1);
    Store().SetInt(GoogleSocialManager::PREFS_KEY, 1);

    auto startup = Social().StartupSocialLogins();
    Step();
    ASSERT_TRUE(startup.Completed());
    // The exception is caught for its own service, so the combined task ends normally.
    EXPECT_FALSE(startup.IsFaulted());
    EXPECT_TRUE(Logged("The Facebook sign-in failed with an exception; signed out for this run"));
    // The log names the service but leaves out the text of the exception.
    EXPECT_FALSE(Logged("facebook provider broke"));
    EXPECT_FALSE(Data(SocialService::Facebook).SignedIn);
    // The flag stays: the next start tries again.
    EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 1);
    // Google's answer ("not available") was taken as signed out.
    EXPECT_FALSE(Data(SocialService::Google).SignedIn);

    // Connecting with the broken provider fails softly too.
    std::optional<bool> called;
    auto login = Social().Login(SocialService::Facebook, true, [&](bool ok) { called = ok; });
    Step();
    ASSERT_TRUE(login.Completed());
    EXPECT_FALSE(login.Result());
    EXPECT_EQ(called, false);
    // A reload was asked for with true, but a failed login does not bring one.
    EXPECT_EQ(reloads, 0);
}

TEST_F(SocialControllerTest, LoginAndLogoutReloadOnlyWhenAskedAndSignedIn) {
    struct Case {
        const char* name;
        SocialService service;
        // Without a value the device keeps its current answer, which suits the row whose service
        // has no manager to ask.
        std::optional<device::SignInResult> answer;
        bool reload;
        bool expected;
        int reloads;
    };
    // A reload needs both a success and the request for it. g-1 succeeds with reload false and
    // gives 0, g-2 succeeds with true and gives 1, and the cancelled login gives 0 despite true.
    const Case cases[] = {
        {"no manager", SocialService::GooglePlayGames, std::nullopt, true, false, 0},
        {"success, no reload asked", SocialService::Google, Success("g-1", GOOGLE_TOKEN), false,
         true, 0},
        {"success with reload", SocialService::Google, Success("g-2", GOOGLE_TOKEN), true, true, 1},
        {"failure with reload", SocialService::Google, Cancelled(), true, false, 0},
    };
    ExpectErrors({"Could not find social manager for service GooglePlayGames"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reloads = 0;
        if (c.answer)
            device.SetSignInResult(*c.answer);
        std::vector<bool> calls;
        auto login = Social().Login(c.service, c.reload, [&](bool ok) { calls.push_back(ok); });
        Step();
        ASSERT_TRUE(login.Completed());
        EXPECT_EQ(login.Result(), c.expected);
        // Comparing the whole list shows that the callback ran exactly once, also when there is no
        // manager.
        EXPECT_EQ(calls, std::vector<bool>{c.expected});
        EXPECT_EQ(reloads, c.reloads);
        if (c.reloads > 0) {
            EXPECT_EQ(ReloadReason(), "Social Login");
        }
    }
    EXPECT_TRUE(Logged("Could not find social manager for service GooglePlayGames"));
    // A login without a callback.
    device.SetSignInResult(Success("g-3", GOOGLE_TOKEN));
    // An empty callback has to be accepted, and the login still reports its result through the
    // task.
    auto plain = Social().Login(SocialService::Google, false, {});
    Step();
    EXPECT_TRUE(plain.Result());

    // The only signed-in service logs out: cleared, flag 0, one reload.
    ASSERT_TRUE(Social().IsAnySocialConnected());
    reloads = 0;
    Social().Logout(SocialService::Google, true);
    const QuarloExternalUserData& google = Data(SocialService::Google);
    EXPECT_FALSE(google.SignedIn);
    EXPECT_FALSE(google.UserID.has_value());
    EXPECT_FALSE(google.Token.has_value());
    EXPECT_EQ(Flag(GoogleSocialManager::PREFS_KEY), 0);
    // Checked without stepping a frame: the data, the flag and the reload are all settled when
    // Logout returns.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(ReloadReason(), "Social Logout");
    EXPECT_TRUE(SignInCalled("GoogleSignOut()"));
    EXPECT_FALSE(Social().IsAnySocialConnected());

    // No manager: no reload either.
    Social().Logout(SocialService::GooglePlayGames, true);
    // The extra frames give a delayed reload the chance to show; the count has to stay at the 1
    // from the Google logout.
    StepFrames(2);
    EXPECT_EQ(reloads, 1);
}
