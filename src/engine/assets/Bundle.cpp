/*
 * Hands out a bundle's assets by name, building them on demand and sharing the result. Load and
 * Resolve both end in LoadErased, which finds the manifest entry, checks its type and then looks
 * in the caches before calling Build or BuildTemplate. A template's factory comes back through
 * InstantiateData, which opens a resolver scope so that asset names in the template reach Resolve
 * on this bundle. The flags m_unloaded and m_purged decide who is still served: the first stops
 * outside callers, the second stops everyone.
 */
#include "engine/assets/Bundle.h"

#include <array>
#include <optional>

#include "engine/assets/AudioClip.h"
#include "engine/assets/BundleAssetResolver.h"
#include "engine/assets/BundleRegistry.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/JsonText.h"

namespace engine {

namespace {

// Maps a manifest type name to its C++ type. Built-in names are tested first, so a type added
// through Bundles cannot replace one of them.
std::optional<std::type_index> CarriedType(std::string_view type) {
    if (type == Template::TypeName)
        return std::type_index(typeid(Template));
    if (type == Sprite::TypeName)
        return std::type_index(typeid(Sprite));
    if (type == Texture::TypeName)
        return std::type_index(typeid(Texture));
    if (type == TextAsset::TypeName)
        return std::type_index(typeid(TextAsset));
    if (type == DataAsset::TypeName)
        return std::type_index(typeid(DataAsset));
    if (type == AudioClip::TypeName)
        return std::type_index(typeid(AudioClip));
    if (type == SpriteAtlas::TypeName)
        return std::type_index(typeid(SpriteAtlas));
    return Bundles::AddedCarriedType(type);
}

template <std::size_t N>
std::array<float, N> FloatsOr(const nlohmann::json& fields, const char* name,
                              std::array<float, N> fallback) {
    auto it = fields.find(name);
    if (it == fields.end())
        return fallback;
    // A value that cannot be read as N floats counts as missing: the fallback is used and no line
    // is logged here.
    return JsonText::Floats<N>(*it).value_or(fallback);
}

float FloatOr(const nlohmann::json& fields, const char* name, float fallback) {
    auto it = fields.find(name);
    return it == fields.end() ? fallback : JsonText::Float(*it).value_or(fallback);
}

}  // namespace

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

// The first match in manifest order wins, so a later entry with a duplicate name is unreachable.
// The pointer is valid only while m_entries is unchanged.
const Bundle::Entry* Bundle::FindEntry(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void Bundle::Unload(bool keepLoadedObjects) {
    // Only the first call's argument counts: Unload(false) after Unload(true) frees nothing more.
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (World::HasCurrent()) {
        if (auto* registry = World::Current().FindSystem<BundleRegistry>())
            registry->Remove(this);
    }
    if (!keepLoadedObjects) {
        // m_entries is left alone, so AssetNames and Entries still answer after the data is gone.
        m_purged = true;
        m_files.clear();
        m_templates.clear();
        m_built.clear();
        m_builtTemplates.clear();
    }
    Log::Debug("Bundle '" + m_name + "' unloaded" +
               (keepLoadedObjects ? " (loaded objects kept)" : ""));
}

std::shared_ptr<void> Bundle::LoadErased(std::string_view name, const std::string& typeName,
                                         bool fromCaller) {
    const std::string what = "Bundle '" + m_name + "': asset '" + JsonText::Shorten(name) + "'";
    // After Unload(true) the resolver still gets through, because templates kept by their holders
    // need this bundle's assets each time they are instantiated.
    if (m_purged || (m_unloaded && fromCaller)) {
        Log::Warn(what + " not loaded: the bundle was unloaded");
        return nullptr;
    }
    const Entry* entry = FindEntry(name);
    std::string atlasName;
    std::string spriteName;
    // An exact entry name takes precedence; only then is a sprite name split into atlas and
    // sprite. The atlas goes through this same method, so it is built once and cached like any
    // other asset.
    if (!entry && typeName == Sprite::TypeName &&
        SpriteAtlas::SplitSubKey(name, atlasName, spriteName)) {
        auto atlas = std::static_pointer_cast<SpriteAtlas>(
            LoadErased(atlasName, SpriteAtlas::TypeName, fromCaller));
        std::shared_ptr<const Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if (atlas && !sprite && fromCaller)
            Log::Warn(what + ": the atlas has no such sprite");
        return std::const_pointer_cast<Sprite>(sprite);
    }
    if (!entry) {
        // A miss from the resolver stays silent, since it may still find the name in another
        // bundle or the catalogue.
        if (fromCaller)
            Log::Warn(what + " does not exist");
        return nullptr;
    }
    if (entry->type != typeName) {
        if (fromCaller)
            Log::Warn(what + " is a " + entry->type + ", not a " + typeName);
        return nullptr;
    }
    if (entry->type == Template::TypeName) {
        // The weak entry yields the same template while somebody holds it. Once dropped, or on
        // first use, lock() gives null and a new one is built.
        if (auto held = m_builtTemplates[entry->name].lock())
            return held;
        auto built = BuildTemplate(*entry);
        m_builtTemplates[entry->name] = built;
        return built;
    }
    if (auto it = m_built.find(entry->name); it != m_built.end())
        return it->second;
    auto built = Build(*entry);
    // Failures are not cached, so each further Load of a broken image decodes it again and repeats
    // the Error line.
    if (built)
        m_built[entry->name] = built;
    return built;
}

// Treats its entry as an image whatever the type, so assets of other kinds must already be in
// m_built when LoadErased looks there.
std::shared_ptr<void> Bundle::Build(const Entry& entry) {
    auto file = m_files.find(entry.file);
    if (file == m_files.end())
        return nullptr;
    auto texture = ImageCodec::Decode(file->second);
    if (!texture) {
        Log::Error("Bundle '" + m_name + "': image '" + entry.name + "' (" + entry.file +
                   ") does not decode");
        return nullptr;
    }
    if (entry.type == Texture::TypeName)
        return std::make_shared<Texture>(std::move(*texture));
    // The texture is shared with the sprite or atlas made from it, but not between entries: two
    // entries naming one file each decode their own.
    auto shared = std::make_shared<const Texture>(std::move(*texture));
    if (entry.type == SpriteAtlas::TypeName)
        return SpriteAtlas::FromData(shared, entry.fields,
                                     "'" + entry.name + "' of bundle '" + m_name + "'");
    const auto pivot = FloatsOr<2>(entry.fields, "pivot", {0.5f, 0.5f});
    const float ppu = FloatOr(entry.fields, "pixelsPerUnit", 100.0f);
    // For example, a 64 by 32 image with no extra fields gives the rect 0, 0, 64, 32, pivot 0.5,
    // 0.5, no border and 100 pixels per unit.
    const engine::Rect whole(0, 0, float(shared->Width()), float(shared->Height()));
    auto sprite = std::make_shared<Sprite>(shared, whole, Vector2(pivot[0], pivot[1]),
                                           FloatsOr<4>(entry.fields, "border", {0, 0, 0, 0}), ppu);
    sprite->SetName(entry.name);
    return sprite;
}

std::shared_ptr<void> Bundle::BuildTemplate(const Entry& entry) {
    // Templates are keyed by asset name, unlike m_files, which is keyed by the file name within
    // the bundle.
    auto data = m_templates.find(entry.name);
    if (data == m_templates.end())
        return nullptr;
    // The template holds the bundle (its assets resolve against it), the
    // bundle only a weak reference to the template. Its instances get the
    // Extend hooks of the asset's name.
    return std::make_shared<Template>(entry.name,
                                      [bundle = shared_from_this(), template_ = data->second] {
                                          return bundle->InstantiateData(*template_);
                                      });
}

std::unique_ptr<GameObject> Bundle::InstantiateData(const DataTemplate& data) {
    // The factory's captured DataTemplate outlives the cleared maps, so this flag is what stops
    // the build, whose asset names could no longer resolve here.
    if (m_purged) {
        Log::Error("Bundle '" + m_name +
                   "': a template cannot be built after Unload(false) freed the bundle");
        return nullptr;
    }
    BundleAssetResolver::Install();
    // The scope must be open before Build runs, and it closes on return, even by an exception.
    BundleAssetResolver::Scope scope(shared_from_this());
    return data.Build();
}

std::shared_ptr<void> Bundle::Resolve(std::type_index type, std::string_view name) {
    if (m_purged)
        return nullptr;
    const Entry* entry = FindEntry(name);
    if (!entry && type == std::type_index(typeid(Sprite)))
        return LoadErased(name, Sprite::TypeName, false);
    // An entry of another type gives null without a log line, so the search goes on elsewhere. An
    // unrecognised type name gives nullopt, which never equals type.
    if (!entry || CarriedType(entry->type) != type)
        return nullptr;
    return LoadErased(name, entry->type, false);
}

}  // namespace engine
