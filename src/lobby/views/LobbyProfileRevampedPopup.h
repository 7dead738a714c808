#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

class LobbyProfile;

// The profile popup ("UserProfilePopup") around a LobbyProfile: it opens on
// the avatar page once per user while new avatars are flagged, and hides
// the page not shown while it closes. Main thread only.
class LobbyProfileRevampedPopup : public PopupView {
public:
    engine::Task<void> OpenPopupAnimation() override;
    engine::Task<void> ClosePopupAnimation() override;

    engine::Ref<LobbyProfile> _lobbyProfile;

private:
    engine::Task<void> OpenBody();
    engine::Task<void> CloseBody();
};
