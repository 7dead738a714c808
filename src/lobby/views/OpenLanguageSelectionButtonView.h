#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The side menu's language entry: a tap opens "LanguageSelectionPopup" in
// place of any other popup. Bound in code when it first starts. Main thread
// only.
class OpenLanguageSelectionButtonView : public engine::Component {
public:
    static constexpr const char* LANGUAGE_SELECTION_POPUP = "LanguageSelectionPopup";

    // Not awaited.
    void OpenLanguageSelectionPopup();

    // Template field.
    engine::Ref<engine::Button> _button;

protected:
    void Start() override;
};
