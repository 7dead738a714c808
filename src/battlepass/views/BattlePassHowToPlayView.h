#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// How the pass is played; its close button closes it through the
// controller. Main thread only.
class BattlePassHowToPlayView : public engine::Component {
public:
    // Bound when the view is enabled.
    engine::Ref<engine::Button> _closeButton;

    void OnCloseClicked();

protected:
    void Enabled() override;
    void Disabled() override;
};
