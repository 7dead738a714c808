/*
 * Shows a bag's quantity and picks its picture by rarity, after checking that the good really is a
 * bag.
 */
#include "goods/views/QuarloGoodBagView.h"

#include "goods/kinds/GoodBag.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGoodBagView::Init(const QuarloGood& shown,
                             std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const auto* bag = dynamic_cast<const GoodBag*>(good.get());
    if (bag == nullptr) {
        QuarloLogger::Error("Good is not a bag");
        return;
    }
    ShowQuantity(textAmount, QuantityForm::X, 2);
    if (!ShowsIcon() || !image)
        return;
    // Rarities count from 1 and the list from 0, so rarity 1 takes sprite 0. Rarity 0 gives -1
    // and, like an empty entry, leaves the image unchanged.
    const int64_t index = static_cast<int64_t>(bag->Rarity) - 1;
    if (index >= 0 && index < static_cast<int64_t>(bagsSpritesView.size()) &&
        bagsSpritesView[static_cast<size_t>(index)])
        image->SetSprite(bagsSpritesView[static_cast<size_t>(index)]);
}

void QuarloGoodBagView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(textAmount.Get(), showPositive);
}
