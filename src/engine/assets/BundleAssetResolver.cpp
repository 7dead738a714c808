/*
 * Answers the asset lookups made while templates are built. Resolve first wants an asset of
 * exactly the requested type, from the bundles with an open Scope and then from the current
 * world's catalogue; failing that, it parses a data asset of that key into the requested struct.
 * Bundle::InstantiateData installs Resolve and opens the Scope around each build, so nested builds
 * stack their bundles.
 */
#include "engine/assets/BundleAssetResolver.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AnimatorController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteSet.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/DataFile.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// One stack for the whole process, without locking, so scopes and lookups belong on a single
// thread.
std::vector<std::shared_ptr<Bundle>>& Scopes() {
    static std::vector<std::shared_ptr<Bundle>> scopes;
    return scopes;
}

template <typename T>
bool Is(std::type_index type) {
    return type == std::type_index(typeid(T));
}

// The catalogue's type name of an engine asset type (used in its messages).
std::string TypeNameOf(std::type_index type) {
    if (Is<Template>(type))
        return Template::TypeName;
    if (Is<Sprite>(type))
        return Sprite::TypeName;
    if (Is<Texture>(type))
        return Texture::TypeName;
    if (Is<TextAsset>(type))
        return TextAsset::TypeName;
    if (Is<DataAsset>(type))
        return DataAsset::TypeName;
    if (Is<AudioClip>(type))
        return AudioClip::TypeName;
    if (Is<AnimatorController>(type))
        return AnimatorController::TypeName;
    if (Is<Font>(type))
        return Font::TypeName;
    if (Is<SpriteSet>(type))
        return SpriteSet::TypeName;
    if (Is<SpriteAtlas>(type))
        return SpriteAtlas::TypeName;
    if (Is<TextSpriteSet>(type))
        return TextSpriteSet::TypeName;
    // The same fallback as AssetTypeName, so types registered from code are named alike on both
    // sides.
    return type.name();
}

}  // namespace

BundleAssetResolver::Scope::Scope(std::shared_ptr<Bundle> bundle) {
    Scopes().push_back(std::move(bundle));
}

BundleAssetResolver::Scope::~Scope() {
    // Removes whatever is on top, so scopes must end in reverse order of their creation, as local
    // variables do.
    Scopes().pop_back();
}

void BundleAssetResolver::Install() {
    AssetResolver::Set(&BundleAssetResolver::Resolve);
}

std::shared_ptr<void> BundleAssetResolver::Resolve(std::type_index type, std::string_view key) {
    if (auto asset = ResolveExact(type, key))
        return asset;
    return ParseDataAsset(type, key);
}

std::shared_ptr<void> BundleAssetResolver::ResolveExact(std::type_index type,
                                                        std::string_view key) {
    // A copy: resolving may build a nested template that adds a scope.
    const std::vector<std::shared_ptr<Bundle>> scopes = Scopes();
    // Innermost first: if a template of bundle A is building one of bundle B, the stack is A, B
    // and a name found in both comes from B.
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if (auto asset = (*it)->Resolve(type, key))
            return asset;
    }
    if (!World::HasCurrent())
        return nullptr;
    // The catalogue's copy while referenced elsewhere, else a fresh one that
    // the field keeps alive; no reference stays held on the key.
    AssetCatalog& catalog = World::Current().System<AssetCatalog>();
    auto state = catalog.Acquire(key, type, TypeNameOf(type));
    if (!state || state->status != AssetStatus::Succeeded)
        return nullptr;
    // The asset is copied out before the release, so it survives even if the catalogue then drops
    // its own copy.
    std::shared_ptr<void> asset = state->result;
    catalog.Release(state);
    return asset;
}

std::shared_ptr<void> BundleAssetResolver::ParseDataAsset(std::type_index type,
                                                          std::string_view key) {
    // Resolve has already tried this type exactly, so a second search would find nothing new.
    if (type == std::type_index(typeid(DataAsset)))
        return nullptr;
    const TypeInfo* info = Types::Global().Find(type);
    // Only registered struct types can be filled from JSON here; others end as not found.
    if (!info || info->kind != TypeKind::Struct)
        return nullptr;
    auto data =
        std::static_pointer_cast<DataAsset>(ResolveExact(std::type_index(typeid(DataAsset)), key));
    if (!data)
        return nullptr;
    // Nothing is cached, so every lookup parses the JSON again.
    std::optional<DataFile::Loaded> loaded = DataFile::Parse(data->Json().dump(), data->Source());
    if (!loaded)
        return nullptr;  // the data module has said why
    // Descriptors are compared by address, so the data must be of exactly the requested type; a
    // related one is refused with an Error line.
    if (loaded->type != info) {
        Log::Error(data->Source() + ": the data asset '" + std::string(key) + "' is a " +
                   loaded->type->name + ", not a " + info->name);
        return nullptr;
    }
    return loaded->value;
}

}  // namespace engine
