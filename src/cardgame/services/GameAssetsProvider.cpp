/*
 * Turns authored data into asset tables: both functions end in engine::DataKinds, which builds a
 * table from a data asset, and the field reader first resolves the {"asset": key} object to that
 * asset. On a failure the field's record keeps what it held.
 */
#include "cardgame/services/GameAssetsProvider.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/JsonText.h"

std::shared_ptr<GameAssetsProvider> GameAssetsProvider::FromDataAsset(
    const engine::DataAsset& asset) {
    return engine::DataKinds<GameAssetsProvider>::FromDataAsset(asset, "game assets provider kind");
}

bool GameAssetsProvider::ReadAssetField(const nlohmann::json& value, AssetField& out,
                                        engine::FieldReader& reader) {
    // value is const, and nlohmann's operator[] on a const object needs the key to exist, so
    // contains has to come first.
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
    out.provider = std::move(provider);
    return true;
}
