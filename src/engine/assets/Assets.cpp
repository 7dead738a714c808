/*
 * Forwards the static Assets calls to the AssetCatalog of the current world, keeping no state
 * between calls. The typed templates in the header reduce T to a type_index and a name before
 * their calls arrive here. Keyed lookups wait a frame and then ask the catalogue; resource loads
 * and releases reach it at once. InstantiateAsync builds on Load: it turns a loaded Template into
 * an object and leaves the load's reference with the catalogue's instance tracking.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace {
AssetCatalog& Catalog() {
    return World::Current().System<AssetCatalog>();
}
}  // namespace

namespace detail {
void ReleaseHandleState(const std::shared_ptr<AssetHandleState>& state) {
    Catalog().Release(state);
}
}  // namespace detail

bool Assets::RegisterErased(std::string key, std::string typeName, std::type_index type,
                            std::shared_ptr<void> asset) {
    return Catalog().Register(std::move(key), std::move(typeName), type, std::move(asset));
}

Task<std::vector<Location>> Assets::Locations(std::string keyOrLabel, std::string type) {
    co_await NextFrame();
    co_return Catalog().Locations(keyOrLabel, type);
}

Task<std::shared_ptr<detail::AssetHandleState>> Assets::LoadErased(std::string key,
                                                                   std::type_index type,
                                                                   std::string typeName) {
    // The catalogue is fetched after the wait, so the world that is current on resumption answers,
    // not the one at the call.
    co_await NextFrame();
    co_return Catalog().Acquire(key, type, typeName);
}

void Assets::ReleaseAssetErased(const void* asset) {
    Catalog().ReleaseAsset(asset);
}

Task<GameObject*> Assets::InstantiateAsync(std::string key, Transform* parent) {
    const bool hadParent = parent != nullptr;
    // The raw pointer could dangle across the co_await, so a Ref watches the parent. hadParent
    // tells a parent destroyed meanwhile from one that was null all along, which means a root
    // instance.
    Ref<Transform> parentRef(parent);
    AssetHandle<Template> handle = co_await Load<Template>(key);
    if (!handle.IsValid())
        co_return nullptr;
    if (handle.Status() != AssetStatus::Succeeded) {
        Log::Debug("Assets::InstantiateAsync: " + handle.Error());
        co_return nullptr;
    }
    if (hadParent && !parentRef) {
        Log::Debug("Assets::InstantiateAsync: the parent of '" + key +
                   "' was destroyed during the load; nothing instantiated");
        // Dropping a handle does not release it, so each early exit after a successful load must
        // give the reference back itself.
        handle.Release();
        co_return nullptr;
    }
    GameObject* instance = handle.Result()->Instantiate(parentRef.Get());
    if (!instance) {
        handle.Release();
        co_return nullptr;
    }
    Catalog().TrackInstance(*instance, handle.State());
    co_return instance;
}

void Assets::ReleaseInstance(GameObject* instance) {
    Catalog().ReleaseInstance(instance);
}

std::shared_ptr<void> Assets::LoadResourceErased(std::string_view path, std::string_view type) {
    return Catalog().LoadResource(path, type);
}

std::size_t Assets::UnloadUnused() {
    return Catalog().UnloadUnused();
}

void Assets::ReadCatalog() {
    Catalog().ReadCatalog();
}

std::size_t Assets::AddCatalogFile(const std::filesystem::path& file) {
    return Catalog().AddCatalogFile(file);
}

std::vector<CatalogFile::Scene> Assets::CatalogScenes() {
    return Catalog().Scenes();
}

}  // namespace engine
