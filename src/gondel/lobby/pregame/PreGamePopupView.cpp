#include "gondel/lobby/pregame/PreGamePopupView.h"

void PreGamePopupView::InitPopup(bool /*variantTable*/) {}

engine::Task<void> PreGamePopupView::ShowPopupData(PreGamePopupViewData /*preGamePopupViewData*/) {
    co_return;
}

void PreGamePopupView::OnBadData(bool /*didFailBecauseOfNetworkError*/) {}

void PreGamePopupView::UpdatePopupByGoodsList(const QuarloGoodsList& /*addedGoods*/) {}
