#pragma once

#include <string>

#include "engine/data/Json.h"

// Asset keys of the start-up and overlay objects. All are keys in the asset
// catalogue; empty means none.
struct ConfigGameKeyedAssets {
    std::string goodsListView;
    std::string loadingProgressOverlay;
    std::string loadingSimpleOverlay;
    std::string loadingSocialOverlay;
    std::string localization;
    std::string progressBarContainer;
    std::string startupScreen;

    const std::string& GoodsListView() const { return goodsListView; }
    const std::string& LoadingProgressOverlay() const { return loadingProgressOverlay; }
    const std::string& LoadingSimpleOverlay() const { return loadingSimpleOverlay; }
    const std::string& LoadingSocialOverlay() const { return loadingSocialOverlay; }
    const std::string& Localization() const { return localization; }
    const std::string& ProgressBarContainer() const { return progressBarContainer; }
    const std::string& StartupScreen() const { return startupScreen; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigGameKeyedAssets, goodsListView, loadingProgressOverlay,
                              loadingSimpleOverlay, loadingSocialOverlay, localization,
                              progressBarContainer, startupScreen)
