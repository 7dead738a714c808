#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AssetsService;

// Publishes the lobby scene's asset service to the lobby's views. One per
// lobby scene. Main thread only.
class LobbyService : public engine::Component {
public:
    // The component of the current lobby scene; null once it is gone.
    static LobbyService* Instance();

    // Set in the scene.
    engine::Ref<::AssetsService> AssetsService;

protected:
    void Created() override;
};
