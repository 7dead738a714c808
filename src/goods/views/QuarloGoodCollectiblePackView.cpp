/*
 * Fills a collectible pack's quantity, card badge and picture. Init checks the kind of good before
 * reading any pack fields, and SetPackSprite maps rarity and the joker flag to a place in
 * packSprites.
 */
#include "goods/views/QuarloGoodCollectiblePackView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGoodCollectiblePackView::Init(const QuarloGood& shown,
                                         std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const auto* pack = dynamic_cast<const GoodCollectiblePack*>(good.get());
    if (pack == nullptr) {
        QuarloLogger::Error("Trying to show a pack view for a non-pack good.");
        return;
    }
    ShowQuantity(quantityText, QuantityForm::X, 2);
    const bool hasCards = pack->NumCardInPack >= 1;
    // A pack with no cards hides the whole badge, and its old text is then left alone.
    if (notificationHolder)
        notificationHolder->SetActive(hasCards);
    if (hasCards && notificationText)
        notificationText->SetText(std::to_string(pack->NumCardInPack));
    if (ShowsIcon())
        SetPackSprite(pack->MaxRarity, pack->IsJoker);
}

void QuarloGoodCollectiblePackView::SetPackSprite(int32_t maxRarity, bool isJoker) {
    // The rarity is server data: every index is checked against the list, so
    // a negative or too large rarity falls to the missing-graphic case rather
    // than reading outside it.
    const int64_t m = maxRarity;
    // Both values are 64-bit, so m + 2 cannot overflow even at the largest rarity.
    const int64_t n = static_cast<int64_t>(packSprites.size());
    int64_t index = -1;
    // The test covers plain and joker packs alike. With 8 sprites, rarity 5 gives index 4, or 7
    // for a joker; rarity 6 fails, since 8 < 8 is false. A plain rarity 0 passes but keeps -1.
    if (m + 2 < n) {
        if (isJoker)
            index = m + 2;
        else if (m != 0)
            index = m - 1;
    }
    if (index >= 0 && index < n) {
        if (packImage)
            packImage->SetSprite(packSprites[static_cast<size_t>(index)]);
        return;
    }
    QuarloLogger::Error("Trying to show pack with rarity " + std::to_string(maxRarity) +
                        " but no correlating pack graphic was supplied to the QuarloGoodView. "
                        "Implement it in your variant.");
    // Clears the image so that a sprite from an earlier pack does not stay on show.
    if (packImage)
        packImage->SetSprite(nullptr);
}

void QuarloGoodCollectiblePackView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
