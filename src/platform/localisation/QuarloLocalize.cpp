/*
 * Keeps a Text in step with the current language. While enabled, the component is subscribed to
 * the controller's language event; that event and Start both run UpdateText, which looks the term
 * up again and writes the result.
 */
#include "platform/localisation/QuarloLocalize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/localisation/QuarloLocalizationController.h"

QuarloLocalizationController* QuarloLocalize::Controller() {
    return QuarloLocalizationController::Instance();
}

engine::Text* QuarloLocalize::TextComponent() {
    // A lookup that finds nothing leaves the pointer null, so the next call searches again.
    if (textComponent == nullptr)
        textComponent = GameObject().GetComponent<engine::Text>();
    return textComponent;
}

void QuarloLocalize::Enabled() {
    QuarloLocalizationController* controller = Controller();
    if (controller == nullptr)
        return;
    // The handler captures this, so it must not outlive the component; Disabled removes it.
    m_subscription = controller->OnLanguageChanged.Add([this] { UpdateText(); });
    m_subscribedTo = controller;
}

void QuarloLocalize::Disabled() {
    // Only from the controller it joined, and only while that one lives.
    if (m_subscribedTo != nullptr && m_subscribedTo == Controller())
        m_subscribedTo->OnLanguageChanged.Remove(m_subscription);
    m_subscribedTo = nullptr;
    m_subscription = {};
}

void QuarloLocalize::Start() {
    UpdateText();
}

void QuarloLocalize::UpdateText() {
    QuarloLocalizationController* controller = Controller();
    engine::Text* text = TextComponent();
    if (controller == nullptr || text == nullptr)
        return;
    text->SetText(controller->GetTranslation(termKey));
}
