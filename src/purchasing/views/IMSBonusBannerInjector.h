#pragma once

#include "messaging/banners/IMSBannerInjector.h"

// The injector of "BBO" banners: the bonus amount "gds" of the first object
// of the zone's dynamic content in "CoinsAmount", after the coin sprite
// ("<sprite=1>12,500"). A press on "ActionButton" runs the zone's first
// action when the zone has dynamic content.
class IMSBonusBannerInjector : public IMSBannerInjector {
public:
    void BannerInject() override;
};
