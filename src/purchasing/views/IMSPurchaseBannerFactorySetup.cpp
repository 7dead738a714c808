/*
 * Hands the shared banner factory three makers, each under the id of the template it serves. The
 * makers capture nothing and build a new injector on each call, which the caller owns through the
 * returned unique_ptr, so two banners of one template do not share an injector.
 */
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"

#include <memory>

#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "purchasing/views/IMSBannerInBuyPageInjector.h"
#include "purchasing/views/IMSBonusBannerInjector.h"
#include "purchasing/views/IMSDirectBuyInjector.h"

void IMSPurchaseBannerFactorySetup::SetupPurchaseBanners() {
    // Made once: the registry copies them, and a later call adds nothing.
    static const IMSBannerInjectorFactory::Factory kBuyPage = [] {
        return std::make_unique<IMSBannerInBuyPageInjector>();
    };
    static const IMSBannerInjectorFactory::Factory kDirectBuy = [] {
        return std::make_unique<IMSDirectBuyInjector>();
    };
    static const IMSBannerInjectorFactory::Factory kBonus = [] {
        return std::make_unique<IMSBonusBannerInjector>();
    };
    IMSBannerInjectorFactory::AddInjector("PO", kBuyPage);
    IMSBannerInjectorFactory::AddInjector("S1", kDirectBuy);
    IMSBannerInjectorFactory::AddInjector("BBO", kBonus);
}
