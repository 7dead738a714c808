/*
 * Binds a button's tap to the opening of a popup. Start settles which button to use and attaches
 * the click action; each tap then asks the popups manager for the popup and returns while its
 * creation runs on.
 */
#include "lobby/views/OpenLanguageSelectionButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/QuarloPopupsManager.h"

void OpenLanguageSelectionButtonView::Start() {
    if (!_button)
        _button = GameObject().GetComponent<engine::Button>();
    // With no button set and none on the object, nothing is bound and the popup opens only through
    // a direct call.
    if (!_button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*_button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([this] { OpenLanguageSelectionPopup(); });
}

void OpenLanguageSelectionButtonView::OpenLanguageSelectionPopup() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // A missing manager is logged and the tap then has no further effect.
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the popup " +
                            std::string(LANGUAGE_SELECTION_POPUP) + ".");
        return;
    }
    engine::Forget(popups->CreatePopup(LANGUAGE_SELECTION_POPUP,
                                       QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true,
                                       true, false, false, false),
                   "OpenLanguageSelectionButtonView.OpenLanguageSelectionPopup");
}
