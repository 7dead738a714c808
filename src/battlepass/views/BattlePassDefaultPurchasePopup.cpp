/*
 * Offers the single tier numbered _orderId. Start fills in the price, the timer and the tier's
 * goods from the shared BattlePassModel, while Enabled and Disabled bind and unbind the two
 * buttons. Taps are passed on to the controller, which handles the purchase and the closing; the
 * view itself writes nothing to the model.
 */
#include "battlepass/views/BattlePassDefaultPurchasePopup.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"

void BattlePassDefaultPurchasePopup::Start() {
    // The popup host shows a copy of the instance the controller built and
    // destroys that instance: only the copy shows and hands over goods.
    if (GameObject().IsDestroyRequested())
        return;
    InitPurchaseScreen();
}

void BattlePassDefaultPurchasePopup::Enabled() {
    if (_purchaseButton)
        _purchaseButton->OnClick().AddListener(this,
                                               &BattlePassDefaultPurchasePopup::OnPurchaseClicked);
    if (_closeButton)
        _closeButton->OnClick().AddListener(this, &BattlePassDefaultPurchasePopup::OnCloseClick);
}

// Mirrors Enabled: without the removal, a disable and enable cycle would register each handler
// twice and one tap would run it twice.
void BattlePassDefaultPurchasePopup::Disabled() {
    if (_purchaseButton)
        _purchaseButton->OnClick().RemoveListener(
            this, &BattlePassDefaultPurchasePopup::OnPurchaseClicked);
    if (_closeButton)
        _closeButton->OnClick().RemoveListener(this, &BattlePassDefaultPurchasePopup::OnCloseClick);
}

void BattlePassDefaultPurchasePopup::InitPurchaseScreen() {
    // Must come first, since ShowProductPrice dereferences the pointer without a null test.
    _battlePassModel = &BattlePassModel::Instance();
    ShowProductPrice();
    // Init is started but not awaited, so the goods below are filled in without waiting for the
    // timer to finish.
    if (_timerView)
        engine::Forget(_timerView->Init(), "BattlePassTimerPanelView.Init");
    PopulateGoodsForPurchaseScreen();
}

void BattlePassDefaultPurchasePopup::ShowProductPrice() {
    // With no products the button keeps the text it already has, as it does when no product
    // matches _orderId.
    if (!_purchaseButtonText || _battlePassModel->Products.empty())
        return;
    // May be null; the label is then built from the plain price, so a Price of "4.99" shows as
    // "$4.99".
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    for (const BattlePassProductModel& product : _battlePassModel->Products) {
        if (product.Order != _orderId)
            continue;
        // The store's own price text (its currency and format) when it has
        // one; the purchaser falls back to the dollar price itself.
        _purchaseButtonText->SetText(
            purchasing != nullptr ? purchasing->GetLocalizedPrice(product.Price, product.ProductID)
                                  : "$" + product.Price);
    }
}

void BattlePassDefaultPurchasePopup::PopulateGoodsForPurchaseScreen() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    // _orderId counts from 1 and GetGoodsFromTier from 0: tier 2, the premium one, is read at
    // index 1. An order outside the tier list gives null and ends in the error below.
    const QuarloGoodsList* goods =
        _battlePassModel != nullptr ? _battlePassModel->GetGoodsFromTier(_orderId - 1) : nullptr;
    if (!_goodsHolder || goods == nullptr || controller == nullptr ||
        controller->GoodsGameAdapter() == nullptr) {
        QuarloLogger::Error("Cant Show goods in Battle Pass Purchase Popup");
        return;
    }
    controller->GoodsGameAdapter()->PopulateGoods(*goods, _goodsHolder.Get(), nullptr,
                                                  std::nullopt);
}

void BattlePassDefaultPurchasePopup::OnPurchaseClicked() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->PurchasePassFromDefaultDeal(_orderId);
}

void BattlePassDefaultPurchasePopup::OnCloseClick() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseActivatePopup();
}
