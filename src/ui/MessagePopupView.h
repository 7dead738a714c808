#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupCustomizableImage.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The generic message popup: a title, a message, an optional icon, an
// optional action button and an optional close button. The popups manager
// opens it from the template "MessagePopup" and fills it (ShowMessagePopup
// and the error messages built on it). Main thread only.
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
    // As InitView, the three texts being localisation terms: each given one
    // is replaced by its translation first.
    void InitViewTerms(std::string messageText, std::optional<std::string> title,
                       std::optional<std::string> buttonText, std::function<void()> buttonAction,
                       std::function<void()> closeDelegate, bool showCloseButton,
                       bool showActionButton);
    // Loads the icon by catalogue key and shows it; a blank or unknown key or
    // a failed load leaves it hidden (logged). Completes when done; cancelled
    // when the popup is destroyed first.
    engine::Task<void> SetCustomizableImage(std::string imageKey);
    void SetCustomImageActive(bool isActive);
    // Runs closeDelegate once, then the base close.
    void CloseButtonPressed() override;

    std::function<void()> closeDelegate;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> _customizableImage;

protected:
    // Hides the icon until one is loaded, then the base's creation.
    void Created() override;

private:
    PopupCustomizableImage m_customImage{"MessagePopup"};
};
