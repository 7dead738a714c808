#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetHandleState.h"
#include "engine/assets/CatalogFile.h"
#include "engine/assets/Location.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/Event.h"

namespace engine {

class GameObject;

// The world's keyed asset catalogue behind the static Assets facade: the
// entries of the app's catalogue file (read on first use from
// `Paths::ReadOnlyAssets()/catalog.json`), code registrations, the core's
// code templates, the loaded copies with their reference counts, the
// instances made from keyed templates, and the cache of LoadResource.
//
// Everything here is synchronous; Assets adds the frame boundaries. A key is
// unique across the sources: the first source to name it keeps it (the
// catalogue file, then code registrations; code templates fill keys nobody
// else named). Main thread only.
//
// Reading a catalogue file also registers what other modules look up by name:
// each Template entry with a file a data template of its key, process-wide
// (Templates::RegisterFile, so nested instances and Templates::Instantiate
// find it), and each listed scene a scene of its name in this world
// (SceneManager::Register of SceneFile::FromFile), in listed order, which
// gives their build indexes. A later world reading the same catalogue finds
// the templates registered already and registers the scenes again; a name
// registered otherwise (by code, or by another catalogue with another file)
// keeps its first registration; the entry is refused with an Error line.
class AssetCatalog : public WorldSystem {
public:
    // Builds an asset of a type that a module above this one defines (the
    // animator controller): the entry's key and file, and its per-type
    // fields. Returns the asset as the registered C++ type, or null with the
    // reason in `error`.
    using Loader =
        std::function<std::shared_ptr<void>(std::string_view key, const std::filesystem::path& file,
                                            const nlohmann::json& fields, std::string& error)>;

    // Installs the loader of catalogue entries of `typeName` (process-wide;
    // an empty loader removes it). Without one such entries fail to load.
    static void SetLoader(std::string typeName, Loader loader);

    AssetCatalog();
    ~AssetCatalog() override;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // Reads the app's catalogue file now if it was not read yet (it is read
    // on first use otherwise), registering its templates and scenes.
    void ReadCatalog() { EnsureCatalogFile(); }
    // Reads another catalogue file and adds its entries after those of the
    // app's file (keys already known are refused with an Error line).
    // Returns the number of entries added.
    std::size_t AddCatalogFile(const std::filesystem::path& file);
    // The scenes of the catalogue files read so far, in listed order.
    const std::vector<CatalogFile::Scene>& Scenes();

    // Adds a code registration; false with an Error line when the key is
    // blank or taken, or the asset null.
    bool Register(std::string key, std::string typeName, std::type_index type,
                  std::shared_ptr<void> asset);

    // Entries whose key, or one of whose labels, is keyOrLabel, restricted to
    // typeName unless it is empty. Empty for an unknown key.
    std::vector<Location> Locations(std::string_view keyOrLabel, std::string_view typeName);

    // Loads the asset of `key` as `type`: null for an unknown key; a Failed
    // state for another type or a file that cannot be read; else Succeeded,
    // holding one reference on the key.
    std::shared_ptr<detail::AssetHandleState> Acquire(std::string_view key, std::type_index type,
                                                      std::string_view typeName);
    // Gives back the handle's reference; a released or failed handle does
    // nothing (a second release writes a Debug line).
    void Release(const std::shared_ptr<detail::AssetHandleState>& handle);
    // Gives back one reference of the key whose loaded asset is `asset`; an
    // asset the catalogue does not hold gives a Debug line.
    void ReleaseAsset(const void* asset);
    // References currently held on the key (0 for an unknown key).
    int ReferenceCount(std::string_view key) const;
    // Whether the catalogue holds a loaded copy of the key.
    bool IsLoaded(std::string_view key) const;

    // Keeps the reference of a successful Template handle for `instance`
    // until ReleaseInstance or the instance's destruction.
    void TrackInstance(GameObject& instance,
                       const std::shared_ptr<detail::AssetHandleState>& handle);
    // Destroys a tracked instance and releases its reference; anything else
    // (unknown, already destroyed) gives a Debug line.
    void ReleaseInstance(GameObject* instance);

    // The file of `resources/<path>` (with any extension) built as typeName,
    // cached; null with a log line when missing or unsafe.
    std::shared_ptr<void> LoadResource(std::string_view path, std::string_view typeName);

    // Frees cached resources nobody else holds and copies no reference holds.
    // Returns how many were freed.
    std::size_t UnloadUnused();

    void OnDestroying(Object& object) override;

private:
    struct Entry {
        std::string key;
        std::string typeName;
        std::type_index type = std::type_index(typeid(void));
        std::filesystem::path file;
        std::vector<std::string> labels;
        nlohmann::json fields;
        std::shared_ptr<void> registered;  // code registrations: kept for the world's life
        std::shared_ptr<void> loaded;      // the catalogue's copy while referenced
        int references = 0;
    };
    struct Instance {
        Ref<GameObject> object;
        std::string key;
    };

    void EnsureCatalogFile();
    std::size_t AddFile(const std::filesystem::path& file);
    bool AddEntry(Entry entry, std::string_view source);
    // Registers a Template entry's file with Templates; false (Error line)
    // when its key is registered otherwise.
    static bool RegisterTemplateFile(const Entry& entry, std::string_view source);
    static void RegisterScene(const CatalogFile::Scene& scene, std::string_view source);
    Entry* Find(std::string_view key);
    const Entry* Find(std::string_view key) const;
    void ReleaseKey(std::string_view key, std::string_view what);
    static std::optional<std::type_index> TypeOf(std::string_view typeName);
    static std::shared_ptr<void> Build(const Entry& entry, std::string& error);

    bool m_catalogRead = false;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<CatalogFile::Scene> m_scenes;
    std::map<int64_t, Instance> m_instances;
    std::map<std::string, std::shared_ptr<void>, std::less<>> m_resources;
    ScopedSubscription m_activeSceneChanged;
};

}  // namespace engine
