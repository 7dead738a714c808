/*
 * Lets one feature of a prioritised list stay visible when the lobby reports that it is
 * initialised. Start registers the evaluation and Destroyed removes the same object and method
 * pair, so the lobby manager is not left calling a destroyed view.
 */
#include "lobby/views/FeaturePriorityView.h"

#include "engine/core/GameObject.h"
#include "lobby/IPriorityFeature.h"
#include "lobby/LobbyManager.h"

void FeaturePriorityView::Start() {
    LobbyManager::RegisterOnLobbyInitialized(this,
                                             &FeaturePriorityView::HandleTopCenterFeaturePriority);
}

void FeaturePriorityView::Destroyed() {
    LobbyManager::RemoveOnLobbyInitializedListener(
        this, &FeaturePriorityView::HandleTopCenterFeaturePriority);
}

void FeaturePriorityView::HandleTopCenterFeaturePriority() {
    _featurePriority.clear();
    for (const engine::Ref<engine::GameObject>& object : _featureObjects)
        if (object)
            if (IPriorityFeature* feature = object->GetComponentInChildren<IPriorityFeature>())
                _featurePriority.push_back(feature);
    bool shown = false;
    for (IPriorityFeature* feature : _featurePriority) {
        // Once shown is true the short circuit skips ShouldShow, so later features go straight to
        // HideFeature.
        if (!shown && feature->ShouldShow()) {
            shown = true;
            continue;
        }
        feature->HideFeature();
    }
    // The raw pointers are dropped here because the feature objects may go after this evaluation.
    _featurePriority.clear();
}
