/*
 * Runs the base setup, then asks the host game's adapter for the picture by the good's id.
 */
#include "goods/views/QuarloGoodAvatarItemView.h"

#include "goods/views/IGoodsViewGameAdapter.h"
#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodAvatarItemView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    IGoodsViewGameAdapter* adapter = QuarloGoodsViewManager::GoodsViewGameAdapter();
    if (!ShowsIcon() || adapter == nullptr)
        return;
    // No sprite is returned here; the adapter gets the setter that SetSpriteOf makes for the
    // image.
    adapter->GetAvatarItemSprite(good->ID, SetSpriteOf(avatarItemImage));
}
