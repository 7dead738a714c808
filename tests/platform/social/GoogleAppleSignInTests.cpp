/*
 * Checks the Google and Apple sign-ins, and Game Center where it is unavailable, by giving the
 * device an answer, running a full login and reading the user data, flags and log. A full Google
 * login tries the silent sign-in first and the dialog only when that fails. Apple differs in that
 * its names are stored at the first sign-in and reused later, so those tests also follow the
 * settings store across a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "device/LinuxSocialSignIn.h"
#include "device/Services.h"
#include "platform/social/AppleGameCenterSocialManager.h"
#include "platform/social/AppleSocialManager.h"
#include "platform/social/GoogleSocialManager.h"

namespace {

class GoogleAppleSignInTest : public SocialFixture {
protected:
    bool FullLogin(SocialService service) {
        // The manager is used without a null check, so only services that have one may be passed;
        // GooglePlayGames has none.
        auto login = Social().GetManager(service)->TryFullLogin();
        Step();
        EXPECT_TRUE(login.Completed());
        return login.Completed() && login.Result();
    }
    // The desktop's own providers in place of the fakes.
    static void UseThisPlatformsProviders() {
        // Only the sign-in provider is filled in; the other members of Services keep their
        // defaults. Tests call this before their first login so that the login meets the new
        // provider.
        device::Services linux;
        linux.SocialSignIn = std::make_shared<device::LinuxSocialSignIn>();
        device::Services::Install(linux);
    }
};

}  // namespace

TEST_F(GoogleAppleSignInTest, GoogleIsConfiguredForAnIdTokenAtConstruction) {
    // Creating the controller is all that happens here, so the configure call below comes from
    // construction and not from a login.
    Social();
    EXPECT_TRUE(SignInCalled("GoogleConfigure(,true)"));
#ifdef GONDEL_DEV_TOOLS
    // The argument follows the build: true when GONDEL_DEV_TOOLS is defined, false otherwise.
    EXPECT_TRUE(SignInCalled("GoogleEnableDebugLogging(true)"));
#else
    EXPECT_TRUE(SignInCalled("GoogleEnableDebugLogging(false)"));
#endif
}

TEST_F(GoogleAppleSignInTest, ASilentGoogleSignInNeedsNoDialog) {
    UseStoredSettingsFile();
    device.SetSignInResult(Success("g-1", GOOGLE_TOKEN, "Grace", "Hopper"));
    EXPECT_TRUE(FullLogin(SocialService::Google));
    // The one answer set above satisfies the silent attempt, so the full login ends there and the
    // dialog is never asked for.
    EXPECT_FALSE(SignInCalled("GoogleSignIn()"));
    const QuarloExternalUserData& data = Data(SocialService::Google);
    EXPECT_TRUE(data.SignedIn);
    EXPECT_EQ(data.UserID, "g-1");
    EXPECT_EQ(data.FirstName, "Grace");
    EXPECT_EQ(data.LastName, "Hopper");
    // Details missing from the answer stay without a value instead of becoming empty strings.
    EXPECT_FALSE(data.Email.has_value());
    EXPECT_FALSE(data.MiddleName.has_value());
    EXPECT_EQ(data.Token, GOOGLE_TOKEN);
    EXPECT_TRUE(Logged("Attempting Google quick login"));
    EXPECT_FALSE(Logged("Attempting Google prompt login"));
    // Reading the flag after a restart shows that it reached the settings file and was not just
    // held in memory.
    Restart();
    EXPECT_EQ(Flag(GoogleSocialManager::PREFS_KEY), 1);
}

TEST_F(GoogleAppleSignInTest, GoogleSignInsThatFailLeaveTheServiceSignedOut) {
    struct Case {
        const char* name;
        device::SignInResult silent;
        device::SignInResult interactive;
        const char* line;
    };
    // Each row gives the answer to the silent attempt and then the one to the dialog, since a
    // failed first attempt leads to the second. The "no ID token" row therefore needs a token-less
    // answer twice. In the "no user" row the token is present but the empty id is enough to
    // refuse.
    const Case cases[] = {
        {"both cancelled", Cancelled(), Cancelled(), "User cancelled sign in."},
        {"an error", Failed(12500, "sign-in failed"), Cancelled(),
         "Sign In Error '12500' - sign-in failed"},
        {"no user", Success("", GOOGLE_TOKEN), Cancelled(), "Could not fetch user data"},
        {"no ID token", Success("g-1", ""), Success("g-1", ""),
         "Google sign-in gave no ID token; not signed in"},
    };
    ExpectErrors({"Sign In Error '12500' - sign-in failed", "Could not fetch user data"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to 1 before each row so that the 0 checked below proves the failed login cleared it.
        // Facebook, by contrast, can keep its flag when it has a last known id.
        Store().SetInt(GoogleSocialManager::PREFS_KEY, 1);
        device.QueueSignInResults({c.silent, c.interactive});
        EXPECT_FALSE(FullLogin(SocialService::Google));
        EXPECT_FALSE(Data(SocialService::Google).SignedIn);
        EXPECT_EQ(Flag(GoogleSocialManager::PREFS_KEY), 0);
        EXPECT_TRUE(Logged(c.line));
    }
    EXPECT_TRUE(Logged("Attempting Google prompt login"));
}

TEST_F(GoogleAppleSignInTest, AppleAndGameCenterOnThisPlatformSignNobodyInAndStoreNothing) {
    UseThisPlatformsProviders();
    EXPECT_FALSE(FullLogin(SocialService::Apple));
    EXPECT_FALSE(FullLogin(SocialService::AppleGameCenter));
    EXPECT_FALSE(Data(SocialService::Apple).SignedIn);
    EXPECT_FALSE(Data(SocialService::Apple).UserID.has_value());
    EXPECT_FALSE(Data(SocialService::AppleGameCenter).SignedIn);
    EXPECT_FALSE(Data(SocialService::AppleGameCenter).FirstName.has_value());
    // Looks for the keys themselves, as even an empty stored value would count as something
    // written.
    for (const char* key : {"AppleUserId", "AppleFirstName", "AppleFamily", "AppleUserEmail",
                            "QuarloAppleLogin", "QuarloGameCenterLogin"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_TRUE(Logged("Not an Apple device"));
    EXPECT_FALSE(Social().IsAnySocialConnected());

    // Game Center has only the full login.
    auto quick = Social().GetManager(SocialService::AppleGameCenter)->TryQuickLogin();
    // Read without a Step: the quick login is refused within the call itself.
    EXPECT_FALSE(quick.Result());
    EXPECT_TRUE(Logged("Game Center does not support Quick/Prompt login methods."));
}

TEST_F(GoogleAppleSignInTest, AppleKeepsTheNamesOfTheFirstSignInAndTheFlagOnlyWithThem) {
    UseStoredSettingsFile();
    // The first sign-in brings the names: stored, flag 1.
    device.SetSignInResult(Success("apple-1", APPLE_TOKEN, "Alan", "Turing", "alan@example.com"));
    EXPECT_TRUE(FullLogin(SocialService::Apple));
    EXPECT_EQ(Flag(AppleSocialManager::PREFS_KEY), 1);
    EXPECT_EQ(Data(SocialService::Apple).Email, "alan@example.com");
    Restart();
    // The keys are spelled out, so renaming one, which would lose the names stored by earlier
    // runs, fails here.
    EXPECT_EQ(Store().GetString("AppleUserId"), "apple-1");
    EXPECT_EQ(Store().GetString("AppleFirstName"), "Alan");
    EXPECT_EQ(Store().GetString("AppleFamily"), "Turing");
    EXPECT_EQ(Store().GetString("AppleUserEmail"), "alan@example.com");

    // A later sign-in without names: signed in with the stored ones, the
    // flag left as it was.
    device.Install();
    // Forced to 0 because the first sign-in left it at 1. Only from 0 can the check below tell a
    // login that leaves the flag alone from one that sets it.
    Store().SetInt(AppleSocialManager::PREFS_KEY, 0);
    // This answer holds just an id and a token. Alan and Turing can therefore only come from the
    // store, while the token comes from the new answer.
    device.SetSignInResult(Success("apple-1", APPLE_TOKEN));
    EXPECT_TRUE(FullLogin(SocialService::Apple));
    const QuarloExternalUserData& data = Data(SocialService::Apple);
    EXPECT_TRUE(data.SignedIn);
    EXPECT_EQ(data.UserID, "apple-1");
    EXPECT_EQ(data.FirstName, "Alan");
    EXPECT_EQ(data.LastName, "Turing");
    EXPECT_EQ(data.Token, APPLE_TOKEN);
    EXPECT_EQ(Flag(AppleSocialManager::PREFS_KEY), 0);
    EXPECT_TRUE(Logged("Apple did not send new user details"));

    // A refusal: the warning, signed out; the stored values stay.
    device.SetSignInResult(Failed(1001, "The user canceled"));
    EXPECT_FALSE(FullLogin(SocialService::Apple));
    EXPECT_FALSE(Data(SocialService::Apple).SignedIn);
    EXPECT_TRUE(Logged("Quick login with Apple failed. Error code: 1001, desc: The user canceled"));
    EXPECT_EQ(Store().GetString("AppleUserId"), "apple-1");

    // A credential without a user does not sign in as the stored one.
    device.SetSignInResult(Success("", APPLE_TOKEN));
    EXPECT_FALSE(FullLogin(SocialService::Apple));
    EXPECT_FALSE(Data(SocialService::Apple).SignedIn);
}
