/*
 * Shows the goods of the last purchase at the first frame and passes a tap on to the model and the
 * controller. Start reads the goods straight from the model, so they must be stored there before
 * the screen starts. The tap listener lives only between Enabled and Disabled.
 */
#include "battlepass/views/BattlePassPurchaseSuccessScreen.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "goods/views/QuarloGoodsListView.h"

void BattlePassPurchaseSuccessScreen::Start() {
    // The popup host shows a copy of the instance the controller built and
    // destroys that instance: only the copy shows and hands over goods.
    if (GameObject().IsDestroyRequested())
        return;
    // Bound by reference: the pointer given to Initialize below is to the model's own list, not to
    // a copy made here.
    const std::optional<QuarloGoodsList>& goods =
        BattlePassModel::Instance().LastPurchaseIzoneGoods;
    const bool any = goods && !goods->Goods.empty();
    if (!_goodsListContainer)
        return;
    _goodsListContainer->GameObject().SetActive(any);
    if (any)
        engine::Forget(_goodsListContainer->Initialize(&*goods),
                       "BattlePassPurchaseSuccessScreen.Initialize");
}

void BattlePassPurchaseSuccessScreen::Enabled() {
    if (_continueButton)
        _continueButton->OnClick().AddListener(
            this, &BattlePassPurchaseSuccessScreen::TapToContinueClicked);
}

void BattlePassPurchaseSuccessScreen::Disabled() {
    if (_continueButton)
        _continueButton->OnClick().RemoveListener(
            this, &BattlePassPurchaseSuccessScreen::TapToContinueClicked);
}

void BattlePassPurchaseSuccessScreen::TapToContinueClicked() {
    // Goes out before the close request, and also when there is no controller to close the screen.
    BattlePassModel::Instance().PostPurchasePopupClose.Invoke();
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseThankYouPopup();
}
