#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "platform/social/QuarloSocialManagerBase.h"

// Game Center: the device layer has no Game Center sign-in, so every login
// answers false and the data stays signed out (there is no built-in test
// player). Its flag "QuarloGameCenterLogin" is written only by the base
// logout.
//
// Main thread only.
class AppleGameCenterSocialManager : public QuarloSocialManagerBase {
public:
    static constexpr const char* PREFS_KEY = "QuarloGameCenterLogin";

    AppleGameCenterSocialManager() = default;

    // False: no Game Center here.
    engine::Task<bool> TryFullLogin() override;
    // False with a Warn line: Game Center has only the full login.
    engine::Task<bool> TryQuickLogin() override;
    engine::Task<bool> TryPromptLogin() override;
    std::string WasConnectedPrefsKey() const override { return PREFS_KEY; }
};
