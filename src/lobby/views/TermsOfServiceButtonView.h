#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A lobby button that opens the current environment's "TermsOfService"
// link; nothing when there is none. Bound in code when it first starts.
// Main thread only.
class TermsOfServiceButtonView : public engine::Component {
public:
    void RedirectToTermsOfService();

    // Template field; the object's own button when unset.
    engine::Ref<engine::Button> _button;

protected:
    void Start() override;
};
