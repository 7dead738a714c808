/*
 * Sets up a side menu entry's label and tap handler, and gives the entries a shared way to open a
 * popup. Created finds the button; Start then runs InitButton, which sets the text and binds the
 * tap to OnButtonClick. The steps are virtual, so an entry can replace one and keep the rest.
 */
#include "lobby/views/MenuPanelButtonBaseView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/QuarloPopupsManager.h"

void MenuPanelButtonBaseView::Created() {
    // Without a Button component _button stays empty, and InitButtonClickAction then binds
    // nothing.
    if (auto* button = GameObject().GetComponent<engine::Button>())
        _button = &ButtonUtils::GetButtonDoubleClickProtection(*button);
}

void MenuPanelButtonBaseView::Start() {
    InitButton();
}

void MenuPanelButtonBaseView::InitButton() {
    InitButtonText();
    InitButtonClickAction();
}

void MenuPanelButtonBaseView::InitButtonText() {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    if (localization == nullptr || !_buttonText)
        return;
    const std::string text = localization->GetTranslation(_buttonTextTranslationKey);
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(text))
        _buttonText->SetText(text);
}

void MenuPanelButtonBaseView::InitButtonClickAction() {
    if (!_button)
        return;
    // Clearing has to come before adding, so that the entry's own action is not among the
    // listeners removed.
    _button->RemoveAllOtherListeners();
    _button->AddButtonClickedAction([this] { OnButtonClick(); });
}

void MenuPanelButtonBaseView::OpenPopup(const std::string& key, bool darken, bool block) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the popup " + key + ".");
        return;
    }
    engine::Forget(popups->CreatePopup(key, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers,
                                       darken, block, true, false, false),
                   "MenuPanelButtonBaseView.OpenPopup");
}

std::string MenuPanelButtonBaseView::KeyOr(const std::string& configured, const char* fallback) {
    // A configured key of spaces alone gives the fallback; one with other characters is returned
    // as it is, untrimmed.
    return GeneralUtilities::IsEmptyOrWhiteSpace(configured) ? std::string(fallback) : configured;
}
