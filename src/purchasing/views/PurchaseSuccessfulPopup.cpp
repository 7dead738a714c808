/*
 * Shows the goods of a completed purchase and closes on its button. UpdateView wires the button
 * once, keeps its own copy of the goods, has the goods adapter draw them and retitles a restored
 * purchase; OnButtonPress only closes, as nothing is left to credit.
 */
#include "purchasing/views/PurchaseSuccessfulPopup.h"

#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void PurchaseSuccessfulPopup::UpdateView(IQuarloPopupRef* popup, const QuarloGoodsList& goods,
                                         bool isRecovery) {
    // m_bound keeps a second UpdateView from adding the click action again, which would run
    // OnButtonPress twice for one press.
    if (engine::Button* pressed = button.Get(); pressed != nullptr && !m_bound) {
        m_bound = true;
        ButtonUtils::GetButtonDoubleClickProtection(*pressed).AddButtonClickedAction(
            [self = engine::Ref<PurchaseSuccessfulPopup>(this)] {
                if (PurchaseSuccessfulPopup* view = self.Get())
                    view->OnButtonPress();
            });
    }
    goodsList = goods;
    popupRef = popup;
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goodsAdapter = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goodsAdapter != nullptr && goodsParent)
        goodsAdapter->PopulateGoods(goodsList, goodsParent.Get(), nullptr, GOODS_LOCATION);
    HandleRecovery(isRecovery);
}

// A purchase that is not restored keeps the title the template already shows.
void PurchaseSuccessfulPopup::HandleRecovery(bool isRecovery) {
    if (isRecovery && title)
        title->SetText(RESTORED_TITLE);
}

// The button is disabled before the close, so another press cannot ask for it twice.
void PurchaseSuccessfulPopup::OnButtonPress() {
    // The goods were credited when the purchase completed: handing them to
    // the goods adapter's claim here would credit them a second time.
    if (engine::Button* pressed = button.Get())
        pressed->SetInteractable(false);
    if (IQuarloPopupRef* popup = popupRef.Get())
        popup->Close();
}
