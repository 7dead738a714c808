#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetTypeName.h"
#include "engine/net/Bytes.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

class DataTemplate;
class GameObject;

// One loaded asset bundle (see Bundles for the formats and their limits):
// its name and its assets, in the order of its manifest. Assets are built on
// first Load and then shared: every Load of a name gives the same object
// while the bundle is loaded.
//
// The asset types a bundle carries: Template (a data template file; its
// {"asset": name} fields resolve against this bundle's assets first, then
// the keyed catalogue), Sprite and Texture (PNG or JPG, decoded on first
// Load; a sprite covers the whole image, with the manifest's "pivot",
// "border" and "pixelsPerUnit"), TextAsset, DataAsset and AudioClip (the
// manifest's "length"; its File() is the file in a folder bundle, else the
// name within the bundle).
//
// Unload(true) takes the bundle off Bundles::Loaded(); further Loads give
// null, while the objects already loaded stay usable (a template keeps what
// it needs of the bundle alive until it is dropped). Unload(false) also
// frees the bundle's data: a template loaded from it can then no longer be
// instantiated (an Error line), other objects already handed out stay valid
// for their holders.
//
// Made only by Bundles; held by shared_ptr. Main thread only.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // One manifest entry.
    struct Entry {
        std::string name;
        std::string type;  // an asset type name ("Sprite")
        std::string file;  // normalised name within the bundle
        nlohmann::json fields;
    };

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& Name() const { return m_name; }
    // The asset names in manifest order.
    std::vector<std::string> AssetNames() const;
    // The manifest entries in order.
    const std::vector<Entry>& Entries() const { return m_entries; }
    // Whether Unload has run.
    bool IsUnloaded() const { return m_unloaded; }

    // The asset `name` as T, built now if need be. Null, with a Warn line,
    // when there is no such asset, it is of another type, the bundle was
    // unloaded, or (with an Error line) it cannot be built.
    template <typename T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadErased(name, AssetTypeName<T>(), true));
    }
    // Load, completing in the tasks phase of the next frame.
    template <typename T>
    Task<std::shared_ptr<T>> LoadAsync(std::string name) {
        std::shared_ptr<Bundle> self = shared_from_this();
        co_await NextFrame();
        co_return self->Load<T>(name);
    }
    // Every asset of type T, in manifest order; those that cannot be built
    // are left out (with their log lines). Empty once unloaded.
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> out;
        for (const Entry& entry : m_entries) {
            if (entry.type == AssetTypeName<T>()) {
                if (auto asset = Load<T>(entry.name))
                    out.push_back(std::move(asset));
            }
        }
        return out;
    }
    // The first asset of type T in manifest order that loads, or null.
    template <typename T>
    std::shared_ptr<T> FirstOfType() {
        for (const Entry& entry : m_entries) {
            if (entry.type == AssetTypeName<T>()) {
                if (auto asset = Load<T>(entry.name))
                    return asset;
            }
        }
        return nullptr;
    }

    // Takes the bundle off Bundles::Loaded() (see the class comment). A
    // second call does nothing.
    void Unload(bool keepLoadedObjects);

    // The asset of that C++ type and name for the resolver of {"asset": name}
    // while one of this bundle's templates is built; also after
    // Unload(true). Null when there is none.
    std::shared_ptr<void> Resolve(std::type_index type, std::string_view name);

private:
    friend class Bundles;

    Bundle() = default;

    std::shared_ptr<void> LoadErased(std::string_view name, const std::string& typeName,
                                     bool fromCaller);
    std::shared_ptr<void> Build(const Entry& entry);
    std::shared_ptr<void> BuildTemplate(const Entry& entry);
    std::unique_ptr<GameObject> InstantiateData(const DataTemplate& data);
    const Entry* FindEntry(std::string_view name) const;

    std::string m_name;
    std::string m_source;
    std::vector<Entry> m_entries;
    std::filesystem::path m_folder;
    // Files still to be built (images, before their first Load).
    std::map<std::string, Bytes, std::less<>> m_files;
    std::map<std::string, std::shared_ptr<DataTemplate>, std::less<>> m_templates;
    // Built assets other than templates, by asset name.
    std::map<std::string, std::shared_ptr<void>, std::less<>> m_built;
    // Templates hold their bundle, so the bundle holds them only weakly.
    std::map<std::string, std::weak_ptr<void>, std::less<>> m_builtTemplates;
    bool m_unloaded = false;
    bool m_purged = false;
};

}  // namespace engine
