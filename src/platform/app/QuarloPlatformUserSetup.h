#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/user/QuarloPlatformUserController.h"

namespace engine {
class HttpClient;
}

// Creates the platform user controller with what the start-up services give
// its logins: the deep-link "mesID" of the external parameters (consumed by
// the login that sends it) and the system's device identifier through the
// state controller. The social accounts, tracking and the publisher's ids
// stay unset until their modules set them (SetLoginSources).
//
// Main thread only.
class QuarloPlatformUserSetup {
public:
    QuarloPlatformUserSetup() = delete;

    // QuarloPlatformUserController::Initialize, then the sources above.
    static QuarloPlatformUserController& Initialize(
        std::optional<std::string> userHostUrl, int32_t storeID,
        std::optional<std::string> gameHostUrl, bool fetchUserStatsFromGameServer,
        std::shared_ptr<engine::HttpClient> http = nullptr);

    // Hooks the user controller's Clear to the next reload, once however
    // often it is called; the Clear undoes the hook, so a reload clears the
    // user once. The start-up login calls it after each login. Does nothing
    // without a platform user controller.
    static void ClearUserOnReload();
};
