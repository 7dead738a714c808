/*
 * Gives social tests a scripted device and a loopback game server, then checks at the end of each
 * one that no sign-in token reached the log. A test builds results with the static helpers, hands
 * them to the device fake, drives the controller, and reads back stored flags, recorded device
 * calls and the reload count. The base fixture is set up first and torn down last, because both
 * steps here use what it provides.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/SocialSignIn.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/social/QuarloSocialController.h"
#include "support/fake_server/FakeServerFixture.h"

// The social controller over the device fakes, with the fake game server on
// loopback for the logins that carry its links. Reloads are counted with
// their reasons (a blank "Loader" scene takes them).
class SocialFixture : public FakeServerFixture {
protected:
    // The tokens every scripted sign-in carries; no log line may hold one.
    static constexpr const char* FACEBOOK_TOKEN = "fb-secret-token-9f2";
    static constexpr const char* GOOGLE_TOKEN = "google-secret-idtoken-4c1";
    static constexpr const char* APPLE_TOKEN = "apple-secret-identity-7d3";

    void SetUp() override {
        FakeServerFixture::SetUp();
        engine::SceneManager::Register(QuarloReloadController::LOADER_SCENE, [](engine::Scene&) {});
        // The handler captures the fixture itself, and it counts a reload as it is about to
        // happen, not once the new scene is up.
        QO::C().Get<QuarloReloadController>().OnBeforeReload.Add([this] { ++reloads; });
    }

    void TearDown() override {
        // The scan sits in TearDown so that each derived test gets it without asking, and it runs
        // before the base teardown, while the captured lines can still be read.
        for (const char* token : {FACEBOOK_TOKEN, GOOGLE_TOKEN, APPLE_TOKEN})
            for (const auto& line : Logs().Lines())
                EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;
        FakeServerFixture::TearDown();
    }

    // Only the id and token are required; a name or email left out arrives as an empty string.
    static device::SignInResult Success(std::string id, std::string token, std::string given = "",
                                        std::string family = "", std::string email = "") {
        device::SignInResult result;
        result.Status = device::SignInStatus::Success;
        result.Error.clear();
        result.UserId = std::move(id);
        result.Token = std::move(token);
        result.GivenName = std::move(given);
        result.FamilyName = std::move(family);
        result.Email = std::move(email);
        return result;
    }
    static device::SignInResult Cancelled() {
        device::SignInResult result;
        result.Status = device::SignInStatus::Cancelled;
        result.Error.clear();
        return result;
    }
    static device::SignInResult Failed(int32_t code, std::string error) {
        device::SignInResult result;
        result.Status = device::SignInStatus::Failed;
        result.ErrorCode = code;
        result.Error = std::move(error);
        return result;
    }
    // Without the email the key is absent from the object, which is not the same as an empty
    // address.
    static engine::Json FacebookProfile(bool withEmail = true) {
        engine::Json profile = {{"id", "fb-77"},
                                {"first_name", "Ada"},
                                {"last_name", "Lovelace"},
                                {"middle_name", "King"},
                                {"gender", "female"}};
        if (withEmail)
            profile["email"] = "ada@example.com";
        return profile;
    }

    static QuarloSocialController& Social() { return QO::C().Get<QuarloSocialController>(); }
    // The pointer is dereferenced unchecked, so ask only for a service the controller has data
    // for.
    static const QuarloExternalUserData& Data(SocialService service) {
        return *Social().GetExternalUserData(service);
    }
    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
    // The -1 default tells a key that was never stored from one stored as 0.
    static int Flag(const char* key) { return Store().GetInt(key, -1); }

    // The device's sign-in calls, in order.
    std::vector<std::string> SignInCalls() const {
        std::vector<std::string> calls;
        // A call recorded as "SocialSignIn.X" comes back as "X"; calls with another prefix are
        // skipped.
        for (const auto& call : device.Calls())
            if (call.rfind("SocialSignIn.", 0) == 0)
                calls.push_back(call.substr(std::string_view("SocialSignIn.").size()));
        return calls;
    }
    bool SignInCalled(std::string_view call) const {
        for (const auto& c : SignInCalls())
            if (c == call)
                return true;
        return false;
    }

    // The reason of the last reload, once the frames ran it.
    std::string ReloadReason() {
        // Asking for the reason advances the game by three frames, so anything else pending moves
        // on too.
        StepFrames(3);
        return QO::C().Get<QuarloReloadController>().LastReloadReason();
    }

    int reloads = 0;
};
