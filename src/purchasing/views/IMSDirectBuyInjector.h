#pragma once

#include "messaging/banners/IMSBannerInjector.h"

// The injector of "S1" banners: one direct-buy offer from the first object
// of the zone's dynamic content: coins "gds" ("12,500"), the localized price
// of "cot" for the package of the zone's action, and "pMe" followed by "%".
// A press on "ActionButton" runs the zone's first action when the zone has
// dynamic content. Without content the labels stay hidden.
class IMSDirectBuyInjector : public IMSBannerInjector {
public:
    void BannerInject() override;
};
