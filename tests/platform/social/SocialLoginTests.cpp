/*
 * Checks which social ids and tokens the start-up login sends to the fake game server. Each test
 * stores link flags, scripts or replaces the device's sign-in provider, runs one login and
 * inspects the JSON body the server received. The rule behind the tests is that an id travels only
 * together with a fresh token, and that a provider that fails leaves the login itself intact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "device/LinuxSocialSignIn.h"
#include "device/Services.h"
#include "platform/social/AppleGameCenterSocialManager.h"
#include "platform/social/AppleSocialManager.h"
#include "platform/social/FacebookSocialManager.h"
#include "platform/social/GoogleSocialManager.h"
#include "platform/user/QuarloPlatformUserController.h"

namespace {

// An id key is followed by its token key: no suffix for Facebook, 2 for Apple and 3 for Google.
constexpr const char* kSocialKeys[] = {"eUy", "eTn", "eUy2", "eTn2", "eUy3", "eTn3"};

// The start-up login through the platform user controller at the fake game
// server, with the social controller attached as the start-up wiring does.
class SocialLoginTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // The social controller hooks into an existing user controller, so Initialize has to come
        // first.
        QuarloSocialController::AttachTo(*users);
    }

    // One start-up login; its body as the server got it.
    engine::Json LogInWithSocials() {
        const auto answer = Await(users->LogInWithSocials({}));
        EXPECT_TRUE(answer.has_value() && answer->Success()) << "the server took the login";
        const auto bodies = server.Received("login");
        // With no login received this gives an empty Json instead of calling back() on an empty
        // vector, and the test then fails on its own checks.
        return bodies.empty() ? engine::Json() : bodies.back();
    }
    // Keys come back in the order of kSocialKeys, whatever their order in the body, so expected
    // lists must follow that order.
    static std::vector<std::string> SocialKeysOf(const engine::Json& body) {
        std::vector<std::string> found;
        for (const char* key : kSocialKeys)
            if (body.contains(key))
                found.push_back(key);
        return found;
    }

    QuarloPlatformUserController* users = nullptr;
};

class ThrowingGoogle : public device::LinuxSocialSignIn {
public:
    // This is not a coroutine, so the exception leaves the call itself before any task exists. A
    // caller that guards only the awaited result would miss it.
    engine::Task<device::SignInResult> GoogleSignInSilently() override {
        throw std::runtime_error("broken");
    }
};

}  // namespace

TEST_F(SocialLoginTest, AGoogleSignInGoesOutWithItsIdToken) {
    Store().SetInt(GoogleSocialManager::PREFS_KEY, 1);
    device.SetSignInResult(Success("g-1", GOOGLE_TOKEN, "Grace", "Hopper"));
    const engine::Json body = LogInWithSocials();
    EXPECT_EQ(body["eUy3"], "g-1");
    EXPECT_EQ(body["eTn3"], GOOGLE_TOKEN);
    // Comparing the whole list also proves that the two unlinked services added nothing.
    EXPECT_EQ(SocialKeysOf(body), (std::vector<std::string>{"eUy3", "eTn3"}));
    // The request's log line masks the token.
    EXPECT_TRUE(Logged("\"eTn3\":\"***\""));
}

TEST_F(SocialLoginTest, AFacebookThatCannotSignInSendsNoStoredId) {
    Store().SetInt(FacebookSocialManager::PREFS_KEY, 1);
    // The old id is stored to show that it does not stand in for the sign-in that was cancelled.
    Store().SetString(FacebookSocialManager::LAST_KNOWN_FBID_KEY, "fb-old");
    device.SetSignInResult(Cancelled());
    const engine::Json body = LogInWithSocials();
    EXPECT_TRUE(SocialKeysOf(body).empty()) << body.dump();
    // The link stays for the next start.
    EXPECT_EQ(Flag(FacebookSocialManager::PREFS_KEY), 1);
}

TEST_F(SocialLoginTest, EveryLinkGoesOutWithItsToken) {
    for (const char* key : {GoogleSocialManager::PREFS_KEY, AppleSocialManager::PREFS_KEY,
                            FacebookSocialManager::PREFS_KEY})
        Store().SetInt(key, 1);
    // The queued results are used up in order, first by Google and then by Apple; Facebook gets
    // the one set below. If the services signed in in another order, the ids would land under the
    // wrong keys.
    device.QueueSignInResults(
        {Success("g-1", GOOGLE_TOKEN), Success("apple-1", APPLE_TOKEN, "Alan", "Turing")});
    device.SetSignInResult(Success("fb-77", FACEBOOK_TOKEN));
    device.SetFacebookGraphAnswer(FacebookProfile());
    const engine::Json body = LogInWithSocials();
    EXPECT_EQ(body["eUy"], "fb-77");
    EXPECT_EQ(body["eTn"], FACEBOOK_TOKEN);
    EXPECT_EQ(body["eUy2"], "apple-1");
    EXPECT_EQ(body["eTn2"], APPLE_TOKEN);
    EXPECT_EQ(body["eUy3"], "g-1");
    EXPECT_EQ(body["eTn3"], GOOGLE_TOKEN);
}

TEST_F(SocialLoginTest, ThisPlatformsProvidersSendNoSocialKeyWhateverTheFlags) {
    device::Services linux;
    linux.SocialSignIn = std::make_shared<device::LinuxSocialSignIn>();
    // Installing these services puts the real Linux provider in place of the scripted one for the
    // login below.
    device::Services::Install(linux);
    for (const char* key :
         {GoogleSocialManager::PREFS_KEY, AppleSocialManager::PREFS_KEY,
          AppleGameCenterSocialManager::PREFS_KEY, FacebookSocialManager::PREFS_KEY})
        Store().SetInt(key, 1);
    // Stored ids join the flags here, so the empty key list shows that neither is enough without a
    // sign-in.
    Store().SetString(FacebookSocialManager::LAST_KNOWN_FBID_KEY, "fb-old");
    Store().SetString(AppleSocialManager::USER_ID_KEY, "apple-old");
    const engine::Json body = LogInWithSocials();
    EXPECT_TRUE(SocialKeysOf(body).empty()) << body.dump();
    EXPECT_FALSE(Social().IsAnySocialConnected());
}

TEST_F(SocialLoginTest, AThrowingProviderDoesNotStopTheLogin) {
    device::Services broken;
    broken.SocialSignIn = std::make_shared<ThrowingGoogle>();
    device::Services::Install(broken);
    Store().SetInt(GoogleSocialManager::PREFS_KEY, 1);
    // The expected text is the logged line followed by the what() of the exception on a second
    // line.
    ExpectErrors({"Exception was throw during sign in.\nbroken"});
    const engine::Json body = LogInWithSocials();
    EXPECT_TRUE(SocialKeysOf(body).empty()) << body.dump();
    // Exactly one request: the failure neither held the login back nor caused a second one.
    EXPECT_EQ(server.Received("login").size(), 1u);
}

TEST_F(SocialLoginTest, TheServerRefusesAnIdWithoutItsToken) {
    // Calling Login directly goes past the step that builds the social data, so the bare id really
    // reaches the server.
    const OptionalLoginDataModel bare("g-1");
    const auto answer = Await(users->Login(0, bare, std::nullopt, {}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->Success());
    // A signed-in data without a token is not sent at all.
    QuarloExternalUserData claimed;
    claimed.SignedIn = true;
    claimed.UserID = "g-2";
    // The source hands out a pointer to a local, so it may be asked only while this test body
    // runs. The token of claimed stays unset, which is why no Google id is expected.
    users->Sources().GoogleData = [&] { return &claimed; };
    EXPECT_FALSE(users->BuildOptionalLoginDataModel(true).GoogleID().has_value());
}
