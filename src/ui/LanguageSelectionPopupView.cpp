/*
 * Runs the language popup as a preview that can be undone. Start collects the buttons and records
 * the current language as both original and selected; each press then moves only the selection and
 * switches the app straight away. Closing compares nothing anew: it relies on hasLanguageChanged,
 * which every press recomputes. The app's language is reached through the localisation controller,
 * and without one the popup still tracks and marks the selection.
 */
#include "ui/LanguageSelectionPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "ui/LanguageButtonView.h"

namespace {

// Empty without a controller; the popup then opens with an empty original language.
std::string CurrentLanguage() {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization != nullptr ? localization->CurrentLanguage() : std::string();
}

// Switches the app to language when the localisation package knows it.
void SwitchToKnownLanguage(const std::string& language) {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    if (localization != nullptr && engine::LocalizationManager::HasLanguage(language))
        localization->ChangeLanguage(language);
}

void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(key);
}

}  // namespace

void LanguageSelectionPopupView::Start() {
    languagesButtons.clear();
    if (_languagesButtonsHolder) {
        // The click handlers hold references, not raw pointers, and test both before use, because
        // a button's listener may be called after the popup or the view is gone.
        engine::Ref<LanguageSelectionPopupView> self(this);
        for (engine::Transform* child : _languagesButtonsHolder->Children()) {
            auto* view = child->GameObject().GetComponent<LanguageButtonView>();
            if (view == nullptr)
                continue;
            engine::Ref<LanguageButtonView> button(view);
            languagesButtons.push_back(button);
            if (auto* clickable = child->GameObject().GetComponent<engine::Button>()) {
                clickable->OnClick().AddListener([self, button] {
                    if (self && button)
                        self->SelectLanguageButton(button.Get());
                });
            }
        }
    }
    // Both start equal, so the first view update ticks the language in use and the accept button
    // starts disabled.
    originalLanguage = selectedLanguage = CurrentLanguage();
    UpdateSelectedLanguageView();
    if (acceptButton)
        acceptButton->SetInteractable(false);
    hasLanguageChanged = false;
}

void LanguageSelectionPopupView::SelectLanguageButton(LanguageButtonView* languageButton) {
    if (languageButton == nullptr)
        return;
    PlaySound("Select");
    selectedLanguage = languageButton->Language();
    // An unknown language is still selected and ticked, but the app keeps the language it had.
    SwitchToKnownLanguage(selectedLanguage);
    UpdateSelectedLanguageView();
    // Compared with the original, not the previous press: from English, pressing French gives
    // true, and pressing English again gives false and disables the accept button.
    hasLanguageChanged = selectedLanguage != originalLanguage;
    if (acceptButton)
        acceptButton->SetInteractable(hasLanguageChanged);
    SendLanguageEvent(BUTTON_PRESSED_EVENT);
}

void LanguageSelectionPopupView::UpdateSelectedLanguageView() {
    for (const auto& button : languagesButtons) {
        if (button)
            button->SetLanguageButtonView(button->Language() == selectedLanguage);
    }
}

void LanguageSelectionPopupView::ApplyLanguageSelection() {
    if (IsClosing())
        return;
    QO::C().Haptics().PlayPreset(HapticPresetKind::Success);
    PlaySound("ApplyButton");
    SendLanguageEvent(CONFIRM_PRESSED_EVENT);
    // Calls the base close by name. This class's own CloseButtonPressed would see
    // hasLanguageChanged still true and switch back the language just accepted.
    PopupView::CloseButtonPressed();
}

void LanguageSelectionPopupView::CloseButtonPressed() {
    if (IsClosing())
        return;
    // False means the last press, if there was one, already chose the original language, so there
    // is nothing to undo.
    if (hasLanguageChanged)
        SwitchToKnownLanguage(originalLanguage);
    PopupView::CloseButtonPressed();
}

// Reports selectedLanguage as it stands at the call, so SelectLanguageButton must set it before
// sending.
void LanguageSelectionPopupView::SendLanguageEvent(const char* name) const {
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(name, analyticsChannels, {{LANGUAGE_PARAMETER, selectedLanguage}}), false);
}
