/*
 * Swaps the panel's look for the bundle skin and moves the skin's text under the title holder.
 * TrySetSkin clears the old skin, then the overridden ApplySkin lets the base apply the bundle
 * before it looks for a title in the resulting skin.
 */
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"

#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void BattlePassLobbyPanelSkinView::TrySetSkin() {
    const std::string path = BattlePassModel::Instance().LobbyPanelBundlePath;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr || !ShouldLoadNewBundle(path))
        return;
    if (_defaultHolder)
        _defaultHolder->SetActive(false);
    ClearBundleHolder();
    ApplySkin(controller->LobbyPanelAssetBundle);
    _currentBundleDisplayedId = path;
}

void BattlePassLobbyPanelSkinView::ApplySkin(std::shared_ptr<engine::Bundle> bundle) {
    BattlePassSkinViewBase::ApplySkin(std::move(bundle));
    ChangePlanTitleToBundleTitle(CurrentBundleSkin());
}

void BattlePassLobbyPanelSkinView::ChangePlanTitleToBundleTitle(engine::GameObject* skin) {
    if (skin == nullptr || !_panelTitletextHolder)
        return;
    auto* title = skin->GetComponentInChildren<engine::Text>();
    if (title == nullptr)
        return;
    engine::Transform& holder = _panelTitletextHolder->Transform();
    std::vector<engine::GameObject*> previous;
    // The old children are gathered before one is destroyed, so the loop does not walk a changing
    // list, and before the new title is moved in, so it is not destroyed with them.
    for (int i = 0; i < holder.ChildCount(); ++i)
        previous.push_back(&holder.GetChild(i)->GameObject());
    for (engine::GameObject* child : previous)
        engine::Destroy(child);
    title->GameObject().Transform().SetParent(&holder, engine::KeepWorld::Yes);
}
