#pragma once

#include <string>

#include "engine/data/Types.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

// Registers the purchasing views' components (the banner shop page and its
// scroller), and sets the purchasing controller's view hooks (the purchase
// banners' injectors, the purchase-offer popup).
void RegisterPurchasingViewTypes(engine::Types& types);

// Registers View (the banner shop page or a game's page derived from it) by
// name with the page's fields; the caller adds its own.
template <typename View>
engine::TypeBuilder<View> RegisterBuyPageView(engine::Types& types, std::string name) {
    auto builder = types.Component<View>(std::move(name));
    builder.Field("buyPageContentLayoutGroup", &View::buyPageContentLayoutGroup)
        .Field("contentPanelBanners", &View::contentPanelBanners)
        .Field("stickyPanelBanners", &View::stickyPanelBanners)
        .Field("contentYOffsetWhenThereIsNoStickyBanner",
               &View::contentYOffsetWhenThereIsNoStickyBanner)
        .Field("nestedScrollRect", &View::nestedScrollRect)
        .Field("stickyPanelContainer", &View::stickyPanelContainer);
    return builder;
}
