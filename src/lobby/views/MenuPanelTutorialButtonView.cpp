/*
 * Opens the how-to-play popup under the configured key.
 */
#include "lobby/views/MenuPanelTutorialButtonView.h"

#include <string>

#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

void MenuPanelTutorialButtonView::OnButtonClick() {
    const QuarloConfig* config = QO::Config();
    // Without a config, KeyOr gets a blank key and returns DEFAULT_KEY.
    OpenPopup(KeyOr(config != nullptr ? config->lobby.TutorialPopupAssetKey() : std::string(),
                    DEFAULT_KEY),
              false, false);
}
