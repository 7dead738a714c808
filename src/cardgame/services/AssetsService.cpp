/*
 * Hands asset queries to the provider and answers an empty std::any when none is set. Register and
 * UnRegister throw, so code that registers services in bulk has to leave this one out.
 */
#include "cardgame/services/AssetsService.h"

#include <stdexcept>

std::any AssetsService::GetGameAssets(const std::any& context) {
    return _gameAssetsProvider ? _gameAssetsProvider->GetAssets(context) : std::any();
}

std::any AssetsService::GetAssetByType(const std::any& context) {
    return _gameAssetsProvider ? _gameAssetsProvider->GetAssetByType(context) : std::any();
}

void AssetsService::Register() {
    throw std::logic_error("AssetsService::Register is not implemented");
}

void AssetsService::UnRegister() {
    throw std::logic_error("AssetsService::UnRegister is not implemented");
}
