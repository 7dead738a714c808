#pragma once

#include "messaging/banners/QuarloIMSBannerView.h"

// A banner view made while the app runs, by a screen that already has the
// in-app-message controller: it gets its own asset fetcher on the content
// host at once and does not wait for the controller; its activation or its
// owner sets it up for the model.
class QuarloIMSBannerDynamicView : public QuarloIMSBannerView {
protected:
    void Created() override;
};
