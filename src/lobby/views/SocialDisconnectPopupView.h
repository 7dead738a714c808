#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/user/SocialService.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The popup that asks to sign a service out ("SocialDisconnectPopup"):
// confirming signs it out and reloads the app; closing reopens the connect
// popup and changes nothing. Its texts belong to the template. Buttons are
// bound in code when it first starts. Main thread only.
class SocialDisconnectPopupView : public PopupView {
public:
    // Keeps the service; follows language changes while enabled.
    virtual void Init(SocialService service);
    virtual void ConfirmDisconnect();
    // Reopens the connect popup in place of this one.
    void CloseButtonPressed() override;

    SocialService ServiceToDisconnect() const { return serviceToDisconnect; }

    // Template fields.
    engine::Ref<engine::Text> subHeaderText;
    engine::Ref<engine::Text> warningText;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _closeButton;

protected:
    void Start() override;
    void Disabled() override;

private:
    // The texts are the template's: nothing to refresh yet.
    void RefreshTexts() {}

    SocialService serviceToDisconnect = SocialService::Google;
    engine::ScopedSubscription m_languageChanged;
};
