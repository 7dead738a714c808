#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class LanguageButtonView;

// The settings' language popup: one button per language under
// _languagesButtonsHolder. A pressed language is previewed at once (when
// the localisation package knows it); accepting keeps it, and every other
// way of closing switches back to the language the popup opened with. The
// accept button can be pressed only while the selection differs from that
// language. Each language button's click is wired to SelectLanguageButton
// when the popup starts.
class LanguageSelectionPopupView : public PopupView {
public:
    static constexpr const char* LANGUAGES = "Languages";
    static constexpr const char* BUTTON_PRESSED_EVENT = "Languages:Button_pressed";
    static constexpr const char* CONFIRM_PRESSED_EVENT = "Languages:Confirm_pressed";
    static constexpr const char* LANGUAGE_PARAMETER = "Language";

    LanguageSelectionPopupView() { block = true; }

    // A language button's handler.
    void SelectLanguageButton(LanguageButtonView* languageButton);
    // The accept button's handler: keeps the selection and closes.
    void ApplyLanguageSelection();
    // Switches back to the original language after a change, then closes.
    void CloseButtonPressed() override;
    // Ticks the selected language's button and no other.
    virtual void UpdateSelectedLanguageView();

    bool HasLanguageChanged() const { return hasLanguageChanged; }
    const std::string& SelectedLanguage() const { return selectedLanguage; }
    const std::string& OriginalLanguage() const { return originalLanguage; }

    engine::Ref<engine::Transform> _languagesButtonsHolder;
    engine::Ref<engine::Button> acceptButton;

protected:
    void Start() override;

private:
    void SendLanguageEvent(const char* name) const;

    bool hasLanguageChanged = false;
    std::vector<engine::Ref<LanguageButtonView>> languagesButtons;
    std::string originalLanguage;
    std::string selectedLanguage;
    std::vector<std::string> analyticsChannels{"Development", "Lobby", "Languages"};
};
