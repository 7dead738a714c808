#pragma once

#include "messaging/banners/IMSBannerInjector.h"

// The injector of incremental offer banners ("FBB", "FBM"): the content
// becomes an IncrementalOffersBannerView of the zone, and the zone's visible
// view limit counts down in the content's "TimerContainer" instead of the
// base's "TimerBG".
class IncrementalOffersBannerInjector : public IMSBannerInjector {
public:
    static constexpr const char* TIMER_CONTAINER = "TimerContainer";

    void BannerInject() override;
    void ManageTimer() override;
};
