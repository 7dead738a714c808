#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetHandleState.h"
#include "engine/assets/AssetTypeName.h"
#include "engine/assets/CatalogFile.h"
#include "engine/assets/Location.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;
class Transform;

// Loading assets by key, from the current world's catalogue (AssetCatalog):
// the app's catalogue file `catalog.json` in the read-only assets folder,
// code registrations (Register), and the core's code templates, which are
// Template assets under their own key.
//
// Keyed loads are never synchronous: Locations and Load complete in the tasks
// phase of the next frame. They never fail by an exception: an unknown (or
// blank) key gives an empty answer or an invalid handle, a key of another
// type a Failed handle with an error text, an unreadable or bad file a Failed
// handle and an Error line naming the file.
//
// Every successful load holds a reference on its key until released (by the
// handle, or the asset); at 0 the catalogue drops its copy, while any holder
// of the shared_ptr keeps it alive. Releasing what holds no reference does
// nothing but write a Debug line. Main thread only; needs a current World.
class Assets {
public:
    // Adds asset under key (a key unique across all sources). False with an
    // Error line when the key is blank or taken or the asset null.
    template <typename T>
    static bool Register(std::string key, std::shared_ptr<T> asset) {
        return RegisterErased(std::move(key), AssetTypeName<T>(), std::type_index(typeid(T)),
                              std::move(asset));
    }

    // The locations of the key, or else of every entry carrying it as a label,
    // of the type named (empty: any type). Empty for an unknown key.
    static Task<std::vector<Location>> Locations(std::string keyOrLabel, std::string type = "");

    template <typename T>
    static Task<AssetHandle<T>> Load(std::string key) {
        auto state =
            co_await LoadErased(std::move(key), std::type_index(typeid(T)), AssetTypeName<T>());
        co_return AssetHandle<T>(std::move(state));
    }

    template <typename T>
    static void Release(AssetHandle<T>& handle) {
        detail::ReleaseHandleState(handle.State());
    }
    template <typename T>
    static void Release(const std::shared_ptr<T>& asset) {
        ReleaseAssetErased(asset.get());
    }

    // Loads the Template of key and instantiates it under parent (null: a root
    // of the active scene). The instance holds the template's reference until
    // ReleaseInstance or its destruction. Null when the key is unknown, not a
    // template or fails, or when a given parent was destroyed meanwhile.
    static Task<GameObject*> InstantiateAsync(std::string key, Transform* parent = nullptr);
    // Destroys an instance made by InstantiateAsync and releases its
    // reference. Anything else, an instance already destroyed included, does
    // nothing but write a Debug line; the pointer is never read.
    static void ReleaseInstance(GameObject* instance);

    // The resource `path` (named without its extension, "Sprites/HandCursor")
    // from the read-only `resources/` folder, at once, as T (TextAsset,
    // DataAsset, Sprite, Texture, AudioClip, AnimatorController, Font,
    // SpriteSet). Null, with a log line, when it is missing or unreadable.
    // Cached until UnloadUnused finds nobody else holding it.
    template <typename T>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::static_pointer_cast<T>(LoadResourceErased(path, T::TypeName));
    }

    // Frees what nothing holds any more; runs on every active-scene change.
    // Returns how many assets were freed.
    static std::size_t UnloadUnused();

    // Reads the app's catalogue file now, if this world has not yet (it is
    // read on first use otherwise): its file templates and scenes are then
    // registered by key and name (see AssetCatalog). Call at start-up,
    // before loading a scene of the catalogue by name.
    static void ReadCatalog();
    // Adds the entries of another catalogue file (see AssetCatalog).
    static std::size_t AddCatalogFile(const std::filesystem::path& file);
    // The scenes the catalogue files list, in order; each is registered with
    // SceneManager under its name when its file is read.
    static std::vector<CatalogFile::Scene> CatalogScenes();

private:
    static bool RegisterErased(std::string key, std::string typeName, std::type_index type,
                               std::shared_ptr<void> asset);
    static Task<std::shared_ptr<detail::AssetHandleState>> LoadErased(std::string key,
                                                                      std::type_index type,
                                                                      std::string typeName);
    static void ReleaseAssetErased(const void* asset);
    static std::shared_ptr<void> LoadResourceErased(std::string_view path, std::string_view type);
};

}  // namespace engine
