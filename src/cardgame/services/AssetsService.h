#pragma once

#include <any>
#include <memory>

#include "cardgame/services/GameAssetsProvider.h"
#include "engine/core/Component.h"

// The table's access to the game's asset table. It works as soon as it
// exists: the service provider never registers it.
class AssetsService : public engine::Component {
public:
    // Set in the table's template.
    std::shared_ptr<GameAssetsProvider> _gameAssetsProvider;

    // The asset table's answers; empty without a table.
    std::any GetGameAssets(const std::any& context);
    std::any GetAssetByType(const std::any& context);

    // Not supported: throw std::logic_error.
    virtual void Register();
    virtual void UnRegister();
};
