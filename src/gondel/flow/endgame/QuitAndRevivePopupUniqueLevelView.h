#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The quit question's and the revive popup's part of a difficulty template:
// its title, which the popup fills. Main thread only.
class QuitAndRevivePopupUniqueLevelView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> titleText;

    void UpdateTitleText(const std::string& text);
};
