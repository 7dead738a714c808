/*
 * Sets a booster's picture and quantity text, each only if the configuration shows it. Init drives
 * both through virtual methods, so a derived view can replace either one.
 */
#include "goods/views/QuarloGoodBoosterView.h"

#include "engine/core/GameObject.h"
#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodBoosterView::Init(const QuarloGood& shown,
                                 std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    if (ShowsIcon())
        UpdateSprite(*good);
    if (quantityText) {
        // Set on every Init, so a text object switched off by an earlier hidden good comes back
        // for a shown one.
        quantityText->GameObject().SetActive(!HidesText());
        if (!HidesText())
            SetQuantity(*good);
    }
}

void QuarloGoodBoosterView::UpdateSprite(const QuarloGood& shown) {
    if (!image)
        return;
    if (const auto* entry = SerializableGoodBoosterSprite::Find(boosterSprites, shown.ID))
        image->SetSprite(entry->boosterSprite);
}

void QuarloGoodBoosterView::SetQuantity(const QuarloGood& shown) {
    // Checked again because SetQuantity is public and can be called without Init.
    if (quantityText)
        quantityText->SetText(QuarloGoodsViewManager::FormatGoodsView(shown.Quantity, true));
}

void QuarloGoodBoosterView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
