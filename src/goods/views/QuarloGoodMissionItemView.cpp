/*
 * Shows a mission item's quantity in the x form and, when the icon is shown, the sprite listed for
 * its id.
 */
#include "goods/views/QuarloGoodMissionItemView.h"

void QuarloGoodMissionItemView::Init(const QuarloGood& shown,
                                     std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowQuantity(balanceText, QuantityForm::X);
    if (ShowsIcon())
        UpdateSprite(*good);
}

void QuarloGoodMissionItemView::UpdateSprite(const QuarloGood& shown) {
    if (!image)
        return;
    // An id without an entry leaves the image's current sprite.
    if (const auto* entry = SerializableGoodBoosterSprite::Find(missionItemSprites, shown.ID))
        image->SetSprite(entry->boosterSprite);
}
