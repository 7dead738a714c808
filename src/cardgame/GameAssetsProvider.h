#pragma once

#include <any>

// The game's asset table (an asset set in the table's template): the art of
// a context, such as a Card. The game derives its own; the results are its
// records, empty when there is no art.
class GameAssetsProvider {
public:
    virtual ~GameAssetsProvider() = default;

    virtual std::any GetAssets(const std::any& context) = 0;
    virtual std::any GetAssetByType(const std::any& context) = 0;
};
