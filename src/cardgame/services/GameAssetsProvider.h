#pragma once

#include <any>
#include <memory>

#include "engine/assets/DataKinds.h"
#include "engine/data/Types.h"

// The game's asset table (an asset set in the table's template): the art of
// a context, such as a Card. The game derives its own; the results are its
// records, empty when there is no art.
//
// A game's table is authored as a data asset (a "gondel-data/1" document of
// its registered kind). The framework cannot name the game's class, so the
// kind registers here (RegisterKind) and a document of it is read back as
// the base (FromDataAsset), as the table's AssetsService field is bound.
class GameAssetsProvider {
public:
    virtual ~GameAssetsProvider() = default;

    virtual std::any GetAssets(const std::any& context) = 0;
    virtual std::any GetAssetByType(const std::any& context) = 0;

    // Registers kind T (with static constexpr const char* TypeName, its
    // registered name) as a data struct and returns its builder for the
    // kind's fields. Calling it again is harmless.
    template <typename T>
    static engine::TypeBuilder<T> RegisterKind(engine::Types& types) {
        return engine::DataKinds<GameAssetsProvider>::Register<T>(types);
    }

    // A new table from the document a data asset holds (each call reads the
    // document afresh). Null with an Error line naming the asset's source
    // when the document is not a data document of a registered type, or its
    // type is no asset table kind.
    static std::shared_ptr<GameAssetsProvider> FromDataAsset(const engine::DataAsset& asset);

    // A table field as data files author it: {"asset": key} of a data asset
    // read through FromDataAsset. Registered as a codec by
    // RegisterCardgameTypes.
    struct AssetField {
        std::shared_ptr<GameAssetsProvider> provider;
    };
    static bool ReadAssetField(const nlohmann::json& value, AssetField& out,
                               engine::FieldReader& reader);

protected:
    GameAssetsProvider() = default;
    GameAssetsProvider(const GameAssetsProvider&) = default;
    GameAssetsProvider& operator=(const GameAssetsProvider&) = default;
};
