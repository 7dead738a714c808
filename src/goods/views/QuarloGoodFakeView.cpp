/*
 * Shows a display-only good: the quantity is written at once, while the picture is requested from
 * the manager as a task.
 */
#include "goods/views/QuarloGoodFakeView.h"

#include "engine/tasks/Forget.h"
#include "goods/kinds/GoodFake.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGoodFakeView::Init(const QuarloGood& shown,
                              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    // The cast serves only as a check; a good of another kind keeps just the base part.
    if (dynamic_cast<const GoodFake*>(good.get()) == nullptr) {
        QuarloLogger::Error("QuarloGoodFakeView.Init: Good is not a fake good.");
        return;
    }
    ShowQuantity(quantityText, QuantityForm::X, 2);
    if (!ShowsIcon())
        return;
    // Nothing awaits this task, so callers must not count on the picture being set when Init
    // returns.
    engine::Forget(QuarloGoodsViewManager::GetFakeGoodSprite(good->ID, SetSpriteOf(goodImage)),
                   "QuarloGoodFakeView.GetFakeGoodSprite");
}

void QuarloGoodFakeView::UpdateQuantityForSecondaryTrails(bool showPositive) {
    PrependSecondaryTrailSign(quantityText.Get(), showPositive);
}
