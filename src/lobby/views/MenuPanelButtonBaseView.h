#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ButtonDoubleClickProtection;

// The base of every side menu entry: a label from a translation term (the
// template's label stays when there is no translation) and one action on a
// tap, bound in code when the entry first starts. Main thread only.
class MenuPanelButtonBaseView : public engine::Component {
public:
    virtual void InitButton();
    virtual void InitButtonText();
    virtual void InitButtonClickAction();
    // The entry's action.
    virtual void OnButtonClick() = 0;

    // Template fields.
    engine::Ref<engine::Text> _buttonText;
    std::string _buttonTextTranslationKey;

protected:
    void Created() override;
    void Start() override;

    // Opens the popup of key in place of every other, with the loading
    // overlay until it shows, no close on a tap outside, duplicates allowed;
    // not awaited. A popup that fails to load shows nothing.
    static void OpenPopup(const std::string& key, bool darken, bool block);
    // configured, or fallback when it is blank.
    static std::string KeyOr(const std::string& configured, const char* fallback);

    engine::Ref<ButtonDoubleClickProtection> _button;
};
