#pragma once

#include "engine/core/Component.h"

// The lobby's picture button: a click opens the player's profile.
class LobbyAvatarPanel : public engine::Component {
public:
    void OnButtonClick();
};
