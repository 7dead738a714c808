#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A lobby button that opens the social connect popup in place of every
// other. Bound in code when it first starts. Main thread only.
class OpenSocialConnectButtonView : public engine::Component {
public:
    // Not awaited.
    void OpenSocialConnectPopup();

    // Template field; the object's own button when unset.
    engine::Ref<engine::Button> _button;

protected:
    void Start() override;
};
