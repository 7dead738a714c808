/*
 * Fills a voucher's texts and pictures from the good that the base view keeps, then switches
 * between the default and the party artwork. Init comes first, since
 * UpdateQuantityForSecondaryTrails puts its sign before the quantity text that Init wrote.
 */
#include "goods/views/QuarloGoodVoucherView.h"

#include "engine/core/GameObject.h"
#include "goods/kinds/GoodVoucher.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGoodVoucherView::Init(const QuarloGood& shown,
                                 std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // Read from the base view's good, so the base Init has to run before this. Another kind of
    // good logs an error and skips the voucher part.
    const auto* voucher = dynamic_cast<const GoodVoucher*>(good.get());
    if (voucher == nullptr) {
        QuarloLogger::Error("QuarloGoodVoucherView.Init: Good is not a voucher.");
        return;
    }
    if (quantityText) {
        quantityText->GameObject().SetActive(!HidesText() && voucher->Quantity > 1);
        quantityText->SetText(QuarloGoodsViewManager::FormatGoodsView(voucher->Quantity, true));
    }
    if (voucherValue)
        voucherValue->SetText(QuarloNumericFormattingExtensions::FormatAbbreviation(
            static_cast<int64_t>(voucher->EntryCost)));
    // With the icon hidden the value text is already written, but no picture or value object is
    // switched here.
    if (!ShowsIcon())
        return;
    const bool party = voucher->VoucherType == VOUCHER_TYPE_PARTY;
    if (defaultVoucherImage)
        defaultVoucherImage->SetEnabled(!party);
    if (partyVoucherImage)
        partyVoucherImage->GameObject().SetActive(party);
    if (voucherValue)
        voucherValue->GameObject().SetActive(!party);
}

void QuarloGoodVoucherView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
