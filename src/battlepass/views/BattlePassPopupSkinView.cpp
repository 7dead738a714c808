/*
 * Swaps the default look for the popup's skin bundle, at Init or on a later TrySetSkin call. The
 * old holder is cleared before the new skin goes in, and the applied path is recorded last.
 */
#include "battlepass/views/BattlePassPopupSkinView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"

engine::Task<void> BattlePassPopupSkinView::Init() {
    TrySetSkin();
    return engine::CompletedTask();
}

void BattlePassPopupSkinView::TrySetSkin() {
    const std::string path = BattlePassModel::Instance().PopupBundlePath;
    if (!ShouldLoadNewBundle(path))
        return;
    if (_defaultContainer)
        _defaultContainer->SetActive(false);
    ClearBundleHolder();
    ApplySkin(QuarloBattlePassController::Instance()->PopupAssetBundle);
    _currentBundleDisplayedId = path;
}
