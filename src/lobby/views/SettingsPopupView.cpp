/*
 * Looks the popup key up afresh on each call.
 */
#include "lobby/views/SettingsPopupView.h"

#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

std::string SettingsPopupView::PopupKey() {
    const QuarloConfig* config = QO::Config();
    // The null test comes first because the blank test reads through the pointer.
    if (config == nullptr ||
        GeneralUtilities::IsEmptyOrWhiteSpace(config->lobby.SettingsPopupAssetKey()))
        return DEFAULT_KEY;
    return config->lobby.SettingsPopupAssetKey();
}
