#pragma once

#include <cstdint>
#include <optional>

#include "messaging/banners/IMSBannerInjector.h"
#include "purchasing/CashierItem.h"

// The injector of "BBP" banners: the shop's package with the highest bonus
// (the first of them), its coins, its localized price, the bonus as
// "CoinsMoreText" and raised to the next multiple of 50 as
// "CoinsMoreRoundedText", and its percentage more. A tap opens the message
// cashier popup over what is shown. Without a cashier or a package the
// banner stays as its content has it.
class IMSBestCashierOfferInjector : public IMSBannerInjector {
public:
    void BannerInject() override;
    // The press on "ActionButton" is wired by BannerInject: the release
    // wiring is only for content without one, so that a tap opens one popup.
    void HandleClick(bool partOfScrollGroup, bool enableClickingInScrollBanner) override;
    // Within the view's double-click guard a tap is ignored; otherwise the
    // banner is seen and the cashier popup opens.
    void Clicked(int32_t index) override;

    // 120 gives 150, 100 stays 100.
    static int32_t RoundedUpToFifty(int32_t bonus);

    const std::optional<CashierItem>& ChosenPackage() const { return _cashierItem; }

private:
    std::optional<CashierItem> _cashierItem;
};
