/*
 * Shows awarded goods and closes on one accepted press, with the comets run either before or after
 * that press. With autoClaim, InitView starts AutoClaimFlow, which runs them while the button is
 * off, and PressFlow then skips them; otherwise PressFlow runs them itself. m_pressed is shared by
 * both paths: it blocks a second press and keeps AutoClaimFlow from turning the button back on.
 */
#include "lobby/views/BonusAwardedPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

bool IsDisplayOnly(const QuarloGood& good) {
    return good.TypeCode() == "BF" && good.ID == 1001;
}

}  // namespace

void BonusAwardedPopupView::InitView(const QuarloGoodsList& goodsList, bool autoClaimGoods,
                                     std::function<void()> closed) {
    popupClosed = std::move(closed);
    autoClaim = autoClaimGoods;
    // Starts from an empty list, so a repeated InitView does not pile goods up. Null entries are
    // left out.
    goodslist = QuarloGoodsList();
    for (const auto& good : goodsList.Goods) {
        if (good && !IsDisplayOnly(*good))
            goodslist.AddGood(*good);
    }
    if (button) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Takes off the handler of an earlier InitView first; otherwise one click would call
        // OnButtonPress once per InitView.
        protection.RemoveButtonClickedAction(m_pressAction);
        m_pressAction = protection.AddButtonClickedAction([this] { OnButtonPress(); });
    }
    // The update is not awaited, so it gets the address of the member list, which stays valid
    // after the caller's list is gone.
    if (quarloGoodsPanelHolder)
        engine::Forget(
            Run([this]() { return quarloGoodsPanelHolder->UpdateGoodsRewardedView(&goodslist); }),
            "BonusAwardedPopupView.UpdateGoodsRewardedView");
    if (!autoClaim) {
        SetCaption(BONUS_AWARDED_TAP);
        return;
    }
    engine::Forget(Run(&BonusAwardedPopupView::AutoClaimFlow, this),
                   "BonusAwardedPopupView.AutoClaim");
}

engine::Task<void> BonusAwardedPopupView::AutoClaimFlow() {
    SetButtonOn(false);
    SetCaption(BONUS_AWARDED_CONTINUE);
    if (quarloGoodsPanelHolder)
        co_await quarloGoodsPanelHolder->RunGoodsComets();
    // A press accepted while the comets ran has turned the button off for good, and this must not
    // undo it.
    if (!m_pressed)
        SetButtonOn(true);
}

void BonusAwardedPopupView::SetCaption(const std::string& term) {
    if (!ctaText)
        return;
    // Set exactly as translated, right-to-left languages included.
    if (std::optional<std::string> text =
            engine::LocalizationManager::GetTranslation(term, {}, false))
        ctaText->SetText(std::move(*text));
}

void BonusAwardedPopupView::OnButtonPress() {
    if (m_pressed || IsClosing())
        return;
    m_pressed = true;
    SetButtonOn(false);
    engine::Forget(Run(&BonusAwardedPopupView::PressFlow, this), "BonusAwardedPopupView.Press");
}

engine::Task<void> BonusAwardedPopupView::PressFlow() {
    if (!autoClaim && quarloGoodsPanelHolder)
        co_await quarloGoodsPanelHolder->RunGoodsComets();
    // The callback runs before the close is asked for, and only after any comets have finished.
    ActionUtilities::SafeCall(popupClosed);
    CloseButtonPressed();
}

void BonusAwardedPopupView::SetButtonOn(bool on) {
    if (button)
        ButtonUtils::GetButtonDoubleClickProtection(*button).SetButtonEnabled(on);
}
