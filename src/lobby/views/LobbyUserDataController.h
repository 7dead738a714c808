#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// Opens the player's profile from the lobby and keeps, per user id on this
// device, whether the profile opens on its avatar page next time (the
// stored setting "hasNewAvatars_" + id: 1 yes, 0 already shown). One per
// world (Instance). Main thread only.
class LobbyUserDataController {
public:
    static constexpr const char* HAS_NEW_AVATARS_PREFIX = "hasNewAvatars";
    static constexpr const char* PROFILE_POPUP = "UserProfilePopup";

    LobbyUserDataController() = default;
    virtual ~LobbyUserDataController() = default;
    LobbyUserDataController(const LobbyUserDataController&) = delete;
    LobbyUserDataController& operator=(const LobbyUserDataController&) = delete;

    static LobbyUserDataController& Instance();

    // Starts opening the profile without waiting for it.
    virtual void AvatarClicked();
    // The statistics request, then the profile popup, or the error popup
    // when the request fails; the loading overlay is shown meanwhile.
    virtual engine::Task<void> ShowPopup_UserProfilePopup();

    // Whether the avatar page is due; a user without the setting yet gets it
    // set (every new user starts with it on).
    bool ShowNewAvatar();
    void SetShowNewAvatar(bool show);

    // Called after every write of the setting.
    std::function<void()> OnPromptUpdated;

    // "hasNewAvatars_" + the current user's id.
    static std::string NewAvatarsKey();
};
