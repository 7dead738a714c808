#pragma once

#if GONDEL_DEV_TOOLS

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
}  // namespace engine

// The pass's development panel, kept hidden: enabling it hides its button
// and its panel. Its inputs do nothing yet. Development builds only.
class BattlePassCheatsView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Button> _cheatsButton;
    engine::Ref<engine::Button> _cheatsPanelBG;
    engine::Ref<engine::GameObject> _cheatsPanelContainer;
    engine::Ref<engine::InputField> _setProgress;
    engine::Ref<engine::InputField> _setStage;
    engine::Ref<engine::InputField> _setTimeLeft;
    engine::Ref<engine::Dropdown> _tierEligibilityDropdown;

protected:
    void Enabled() override;
};

#endif
