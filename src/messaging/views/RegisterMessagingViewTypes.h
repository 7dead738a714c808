#pragma once

namespace engine {
class Types;
}

// Registers in-app messaging's view components for templates and scenes
// under their class names, with their authored fields: RewardedVideoButtonView.
// Calling it again is harmless.
void RegisterMessagingViewTypes(engine::Types& types);

// The rewarded-video button's scene fields, for the registration of every
// button type T that derives from it.
template <typename T, typename Registration>
Registration& RewardedVideoButtonFields(Registration& registration) {
    registration.Field("bannerLocation", &T::bannerLocation)
        .Field("customPlacementName", &T::customPlacementName)
        .Field("goodsContainer", &T::goodsContainer)
        .Field("goodsPanel", &T::goodsPanel)
        .Field("initSelf", &T::initSelf)
        .Field("multiplierText", &T::multiplierText)
        .Field("showRewardOverlay", &T::showRewardOverlay)
        .Field("textPanel", &T::textPanel)
        .Field("_multiplicativeRewardsText", &T::_multiplicativeRewardsText);
    return registration;
}
