/*
 * Decides whether a skin bundle should be shown, empties the holder and makes the new skin in it.
 * These are separate steps for the caller to combine: ApplySkin neither clears the holder nor
 * records the path. ShouldLoadNewBundle compares against _currentBundleDisplayedId, which is only
 * read here, so a derived view has to keep it up to date.
 */
#include "battlepass/views/BattlePassSkinViewBase.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "engine/assets/AssetTypeName.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/logging/QuarloLogger.h"

namespace {

bool IsLoaded(const std::shared_ptr<engine::Bundle>& bundle) {
    return bundle != nullptr && !bundle->IsUnloaded();
}

bool IsBlank(const std::string& text) {
    // An empty string passes too, as all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool BattlePassSkinViewBase::ShouldLoadNewBundle(const std::string& bundlePath) const {
    if (IsBlank(bundlePath)) {
        QuarloLogger::Info("Cant Load bundle - LobbyPanelBundlePath is empty.");
        return false;
    }
    const QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr || !IsLoaded(controller->LobbyPanelAssetBundle) ||
        !IsLoaded(controller->PopupAssetBundle))
        return false;
    return bundlePath != _currentBundleDisplayedId;
}

void BattlePassSkinViewBase::ClearBundleHolder() {
    if (!_bundleHolder)
        return;
    engine::Transform& holder = _bundleHolder->Transform();
    std::vector<engine::GameObject*> children;
    // Collected first, so that destroying a child cannot shift the indexes of this walk.
    for (int i = 0; i < holder.ChildCount(); ++i)
        children.push_back(&holder.GetChild(i)->GameObject());
    for (engine::GameObject* child : children)
        engine::Destroy(child);
}

void BattlePassSkinViewBase::ApplySkin(std::shared_ptr<engine::Bundle> bundle) {
    // Cleared before the checks, so each early return leaves no current skin instead of the
    // previous one.
    _currentBundleSkin = {};
    if (!bundle || bundle->Entries().empty() || !_bundleHolder)
        return;
    const engine::Bundle::Entry& first = bundle->Entries().front();
    if (first.type != engine::AssetTypeName<engine::Template>())
        return;
    std::shared_ptr<engine::Template> skin = bundle->Load<engine::Template>(first.name);
    if (!skin)
        return;
    _currentBundleSkin =
        engine::Ref<engine::GameObject>(skin->Instantiate(&_bundleHolder->Transform()));
}
