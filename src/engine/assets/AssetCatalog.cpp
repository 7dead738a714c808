/*
 * Resolves asset keys to entries, builds their assets on demand and counts who uses them. Find
 * turns a key into an entry; Acquire takes the entry's object, calling Build if none is loaded,
 * and adds one reference. Handles, tracked instances and plain asset pointers give that reference
 * back through ReleaseKey, which drops the loaded copy at zero. LoadResource works beside this,
 * with a cache that UnloadUnused trims by shared_ptr use count. Entries and counts belong to one
 * catalogue object, while the loaders and the tables of template and scene files are shared by the
 * whole process.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "engine/assets/AnimatorController.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSet.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Text.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

// The fallback replaces the array as a whole: when the field is absent or JsonText::Floats yields
// no value, no single element of the file's data is kept.
template <std::size_t N>
std::array<float, N> FloatsOr(const nlohmann::json& fields, const char* name,
                              std::array<float, N> fallback) {
    auto it = fields.find(name);
    if (it == fields.end())
        return fallback;
    return JsonText::Floats<N>(*it).value_or(fallback);
}

float FloatOr(const nlohmann::json& fields, const char* name, float fallback) {
    auto it = fields.find(name);
    return it == fields.end() ? fallback : JsonText::Float(*it).value_or(fallback);
}

double NumberOr(const nlohmann::json& fields, const char* name, double fallback) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_number() ? it->get<double>() : fallback;
}

// Process-wide, like the registrations they stand for.
std::map<std::string, AssetCatalog::Loader, std::less<>>& Loaders() {
    static std::map<std::string, AssetCatalog::Loader, std::less<>> loaders;
    return loaders;
}

// Template keys and scene names that catalogue files registered, with their
// files, so that a later world reading the same catalogue can tell its own
// registrations from those of code or of another file.
std::map<std::string, std::filesystem::path, std::less<>>& TemplateFiles() {
    static std::map<std::string, std::filesystem::path, std::less<>> files;
    return files;
}
std::map<std::string, std::filesystem::path, std::less<>>& SceneFiles() {
    static std::map<std::string, std::filesystem::path, std::less<>> files;
    return files;
}

}  // namespace

// Build looks the loader up at each load, so a change reaches catalogues that already exist.
// Copies they have loaded stay as they are.
void AssetCatalog::SetLoader(std::string typeName, Loader loader) {
    if (loader)
        Loaders()[std::move(typeName)] = std::move(loader);
    else
        Loaders().erase(typeName);
}

// The callback captures this, so the subscription must not outlive the catalogue. It is held in
// the member declared last, which is destroyed first, before the maps that UnloadUnused walks.
AssetCatalog::AssetCatalog() {
    // Assets nothing uses any more go whenever the active scene changes.
    m_activeSceneChanged =
        SceneManager::ActiveSceneChanged().AddScoped([this](Scene*, Scene*) { UnloadUnused(); });
}

AssetCatalog::~AssetCatalog() = default;

// Acquire compares this type_index with the requested type before it hands out a shared_ptr<void>,
// so each name must map to the very class that Build, or the installed loader, creates for it.
// AddFile dereferences the result, so the type names that CatalogFile::Read lets through have to
// be among these.
std::optional<std::type_index> AssetCatalog::TypeOf(std::string_view typeName) {
    if (typeName == Template::TypeName)
        return std::type_index(typeid(Template));
    if (typeName == TextAsset::TypeName)
        return std::type_index(typeid(TextAsset));
    if (typeName == DataAsset::TypeName)
        return std::type_index(typeid(DataAsset));
    if (typeName == Sprite::TypeName)
        return std::type_index(typeid(Sprite));
    if (typeName == Texture::TypeName)
        return std::type_index(typeid(Texture));
    if (typeName == AudioClip::TypeName)
        return std::type_index(typeid(AudioClip));
    if (typeName == AnimatorController::TypeName)
        return std::type_index(typeid(AnimatorController));
    if (typeName == Font::TypeName)
        return std::type_index(typeid(Font));
    if (typeName == SpriteSet::TypeName)
        return std::type_index(typeid(SpriteSet));
    if (typeName == SpriteAtlas::TypeName)
        return std::type_index(typeid(SpriteAtlas));
    if (typeName == TextSpriteSet::TypeName)
        return std::type_index(typeid(TextSpriteSet));
    return std::nullopt;
}

// Makes a new object on each call and touches no counts or caches; Acquire and LoadResource store
// the result themselves. On failure it returns null with a message in error that starts with the
// type name and key, and leaves the logging to the caller.
std::shared_ptr<void> AssetCatalog::Build(const Entry& entry, std::string& error) {
    const std::string what = entry.typeName + " '" + entry.key + "'";
    if (entry.typeName == Template::TypeName) {
        // A Template entry without a file stands for a template registered in code, so there is
        // nothing to parse and the key alone has to be known to Templates.
        if (entry.file.empty()) {
            if (Templates::IsRegistered(entry.key))
                return std::make_shared<Template>(entry.key);
            error = what + ": no template is registered under this key";
            return nullptr;
        }
        // Parsed now, so that a bad file fails the load rather than each
        // instantiation; the asset then builds from what was parsed.
        std::shared_ptr<DataTemplate> data = DataTemplate::LoadFile(entry.file.string(), entry.key);
        if (!data) {
            error = what + ": " + entry.file.string() + " is not a readable template";
            return nullptr;
        }
        // The lambda shares ownership of the parsed data, which therefore lives as long as the
        // builder does, even after this function has returned.
        return std::make_shared<Template>(entry.key, [data] { return data->Build(); });
    }
    if (entry.typeName == TextAsset::TypeName) {
        auto bytes = Files::ReadBytes(entry.file);
        if (!bytes) {
            error = what + ": cannot read " + entry.file.string();
            return nullptr;
        }
        return std::make_shared<TextAsset>(std::move(*bytes));
    }
    if (entry.typeName == DataAsset::TypeName) {
        auto text = Files::ReadText(entry.file);
        if (!text) {
            error = what + ": cannot read " + entry.file.string();
            return nullptr;
        }
        // The data module's limits on size and depth hold for data assets too.
        std::string problem;
        std::optional<nlohmann::json> json = JsonText::Parse(*text, problem);
        if (!json) {
            error = what + ": " + entry.file.string() + " is not valid JSON (" + problem + ")";
            return nullptr;
        }
        return std::make_shared<DataAsset>(std::move(*json), entry.file.string());
    }
    // The rest only name their file, which must be there.
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as not found.
    // The check also covers the types served by installed loaders, so a loader is called only for
    // a regular file.
    if (!std::filesystem::is_regular_file(entry.file, ec)) {
        error = what + ": file " + entry.file.string() + " not found";
        return nullptr;
    }
    if (entry.typeName == Sprite::TypeName) {
        const auto pivot = FloatsOr<2>(entry.fields, "pivot", {0.5f, 0.5f});
        return std::make_shared<Sprite>(entry.file, Vector2(pivot[0], pivot[1]),
                                        FloatsOr<4>(entry.fields, "border", {0, 0, 0, 0}),
                                        FloatOr(entry.fields, "pixelsPerUnit", 100.0f));
    }
    if (entry.typeName == Texture::TypeName)
        return std::make_shared<Texture>(entry.file);
    if (entry.typeName == AudioClip::TypeName) {
        const double seconds = NumberOr(entry.fields, "length", 0);
        // A missing, non-numeric, zero or negative "length" leaves the duration unset rather than
        // storing a length of 0 seconds. With "length": 2.5 the clip gets 2.5 seconds.
        return std::make_shared<AudioClip>(
            entry.key, entry.file,
            seconds > 0 ? std::optional<Duration>(Seconds(seconds)) : std::nullopt);
    }
    if (entry.typeName == Font::TypeName)
        return std::make_shared<Font>(entry.file);
    if (entry.typeName == SpriteSet::TypeName)
        return std::make_shared<SpriteSet>(entry.file);
    if (entry.typeName == SpriteAtlas::TypeName) {
        auto text = Files::ReadText(entry.file);
        std::string problem;
        std::optional<nlohmann::json> json =
            text ? JsonText::Parse(*text, problem) : std::optional<nlohmann::json>();
        // The order of the tests matters: operator[] on a non-const json value throws unless it is
        // an object or null. On an object without "texture" it inserts a null, which is not a
        // string, so the file is refused.
        if (!json || !json->is_object() || !(*json)["texture"].is_string()) {
            error = what + ": " + entry.file.string() + " is no atlas data";
            return nullptr;
        }
        // The texture lies next to the data; the name may not climb out.
        const std::filesystem::path name = (*json)["texture"].get<std::string>();
        // Normalising first resolves inner steps: "a/../x.png" becomes "x.png" and passes, while
        // "a/../../x.png" becomes "../x.png" and is refused. The test looks at leading characters
        // only, so a plain file name that begins with two dots is refused too.
        if (name.is_absolute() || name.lexically_normal().string().starts_with("..")) {
            error = what + ": texture '" + name.string() + "' is outside the atlas folder";
            return nullptr;
        }
        auto bytes = Files::ReadBytes(entry.file.parent_path() / name);
        std::optional<Texture> decoded =
            bytes ? ImageCodec::Decode(*bytes) : std::optional<Texture>();
        if (!decoded) {
            error = what + ": texture '" + name.string() + "' cannot be read";
            return nullptr;
        }
        return SpriteAtlas::FromData(std::make_shared<const Texture>(std::move(*decoded)), *json,
                                     entry.file.string());
    }
    if (auto loader = Loaders().find(entry.typeName); loader != Loaders().end()) {
        // A copy: the loader may replace itself.
        const Loader load = loader->second;
        std::shared_ptr<void> asset = load(entry.key, entry.file, entry.fields, error);
        // A loader may return null without giving a reason, so a general one is filled in.
        // Otherwise its own text gets the prefix: "bad state" for the key "hero" becomes
        // "AnimatorController 'hero': bad state".
        if (!asset && error.empty())
            error = what + ": the file could not be read";
        else if (!asset)
            error = what + ": " + error;
        return asset;
    }
    error = what + ": no loader of this type is installed";
    return nullptr;
}

// --- sources ---------------------------------------------------------------

void AssetCatalog::EnsureCatalogFile() {
    if (m_catalogRead)
        return;
    // Set before the file is looked for, so that a missing catalogue is looked up and logged once,
    // not on every Find.
    m_catalogRead = true;
    const std::filesystem::path file = Paths::ReadOnlyAssets() / "catalog.json";
    if (!Files::Exists(file)) {
        Log::Debug("No asset catalogue at " + file.string() + "; only code registrations");
        return;
    }
    AddFile(file);
}

std::size_t AssetCatalog::AddCatalogFile(const std::filesystem::path& file) {
    // The app's file goes first so that its keys win over those of the added file, whichever is
    // asked for first.
    EnsureCatalogFile();
    return AddFile(file);
}

// Adds entries, then scenes, in the order of the file. Refused entries are skipped one by one and
// do not stop the rest; the return value counts the accepted entries and leaves out scenes.
std::size_t AssetCatalog::AddFile(const std::filesystem::path& file) {
    CatalogFile catalog = CatalogFile::Read(file);
    std::size_t added = 0;
    for (CatalogFile::Entry& e : catalog.entries) {
        Entry entry;
        entry.key = std::move(e.key);
        entry.typeName = std::move(e.type);
        entry.type = *TypeOf(entry.typeName);
        entry.file = std::move(e.file);
        entry.labels = std::move(e.labels);
        entry.fields = std::move(e.fields);
        const std::string source = "Catalogue " + file.string();
        // A key taken in this world is refused by AddEntry, before anything
        // is registered for it.
        const bool taken = m_entries.count(entry.key) != 0;
        // The template must be registered before AddEntry runs, and only if the key is still free
        // here, or a refused entry would leave a process-wide registration behind. If registration
        // is refused the entry is dropped: for a key "Enemy" that code already registered, Find
        // later creates a Template entry without a file, and the code template is used.
        if (!taken && entry.typeName == Template::TypeName && !entry.file.empty() &&
            !RegisterTemplateFile(entry, source))
            continue;
        if (AddEntry(std::move(entry), source))
            ++added;
    }
    for (CatalogFile::Scene& scene : catalog.scenes) {
        RegisterScene(scene, "Catalogue " + file.string());
        // The scene is listed even when RegisterScene kept an earlier registration, so Scenes()
        // reflects what the files name and not what was newly registered. The move has to come
        // after the registration, which still reads the scene.
        m_scenes.push_back(std::move(scene));
    }
    return added;
}

// Returns true when the key now stands for this very file, whether registered just now or by an
// earlier world, so that AddFile may add the entry. The table alone is not proof, as a
// registration can end without the table being told; hence the question to Templates first.
bool AssetCatalog::RegisterTemplateFile(const Entry& entry, std::string_view source) {
    auto& files = TemplateFiles();
    if (auto known = files.find(entry.key); known != files.end()) {
        if (!Templates::IsRegistered(entry.key)) {
            // Unregistered since (a test's TemplateRegistrationScope ended):
            // registered afresh below.
            files.erase(known);
        } else if (known->second == entry.file) {
            return true;
        } else {
            Log::Error(std::string(source) + ": template '" + entry.key + "' is already the file " +
                       known->second.string() + "; keeping it");
            return false;
        }
    }
    if (Templates::IsRegistered(entry.key)) {
        Log::Error(std::string(source) + ": key '" + entry.key +
                   "' is already a code template; its file is not used");
        return false;
    }
    if (!Templates::RegisterFile(entry.key, entry.file.string()))
        return false;
    // Recorded only after success: a key found in Templates but absent from this table is taken
    // for a code template.
    files.emplace(entry.key, entry.file);
    return true;
}

// The table outlives a world, but the scene registrations do not. For a scene "Menu" listed by the
// same catalogue in two worlds, the second finds a table entry that SceneManager no longer knows,
// erases it and registers "Menu" again. Within one world a repeated name keeps its first file,
// without an Error line if the file is the same.
void AssetCatalog::RegisterScene(const CatalogFile::Scene& scene, std::string_view source) {
    auto& files = SceneFiles();
    if (auto known = files.find(scene.name); known != files.end()) {
        if (!SceneManager::IsRegistered(scene.name)) {
            // Registered in an earlier world, which took it along: registered
            // afresh below.
            files.erase(known);
        } else {
            if (known->second != scene.file)
                Log::Error(std::string(source) + ": scene '" + scene.name +
                           "' is already the file " + known->second.string() + "; keeping it");
            return;
        }
    }
    if (SceneManager::IsRegistered(scene.name)) {
        Log::Error(std::string(source) + ": scene '" + scene.name +
                   "' is already registered by code; its file is not used");
        return;
    }
    if (SceneManager::Register(scene.name, SceneFile::FromFile(scene.file.string())))
        files.emplace(scene.name, scene.file);
}

const std::vector<CatalogFile::Scene>& AssetCatalog::Scenes() {
    EnsureCatalogFile();
    return m_scenes;
}

bool AssetCatalog::AddEntry(Entry entry, std::string_view source) {
    if (m_entries.count(entry.key) != 0) {
        Log::Error(std::string(source) + ": key '" + entry.key +
                   "' is already taken; keeping the first");
        return false;
    }
    // A Template entry passes this test because its key is expected to be registered: by AddFile a
    // moment ago, or by code when the entry has no file. Another type under that key would hide
    // the template from keyed loads.
    const bool codeTemplate = Templates::IsRegistered(entry.key);
    if (codeTemplate && entry.typeName != Template::TypeName) {
        Log::Error(std::string(source) + ": key '" + entry.key +
                   "' is already a code template; keeping the template");
        return false;
    }
    std::string key = entry.key;
    m_entries.emplace(std::move(key), std::move(entry));
    return true;
}

bool AssetCatalog::Register(std::string key, std::string typeName, std::type_index type,
                            std::shared_ptr<void> asset) {
    EnsureCatalogFile();
    if (IsBlank(key) || !asset) {
        Log::Error("Assets::Register: a blank key or a null asset ('" + key + "'); ignored");
        return false;
    }
    // Find also answers for code templates, adding an entry if there was none, so their keys count
    // as taken here too.
    if (Find(key)) {
        Log::Error("Assets::Register: key '" + key + "' is already taken; keeping the first");
        return false;
    }
    Entry entry;
    entry.key = std::move(key);
    entry.typeName = std::move(typeName);
    entry.type = type;
    entry.registered = std::move(asset);
    return AddEntry(std::move(entry), "Assets::Register");
}

// Looking up a key can change the map, by reading the catalogue or by adding an entry for a code
// template. The returned pointer stays valid through later insertions, since std::map does not
// move its nodes and this class does not erase entries.
AssetCatalog::Entry* AssetCatalog::Find(std::string_view key) {
    EnsureCatalogFile();
    auto it = m_entries.find(key);
    if (it != m_entries.end())
        return &it->second;
    if (IsBlank(key) || !Templates::IsRegistered(key))
        return nullptr;
    // A code template nobody else named is a Template entry of its own.
    Entry entry;
    entry.key = std::string(key);
    entry.typeName = Template::TypeName;
    entry.type = std::type_index(typeid(Template));
    auto [inserted, ok] = m_entries.emplace(entry.key, std::move(entry));
    return &inserted->second;
}

// The const lookup neither reads the catalogue nor adds code templates. ReferenceCount and
// IsLoaded thus give 0 and false for a key that nothing has looked up yet.
const AssetCatalog::Entry* AssetCatalog::Find(std::string_view key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::vector<Location> AssetCatalog::Locations(std::string_view keyOrLabel,
                                              std::string_view typeName) {
    std::vector<Location> out;
    auto matches = [&](const Entry& e) { return typeName.empty() || e.typeName == typeName; };
    // A key beats a label even when the type filter rejects it: if "ui" is the key of a font and
    // also a label on some textures, asking for "ui" with the texture type returns nothing. Label
    // matches come in key order, the order of the map.
    if (const Entry* byKey = Find(keyOrLabel)) {
        if (matches(*byKey))
            out.push_back({byKey->key, byKey->typeName, byKey->file, byKey->labels});
        return out;
    }
    for (const auto& [key, e] : m_entries) {
        if (matches(e) && std::find(e.labels.begin(), e.labels.end(), keyOrLabel) != e.labels.end())
            out.push_back({e.key, e.typeName, e.file, e.labels});
    }
    return out;
}

// --- loads and references ----------------------------------------------------

std::shared_ptr<detail::AssetHandleState> AssetCatalog::Acquire(std::string_view key,
                                                                std::type_index type,
                                                                std::string_view typeName) {
    Entry* entry = Find(key);
    std::string atlasKey;
    std::string spriteName;
    // Sub-keys are tried only when no entry has the full key, so an entry whose own key looks like
    // one wins. The recursion ends after one step, because the inner call asks for a SpriteAtlas
    // and not a Sprite.
    if (!entry && type == std::type_index(typeid(Sprite)) &&
        SpriteAtlas::SplitSubKey(key, atlasKey, spriteName)) {
        // A sprite of an atlas: the handle holds the atlas.
        std::shared_ptr<detail::AssetHandleState> state =
            Acquire(atlasKey, std::type_index(typeid(SpriteAtlas)), SpriteAtlas::TypeName);
        if (!state || state->status != AssetStatus::Succeeded)
            return state;
        const auto* atlas = static_cast<const SpriteAtlas*>(state->result.get());
        std::shared_ptr<const Sprite> sprite = atlas->GetSprite(spriteName);
        if (!sprite) {
            // The inner Acquire has already counted a reference on the atlas, which must go back
            // because the caller gets a Failed handle. Clearing holdsReference keeps a later
            // Release from giving it back a second time.
            ReleaseKey(atlasKey, SpriteAtlas::TypeName);
            state->holdsReference = false;
            state->status = AssetStatus::Failed;
            state->error = "Atlas '" + atlasKey + "' has no sprite '" + spriteName + "'";
            state->result.reset();
            return state;
        }
        // Only the result is swapped; the state's key stays that of the atlas, so Release lowers
        // the atlas's count.
        state->result = std::const_pointer_cast<Sprite>(sprite);
        return state;
    }
    if (!entry)
        return nullptr;
    auto state = std::make_shared<detail::AssetHandleState>();
    state->key = entry->key;
    if (entry->type != type) {
        state->status = AssetStatus::Failed;
        state->error = "Asset '" + entry->key + "' is a " + entry->typeName + ", not a " +
                       std::string(typeName);
        return state;
    }
    // Two Acquires of one key share one object: the first builds it and sets the count to 1, the
    // second reuses it and makes it 2. A failed build is not remembered, so the next Acquire tries
    // the file again.
    std::shared_ptr<void> asset = entry->registered ? entry->registered : entry->loaded;
    if (!asset) {
        std::string error;
        asset = Build(*entry, error);
        if (!asset) {
            Log::Error("Keyed load failed: " + error);
            state->status = AssetStatus::Failed;
            state->error = error;
            return state;
        }
        entry->loaded = asset;
    }
    ++entry->references;
    state->status = AssetStatus::Succeeded;
    state->result = std::move(asset);
    state->holdsReference = true;
    return state;
}

void AssetCatalog::ReleaseKey(std::string_view key, std::string_view what) {
    Entry* entry = Find(key);
    // Keeps the count from going below zero, which would make a later Acquire bring it to 0 while
    // its handle is in use.
    if (!entry || entry->references <= 0) {
        Log::Debug("Assets: release of " + std::string(what) + " '" + std::string(key) +
                   "', which holds no reference; nothing done");
        return;
    }
    // Only the loaded copy is dropped; an object registered by code stays in its entry at count 0
    // and needs no rebuilding.
    if (--entry->references == 0)
        entry->loaded.reset();  // a holder of the shared_ptr keeps its copy alive
}

// The flag lives in the shared state, not in the handle, so copies of one handle give the
// reference back once between them. It is cleared before the count is lowered.
void AssetCatalog::Release(const std::shared_ptr<detail::AssetHandleState>& handle) {
    if (!handle) {
        Log::Debug("Assets: release of an invalid handle; nothing done");
        return;
    }
    if (!handle->holdsReference) {
        if (handle->status == AssetStatus::Succeeded)
            Log::Debug("Assets: handle of '" + handle->key + "' already released; nothing done");
        return;
    }
    handle->holdsReference = false;
    ReleaseKey(handle->key, "a handle of");
}

void AssetCatalog::ReleaseAsset(const void* asset) {
    if (asset) {
        for (auto& [key, entry] : m_entries) {
            const void* held = entry.registered ? entry.registered.get() : entry.loaded.get();
            // Entries without references are passed over, so an object registered under two keys
            // gives back a reference on the first key, in key order, that still has one.
            if (held == asset && entry.references > 0) {
                ReleaseKey(key, "the asset");
                return;
            }
        }
    }
    Log::Debug("Assets: release of an asset the catalogue does not hold; nothing done");
}

int AssetCatalog::ReferenceCount(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry ? entry->references : 0;
}

bool AssetCatalog::IsLoaded(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry && (entry->registered || entry->loaded);
}

// --- instances -----------------------------------------------------------------

void AssetCatalog::TrackInstance(GameObject& instance,
                                 const std::shared_ptr<detail::AssetHandleState>& handle) {
    if (!handle || !handle->holdsReference)
        return;
    // The instance takes over the handle's reference.
    handle->holdsReference = false;
    m_instances[instance.InstanceId()] = Instance{Ref<GameObject>(&instance), handle->key};
}

void AssetCatalog::ReleaseInstance(GameObject* instance) {
    // Compared through live Refs only: a pointer to a destroyed object is
    // never read.
    for (auto it = m_instances.begin(); it != m_instances.end(); ++it) {
        if (instance && it->second.object.Get() == instance) {
            const std::string key = it->second.key;
            // The record is erased before Destroy so that OnDestroying finds nothing for this
            // object, and the reference is given back once, by the call below. The key is copied
            // first because erasing destroys it.
            m_instances.erase(it);
            Destroy(instance);
            ReleaseKey(key, "an instance of");
            return;
        }
    }
    Log::Debug("Assets::ReleaseInstance: not a live instance of a keyed template; nothing done");
}

// Covers tracked instances destroyed by other means than ReleaseInstance, such as a direct
// Destroy. Objects that were not tracked are ignored without a log line, as this is called for
// them as well.
void AssetCatalog::OnDestroying(Object& object) {
    auto it = m_instances.find(object.InstanceId());
    if (it == m_instances.end())
        return;
    const std::string key = it->second.key;
    m_instances.erase(it);
    ReleaseKey(key, "an instance of");
}

// --- resources and unloading ---------------------------------------------------

std::shared_ptr<void> AssetCatalog::LoadResource(std::string_view path, std::string_view typeName) {
    // The type is part of the cache key because the same file can be built as different classes;
    // each pair of type and path has its own cached object.
    const std::string cacheKey = std::string(typeName) + "|" + std::string(path);
    if (auto it = m_resources.find(cacheKey); it != m_resources.end())
        return it->second;
    const std::filesystem::path root = Paths::ReadOnlyAssets() / "resources";
    auto joined = Paths::SafeJoin(root, path);
    if (!joined) {
        Log::Error("LoadResource: '" + std::string(path) + "' is not a safe relative path");
        return nullptr;
    }
    // Resources are named without their extension ("Sprites/HandCursor").
    std::filesystem::path file;
    std::error_code ec;
    // A path that names an existing file exactly wins over the search by stem.
    if (std::filesystem::is_regular_file(*joined, ec)) {
        file = *joined;
    } else {
        std::vector<std::filesystem::path> candidates;
        for (const auto& item : std::filesystem::directory_iterator(joined->parent_path(), ec)) {
            // stem() removes only the last extension: "HandCursor" finds "HandCursor.png", but
            // "hero" does not find "hero.anim.json", whose stem is "hero.anim".
            if (item.is_regular_file(ec) && item.path().stem() == joined->filename())
                candidates.push_back(item.path());
        }
        // Directory order is unspecified, so sorting makes the choice repeatable: with "a.jpg" and
        // "a.png" present, "a" gives "a.jpg".
        std::sort(candidates.begin(), candidates.end());
        if (!candidates.empty())
            file = candidates.front();
    }
    if (file.empty()) {
        Log::Warn("LoadResource: no resource '" + std::string(path) + "' in " + root.string());
        return nullptr;
    }
    Entry entry;
    entry.key = std::string(path);
    entry.typeName = std::string(typeName);
    entry.file = file;
    // Without catalogue fields Build uses its defaults; a sprite gets pivot (0.5, 0.5), no border
    // and 100 pixels per unit.
    entry.fields = nlohmann::json::object();
    std::string error;
    std::shared_ptr<void> asset = Build(entry, error);
    if (!asset) {
        Log::Error("LoadResource failed: " + error);
        return nullptr;
    }
    m_resources.emplace(cacheKey, asset);
    return asset;
}

std::size_t AssetCatalog::UnloadUnused() {
    std::size_t freed = 0;
    for (auto it = m_resources.begin(); it != m_resources.end();) {
        // A use count of 1 means that the cache is the sole owner. Anyone who still needs a
        // resource across a change of the active scene has to hold its shared_ptr; a raw pointer
        // does not keep it loaded.
        if (it->second.use_count() == 1) {
            it = m_resources.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    for (auto& [key, entry] : m_entries) {
        if (entry.loaded && entry.references == 0) {
            entry.loaded.reset();
            ++freed;
        }
    }
    if (freed > 0)
        Log::Debug("Assets: freed " + std::to_string(freed) + " unused assets");
    return freed;
}

}  // namespace engine
