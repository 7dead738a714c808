/*
 * Shows a game item's quantity and requests its picture by id. Init writes the text through the
 * virtual SetQuantity, so a derived view can change its form alone.
 */
#include "goods/views/QuarloGoodGameItemView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodGameItemView::Init(const QuarloGood& shown,
                                  std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // The text is handled before the icon check, because that check returns and would skip it for
    // a view without an icon.
    if (quantityText) {
        quantityText->GameObject().SetActive(!HidesText());
        if (!HidesText())
            SetQuantity(*good);
    }
    if (!ShowsIcon())
        return;
    // Init does not wait for the sprite, so the picture may change after it returns.
    engine::Forget(QuarloGoodsViewManager::GetGameItemGoodSprite(good->ID, SetSpriteOf(goodImage)),
                   "QuarloGoodGameItemView.GetGameItemGoodSprite");
}

void QuarloGoodGameItemView::SetQuantity(const QuarloGood& shown) {
    if (quantityText)
        quantityText->SetText(QuarloGoodsViewManager::FormatGoodsView(shown.Quantity, true));
}

void QuarloGoodGameItemView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
