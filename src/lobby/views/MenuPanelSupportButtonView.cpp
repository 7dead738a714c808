/*
 * Reports the tap to analytics, then opens the support popup.
 */
#include "lobby/views/MenuPanelSupportButtonView.h"

#include <string>

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

void MenuPanelSupportButtonView::OnButtonClick() {
    // Sent before the popup is asked for, so the tap is reported even if no popup can be shown.
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(BUTTON_CLICKED_EVENT, _analyticsChannels, {{"menu_item_id", "SUPPORT"}}),
        true);
    const QuarloConfig* config = QO::Config();
    // A missing config and a blank configured key both end in DEFAULT_KEY.
    OpenPopup(KeyOr(config != nullptr ? config->lobby.SupportPopupAssetKey() : std::string(),
                    DEFAULT_KEY),
              true, true);
}
