/*
 * Loads a game's own asset table from a data asset without knowing its concrete type. A game first
 * registers its kind with AddKind; FromDataAsset then parses the asset, looks the parsed type up
 * in that table and converts the result to the base. ReadAssetField is the way in from a template
 * field, resolving the key before it calls FromDataAsset.
 */
#include "cardgame/GameAssetsProvider.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/DataFile.h"
#include "engine/data/JsonText.h"
#include "engine/data/TypeInfo.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Process-wide, like the type registry whose entries it points at.
using Upcast = std::function<std::shared_ptr<GameAssetsProvider>(std::shared_ptr<void>)>;
// Built on first use, so a registration made during static initialisation still finds a
// constructed map.
std::map<const engine::TypeInfo*, Upcast>& Kinds() {
    static std::map<const engine::TypeInfo*, Upcast> kinds;
    return kinds;
}

}  // namespace

void GameAssetsProvider::AddKind(const engine::TypeInfo& type, Upcast upcast) {
    // Keyed by the address of the type's entry; adding the same type again replaces its converter.
    Kinds()[&type] = std::move(upcast);
}

std::shared_ptr<GameAssetsProvider> GameAssetsProvider::FromDataAsset(
    const engine::DataAsset& asset) {
    std::optional<engine::DataFile::Loaded> loaded =
        engine::DataFile::Parse(asset.Json().dump(), asset.Source());
    if (!loaded)
        return nullptr;  // the data module has named the problem
    auto kind = Kinds().find(loaded->type);
    if (kind == Kinds().end()) {
        QuarloLogger::ErrorFormat("{0}: {1} is not a game assets provider kind", asset.Source(),
                                  loaded->type->name);
        return nullptr;
    }
    // The value arrives as a void pointer, and only the kind's own converter knows the real type
    // needed to reach the base correctly.
    return kind->second(std::move(loaded->value));
}

bool GameAssetsProvider::ReadAssetField(const nlohmann::json& value, AssetField& out,
                                        engine::FieldReader& reader) {
    // The key's presence is tested before it is read, since indexing a const JSON object with a
    // missing key is undefined.
    if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string())
        return reader.WrongType("{\"asset\": key}", value);
    const std::string& key = value["asset"].get_ref<const std::string&>();
    auto asset = engine::AssetResolver::Resolve<engine::DataAsset>(key);
    if (!asset) {
        reader.Warn("no data asset '" + engine::JsonText::Shorten(key) + "'; left at default");
        return false;
    }
    auto provider = FromDataAsset(*asset);
    if (!provider)
        return false;  // FromDataAsset has said why
    // Reached only on success; the failing paths above leave the field's earlier provider in
    // place.
    out.provider = std::move(provider);
    return true;
}
