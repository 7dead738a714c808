/*
 * Loads a transition template by key, instantiates it under this component's own transform and
 * drives its entry and exit animations. LoadBody leaves the created object in currentTransition
 * and its animator in a member, and HideBody relies on both, so a hide does something only after a
 * load has shown a transition. The public methods only wrap these bodies in Run.
 */
#include "ui/SceneTransitionManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"

engine::Task<void> SceneTransitionManager::LoadSceneTransitionPrefab(
    std::string sceneTransitionPrefabKey) {
    return Run(&SceneTransitionManager::LoadBody, this, std::move(sceneTransitionPrefabKey));
}

engine::Task<void> SceneTransitionManager::HideSceneTransitionPrefab() {
    return Run(&SceneTransitionManager::HideBody, this);
}

engine::Task<void> SceneTransitionManager::LoadBody(std::string key) {
    auto stored = loadedSceneTransitions.find(key);
    if (stored == loadedSceneTransitions.end()) {
        auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(key);
        // The iterator is taken from emplace because the map may have changed during the wait. If
        // another call stored the same key meanwhile, emplace keeps that entry and returns it.
        stored = loadedSceneTransitions.emplace(key, std::move(handle)).first;
    }
    if (!stored->second)
        co_return;
    const std::shared_ptr<engine::Template> transition = stored->second->Result();
    if (!transition)
        co_return;
    engine::GameObject* created = transition->Instantiate(&Transform());
    if (created == nullptr)
        co_return;
    currentTransition = engine::Ref<engine::GameObject>(created);
    // The canvas may have come up without its overlay; the transition shows
    // regardless.
    if (GlobalUIView* global = GlobalUIView::Instance()) {
        if (QuarloLoadingOverlay* overlay = global->LoadingOverlay())
            overlay->Hide();
    }
    // Without an animator on the object's root, both PlayAnimation calls return at once and the
    // transition simply appears and disappears.
    animator = engine::Ref<engine::Animator>(created->GetComponent<engine::Animator>());
    co_await PlayEntryAnimation();
}

engine::Task<void> SceneTransitionManager::HideBody() {
    if (!currentTransition)
        co_return;
    co_await PlayExitAnimation();
    // Tested again after the wait, since the object may have gone while its exit animation was
    // playing.
    if (currentTransition)
        engine::Destroy(currentTransition.Get());
    currentTransition = {};
}

engine::Task<void> SceneTransitionManager::PlayEntryAnimation() {
    return PlayAnimation(ANIM_ENTRY);
}

engine::Task<void> SceneTransitionManager::PlayExitAnimation() {
    return PlayAnimation(ANIM_EXIT);
}

engine::Task<void> SceneTransitionManager::PlayAnimation(std::string trigger) {
    if (!animator)
        co_return;
    animator->SetTrigger(trigger);
    // Applies the trigger, waits a frame, then the state's length in game
    // time.
    co_await AnimatorExtensions::AwaitAnimation(animator);
}
