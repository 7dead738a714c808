#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/user/SocialService.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One service's button in the connect popup or the side menu's social
// panel: it reads the service's name and connects it, or "Disconnect" and
// asks to sign it out, as the service's sign-in stands when the button is
// initialised. One flag shared by every such button lets a shown set of
// buttons take exactly one click: a click clears it, and only Init (run
// when a popup or panel shows its buttons) sets it again. Main thread only.
class SocialConnectButtonView : public engine::Component {
public:
    static constexpr const char* DISCONNECT_TEXT = "Disconnect";
    static constexpr const char* CLICK_SOUND = "OpenPopup";
    static constexpr const char* CONNECT_PRESSED_EVENT = "Social:Connect:Pressed";
    static constexpr const char* DISCONNECT_PRESSED_EVENT = "Social:Disconnect:Pressed";

    // Arms the shared flag, then InitButton.
    virtual void Init();
    // Binds the click to connect or disconnect and sets the label.
    virtual void InitButton();
    // The term's translation; the term itself without a localisation
    // controller.
    virtual std::string Translation(const std::string& term);
    virtual void ConnectToSocial();
    virtual void DisconnectFromSocial();
    // Only when the button has a text.
    virtual void SetText(const std::string& text);

    using List = std::vector<engine::Ref<SocialConnectButtonView>>;
    // Activates each button's object and initialises it, in order.
    static void InitializeAll(const List& list);
    // Deactivates each button's object.
    static void DisableAll(const List& list);

    // Whether a social button may still take a click (shared by all).
    static bool ButtonsEnabled() { return socialButtonsEnabled; }

    // Template fields.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    SocialService socialService = SocialService::Google;

    static inline const std::vector<std::string> analyticsChannels{"Development", "Lobby",
                                                                   "Social"};

private:
    static inline bool socialButtonsEnabled = true;
};
