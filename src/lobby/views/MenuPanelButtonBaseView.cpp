#include "lobby/views/MenuPanelButtonBaseView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void MenuPanelButtonBaseView::Created() {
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
    _button->RemoveAllOtherListeners();
    _button->AddButtonClickedAction([this] { OnButtonClick(); });
}
