#include "goods/views/QuarloGoodMissionItemView.h"

#include "goods/views/QuarloGoodsViewManager.h"

void QuarloGoodMissionItemView::Init(const QuarloGood& shown,
                                     std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    ShowText(balanceText, !HidesText(),
             HidesText() ? "" : QuarloGoodsViewManager::FormatGoodsView(good->Quantity, true));
    if (ShowsIcon())
        UpdateSprite(*good);
}

void QuarloGoodMissionItemView::UpdateSprite(const QuarloGood& shown) {
    if (!image)
        return;
    if (const auto* entry = SerializableGoodBoosterSprite::Find(missionItemSprites, shown.ID))
        image->SetSprite(entry->boosterSprite);
}
