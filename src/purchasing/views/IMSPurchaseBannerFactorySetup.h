#pragma once

// Registers the purchase banners' injectors with IMSBannerInjectorFactory:
// "PO" IMSBannerInBuyPageInjector, "S1" IMSDirectBuyInjector and "BBO"
// IMSBonusBannerInjector, in this order. The factory keeps the first
// registration of an id, so a second call, or an id another module
// registered first, changes nothing.
class IMSPurchaseBannerFactorySetup {
public:
    IMSPurchaseBannerFactorySetup() = delete;

    static void SetupPurchaseBanners();
};
