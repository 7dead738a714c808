#include "battlepass/views/BattlePassPopupPurchasePassButtonView.h"

#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

engine::Task<void> BattlePassPopupPurchasePassButtonView::Init() {
    BattlePassModel::Instance().OnRefreshModel.Add(
        this, &BattlePassPopupPurchasePassButtonView::UpdateButtonView);
    UpdateButtonView();
    return engine::CompletedTask();
}

void BattlePassPopupPurchasePassButtonView::UpdateButtonView() {
    const BattlePassModel& model = BattlePassModel::Instance();
    // The size test guards the index: with a single tier the button is unavailable, and with two
    // it is available until the second is eligible.
    const bool available = model.Tiers.size() > 1 && !model.Tiers[1].Eligible;
    if (_availablePurchaseButton) {
        _availablePurchaseButton->SetInteractable(available);
        _availablePurchaseButton->GameObject().SetActive(available);
    }
    if (_notAvailableGO)
        _notAvailableGO->SetActive(!available);
}

void BattlePassPopupPurchasePassButtonView::Destroyed() {
    BattlePassModel::Instance().OnRefreshModel.Remove(
        this, &BattlePassPopupPurchasePassButtonView::UpdateButtonView);
}
