#pragma once

#include "messaging/banners/IMSTableInjector.h"

// The injector of "TNO" banners, an open-table banner without an offer: when
// the zone has dynamic content, its "btn_tooltip" button opens and closes
// the table tooltip.
class IMSNoneBannerInjector : public IMSTableInjector {
public:
    void BannerInject() override;
};
