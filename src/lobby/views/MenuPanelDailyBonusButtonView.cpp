/*
 * Hides the entry where the daily bonus is not offered, and otherwise opens the bonus popup on a
 * tap.
 */
#include "lobby/views/MenuPanelDailyBonusButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/net/OfflineMode.h"
#include "engine/tasks/Forget.h"
#include "lobby/model/QuarloBonusController.h"

void MenuPanelDailyBonusButtonView::Start() {
    if (engine::OfflineMode::NotOffered("daily bonus")) {
        GameObject().SetActive(false);
        // Returning before the base Start leaves the hidden entry without a translated label or
        // tap handler.
        return;
    }
    MenuPanelButtonBaseView::Start();
}

void MenuPanelDailyBonusButtonView::OnButtonClick() {
    engine::Forget(QuarloBonusController::Instance().ShowDailyBonusPopup(
                       QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true),
                   "MenuPanelDailyBonusButtonView.OnButtonClick");
}
