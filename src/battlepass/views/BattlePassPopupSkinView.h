#pragma once

#include "battlepass/IBattlePassPopupView.h"
#include "battlepass/views/BattlePassSkinViewBase.h"

// The pass popup's skin: the default look until the popup's skin bundle
// can be applied, then the skin of the model's popup bundle path.
class BattlePassPopupSkinView : public BattlePassSkinViewBase, public IInitOnRequest {
public:
    // Template field: the look shown while no skin is applied.
    engine::Ref<engine::GameObject> _defaultContainer;

    // TrySetSkin; completes at once.
    engine::Task<void> Init() override;
    // Applies the popup bundle's skin when ShouldLoadNewBundle allows it for
    // the model's popup path; otherwise the current look stays.
    void TrySetSkin();
};
