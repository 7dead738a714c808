/*
 * Fills the popup's template parts from one InitView call, each part being optional. InitViewTerms
 * translates the texts and goes through the same virtual InitView, so a derived popup's layout
 * applies to both. The action button is wired through a double-click protection component, and
 * closing goes through CloseButtonPressed, which runs the stored delegate before the base close.
 */
#include "ui/MessagePopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/PopupTerms.h"

void MessagePopupView::Created() {
    SetCustomImageActive(false);
    PopupView::Created();
}

void MessagePopupView::InitView(std::string messageText, std::optional<std::string> titleText,
                                std::optional<std::string> buttonCaption,
                                std::function<void()> buttonAction, std::function<void()> onClose,
                                bool showCloseButton, bool showActionButton) {
    // Stored before the button is wired, since a button without an action of its own closes
    // through this delegate.
    closeDelegate = std::move(onClose);
    if (title)
        title->SetText(titleText.value_or(""));
    if (message)
        message->SetText(std::move(messageText));
    if (buttonCaption && buttonText)
        buttonText->SetText(*buttonCaption);
    if (closeButton)
        closeButton->SetActive(showCloseButton);
    if (button)
        button->GameObject().SetActive(showActionButton);
    // The container is the title's parent, so whatever else sits under that parent is hidden with
    // the title.
    if (title) {
        if (engine::Transform* container = title->Transform().Parent())
            container->GameObject().SetActive(titleText.has_value());
    }
    // A hidden button gets no handler, and buttonAction is then dropped.
    if (!showActionButton || !button)
        return;
    // Reuses the template's protection component when there is one, so the button does not end up
    // with two.
    auto* protection = button->GameObject().GetComponent<ButtonDoubleClickProtection>();
    if (protection == nullptr)
        protection = &button->GameObject().AddComponent<ButtonDoubleClickProtection>();
    engine::Ref<MessagePopupView> self(this);
    // A given buttonAction replaces the closing: the popup stays open unless that action closes
    // it. The popup reference is tested only on the closing path, as buttonAction does not need
    // the popup.
    protection->AddButtonClickedAction([self, buttonAction = std::move(buttonAction)] {
        if (buttonAction)
            buttonAction();
        else if (self)
            self->CloseButtonPressed();
    });
}

void MessagePopupView::CloseButtonPressed() {
    // Keeps a second press during closing from running the delegate again.
    if (IsClosing())
        return;
    if (closeDelegate)
        closeDelegate();
    PopupView::CloseButtonPressed();
}

void MessagePopupView::InitViewTerms(std::string messageText, std::optional<std::string> titleText,
                                     std::optional<std::string> buttonCaption,
                                     std::function<void()> buttonAction,
                                     std::function<void()> onClose, bool showCloseButton,
                                     bool showActionButton) {
    InitView(PopupTerms::Translate(messageText), PopupTerms::Translate(titleText),
             PopupTerms::Translate(buttonCaption), std::move(buttonAction), std::move(onClose),
             showCloseButton, showActionButton);
}

engine::Task<void> MessagePopupView::SetCustomizableImage(std::string imageKey) {
    // Run ties the load to this popup, which also owns m_customImage, the object the load works
    // on.
    return Run(&PopupCustomizableImage::Load, &m_customImage, _customizableImage,
               std::move(imageKey));
}

void MessagePopupView::SetCustomImageActive(bool isActive) {
    PopupCustomizableImage::SetActive(_customizableImage, isActive);
}
