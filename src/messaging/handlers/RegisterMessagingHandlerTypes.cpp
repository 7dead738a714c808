/*
 * Registers the message buy page and the dynamic banner view with the engine's type table and
 * installs the app's message handlers on the way.
 */
#include "messaging/handlers/RegisterMessagingHandlerTypes.h"

#include <string>
#include <utility>

#include "engine/data/Types.h"
#include "engine/ui/LayoutGroup.h"
#include "messaging/handlers/QuarloIMSBannerDynamicView.h"
#include "messaging/handlers/QuarloPlatformIMSHandlers.h"
#include "purchasing/views/QuarloIMSBuyPage.h"

void RegisterMessagingHandlerTypes(engine::Types& types) {
    // Runs no handler code yet: the stored functions are called from the controller's Initialize,
    // so this has to come first.
    QuarloPlatformIMSHandlers::Install();
    types.Component<QuarloIMSBuyPage>("QuarloIMSBuyPage")
        .Field("content", &QuarloIMSBuyPage::content)
        .Field("contentLayoutGroupHolder", &QuarloIMSBuyPage::contentLayoutGroupHolder);
    using Dynamic = QuarloIMSBannerDynamicView;
    // A view without a location reads as an empty text.
    types.Component<Dynamic>("QuarloIMSBannerDynamicView")
        .Property(
            "_location", [](const Dynamic& view) { return view.Location().value_or(""); },
            [](Dynamic& view, std::string location) { view.SetLocation(std::move(location)); })
        .Field("_index", &Dynamic::_index)
        .Field("_popupAddMode", &Dynamic::_popupAddMode);
}
