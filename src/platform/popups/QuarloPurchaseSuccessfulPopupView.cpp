/*
 * Shows the goods of a completed purchase and closes the popup on one button press. UpdateView
 * stores the goods and handle before starting the panel's fill, and the press later runs
 * PressFlow, which waits for the comets before it uses that handle.
 */
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/GoodsPanelGroupView.h"

void QuarloPurchaseSuccessfulPopupView::UpdateView(IQuarloPopupRef* popup,
                                                   const QuarloGoodsList& goodsList,
                                                   bool isRecovery) {
    // Kept in a member because the fill below isn't awaited and takes a pointer to the list; the
    // caller's list may be gone by then.
    goodslist = goodsList;
    popupRef = popup;
    // The action is added without removing others, so m_bound stops a second UpdateView from
    // adding it twice. With no button the flag stays false and a later call can still bind.
    if (engine::Button* pressed = button.Get(); pressed != nullptr && !m_bound) {
        m_bound = true;
        ButtonUtils::GetButtonDoubleClickProtection(*pressed).AddButtonClickedAction(
            [self = engine::Ref<QuarloPurchaseSuccessfulPopupView>(this)] {
                if (QuarloPurchaseSuccessfulPopupView* view = self.Get())
                    view->OnButtonPress();
            });
    }
    if (quarloGoodsPanelHolder)
        engine::Forget(
            Run([this]() { return quarloGoodsPanelHolder->UpdateGoodsRewardedView(&goodslist); }),
            "QuarloPurchaseSuccessfulPopupView.UpdateGoodsRewardedView");
    HandleRecovery(isRecovery);
}

void QuarloPurchaseSuccessfulPopupView::HandleRecovery(bool isRecovery) {
    if (isRecovery && title)
        title->SetText(RESTORED_TITLE);
}

void QuarloPurchaseSuccessfulPopupView::OnButtonPress() {
    // m_pressed is never reset, so a view handles one press in its life, even when there is no
    // button to disable.
    if (m_pressed)
        return;
    m_pressed = true;
    if (engine::Button* pressed = button.Get())
        pressed->SetInteractable(false);
    engine::Forget(Run(&QuarloPurchaseSuccessfulPopupView::PressFlow, this),
                   "QuarloPurchaseSuccessfulPopupView.Press");
}

engine::Task<void> QuarloPurchaseSuccessfulPopupView::PressFlow() {
    if (quarloGoodsPanelHolder)
        co_await quarloGoodsPanelHolder->RunGoodsComets();
    // Looked up after the wait, since the handle may have gone while the comets played. Without a
    // panel the close follows at once.
    if (IQuarloPopupRef* popup = popupRef.Get())
        popup->Close();
}
