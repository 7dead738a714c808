/*
 * Fills a goods panel and, on the continue button, runs its comets, reports the claim and closes
 * the top popup, in that order. ButtonClickedFlow awaits RunComet, so the popup stays open while
 * the comets run.
 */
#include "lobby/views/GondelClaimBonusPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "platform/common/ActionUtilities.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/QuarloPopupsManager.h"

void GondelClaimBonusPopupView::InitView(const QuarloGoodsList& goodsList) {
    if (_goodsPanelView)
        engine::Forget(Run(&GondelClaimBonusPopupView::FillPanel, this, goodsList),
                       "GondelClaimBonusPopupView.InitView");
}

// goods is taken by value: the copy lives in the coroutine, so the pointer passed on stays valid
// across the wait even if InitView's argument is gone.
engine::Task<void> GondelClaimBonusPopupView::FillPanel(QuarloGoodsList goods) {
    co_await _goodsPanelView->UpdateGoodsRewardedView(&goods);
}

engine::Task<void> GondelClaimBonusPopupView::RunComet(engine::Transform*, int) {
    if (_goodsPanelView)
        co_await _goodsPanelView->RunGoodsComets();
    ActionUtilities::SafeCall(OnGoodClaimed);
}

void GondelClaimBonusPopupView::ButtonClicked() {
    // The flag is not reset, so one popup object continues once.
    if (m_continuing)
        return;
    m_continuing = true;
    engine::Forget(Run(&GondelClaimBonusPopupView::ButtonClickedFlow, this),
                   "GondelClaimBonusPopupView.ButtonClicked");
}

engine::Task<void> GondelClaimBonusPopupView::ButtonClickedFlow() {
    engine::Transform* panel =
        _goodsPanelView ? &_goodsPanelView->GameObject().Transform() : nullptr;
    // This RunComet ignores both arguments, but it is virtual and an override may use them.
    co_await RunComet(panel, 10);
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
}
