#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The generic message popup: a title, a message, an optional action button
// and an optional close button. Main thread only.
class MessagePopupView : public PopupView {
public:
    MessagePopupView() { block = true; }

    // Fills the popup. A title of nullopt hides the title's container (an
    // empty one shows it empty); a buttonText of nullopt keeps the
    // template's caption. The action button runs buttonAction, or without
    // one closes the popup (running closeDelegate).
    virtual void InitView(std::string messageText, std::optional<std::string> title,
                          std::optional<std::string> buttonText, std::function<void()> buttonAction,
                          std::function<void()> closeDelegate, bool showCloseButton,
                          bool showActionButton);
    // Runs closeDelegate once, then the base close.
    void CloseButtonPressed() override;

    std::function<void()> closeDelegate;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> title;
};
