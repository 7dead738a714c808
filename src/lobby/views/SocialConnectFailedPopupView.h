#pragma once

#include "engine/core/Ref.h"
#include "platform/user/SocialService.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The popup shown over the rest when a connect failed
// ("SocialConnectFailedPopup"); its message belongs to the template. Its
// close reopens the connect popup, whose buttons then take a click again.
// Main thread only.
class SocialConnectFailedPopupView : public PopupView {
public:
    // Nothing to set: the popup says the same for every service.
    virtual void Init(SocialService) {}
    // Closes this popup (the front one) and reopens the connect popup.
    void CloseButtonPressed() override;

    // Template fields.
    engine::Ref<engine::Text> failureMessageText;
    engine::Ref<engine::Button> _closeButton;

protected:
    void Start() override;
};
