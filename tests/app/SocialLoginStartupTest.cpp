// The social sign-ins in the running app: the start-up wiring makes the
// social controller, whose start-up logins run before the start-up login,
// and the login carries what they verified, next to its token.
#include "AppStartupFixture.h"

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"

namespace {

using namespace std::chrono_literals;

using SocialLoginStartupTest = AppStartupFixture;

constexpr const char* kSocialKeys[] = {"eUy", "eTn", "eUy2", "eTn2", "eUy3", "eTn3"};
constexpr const char* kGoogleToken = "google-secret-idtoken-startup";

std::vector<std::string> SocialKeysOf(const engine::Json& body) {
    std::vector<std::string> found;
    for (const char* key : kSocialKeys)
        if (body.contains(key))
            found.push_back(key);
    return found;
}

TEST_F(SocialLoginStartupTest, WithoutALinkTheLoginCarriesNoSocialKey) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    const auto logins = server.Received("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(SocialKeysOf(logins[0]).empty()) << logins[0].dump();
    // Google was configured from the environment, no provider was asked to
    // sign in.
    EXPECT_TRUE(device.Called("SocialSignIn.GoogleConfigure(,true)"));
    for (const auto& call : device.Calls())
        EXPECT_EQ(call.find("SignIn()"), std::string::npos) << call;
}

TEST_F(SocialLoginStartupTest, ALinkedGoogleSignsInBeforeTheLoginWhichCarriesItsToken) {
    engine::Prefs::Store().SetInt("QuarloGoogleLogin", 1);
    device::SignInResult google;
    google.Status = device::SignInStatus::Success;
    google.Error.clear();
    google.UserId = "g-startup";
    google.GivenName = "Grace";
    google.Token = kGoogleToken;
    device.SetSignInResult(google);
    device.HoldSignIns(true);
    Boot([](engine::Json& doc) {
        for (auto& env : doc["envs"]["envsList"])
            env["google"]["webClientId"] = "web-client-1";
    });
    // The start-up login waits for the Google sign-in.
    ASSERT_TRUE(PumpForGameTime([&] { return device.HeldSignInCount() == 1; }, 80s));
    EXPECT_TRUE(device.Called("SocialSignIn.GoogleConfigure(web-client-1,true)"));
    StepFrames(10);
    EXPECT_TRUE(server.Received("login").empty());
    EXPECT_EQ(device.ReleaseSignIns(), 1);

    ASSERT_TRUE(ReachLobby());
    const auto logins = server.Received("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["eUy3"], "g-startup");
    EXPECT_EQ(logins[0]["eTn3"], kGoogleToken);
    EXPECT_EQ(SocialKeysOf(logins[0]), (std::vector<std::string>{"eUy3", "eTn3"}));
    EXPECT_TRUE(device.Called("SocialSignIn.GoogleSignInSilently()"));
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find(kGoogleToken), std::string::npos) << line.message;
}

}  // namespace
