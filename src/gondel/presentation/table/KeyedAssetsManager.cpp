/*
 * Keeps one world-scoped reference that each created manager overwrites; when the newest is
 * destroyed, an older one still alive does not return.
 */
#include "gondel/presentation/table/KeyedAssetsManager.h"

#include "engine/core/Ref.h"
#include "engine/core/WorldScoped.h"

namespace {

engine::Ref<KeyedAssetsManager>& Latest() {
    return engine::WorldScoped<engine::Ref<KeyedAssetsManager>>::GetOrCreate();
}

}  // namespace

KeyedAssetsManager* KeyedAssetsManager::Instance() {
    return Latest().Get();
}

void KeyedAssetsManager::Created() {
    Latest() = engine::Ref<KeyedAssetsManager>(this);
}
