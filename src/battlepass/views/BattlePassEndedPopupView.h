#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The notice that the plan ended; its close button closes it through the
// controller (which runs no callback for it). Main thread only.
class BattlePassEndedPopupView : public engine::Component {
public:
    // Bound when the view is enabled.
    engine::Ref<engine::Button> _closeButton;

    void OnCloseBtnClick();

protected:
    void Enabled() override;
    void Disabled() override;
};
