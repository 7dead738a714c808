/*
 * Shows a skin's name, tint and picture. The name and tint come from the good itself, the picture
 * from the host game's adapter.
 */
#include "goods/views/QuarloGoodCardDeckSkinView.h"

#include "goods/kinds/GoodCardDeckSkin.h"
#include "goods/views/IGoodsViewGameAdapter.h"
#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodCardDeckSkinView::Init(const QuarloGood& shown,
                                      std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // Only ever given skins; another kind shows the base part alone.
    const auto* skin = dynamic_cast<const GoodCardDeckSkin*>(good.get());
    if (skin == nullptr)
        return;
    ShowText(skinNameText, !HidesText(), skin->Name);
    // Both cases set a colour, so a reused view loses its dark tint once the skin is not selected.
    // This happens before the icon check, so the tint applies without an icon too.
    if (skinImage)
        skinImage->SetColor(skin->IsSelected ? darkened : engine::Color::White());
    IGoodsViewGameAdapter* adapter = QuarloGoodsViewManager::GoodsViewGameAdapter();
    if (!ShowsIcon() || adapter == nullptr)
        return;
    adapter->GetCardDeckSkinSprite(skin->GoodsViewAddr, SetSpriteOf(skinImage));
}
