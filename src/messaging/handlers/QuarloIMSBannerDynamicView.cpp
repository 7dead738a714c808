/*
 * Creates the view's own asset manager on creation, using the CDN base path from the game adapter.
 * Without a controller or adapter the manager is built with no path.
 */
#include "messaging/handlers/QuarloIMSBannerDynamicView.h"

#include <memory>
#include <optional>
#include <string>

#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

void QuarloIMSBannerDynamicView::Created() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGeneralGameAdapter* general = ims == nullptr ? nullptr : ims->GeneralGameAdapter();
    SetRemoteAssetManager(std::make_shared<QuarloRemoteAssetManager>(
        general != nullptr ? general->GetCdnBasePath() : std::optional<std::string>()));
}
