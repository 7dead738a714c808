#pragma once

#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ClipPlayer;
}

// The open and close clips of the lobby panel's tutorial highlight.
// Main thread only.
class BattlePassLobbyPanelFTUE : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::ClipPlayer> _animation;
    engine::ClipInfo _closeFTUEclip;
    engine::ClipInfo _openFTUEclip;

    void ShowOpenAnimation();
    void CloseFTUEView();
};
