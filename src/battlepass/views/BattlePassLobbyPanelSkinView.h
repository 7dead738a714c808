#pragma once

#include <memory>

#include "battlepass/views/BattlePassSkinViewBase.h"

namespace engine {
class GameObject;
}

// The lobby panel's skin: the plan's lobby skin bundle in place of the
// built-in look. The skin's first active text becomes the panel's title,
// moved under the title holder where it stood on screen; a skin without a
// text keeps the panel's own title. Main thread only.
class BattlePassLobbyPanelSkinView : public BattlePassSkinViewBase {
public:
    // Template fields.
    engine::Ref<engine::GameObject> _defaultHolder;
    engine::Ref<engine::GameObject> _panelTitletextHolder;

    // Shows the controller's lobby skin when the model names a new one.
    void TrySetSkin();
    void ApplySkin(std::shared_ptr<engine::Bundle> bundle) override;
    void ChangePlanTitleToBundleTitle(engine::GameObject* skin);
};
