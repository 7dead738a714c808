/*
 * Takes the Facebook sign-in through its stages against a fake device: initialization, the quick
 * attempt on an existing login, the dialog, and the Graph request for user details. The answers
 * are set on the device first, then a login is started and stepped, and the result is read from
 * the user data, the recorded provider calls, the log and the settings store. Two stored values
 * matter throughout, the connected flag and the last known id, because they decide what is left
 * after a failed login.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "platform/social/FacebookSocialManager.h"

namespace {

class FacebookSignInTest : public SocialFixture {
protected:
    FacebookSocialManager& Facebook() {
        // The cast is unchecked and the pointer is dereferenced directly, so this relies on the
        // controller holding a FacebookSocialManager for this service.
        return static_cast<FacebookSocialManager&>(*Social().GetManager(SocialService::Facebook));
    }
    const QuarloExternalUserData& FacebookData() { return Data(SocialService::Facebook); }

    bool FullLogin() {
        auto login = Facebook().TryFullLogin();
        Step();
        EXPECT_TRUE(login.Completed());
        // Result is read only from a completed task, so a login that is still pending is reported
        // by the check above and returns false.
        return login.Completed() && login.Result();
    }
    std::vector<std::string> FacebookCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : SignInCalls())
            if (call.rfind("Facebook", 0) == 0)
                calls.push_back(call);
        return calls;
    }
    std::string LastKnownId() {
        // The default tells a missing key from a stored empty id, which reads as "".
        return Store().GetString(FacebookSocialManager::LAST_KNOWN_FBID_KEY, "<absent>");
    }
};

}  // namespace

TEST_F(FacebookSignInTest, TheFirstConnectTakesTheDialogAndKeepsTheIdAcrossARestart) {
    UseStoredSettingsFile();
    // The answers are used in call order: the cancelled one goes to FacebookRetrieveLoginStatus,
    // so the quick attempt fails, and the success goes to FacebookLogIn.
    device.QueueSignInResults({Cancelled(), Success("fb-77", FACEBOOK_TOKEN)});
    device.SetFacebookGraphAnswer(FacebookProfile());
    EXPECT_TRUE(FullLogin());

    // Compares the complete list, so an additional call or another order fails too. The details
    // are requested once, after the dialog, as the cancelled quick attempt had no user to ask
    // about.
    EXPECT_EQ(FacebookCalls(),
              (std::vector<std::string>{"FacebookInitialize()", "FacebookActivateApp()",
                                        "FacebookRetrieveLoginStatus()", "FacebookLogIn()",
                                        "FacebookGraphRequest(" +
                                            std::string(FacebookSocialManager::USER_DETAILS_QUERY) +
                                            ")"}));
    const QuarloExternalUserData& data = FacebookData();
    EXPECT_TRUE(data.SignedIn);
    EXPECT_EQ(data.UserID, "fb-77");
    EXPECT_EQ(data.FirstName, "Ada");
    EXPECT_EQ(data.MiddleName, "King");
    EXPECT_EQ(data.LastName, "Lovelace");
    EXPECT_EQ(data.Email, "ada@example.com");
    EXPECT_EQ(data.Token, FACEBOOK_TOKEN);
    EXPECT_TRUE(Logged("User cancelled login"));
    EXPECT_TRUE(Logged("Quick login success False"));

    Restart();
    // What survives: the flag and the id, never the token.
    EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 1);
    EXPECT_EQ(LastKnownId(), "fb-77");
    for (const char* key : {"QuarloFacebookLogin", "LastKnownFBID"})
        EXPECT_EQ(Store().GetString(key).find(FACEBOOK_TOKEN), std::string::npos);
}

TEST_F(FacebookSignInTest, ACancelledDialogSignsNobodyInWhateverIdIsStored) {
    struct Case {
        const char* name;
        const char* storedId;
        int flag;
    };
    // The stored id decides the flag when both attempts are cancelled. With "" the flag ends at 0;
    // with "fb-old" it ends at 1 although the login returned false, so the connection is kept
    // while nobody is signed in for this run.
    const Case cases[] = {
        {"first connect cancelled", "", 0},
        {"id of an earlier run", "fb-old", 1},
    };
    device.SetSignInResult(Cancelled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetString(FacebookSocialManager::LAST_KNOWN_FBID_KEY, c.storedId);
        EXPECT_FALSE(FullLogin());
        EXPECT_FALSE(FacebookData().SignedIn);
        EXPECT_FALSE(FacebookData().UserID.has_value());
        EXPECT_FALSE(FacebookData().Token.has_value());
        EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), c.flag);
        EXPECT_EQ(LastKnownId(), c.storedId);
    }
    EXPECT_TRUE(Logged("Both logins failed, keeping the connection of the last known user id"));
}

TEST_F(FacebookSignInTest, AlreadyLoggedInOnTheDeviceTheDetailsComeWithoutADialog) {
    // With a session already on the device, initialization alone is enough to go on to the user
    // details, so neither the status call nor the dialog may appear among the calls.
    device.SetFacebookSession("fb-77", FACEBOOK_TOKEN);
    device.SetFacebookGraphAnswer(FacebookProfile(false));
    EXPECT_TRUE(FullLogin());
    EXPECT_FALSE(SignInCalled("FacebookRetrieveLoginStatus()"));
    EXPECT_FALSE(SignInCalled("FacebookLogIn()"));
    EXPECT_TRUE(Logged("Detected as logged in after init, requesting user details."));
    EXPECT_TRUE(FacebookData().SignedIn);
    EXPECT_EQ(FacebookData().UserID, "fb-77");
    EXPECT_EQ(FacebookData().Token, FACEBOOK_TOKEN);
    // A Graph answer without "email".
    EXPECT_FALSE(FacebookData().Email.has_value());
    EXPECT_EQ(FacebookData().FirstName, "Ada");
    EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 1);
}

TEST_F(FacebookSignInTest, ALoginWithoutTokenOrDetailsIsRefused) {
    struct Case {
        const char* name;
        device::SignInResult answer;
        engine::Json graph;
        const char* reason;
    };
    // The first two rows fail on the sign-in answer even though a good profile is waiting. The
    // last two pass that stage with a token and fail on the Graph answer, once because it is empty
    // and once because it carries an error whose message ends up in the log.
    const Case cases[] = {
        {"no token", Success("fb-77", ""), FacebookProfile(), "Failed retrieving access token."},
        {"an error", Failed(7, "network down"), FacebookProfile(), "Login Error: network down"},
        {"no details", Success("fb-77", FACEBOOK_TOKEN), engine::Json(),
         "Failed querying user details from facebook"},
        {"a Graph error", Success("fb-77", FACEBOOK_TOKEN),
         engine::Json{{"error", {{"message", "expired"}}}}, "Login Error: expired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.SetSignInResult(c.answer);
        device.SetFacebookGraphAnswer(c.graph);
        // Cleared for each row because a remembered id would keep the connection after a failed
        // login, and the flag would not be 0.
        Store().SetString(FacebookSocialManager::LAST_KNOWN_FBID_KEY, "");
        EXPECT_FALSE(FullLogin());
        EXPECT_FALSE(FacebookData().SignedIn);
        EXPECT_TRUE(Logged(c.reason));
        // The id is remembered only once the details arrived.
        EXPECT_EQ(LastKnownId(), "");
        EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 0);
    }
}

TEST_F(FacebookSignInTest, LogoutForgetsTheIdAndInitRunsOnce) {
    device.SetSignInResult(Success("fb-77", FACEBOOK_TOKEN));
    device.SetFacebookGraphAnswer(FacebookProfile());
    EXPECT_TRUE(FullLogin());
    EXPECT_TRUE(FullLogin());
    // Init after two logins completes without a Step, because the work is already done.
    auto init = Facebook().Init();
    EXPECT_TRUE(init.Completed());
    std::size_t initializations = 0;
    for (const auto& call : SignInCalls())
        initializations += call == "FacebookInitialize()";
    EXPECT_EQ(initializations, 1u);
    EXPECT_TRUE(Facebook().IsInitialized());

    Facebook().Logout();
    // The id is emptied and not removed: a missing key would read as "<absent>". These checks need
    // no Step, so Logout has done its work by the time it returns.
    EXPECT_EQ(LastKnownId(), "");
    EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 0);
    EXPECT_FALSE(FacebookData().SignedIn);
    EXPECT_FALSE(FacebookData().Token.has_value());
    EXPECT_TRUE(SignInCalled("FacebookLogOut()"));
    // The next start does not try Facebook.
    auto startup = Social().StartupSocialLogins();
    EXPECT_TRUE(startup.Completed());
    EXPECT_FALSE(FacebookData().SignedIn);
}

TEST_F(FacebookSignInTest, ThePromptLoginAsksForItsPermissions) {
    device.SetSignInResult(Success("fb-77", FACEBOOK_TOKEN));
    device.SetFacebookGraphAnswer(FacebookProfile());
    auto init = Facebook().Init();
    // Both prompts are started before any frame is stepped, and one Step has to end them both.
    auto plain = Facebook().TryPromptLogin();
    bool called = false;
    // The callback stores the login's result, so true shows both that it ran and that it was told
    // of a success.
    auto asked =
        Facebook().TryPromptLogin([&](bool ok) { called = ok; }, {"email", "user_friends"});
    Step();
    EXPECT_TRUE(plain.Result());
    EXPECT_TRUE(asked.Result());
    EXPECT_TRUE(called);
    // Without a list the prompt asks for gaming_profile. A list given by the caller replaces that
    // default and is not added to it.
    EXPECT_TRUE(SignInCalled("FacebookLogIn(gaming_profile)"));
    EXPECT_TRUE(SignInCalled("FacebookLogIn(email,user_friends)"));
}
