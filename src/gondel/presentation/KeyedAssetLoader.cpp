/*
 * Loads a template by key in a routine, keeps its handle as a member and instantiates it under
 * this object, and gives that same handle back on release.
 */
#include "gondel/presentation/KeyedAssetLoader.h"

#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

engine::Routine KeyedAssetLoader::Load(std::string key) {
    engine::Task<engine::AssetHandle<engine::Template>> load =
        engine::Assets::Load<engine::Template>(std::move(key));
    co_yield load;
    // Stored before the status check, so Release also covers a failed load.
    m_opHandle = load.Result();
    if (m_opHandle.Status() != engine::AssetStatus::Succeeded)
        co_return;
    if (std::shared_ptr<engine::Template> loaded = m_opHandle.Result())
        loaded->Instantiate(&GameObject().Transform());
}

void KeyedAssetLoader::Release() {
    engine::Assets::Release(m_opHandle);
}
