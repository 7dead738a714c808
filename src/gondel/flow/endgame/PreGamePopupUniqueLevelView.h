#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The pre-game popup's part of a difficulty template: the level's title and
// the table's reward multiplier ("x3"), shown only for a multiplier of 2 or
// more. The popup instantiates the template and calls InitView. Main thread
// only.
class PreGamePopupUniqueLevelView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> levelTitleText;
    engine::Ref<engine::GameObject> multiplierHolder;
    engine::Ref<engine::Text> multiplierText;

    // Sets the title; shows "x{multiplier}" from the current unique level, or
    // hides the holder when there is no model or the multiplier is below 2.
    void InitView(const std::string& levelText);
};
