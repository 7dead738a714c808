#include "lobby/views/MenuPanelDailyBonusButtonView.h"

#include "engine/tasks/Forget.h"
#include "lobby/model/QuarloBonusController.h"

void MenuPanelDailyBonusButtonView::OnButtonClick() {
    engine::Forget(QuarloBonusController::Instance().ShowDailyBonusPopup(
                       QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true),
                   "MenuPanelDailyBonusButtonView.OnButtonClick");
}
